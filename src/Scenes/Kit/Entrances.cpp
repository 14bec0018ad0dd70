#include "Scenes/Kit/Entrances.h"

#include "Core/UI/Entrances/GridListAnimator.h"
#include "Core/UI/Entrances/PopupAnimator.h"
#include "Core/UI/Entrances/PopupAnimator_Advanced.h"

namespace Boltrix3D::Kit {

namespace {

constexpr float kSpread = 0.14f, kDuration = 0.24f;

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
  animator.spawnScaleFrom = 0.5f;
  // Without the fade the cells would show for a moment before their entrance.
  animator.enableFadeAnimation = true;
  animator.fadeEase = Ease::OutQuint;
  animator.UpdateChildrenList();
}

}  // namespace Boltrix3D::Kit
