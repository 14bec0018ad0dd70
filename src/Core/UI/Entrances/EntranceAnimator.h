#pragma once

#include <optional>

#include "Engine/Async/Wait.h"
#include "Engine/Render/AlphaGroup.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

// Brings a list of parts into view by growing, sliding, turning and fading them, on its clock.
//
// An entrance that is cut short puts its parts at rest. Otherwise the next one would take their half-grown poses for
// the real ones, and a panel that is reopened quickly would stay shrunken.
class EntranceAnimator : public Component {
 public:
  bool enableScaleAnimation = true, enablePositionAnimation = false, enableRotationAnimation = false,
       enableFadeAnimation = false;
  Vec2 positionOffset{0};
  Vec3 rotationFrom{0};
  float fadeFrom = 0;
  Ease positionEase = Ease::OutQuad, rotationEase = Ease::OutElastic, fadeEase = Ease::Linear;
  // Real for a pop-up that opens under a full-screen ad, which holds the game's clock: then its entrance is over by the
  // time the ad lifts, rather than standing half-grown until the game runs again.
  Clock clock = Clock::Game;

  // Ends the entrance with every part at rest.
  void ResetAnimations();

 protected:
  // A part, and how it rests.
  struct Part {
    std::size_t index = 0;  // in the list that it came from
    Ref<UIRect> rect;
    Ref<AlphaGroup> group;  // only when it fades
    Vec3 scale{1};
    Vec2 position{0};
    Quat rotation = kNoRotation;
  };
  // How the parts take turns.
  struct Pace {
    float gap = 0;                  // seconds between two starts
    std::optional<Clock> gapClock;  // the entrance's own, unless given
  };
  using Motion = std::function<void(const Part&)>;

  void OnDisable() override { EndEntrance(); }

  // Gives each of `rects` an alpha group to fade with, if fading is on.
  void ListCanvasGroups(const std::vector<Ref<UIRect>>& rects);
  // Ends any entrance under way, then notes how `rects` rest.
  void RecordParts(const std::vector<Ref<UIRect>>& rects);
  // Gives every part its start pose.
  void Displace(Vec3 scale, Vec2 offset) const;
  // Tweens all that is switched on back to rest, together.
  void Enter(const Part& part, float seconds, Ease scaleEase);
  // A sequence that ends with the entrance. A button on the part cannot cut it short with tweens of its own.
  Tween Sequence();

  Routine OneByOne(Pace pace, Motion motion);
  // Each part after its own delay, on real time.
  void AtRandom(float longestDelay, const Motion& motion);

  std::vector<Part> parts_;
  bool movesScale_ = false, movesPosition_ = false;  // set by an entrance that does so whatever the switches say

 private:
  void EndEntrance();
  bool IsUnderWay() const;

  std::vector<Ref<AlphaGroup>> canvasGroups;  // in the order of the parts; a part without one does not fade
  std::vector<Tween> tweens_;
};

}  // namespace Boltrix3D
