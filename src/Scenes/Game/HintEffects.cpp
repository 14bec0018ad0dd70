#include "Scenes/Game/HintEffects.h"

#include "Engine/Render/AlphaGroup.h"
#include "Engine/Render/ScreenPin.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/Screen.h"
#include "Game/Hint/Drill.h"
#include "Game/Hint/Hammer.h"
#include "Game/Hint/Magnet.h"
#include "Game/Hint/ParkingGrid.h"
#include "Game/Layers.h"
#include "Scenes/Kit/Sparkles.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

namespace {

// In front of the model wherever on it an effect stands, and still behind the camera.
constexpr float kLift = 6;

SpriteRenderer& AddTool(Object& parent, const char* sprite, Vec2 position, Vec2 pivot) {
  Object& tool = parent.AddChild(sprite);
  tool.SetLocalPosition({position, -kLift});
  auto& picture = tool.Add<SpriteRenderer>(Sprite::Named(sprite));
  picture.pivot = pivot;
  picture.sortingOrder = 12;
  return picture;
}

ParticleSettings Smoke(int puffs, float size) {
  return {.sprite = Sprite::Named("ui/puff"),
          .colors = {kWhite, Color::Hex(0xe6ecf8)},
          .burst = puffs,
          .lift = kLift,
          .lifetime = {0.5f, 0.75f},
          .speed = {size * 0.6f, size * 4},
          .size = {size * 0.7f, size},
          .spin = {-90, 90},
          .drag = 5,
          .endSize = 1.5f,
          .fadeFrom = 0.4f};
}

ParticleSettings Chips(int count) {
  return {.sprite = Sprite::Named("ui/confetti"),
          .colors = {Color::Hex(0xffe2a8), Color::Hex(0xf0b060), Theme::kInk},
          .burst = count,
          .lift = kLift,
          .lifetime = {0.35f, 0.6f},
          .direction = {20, 160},
          .speed = {1.5f, 4},
          .size = {0.07f, 0.12f},
          .spin = {-600, 600},
          .gravity = 12};
}

void DrillTemplate(Object& root) {
  // The hole comes to rest this far from where the drill is put.
  constexpr Vec2 kHole{-0.1f, 0};
  root.name = "Drill";
  auto& drill = root.Add<Drill>();
  drill.tool = AddTool(root, "game/drill", kHole, {6 / 240.0f, 9 / 240.0f}).object();

  Object& bore = root.AddChild("Bore");
  bore.SetLocalPosition({kHole, 0});
  drill.chips = bore.Add<ParticleSystem>(Chips(4));
  drill.chips->settings.rate = 45;
  drill.chips->settings.duration = Drill::kSeconds;
  drill.smokeParticle = bore.Add<ParticleSystem>(Smoke(10, 0.45f));
  drill.chips->settings.playOnEnable = drill.smokeParticle->settings.playOnEnable = false;
}

// Both are seen through the model's camera, which keeps them on the part at any zoom.
void AddHammer(HintHandler& hints) {
  Object &crack = Object::Create("Crack"), &tool = Object::Create("Hammer");
  for (Object* effect : {&crack, &tool}) {
    effect->layer = Layers::kModel;
    effect->SetActive(false);
  }

  SpriteRenderer& lines = AddTool(crack, "game/crack", Vec2(0), Vec2(0.5f));
  lines.sortingOrder = 11;
  lines.object().Add<AlphaGroup>();
  crack.Add<ParticleSystem>(Smoke(12, 0.75f));
  crack.Add<ParticleSystem>(Chips(24));
  crack.Add<ParticleSystem>(Kit::Sparkles(14, 1.1f)).settings.lift = kLift;

  auto& swing = tool.Add<hammer>();
  swing.CrackEffect = crack;
  // From the striking face of the head to the end of the handle.
  constexpr Vec2 kGrip = Vec2(125, -224) / Screen::kUnitsPerWorldUnit;
  swing.grip = AddTool(tool, "game/hammer", kGrip, {0.5f, 16 / 300.0f}).object();
  hints.hammerObj = tool;
  hints.CrackEffect = crack;
}

// Screws are parked under the magnet, left of the model. Out, it stands over the middle of their grid, and even at the
// size of its tug its bend stays inside the screen while its poles stay clear of the first hole of the longest row.
void AddMagnet(Object& canvas, ScrewHandler& controller) {
  constexpr Vec2 kParking = ScrewHandler::kParkingViewportPoint;
  constexpr float kSide = 110, kTug = Magnet::kTugScale * kSide / 2;
  constexpr float kOverGrid =
      (ParkingGrid::kFirst.x + ParkingGrid::kPitch * (ParkingGrid::kColumns - 1) / 2) * Screen::kUnitsPerWorldUnit;
  controller.allMagnetScrewsParent->Add<ScreenPin>(*controller._camera, kParking, Vec2(0));
  Object& magnet =
      Kit::Picture(canvas, "game/magnet", {Anchors::At(0, kParking.y), {-kTug, 0}, {kSide, kSide}}).object();
  magnet.SetLocalRotation(TurnAbout(kForward, 90));
  controller.magnet = magnet.Add<Magnet>();
  controller.magnet->reach = kOverGrid + kTug;
}

}  // namespace

HintHandler& BuildHintEffects(Object& canvas, ScrewHandler& controller, const Board& board) {
  auto& hints = Object::Create("Hints").Add<HintHandler>();
  hints.screwHandlerRef = controller;
  hints.bucketHandlerRef = board.boxes;
  hints.waitingAreaHolesParent = board.waitingRow;
  hints.allHoleBlocks = board.waitingRow.AllInChildren<HoleBlock>();
  hints.holeTemplate = Board::WaitingHoleTemplate;
  hints.DrillObj = DrillTemplate;
  AddHammer(hints);
  AddMagnet(canvas, controller);
  return hints;
}

}  // namespace Boltrix3D
