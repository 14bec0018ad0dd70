/*
 * Sets up the sound service, the title screen and the ad service, then links them. The ad service
 * receives the title screen's GameStarter and an update panel that lies on the title's canvas.
 */
#include "Scenes/Initial/InitialScene.h"

#include "Core/SoundHandler.h"
#include "Scenes/Initial/AdService.h"
#include "Scenes/Initial/TitleScreen.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

namespace {

void AddSoundService() {
  Object& object = Object::Create("Sound");
  auto& sound = object.Add<SoundHandler>();
  sound.sfxSource = object.Add<AudioSource>(AudioSource::Channel::Effects);
  sound.musicSource = object.Add<AudioSource>(AudioSource::Channel::Music);
  sound.musicSource->loop = AudioClip::Music("Music");
  // The list's size before each push is the new entry's SoundType, so kSoundTypeNames must keep
  // the order of the enum: the first name becomes type 0.
  for (const std::string_view clip : kSoundTypeNames)
    sound.soundEffects.push_back({static_cast<SoundType>(sound.soundEffects.size()), AudioClip::Effect(clip)});
}

}  // namespace

void BuildInitialScene() {
  AddSoundService();
  Object& canvas = Kit::Screenful("Title", Theme::kInterface);
  // Before the service, whose start-up can be over within its first step.
  GameStarter& starter = BuildTitleScreen(canvas);
  AdsManager& service = BuildAdService();
  service.gameStarter = starter;
  service.updatePanel = BuildUpdatePanel(canvas);
}

}  // namespace Boltrix3D
