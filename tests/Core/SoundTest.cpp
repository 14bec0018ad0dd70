/*
 * Checks which sounds and vibrations are played, how the sound service lasts across scenes, and
 * how the settings buttons drive both. The stage records what is played instead of playing it, and
 * the tests compare those records with the stored player settings. SoundHandler is reached through
 * its shared Instance.
 */
#include "Core/PlayerData.h"
#include "Scenes/Kit/ToggleRow.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SoundTest = StageTest;

TEST_F(SoundTest, PlaysTheFirstClipOfAKindAndOnlyWhileItsSwitchIsExactlyOne) {
  SoundHandler& sound = *SoundHandler::Instance;
  // A second clip for a kind that already has one, and a kind with an empty clip: the first must
  // never be chosen and the second must stay silent.
  sound.soundEffects.push_back({SoundType::ButtonClick, AudioClip::Effect("GameWin")});
  sound.soundEffects.push_back({SoundType::Powerup, {}});
  // Neither 0 nor 2 counts as on, so all the recorded plays come from the last pass.
  for (const int state : {0, 2, 1}) {
    PlayerData::GetSoundState.Set(state);
    PlayerData::GetVibrationState.Set(state);
    for (const SoundType type : {SoundType::ButtonClick, SoundType::Powerup, SoundType::GameLose})
      sound.PlaySound(type);
    sound.TriggerVibrationPeek();
    sound.TriggerVibrationNope();
  }
  EXPECT_THAT(audio->played, ElementsAre("ButtonClick"));
  EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::Peek, HapticPattern::Nope));
}

TEST_F(SoundTest, TheFirstServiceOutlivesItsSceneAndASecondRemovesItself) {
  const Ref<SoundHandler> first = SoundHandler::Instance;
  World::Get().Clear(false);
  const Ref<Object> second = Object::Create("Sound").Add<SoundHandler>().object();
  // The second service is still there right after it is added; its removal shows after a frame,
  // when the Ref to it turns false.
  driver().Step();
  EXPECT_TRUE(first);
  EXPECT_EQ(SoundHandler::Instance, first);
  EXPECT_FALSE(second);
}

TEST_F(SoundTest, TogglesStoreShowAndApplyTheirSettings) {
  // A stored 2 is shown as off, and the first press turns it into 1 instead of 0.
  PlayerData::GetMusicState.Set(2);
  auto& toggles = canvas->Add<SettingToggles>();
  Kit::ToggleRow(*canvas, Kit::At(0, 0, 660, 240), toggles);
  const auto offMarks = [&] {
    // The first child of each button is the mark shown while its setting is off.
    return std::vector{toggles.soundButton->FirstChild()->IsActive(), toggles.musicButton->FirstChild()->IsActive(),
                       toggles.vibrateButton->FirstChild()->IsActive()};
  };
  driver().Step();
  EXPECT_THAT(offMarks(), ElementsAre(false, true, false));

  for (const char* button : {"OnClick_SoundBtn", "OnClick_MusicBtn", "OnClick_VibrateBtn"}) driver().Press(button);
  EXPECT_THAT(offMarks(), ElementsAre(true, false, true));
  EXPECT_EQ(PlayerData::GetMusicState.Get(), 1);
  EXPECT_TRUE(audio->effectsMuted);
  EXPECT_FALSE(audio->musicMuted);
  EXPECT_THAT(haptics->played, IsEmpty());

  audio->played.clear();
  driver().Press("OnClick_VibrateBtn");
  // Switching vibration on is confirmed by a pop at once, while the click stays silent because
  // sound was switched off above.
  EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::Pop));
  EXPECT_THAT(audio->played, IsEmpty());
  driver().Press("OnClick_SoundBtn");
  // The press that turns sound back on is heard itself, so the setting has to be stored before the
  // click is played.
  EXPECT_THAT(audio->played, ElementsAre("ButtonClick"));
}

}  // namespace

}  // namespace Boltrix3D
