#include "Scenes/Initial/InitialScene.h"

#include "Ads/AdsManager.h"
#include "Core/SceneNames.h"
#include "Core/SoundHandler.h"
#include "Engine/Assets/Files.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scenes.h"

namespace Boltrix3D {

namespace {

void AddSoundService() {
  // In the order of SoundType.
  constexpr const char* kClips[] = {"ButtonClick",    "GameWin",       "GameLose",          "UIRevive",   "HintAddHole",
                                    "HintMagnet",     "HintShuffle",   "NotPlaceableScrew", "ScrewClick", "Powerup",
                                    "WarningMessage", "CollectReward", "BoxClose",          "HammerHit",  "ScrewLand"};
  Object& object = Object::Create("Sound");
  auto& sound = object.Add<SoundHandler>();
  sound.sfxSource = object.Add<AudioSource>(AudioSource::Channel::Effects);
  sound.musicSource = object.Add<AudioSource>(AudioSource::Channel::Music);
  sound.musicSource->loop = AudioClip::Music("Music");
  for (const char* clip : kClips)
    sound.soundEffects.push_back({static_cast<SoundType>(sound.soundEffects.size()), AudioClip::Effect(clip)});
}

}  // namespace

void BuildInitialScene() {
  AddSoundService();
  Object::Create("Ads").Add<AdsManager>()._defaultAdsData = ReadPackaged("settings/DefaultConfig.json");
  Scenes::Load(SceneName::kGame);
}

}  // namespace Boltrix3D
