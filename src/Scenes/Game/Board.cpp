/*
 * Builds four places for boxes and a row of five waiting holes under one root, pins that root to
 * the screen and links it all with the screw controller. The looks of boxes and lids are only
 * stored, as templates in the BucketHandler, while the holes are made at once. Boxes and waiting
 * holes share one kind of slot, so a screw's place is set the same way in both.
 */
#include "Scenes/Game/Board.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/ScreenPin.h"
#include "Game/Bucket/AddBucketSpriteClicker.h"
#include "Game/UI/GameUIHandler.h"
#include "Scenes/Game/WaitingTray.h"
#include "Scenes/Kit/BoardPieces.h"
#include "Scenes/Kit/Sparkles.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Behind every screw that leaves the model, and beyond the reach of the blocked test.
constexpr float kBoardDepth = 6;

// A zoomed model reaches behind the board, and a tap must not go through to it.
void AddBoxCollider(Object& box) { box.Add<BoxCollider>(Box{Units(0, -14), Units(116, 110) + 0.01f * kForward}); }

HoleBlock& AddSlot(Object& slot) {
  auto& hole = slot.Add<HoleBlock>();
  // A seated screw is tipped upwards, which lifts its head; this brings the head back over the hole.
  hole.screwPlacePoint = AddChildAt(slot, "PlacePoint", Units(0, -3));
  return hole;
}

void BoxTemplate(Object& box) {
  auto& bucket = box.Add<Bucket>();
  bucket.bucketModel = box.AddChild("Picture").Add<SpriteRenderer>().object();
  bucket.allScrewParent = box.AddChild("Screws");
  for (const Vec3 place : kBoxSlots) bucket.allThreeHoleBlocks.emplace_back(AddSlot(AddChildAt(box, "Slot", place)));
  AddBoxCollider(box);
}

void AddExtraBoxOutline(Object& position) {
  Object& outline = position.AddChild("AddBox");
  outline.tag = BucketHandler::kAddBucketTag;
  // Read once, while the scene is built: the picture chosen here does not follow a later unlocking
  // by itself.
  const bool isUnlocked = GameUIHandler::IsUnlocked(HintType::AddBucketHint);
  outline.Add<SpriteRenderer>(Sprite::Named(isUnlocked ? "game/box-add" : "game/box-locked"));
  AddBoxCollider(outline);
  outline.Add<AddBucketSpriteClicker>();

  ParticleSettings burst = Sparkles(22, 0.9f);
  // Waits to be started, or it would sparkle as soon as the scene opens.
  burst.playOnEnable = false;
  burst.rate = 40;
  burst.duration = 0.8f;
  outline.Add<ParticleSystem>(burst);
}

BucketHandler& AddBoxes(Object& root) {
  auto& boxes = root.Add<BucketHandler>();
  boxes.bucketSprites = InEveryColor("game/box");
  boxes.bucketCloseSprites = InEveryColor("game/lid");
  boxes.bucketTemplate = BoxTemplate;
  boxes.lidTemplate = [](Object& lid) { lid.Add<SpriteRenderer>(); };
  for (const float x : {-381.0f, -127.0f, 127.0f, 381.0f}) {
    Object& position = *boxes.allBucketPosition.emplace_back(AddChildAt(root, "BoxPosition", Units(x, -352)));
    // The places at 127 and 381 get an outline, those at -381 and -127 do not.
    if (x > 0) AddExtraBoxOutline(position);
  }
  return boxes;
}

// The tray goes under the root and not under the row, since the Board constructor takes every
// child of the row for a hole.
Object& AddWaitingRow(Object& root) {
  constexpr Vec3 kRowPlace = Units(0, -552);
  Object& row = AddChildAt(root, "WaitingRow", kRowPlace);
  for (const float step : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
    Instantiate(Board::WaitingHoleTemplate, &row).SetLocalPosition(Units(step * kHolePitch, 0));

  AddTray(root, kRowPlace).object().Add<WaitingTray>(row, kTrayMargin);
  return row;
}

}  // namespace

void Board::WaitingHoleTemplate(Object& hole) {
  hole.name = "WaitingHole";
  hole.Add<SpriteRenderer>(Sprite::Named("game/hole"));
  hole.Add<BoxCollider>(Box{Vec3(0), Units(46, 46) + 0.01f * kForward});
  AddSlot(hole);
}

// Members are initialised in the order that the header declares them, so `root` must stay first:
// the other two are built under it. The controller's _camera must be set already, since it is
// dereferenced for the pin.
Board::Board(ScrewHandler& controller)
    : root(Object::Create("Board")), boxes(AddBoxes(root)), waitingRow(AddWaitingRow(root)) {
  root.SetLocalPosition(kForward * kBoardDepth);
  root.Add<ScreenPin>(*controller._camera, Vec2(0.5f, 1), Vec2(0));
  boxes.screwHandlerRef = controller;
  controller.bucketHandlerRef = boxes;
  for (const auto& hole : waitingRow.Children()) controller.allWaitingAreaHoleBlocks.emplace_back(*hole);
}

}  // namespace Boltrix3D
