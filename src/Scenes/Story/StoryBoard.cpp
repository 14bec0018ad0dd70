#include "Scenes/Story/StoryBoard.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ScreenPin.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Level/ModelBlueprint.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Scenes/Kit/ScrewMeshes.h"
#include "Scenes/Kit/Sparkles.h"
#include "Scenes/Story/Bursts.h"
#include "Scenes/Story/Cutouts.h"

namespace Boltrix3D::Story {

using namespace Kit;

namespace {

// A screw in the air or at rest is in front of those still on the planks, and a lid in front of it.
constexpr Vec3 kSeatDepth{0, 0, -2}, kLidDepth{0, 0, -3};
constexpr float kBoxPitch = 270;

Sprite LidOf(const StoryBucket& bucket) { return InEveryColor("game/lid")[static_cast<int>(bucket.bucketColor)]; }

// The box itself is gone at once, to make room for the next; a likeness of it takes its leave.
void ShrinkAway(const StoryBucket& bucket) {
  constexpr float kSeconds = 0.25f;
  Object& likeness = AddChildAt(*bucket.object().Parent(), "ClosedBox", bucket.object().LocalPosition() + kLidDepth);
  likeness.Add<SpriteRenderer>(bucket.bucketRenderer->sprite);
  AddChildAt(likeness, "Lid", -0.1f * kForward).Add<SpriteRenderer>(LidOf(bucket));
  Tweens::LocalMove(likeness, likeness.LocalPosition() + Units(0, 150), kSeconds);
  Tweens::Scale(likeness, 0, kSeconds).Eased(Ease::InQuad);
  likeness.Destroy(kSeconds);
}

void CloseWhenFilled(StoryBucket& bucket) {
  bucket.filled.Subscribe(bucket, [&bucket] {
    Object& lid = AddChildAt(bucket.object(), "Lid", kLidDepth + Units(0, 90));
    lid.Add<SpriteRenderer>(LidOf(bucket));
    Tweens::LocalMove(lid, kLidDepth, 0.1f);
  });
  bucket.OnBucketDestroyed.Subscribe(bucket, [](StoryBucket& gone) {
    SparkleAt(gone.object());
    ShrinkAway(gone);
  });
}

void BoxTemplate(Object& box) {
  box.name = "Box";
  auto& bucket = box.Add<StoryBucket>();
  bucket.bucketRenderer = box.Add<SpriteRenderer>();
  for (const Vec3 place : kBoxSlots) bucket.screwSlotPoints.emplace_back(AddChildAt(box, "Slot", place + kSeatDepth));
  CloseWhenFilled(bucket);
}

// It spins out and tips up, which shows its thread.
void AddUnscrewing(Object& screw) {
  auto& animator = screw.Add<Animator>();
  animator.AddState("Unscrew", [&screw](float seconds) {
    const float tip = 55 * std::min(seconds * 5, 1.0f);
    screw.SetRotation(TurnAbout(kRight, 180 + tip) * TurnAbout(kForward, -1500 * seconds));
    if (seconds < 0.25f) screw.SetPosition(screw.Position() + Vec3(0, 1, -3) * Time::Delta());
  });
  animator.SetEnabled(false);
}

Template ScrewTemplate() {
  return
      [mesh = ScrewMeshes(kForward).whole, paint = std::make_shared<Material>(Material{Shader::Lit})](Object& screw) {
        screw.SetLocalRotation(TurnAbout(kRight, 180));
        screw.Add<MeshRenderer>(mesh, paint);
        screw.Add<Screw>().effect = [](Object& sparks) { sparks.Add<ParticleSystem>(Sparkles(8, 0.5f)); };
        AddCollider(screw, Shape2D::Circle(kScrewHeadRadius), StoryLayer::kScrew, 0).isTrigger = true;
        AddUnscrewing(screw);
      };
}

// One more screw without a box loses the level.
void FlashWhenNearlyFull(SpriteRenderer& tray, const StoryLevelHandler& level) {
  tray.object().Add<Animator>().AddState("Watch", [&tray, &level](float seconds) {
    const bool nearlyFull = level.waitingHoleOccupancy.size() + 1 >= level.allWaitingAreaHoleBlocks.size();
    tray.color = nearlyFull ? Color::Hex(0xff3b3b, 0.7f + 0.3f * glm::sin(9 * seconds)) : kWhite.WithAlpha(0.16f);
  });
}

}  // namespace

void DressBoxes(StoryLevelBucketSpawner& spawner) {
  spawner.bucketPrefab = BoxTemplate;
  spawner.bucketSprites = InEveryColor("game/box");
  spawner.spacingBetweenBuckets = InWorld(kBoxPitch);
  spawner.firstBucketLocalPosition = Units(-kBoxPitch / 2, 0);
}

void AddBoard(StoryLevelHandler& level, Camera& camera) {
  level.screwPrefab = ScrewTemplate();
  Object& board = level.object().AddChild("Board");
  // Where a tall screen sees sky above the picture, the boxes stay on the picture's top edge, close to the planks.
  board.Add<ScreenPin>(camera, Vec2(0.5f, 1), Vec2(0)).ceiling = Spot(level.object(), "BackdropTop", {0, kBackdropTop});
  board.Add<SortingGroup>(Order::kBoard);
  level.BucketSpawn = Spot(board, "Boxes", {0, -280});

  Object& row = Spot(board, "WaitingRow", {0, -480});
  SpriteRenderer& tray = AddTray(row, Vec3(0));
  tray.size = kTrayMargin + InWorld(Vec2(2 * kHolePitch, 0));
  FlashWhenNearlyFull(tray, level);
  for (int i = -2; i <= 2; ++i) {
    Object& picture = Cutout(row, "game/hole", {.at = {static_cast<float>(i) * kHolePitch, 0}}).object();
    // A screw rests half a unit along its hole's -z, lying down. Tipped like this, that is in the picture, head on.
    Object& hole = AddChildAt(picture, "Hole " + std::to_string(i + 3), kSeatDepth + 0.5f * kUp);
    hole.SetLocalRotation(TurnAbout(kRight, -90));
    level.allWaitingAreaHoleBlocks.emplace_back(hole);
  }
}

}  // namespace Boltrix3D::Story
