/*
 * Turns a level's JSON record into LevelData, looking up each key on its own and letting JsonField
 * throw on a bad value, so the caller gets a whole record or an exception. Keys that it does not
 * look for pass without complaint.
 */
#include "Game/Level/LevelData.h"

#include "Game/Level/JsonField.h"
#include "Game/Level/Limits.h"

namespace Boltrix3D {
namespace {

constexpr int kMostBoxes = kMostScrews / kScrewsPerBox;

// A number outside the twelve is read as it is: the level is then refused as one that cannot be won.
BucketColor ReadBucketColor(const JsonField& field) {
  if (!field.IsText()) return static_cast<BucketColor>(field.Whole(-1000, 1000));
  const auto color = ScrewColorFromName(field.Text());
  if (!color) field.Fail("is no screw colour");
  return static_cast<BucketColor>(*color);
}

}  // namespace

LevelData ParseLevelData(std::string_view json) {
  const JsonField record = JsonField::Parse(json);
  LevelData level;
  if (const auto total = record.Find("totalScrews")) level.totalScrews = total->Whole(0, kMostScrews);
  if (const auto name = record.Find("levelName")) level.levelName = name->Text();

  int boxes = 0;
  for (const JsonField& item : record.ItemsOf("boxPairs", kMostBoxes)) {
    BoxPair& pair = level.boxPairs.emplace_back();
    if (const auto color = item.Find("color")) pair.color = ReadBucketColor(*color);
    if (const auto count = item.Find("count")) pair.count = count->Whole(-kMostBoxes, kMostBoxes);
    // A negative count stays in the record but adds nothing here: 60, -5 and 40 make 100, which
    // just passes, and one more box fails.
    boxes += glm::max(pair.count, 0);
    if (boxes > kMostBoxes) item.Fail("too many boxes");
  }
  return level;
}

}  // namespace Boltrix3D
