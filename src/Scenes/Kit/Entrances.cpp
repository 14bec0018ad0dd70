#include "Scenes/Kit/Entrances.h"

#include "Core/UI/Entrances/GridListAnimator.h"
#include "Core/UI/Entrances/PopupAnimator.h"
#include "Core/UI/Entrances/PopupAnimator_Advanced.h"

namespace Boltrix3D::Kit {

namespace {

constexpr float kSpread = 0.14f, kDuration = 0.24f, kContentsFrom = 0.7f;

std::vector<Ref<UIRect>> ChildRects(const Object& parent) {
  std::vector<Ref<UIRect>> rects;
  for (const auto& child : parent.Children())
    if (auto* rect = child->Get<UIRect>()) rects.emplace_back(rect);
  return rects;
}

}  // namespace

void AnimateContents(Object& card) {
  auto& animator = card.Add<PopupAnimator_Advanced>();
  animator.childContents = ChildRects(card);
  animator.animationStyle = PopupAnimator_Advanced::AnimationStyle::Wave;
  animator.waveSpreadSpeed = kSpread;
  animator.animationDuration = kDuration;
  // Grown from most of their size, the contents show from the first frame, also while the game's clock stands still,
  // and their overshoot stays too small for neighbouring buttons to touch.
  animator.scaleFrom = Vec3(kContentsFrom);
}

void AnimateOneByOne(Object& row) {
  auto& animator = row.Add<PopupAnimator>();
  animator.childContents = ChildRects(row);
  animator.childDelay = 1.5f * kSpread / static_cast<float>(animator.childContents.size());
  animator.animationDuration = kDuration;
}

void AnimateGrid(Object& grid) {
  auto& animator = grid.Add<GridListAnimator>();
  animator.animationType = GridListAnimator::AnimationType::Wave;
  animator.waveSpreadSpeed = kSpread;
  animator.spawnAnimationDuration = kDuration;
  // The cells wait a moment before they move, so they stand there faint but whole until then: a jump in size would
  // show, and cells that were not there at all would leave a pop-up empty at first.
  animator.spawnScaleFrom = 0.9f;
  animator.enableFadeAnimation = true;
  animator.fadeFrom = 0.4f;
  animator.fadeEase = Ease::OutQuint;
  animator.UpdateChildrenList();
}

}  // namespace Boltrix3D::Kit
