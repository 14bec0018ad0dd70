#include "Scenes/Game/TutorialOverlay.h"

#include "Engine/Render/AlphaGroup.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

constexpr float kCircle = 170;

// The picture is a square of shade with a round window; four plain sheets carry the shade to the screen's edges.
void AddSpotlight(Object& overlay, TutorialManager& tutorial) {
  constexpr float kSquare = 200, kSheet = 3000, kAway = (kSquare + kSheet) / 2;
  constexpr Color kShade = Theme::kDim.WithAlpha(0.45f);
  Object& circle = Group(overlay, "TutorialCircle", At(0, 0, kCircle, kCircle));
  tutorial.spotlight = Picture(circle, "panels/spotlight", At(0, 0, kSquare, kSquare), kShade).rect();
  for (const float side : {-kAway, kAway}) {
    Wash(circle, kShade, kShade.WithAlpha(1), At(side, 0, kSheet, kSquare));
    Wash(circle, kShade, kShade.WithAlpha(1), At(0, side, kSheet, kSheet));
  }
  Picture(circle, "panels/spotlight-rim", At(0, 0, kSquare, kSquare));
  // Plain, because a kit button's feel would undo the size that each step gives it.
  tutorial.tutorialButton = circle.Add<Button>();
}

}  // namespace

TutorialManager& BuildTutorialOverlay(Object& canvas) {
  auto& tutorial = Object::Create("Tutorial").Add<TutorialManager>();
  Object& overlay = Group(canvas, "TutorialOverlay");
  overlay.SetActive(false);
  overlay.Add<AlphaGroup>();
  overlay.Add<HitArea>();
  tutorial.tutorialCanvas = overlay;
  AddSpotlight(overlay, tutorial);

  // It hangs low from its point, to leave the boxes in sight while it speaks of them.
  tutorial.instructionPanel = Picture(overlay, "ui/card", {Anchor::kCentre, {0, 0}, {940, 230}, {0.5f, 0.72f}}).rect();
  tutorial.instructionText =
      Text(tutorial.instructionPanel->object(), "", {Anchor::kFill, {0, 16}, {-130, -100}}, Theme::kBody.Sized(50));

  tutorial.hand = Group(overlay, "Hand", At(0, 0, 0, 0));
  Picture(*tutorial.hand, "ui/hand", {Anchor::kCentre, {0, 0}, {180, 220}, {63 / 180.0f, 212 / 220.0f}});
  return tutorial;
}

}  // namespace Boltrix3D
