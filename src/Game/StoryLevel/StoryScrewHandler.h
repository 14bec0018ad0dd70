#pragma once

#include "Engine/Render/Camera.h"
#include "Game/StoryLevel/ScrewColorPalette.h"
#include "Game/StoryLevel/StoryLevelBucketSpawner.h"

namespace Boltrix3D {

// The story scene's main component: places the level that is due, as its first child, and sends pressed screws to
// their boxes.
class StoryScrewHandler : public Component {
 public:
  static inline Ref<StoryScrewHandler> instance;

  Ref<Camera> _camera;
  Ref<StoryLevelBucketSpawner> bucketSpawnerRef;
  LayerMask screwRaycastLayerMask = kAllLayers;
  bool useLevelPrefab = true;  // plays `levelPrefab`, if there is one, whatever the story index
  Template levelPrefab;
  std::vector<Template> storyLevelHandlers;  // by story index
  std::shared_ptr<const ScrewColorPalette> Palette;
  std::vector<Ref<Object>> coveringPanels;  // no screw is picked while one of these is shown

  // The screw that a press at a screen point would pick now, or null.
  Screw* ScrewAt(Vec2 screenPoint) const;

  void TryPlaceScrewInBucketPublic(Screw& screw) { StartRoutine(TryPlaceScrewInBucket(screw)); }
  // The first shown box of that colour with room, or null.
  StoryBucket* FindMatchingBucketPublic(ScrewColor color) const { return FindMatchingBucket(color); }
  static bool CanAttemptPlacement(const Screw* screw) { return screw && !screw->isBeingPlaced; }
  void CheckWaitingAreaScrewsForNewBucket() const;
  Color ToDisplayColor(ScrewColor color) const { return ColorMapper::ToDisplayColor(color, Palette.get()); }

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;

  void PlaceLevel(const Template& level);
  void TryPickScrewUnderPointer(Vec2 screenPoint);
  StoryBucket* FindMatchingBucket(ScrewColor color) const;
  Routine TryPlaceScrewInBucket(Ref<Screw> screw);
};

}  // namespace Boltrix3D
