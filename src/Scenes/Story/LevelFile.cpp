/*
 * Turns a level's JSON file into a playable level under a root object. `LevelTemplate` only
 * remembers the path and the theatre; reading and building happen when the template is
 * instantiated. `BuildLevel` adds the handlers and the record first, then the scenery, board,
 * planks and character, and finally lets each set-up's builder work on the shared `Setting`. Each
 * stage may rely on the earlier ones, so their order matters.
 */
#include "Scenes/Story/LevelFile.h"

#include <algorithm>
#include <map>

#include "Engine/Assets/Files.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Scenes/Story/Planks.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "Scenes/Story/StoryBoard.h"
#include "StoryLevels/Props/KillZones.h"

namespace Boltrix3D::Story {

namespace {

// The keys are the values that a set-up's "kind" may have in a level file. A new kind needs its
// entry here and a builder of this signature.
const std::map<std::string, void (*)(Setting&, const JsonField&)> kSetUps = {{"bottle", AddBottle},
                                                                             {"countdown", AddCountdown},
                                                                             {"descending", AddDescending},
                                                                             {"dragon", AddDragon},
                                                                             {"flood", AddFlood},
                                                                             {"liquid", AddLiquid},
                                                                             {"pulley", AddPulley},
                                                                             {"sinking", AddSinking},
                                                                             {"stones", AddStones},
                                                                             {"train", AddTrain},
                                                                             {"trap", AddTrap}};

StoryLevelData ReadRecord(const JsonField& data) {
  StoryLevelData record{.levelName = data["name"].Text()};
  for (const JsonField& pair : data["boxes"].Items(1, kColorCount)) {
    const std::vector<JsonField> parts = pair.Items(2, 2);
    // An entry is exactly a colour and a number of boxes. The screws that fill those boxes are
    // added to the running total, so it always matches the pairs read so far.
    record.boxPairs.push_back({.color = parts[0].Text(), .count = parts[1].Whole(0, 100)});
    record.totalScrews += record.boxPairs.back().count * kScrewsPerBox;
  }
  return record;
}

void AddBackdrop(Object& level, const std::string& name) {
  const std::string sprite = "backdrops/" + name;
  Cutout(level, sprite, {.order = Order::kBackdrop}).object().name = "BG";
  // The tallest screens see past the picture; there its edges are drawn out, and fade into the dark.
  constexpr float kReach = 320, kStrip = 0.002f;
  for (const float side : {-1.0f, 1.0f}) {
    // Each strip is centred 160 units beyond the picture's edge at 959 and so reaches from there
    // to 1279. The lower one is mirrored by its negative scale, which turns the local bottom of
    // both strips towards the picture.
    SpriteRenderer& edge = Cutout(level, sprite,
                                  {.at = {0, side * (959 + kReach / 2)},
                                   .order = Order::kBackdrop,
                                   .size = Vec2(1440, kReach),
                                   .scale = {1, side}});
    const Rect whole = edge.sprite.uv;
    // Only the outermost 0.002 of the picture's height is stretched over the strip. The bounds are
    // ordered so that the strip's local bottom shows the very edge row, and the seam matches.
    edge.sprite.uv = {whole.At({0, side > 0 ? 1 : 0}), whole.At({1, side > 0 ? 1 - kStrip : kStrip})};
    edge.color = Color::Hex(0x383850);
    // The local bottom touches the picture, so it stays untinted there and darkens outwards.
    edge.bottomColor = kWhite;
  }
}

void AddKillZone(Object& level) {
  // The zone is 1000 high, so its top lies 2500 below the origin, far under the floor at -740. As
  // a trigger it reports contacts and stops nothing.
  Object& zone = Spot(level, "KillZone", {0, -3000});
  AddCollider(zone, BoxOf({20000, 1000}), StoryLayer::kScenery, kAllLayers).isTrigger = true;
  zone.Add<Check>();
}

void BuildLevel(Object& root, const JsonField& data, const Theatre& theatre) {
  data.AllowOnly({"name", "backdrop", "boxes", "origin", "planks", "character", "setUps"});
  auto& level = root.Add<StoryLevelHandler>();
  level.middleModelHandler = root.Add<MiddleModelHandler>();
  level.storyLevelData = ReadRecord(data);
  root.name = "Level " + level.storyLevelData.levelName;

  AddBackdrop(root, data["backdrop"].Text());
  AddKillZone(root);
  AddBoard(level, *theatre.camera);
  // The planks have to come before the character, whose chains look for their screws among those
  // made here.
  AddPlanks(level, data);
  Setting setting{root, *theatre.hud, Character(level, data["character"])};
  for (const JsonField& setUp : data["setUps"].Items(1, 8)) {
    const auto builder = kSetUps.find(setUp["kind"].Text());
    if (builder == kSetUps.end()) setUp["kind"].Fail("is no kind of set-up");
    builder->second(setting, setUp);
  }
}

}  // namespace

std::vector<std::filesystem::path> ListLevelFiles() {
  std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(PackagedPath("story")), {});
  // A directory is listed in no particular order. Sorting compares the paths as text, where "10"
  // comes before "2", so numbers in file names need leading zeros to keep the levels in order.
  std::ranges::sort(files);
  return files;
}

Template LevelTemplate(std::filesystem::path file, Theatre theatre) {
  // The path and the theatre are held by value, and the file is read anew for each copy, so a
  // level that is started again picks up changes to its file.
  return [file = std::move(file), theatre](Object& root) {
    BuildLevel(root, JsonField::Parse(ReadFile(file).value_or("")), theatre);
  };
}

}  // namespace Boltrix3D::Story
