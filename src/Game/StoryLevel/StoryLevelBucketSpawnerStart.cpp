// StoryLevelBucketSpawner: colouring the screws and making the boxes.

#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/StoryLevelBucketSpawner.h"
#include "Game/StoryLevel/StoryLevelHandler.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

// Takes any colour out of the list, but not `last` again while there is another.
ScrewColor TakeNext(std::vector<ScrewColor>& colors, std::optional<ScrewColor> last) {
  // Needs a list that is not empty. With {Red, Red, Blue} and last Red, the candidates are {Blue}.
  // With {Red, Red} they are empty, and Red is repeated. On the first draw `last` holds nothing,
  // so no colour is ruled out. Repeated entries stay in the candidates, so a colour with more
  // boxes left is likelier to come up.
  std::vector<ScrewColor> candidates = colors;
  std::erase(candidates, last);
  const ScrewColor color = candidates.empty() ? colors.front() : candidates[Random::Below(std::ssize(candidates))];
  colors.erase(std::ranges::find(colors, color));
  return color;
}

}  // namespace

void StoryLevelBucketSpawner::SetLevel(MiddleModelHandler& model, StoryLevelHandler& level) {
  middleModelHandlerRef = model;
  bucketSpawnParent = level.BucketSpawn;
  ScrewsPerBucket = level.TotalBucketSpawn;
  // The routine takes the record by value, so it keeps its own copy across the frames it waits.
  StartRoutine(WaitForScrewsThenSpawn(level.storyLevelData));
}

Routine StoryLevelBucketSpawner::WaitForScrewsThenSpawn(StoryLevelData record) {
  if (record.boxPairs.empty()) {
    Log::Error("❌ Failed to parse level JSON or no box pairs found.");
    co_return;
  }
  int expected = 0;
  // Pairs of 4 and 2 boxes, for example, expect 6 × 3 = 18 screws.
  for (const StoryBoxPair& pair : record.boxPairs) expected += pair.count * kScrewsPerBox;

  const auto screws = [this] { return std::ssize(middleModelHandlerRef->AllScrews); };
  // Waits until the model lists enough screws, but gives up once the frame times add up to 2
  // seconds. A shortage is not fatal, since SetScrewColor and BoxColors both work with the screws
  // that are there.
  for (float waited = 0; screws() < expected && waited < 2;) {
    waited += Time::Delta();
    co_await Wait::NextFrame();
  }
  if (screws() < expected)
    Log::Warning(
        "⚠️ Screws still short after timeout: have {}, expected {}. Proceeding anyway with fallback logic.",
        screws(), expected);
  SpawnBucketsFromJson(record);
}

void StoryLevelBucketSpawner::SetScrewColor(const StoryLevelData& record) {
  actualColoredScrewCounts.clear();
  // A copy, so that shuffling leaves the order of the model's own list alone.
  std::vector<Ref<Screw>> screws = middleModelHandlerRef->AllScrews;
  ShuffleList(screws);

  // One iterator runs through all pairs, so no entry is coloured twice. When screws run short the
  // later pairs go without: with 7 screws and pairs of 2 and 1 boxes, the first pair colours 6 and
  // the second only 1.
  auto next = screws.begin();
  for (const StoryBoxPair& pair : record.boxPairs) {
    const ScrewColor color = ColorMapper::ParseColor(pair.color);
    propBlock.color = StoryScrewHandler::instance->ToDisplayColor(color);
    // Held by reference and counted per colour, so two pairs of the same colour add to one total.
    // A colour that gets no screw still has an entry of 0.
    int& colored = actualColoredScrewCounts[color];
    for (int left = pair.count * kScrewsPerBox; left > 0 && next != screws.end(); --left, ++next, ++colored) {
      (*next)->screwColor = color;
      if (auto* renderer = (*next)->object().Get<Renderer>()) renderer->properties = propBlock;
    }
  }
}

void StoryLevelBucketSpawner::SpawnBucketsFromJson(const StoryLevelData& record) {
  if (!bucketPrefab) return Log::Error("❌ StoryLevelBucketSpawner: bucketPrefab is not assigned.");
  // Has to come before BoxColors, which reads the counts that this call fills in.
  SetScrewColor(record);
  std::vector<ScrewColor> colors = BoxColors(record);
  if (colors.empty()) return Log::Warning("❌ No bucket colors available to spawn.");

  std::optional<ScrewColor> last;
  for (int index = 0; !colors.empty(); ++index) {
    last = TakeNext(colors, last);
    SpawnSingleBucket(*last, index);
  }
  Log::Info("✅ Spawned {} buckets from JSON for level '{}'", SpawnedBuckets.size(), record.levelName);
}

// One entry for each box. Pairs of one colour draw on the same screws.
std::vector<ScrewColor> StoryLevelBucketSpawner::BoxColors(const StoryLevelData& record) const {
  // A working copy from which each pair takes its screws, so that the counts themselves stay as
  // they are.
  std::map<ScrewColor, int> unboxed = actualColoredScrewCounts;
  std::vector<ScrewColor> colors;
  for (const StoryBoxPair& pair : record.boxPairs) {
    const ScrewColor color = ColorMapper::ParseColor(pair.color);
    // Limits a pair to the boxes its screws can fill. With 3 to a box and 9 red screws, two red
    // pairs of 2 boxes get 2 and then 1, because the first leaves only 3 screws. The test for 0
    // avoids a division by zero.
    const int boxes = std::clamp(pair.count, 0, ScrewsPerBucket > 0 ? unboxed[color] / ScrewsPerBucket : 0);
    if (boxes < pair.count)
      Log::Warning("⚠️ Reducing bucket count for {}: requested {}, but only enough screws for {}.",
                   ColorName(color), pair.count, boxes);
    unboxed[color] -= boxes * ScrewsPerBucket;
    colors.insert(colors.end(), boxes, color);
  }
  return colors;
}

void StoryLevelBucketSpawner::SpawnSingleBucket(ScrewColor color, int index) {
  Object& box = Instantiate(bucketPrefab, bucketSpawnParent.get());
  box.SetLocalPosition(PlaceInRow(index));
  auto* bucket = box.Get<StoryBucket>();
  if (!bucket) {
    Log::Error("❌ Bucket prefab is missing a StoryBucket component.");
    return box.Destroy();
  }
  // The cast and the sprite index both use the colour's number, so ScrewColor and BucketColor have
  // to list their colours in the same order.
  bucket->bucketColor = static_cast<BucketColor>(color);
  bucket->requiredScrewCount = kScrewsPerBox;
  bucket->bucketRenderer->sprite = bucketSprites[static_cast<int>(color)];
  bucket->OnBucketDestroyed.Subscribe(*this, &StoryLevelBucketSpawner::HandleBucketDestroyed);
  SpawnedBuckets.emplace_back(bucket);
  reservedScrewCounts[bucket] = 0;
  // The box is already in the list, so the size counts it. With 2 to show, the third box compares
  // 3 <= 2 and starts hidden.
  box.SetActive(bucketShowCount <= 0 || std::ssize(SpawnedBuckets) <= bucketShowCount);
  if (box.IsActiveSelf()) ++visibleBucketCount;
  Log::Info("[BucketSpawn] Spawned bucket '{}' color={} index={} active={}", box.name, ColorName(color), index,
            box.IsActiveSelf() ? "True" : "False");
}

}  // namespace Boltrix3D
