#pragma once

#include <stdexcept>

#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/HitArea.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/Screw/ScrewHandler.h"
#include "StoryLevels/Camera/Bounds.h"

// Where things are drawn on the game screen, in window pixels from the top left.
namespace Boltrix3D::ScreenGeometry {

struct Circle {
  Vec2 centre{0};
  float radius = 0;
};

// Where the model can reach at the default zoom, turned any way.
inline Circle ModelReach() {
  const Camera& camera = *ScrewHandler::Instance->blockRotationControllerRef->ModelCamera();
  const Vec3 centre = ScrewHandler::Instance->middleModelHandlerRef->object().Position();
  return {Screen::ToWindow(camera.WorldToScreen(centre)),
          kStageRadius * Screen::Height() / camera.VisibleArea().Size().y};
}

// What a finger reaches of an interface object.
inline Rect InWindow(const Object& object) {
  const Canvas& canvas = *object.GetInParents<Canvas>();
  const Rect world = object.Require<UIRect>().WorldRect();
  const Vec2 a = Screen::ToWindow(canvas.WorldToScreen({world.min, 0}));
  const Vec2 b = Screen::ToWindow(canvas.WorldToScreen({world.max, 0}));
  const HitArea* area = object.Get<HitArea>();
  const Vec2 margin = area ? area->margin * Screen::Width() / canvas.object().Require<UIRect>().Size().x : Vec2(0);
  return {glm::min(a, b) - margin, glm::max(a, b) + margin};
}

inline Rect InWindow(std::string_view name) {
  for (const Ref<UIRect>& rect : World::Root().AllInChildren<UIRect>(true))
    if (rect->object().name == name) return InWindow(rect->object());
  throw std::runtime_error(fmt::format("no {}", name));
}

// A rectangle of the world's x-y plane, as `camera` draws it.
inline Rect InWindow(const Rect& world, const Camera& camera) {
  const Vec2 a = Screen::ToWindow(camera.WorldToScreen({world.min, 0}));
  const Vec2 b = Screen::ToWindow(camera.WorldToScreen({world.max, 0}));
  return {glm::min(a, b), glm::max(a, b)};
}

// A screw's head on the board, a disc about the point where a tap reaches it.
inline Circle HeadOf(const Screw& screw) {
  const ScrewHandler& level = *ScrewHandler::Instance;
  const float pixelsPerUnit = Screen::Height() / level._camera->VisibleArea().Size().y;
  return {Screen::ToWindow(level.ScreenPointOf(screw)), kScrewHeadRadius * screw.object().Scale().x * pixelsPerUnit};
}

// What the board shows, each box, outline, hole and the tray, and where.
inline std::vector<std::pair<const Object*, Rect>> BoardInWindow() {
  std::vector<std::pair<const Object*, Rect>> parts;
  const ScrewHandler& level = *ScrewHandler::Instance;
  level.bucketHandlerRef->object().Visit(false, [&](const Object& part) {
    if (const std::optional<Rect> bounds = ShownBounds(part))
      parts.emplace_back(&part, InWindow(*bounds, *level._camera));
  });
  return parts;
}

inline float DistanceFrom(Vec2 point, const Rect& rect) {
  return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vec2(0)));
}

}  // namespace Boltrix3D::ScreenGeometry
