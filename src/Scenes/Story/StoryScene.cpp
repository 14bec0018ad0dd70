#include "Scenes/Story/StoryScene.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "Game/StoryLevel/StoryScrewHandler.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Scenes/Kit/Widgets.h"
#include "Scenes/Story/LevelFile.h"
#include "Scenes/Story/StoryBoard.h"
#include "Scenes/Story/StoryPanels.h"
#include "StoryLevels/Camera/CameraAutoFit.h"
#include "StoryLevels/Props/SoundCue.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

Camera& AddCamera() {
  Object& object = Object::Create("Camera");
  object.tag = Camera::kMainTag;
  object.SetLocalPosition({0, 0, -10});
  // Of a backdrop's 1440 units, the middle 1080 are always in view.
  object.Add<CameraAutoFit>().padding = 0.75f;
  auto& camera = object.Add<Camera>();
  camera.order = Theme::kMainCamera;
  camera.layers = ~MaskOf(StoryLayer::kLiquid);
  return camera;
}

// The main mode's paints, which the boxes are drawn to match.
std::shared_ptr<ScrewColorPalette> BoxPaints() {
  auto palette = std::make_shared<ScrewColorPalette>();
  palette->entries.clear();
  for (int number = 0; number < kColorCount; ++number) {
    const auto color = static_cast<ScrewColor>(number);
    palette->entries.push_back({color, ScrewHandler::GetColorFromEnum(color)});
  }
  return palette;
}

void AddRedAlert(Object& canvas) {
  Image& vignette = Picture(canvas, "hazards/alert-vignette");
  vignette.stretch = true;
  auto& alert = vignette.object().Add<RedHighlight>();
  alert.redEffect = vignette.object().Add<AlphaGroup>();
  alert.redEffect->alpha = 0;
  alert.pulsed.Subscribe(vignette.object().Add<SoundCue>(AudioClip::Effect("AlertBeat")), &SoundCue::Play);
}

// Shown for the first few seconds, below the floor, where it covers no screw.
void AddGoal(Object& hud) {
  Object& strip = Group(hud, "Goal", FromBottom(0, 70, 900, 90));
  Capsule(strip, Theme::kInk.WithAlpha(0.85f));
  Text(strip, Entry("Story_goal"), At(0, 0, 830, 70), Theme::kCaption.Sized(42));
  auto& fading = strip.Add<AlphaGroup>();
  fading.alpha = 0;
  // Put away rather than destroyed, which would allocate in a frame of play.
  Tween::Sequence(strip)
      .Then(Tweens::Fade(fading, 1, 0.3f))
      .ThenWait(3.5f)
      .Then(Tweens::Fade(fading, 0, 0.5f))
      .ThenCall([&strip] { strip.SetActive(false); });
}

}  // namespace

void BuildStoryScene() {
  // Before the camera, which frames the level that this places in its first step.
  Object& stage = Object::Create("Story");
  auto& handler = stage.Add<StoryScrewHandler>();
  handler.bucketSpawnerRef = stage.Add<StoryLevelBucketSpawner>();
  Story::DressBoxes(*handler.bucketSpawnerRef);
  handler._camera = AddCamera();
  handler.screwRaycastLayerMask = MaskOf(StoryLayer::kScrew);
  handler.Palette = BoxPaints();

  Object& canvas = Screenful("Interface", Theme::kInterface, handler._camera.get());
  AddRedAlert(canvas);
  Object& hud = SafeGroup(canvas, "Hud");
  AddGoal(hud);
  handler.coveringPanels = Story::AddPanels(canvas, hud);
  for (const std::filesystem::path& file : Story::ListLevelFiles())
    handler.storyLevelHandlers.push_back(Story::LevelTemplate(file, {handler._camera, hud}));
}

}  // namespace Boltrix3D
