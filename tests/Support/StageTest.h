/*
 * Opens a bare stage for interface tests, with recorders in place of sound and haptics. Each test
 * launches the engine with those recorders, starts listening to the log, and then builds a sound
 * object and an empty canvas. The test works on the canvas and reads the records afterwards.
 */
#pragma once

#include "Core/SoundHandler.h"
#include "Engine/Scene/World.h"
#include "Platform/AudioOutput.h"
#include "Platform/Haptics.h"
#include "Platform/Log.h"
#include "Scenes/Kit/Widgets.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

struct RecordingAudio : AudioOutput {
  std::vector<std::string> played;
  bool effectsMuted = false, musicMuted = false;

  void Preload(const std::filesystem::path&) override {}
  // Keeps the file name without folder or extension, so a clip at "a/ButtonClick.wav" is recorded
  // as "ButtonClick". The volume is dropped.
  void PlayEffect(const std::filesystem::path& clip, float) override { played.push_back(clip.stem()); }
  // Lands in the same list, so a test cannot tell the two kinds of effect apart there.
  void PlayEffectThroughPause(const std::filesystem::path& clip, float volume) override { PlayEffect(clip, volume); }
  void SetEffectsMuted(bool muted) override { effectsMuted = muted; }
  void PlayMusic(const std::filesystem::path&, float) override {}
  void StopMusic() override {}
  void SetMusicMuted(bool muted) override { musicMuted = muted; }
  void SetPaused(bool) override {}
};

struct RecordingHaptics : Haptics {
  std::vector<HapticPattern> played;

  void Initialize() override {}
  void Play(HapticPattern pattern) override { played.push_back(pattern); }
  void Vibrate(std::int64_t) override {}
};

// An empty canvas and the sound service, for trying one piece of the interface. Sound, haptics and the log are
// recorded.
class StageTest : public GameTest {
 protected:
  void SetUp() override { OpenStage(); }
  void TearDown() override {
    // The listener is cleared last, so lines logged by the base class are still recorded. It has
    // to go, because it captures this fixture, which is destroyed after the test.
    GameTest::TearDown();
    Log::SetListener({});
  }

  void OpenStage(PixelSize size = {540, 960}) {
    Launch({.size = size, .adjustServices = [this](Services& services) {
              services.audio = audio;
              services.haptics = haptics;
              // Runs after the recorders are in place, so an override can replace them as well as
              // add to them.
              AdjustServices(services);
            }});
    // Set after Launch, so lines from the first launch are not recorded. Each line is copied,
    // since a view need not outlive the call.
    Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    World::Build([this] {
      Object& object = Object::Create("Sound");
      auto& sound = object.Add<SoundHandler>();
      sound.sfxSource = object.Add<AudioSource>(AudioSource::Channel::Effects);
      sound.musicSource = object.Add<AudioSource>(AudioSource::Channel::Music);
      // Only these two sound types have a clip here.
      sound.soundEffects = {{SoundType::ButtonClick, AudioClip::Effect("ButtonClick")},
                            {SoundType::CollectReward, AudioClip::Effect("CollectReward")}};
      canvas = Kit::Screenful("Stage", Theme::kInterface);
    });
  }
  virtual void AdjustServices(Services&) {}

  Ref<Object> canvas;
  // The fixture shares ownership of the recorders, and a second OpenStage goes on filling the same
  // lists.
  const std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  const std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
  std::vector<std::string> log;
};

}  // namespace Boltrix3D
