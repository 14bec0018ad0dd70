/*
 * Finds the level on show, measures it, and sets the camera's size and position to match. The last
 * level and screen size are remembered, so the check in each late update measures again only after
 * a change.
 */
#include "StoryLevels/Camera/CameraAutoFit.h"

#include <algorithm>

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/World.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Game/StoryLevel/StoryTags.h"
#include "StoryLevels/Camera/Bounds.h"

namespace Boltrix3D {

namespace {

std::string LowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// Without an active level under the handler, the first active root whose name starts with "level"
// in any case will do, such as "Level_3".
Object* ShownLevel() {
  if (StoryScrewHandler::instance)
    for (const auto& child : StoryScrewHandler::instance->object().Children())
      if (child->IsActive()) return child.get();
  for (const auto& root : World::Root().Children())
    if (root->IsActive() && LowerCase(root->name).starts_with("level")) return root.get();
  return nullptr;
}

// The short "bg" counts only as the whole name or between spaces, or else a "Subgroup" would pass
// for scenery.
std::optional<Rect> ForegroundBounds(const Object& object) {
  const std::string name = LowerCase(object.name);
  const auto isInName = [&](const char* word) { return name.find(word) != std::string::npos; };
  const bool isScenery =
      name == "bg" || std::ranges::any_of(std::array{"background", " bg ", "sky", "clouds"}, isInName);
  return isScenery || object.layer == StoryLayer::kInterface ? std::nullopt : ShownBounds(object);
}

std::optional<Rect> ColliderBounds(const Object& object) {
  const auto* collider = object.Get<Collider2D>();
  if (!collider || !collider->IsEnabled() || object.layer == StoryLayer::kInterface) return std::nullopt;
  return collider->WorldBounds();
}

std::optional<Rect> LevelBounds(const Object& level) {
  const Object* background = nullptr;
  // Inactive objects are searched too, and RendererBounds ignores whether the picture is enabled,
  // so a hidden background still sets the frame.
  level.Visit(true, [&](const Object& object) {
    if (!background && (object.name == "BG" || object.name == "BG_Image")) background = &object;
  });
  std::optional<Rect> bounds = background ? RendererBounds(*background) : std::nullopt;
  if (!bounds) bounds = UnionOf(level, ForegroundBounds);
  return bounds ? bounds : UnionOf(level, ColliderBounds);
}

}  // namespace

void CameraAutoFit::UpdateCameraFit(bool force) {
  const Ref<Object> level = ShownLevel();
  if (!cam || !level || (!force && level == lastActiveLevel && Screen::Size() == lastScreenSize)) return;
  // Noted before measuring, so a level with nothing to measure is not searched again every frame.
  lastActiveLevel = level;
  lastScreenSize = Screen::Size();

  const std::optional<Rect> bounds = LevelBounds(*level);
  const float aspect = Screen::Width() / Screen::Height();
  if (!bounds || !(aspect > 0)) return;
  // The orthographic size is half the view's height. A level 12 wide and 10 high at aspect 0.5
  // needs max(10, 24) / 2 = 12, and a padding of 0.85 makes that 10.2.
  const float size = std::max(bounds->Size().y, bounds->Size().x / aspect) / 2 * padding;
  cam->orthographicSize = std::clamp(size, minOrthoSize, maxOrthoSize);
  object().SetPosition({bounds->Centre() + centerOffset, object().Position().z});
}

}  // namespace Boltrix3D
