/*
 * Plays sound effects and one piece of music through SDL_mixer. Effects are loaded on first use or
 * by Preload, kept in a map until the end, and played on a fixed pool of channels; music has its
 * own stream and volume. Pausing and muting are separate states, so music started while paused or
 * muted stays so until that state is lifted. Without an open device the sound calls do nothing.
 */
#include "Platform/Desktop/Sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "Platform/Desktop/Sdl/SdlResources.h"
#include "Platform/Log.h"

namespace Boltrix3D {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;  // 12 ms, so that a tap and its sound feel like one event
constexpr int kEffectChannels = 32;
constexpr int kAll = -1;

// With a top volume of 128, 0.5 becomes 64, and 1.7 is clamped to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void WarnUnreadable(const std::filesystem::path& clip) {
  Log::Warning("The sound {} cannot be played: {}", clip.native(), Mix_GetError());
}

class SdlAudio final : public AudioOutput {
 public:
  SdlAudio()
      : open_(audio_.IsRunning() &&
              Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, /*allowed_changes=*/0) == 0) {
    if (open_) {
      Mix_AllocateChannels(kEffectChannels);
      Mix_MasterVolume(MIX_MAX_VOLUME);
    } else {
      Log::Info("There is no sound device, so the game plays silently");
    }
  }

  ~SdlAudio() override {
    // Clips must go before the mixer closes; left to the members' own destruction, they would be
    // freed after it.
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
  }

  void Preload(const std::filesystem::path& clip) override { Effect(clip); }

  void PlayEffect(const std::filesystem::path& clip, float volume) override {
    if (!paused_) PlayEffectThroughPause(clip, volume);
  }

  // A paused channel counts as busy, so this takes a free one, and starting it there resumes that channel alone.
  void PlayEffectThroughPause(const std::filesystem::path& clip, float volume) override {
    Mix_Chunk* effect = Effect(clip);
    if (!effect) return;
    int channel = Mix_GroupAvailable(kAll);
    // With every channel busy, the effect that has played longest gives up its place; the 0 covers
    // the case where the mixer names none.
    if (channel < 0) channel = std::max(Mix_GroupOldest(kAll), 0);
    // A channel keeps the volume of its previous effect, so it is set anew before each start.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect, /*loops=*/0);
  }

  // The master volume covers the effect channels only.
  void SetEffectsMuted(bool muted) override { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

  void PlayMusic(const std::filesystem::path& clip, float volume) override {
    if (!open_) return;
    // Releasing the previous music also stops it, so a clip that cannot be read leaves silence.
    music_.reset(Mix_LoadMUS(clip.c_str()));
    if (!music_) return WarnUnreadable(clip);
    musicVolume_ = volume;
    ApplyMusicVolume();
    Mix_PlayMusic(music_.get(), /*loops=*/-1);
    if (paused_) Mix_PauseMusic();
  }

  void StopMusic() override { music_.reset(); }

  void SetMusicMuted(bool muted) override {
    musicMuted_ = muted;
    // The wanted volume stays in musicVolume_, so lifting the mute brings it back.
    ApplyMusicVolume();
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (!open_) return;
    paused ? Mix_Pause(kAll) : Mix_Resume(kAll);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  // A clip that cannot be read is remembered as such, so it is reported once.
  Mix_Chunk* Effect(const std::filesystem::path& clip) {
    if (!open_) return nullptr;
    // The map owns the clip and drops none before the destructor, so a channel can go on playing
    // the returned pointer.
    const auto [entry, isNew] = effects_.try_emplace(clip.native());
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(clip.c_str()));
      if (!entry->second) WarnUnreadable(clip);
    }
    return entry->second.get();
  }

  void ApplyMusicVolume() const {
    if (open_) Mix_VolumeMusic(musicMuted_ ? 0 : MixerVolume(musicVolume_));
  }

  // Declared before open_, so the subsystem starts before the device is opened and ends after
  // everything else is gone.
  const SdlSubsystem audio_{SDL_INIT_AUDIO};
  const bool open_;
  std::unordered_map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>> effects_;
  SdlPointer<Mix_Music, Mix_FreeMusic> music_;
  float musicVolume_ = 1;
  bool musicMuted_ = false;
  bool paused_ = false;
};

}  // namespace

std::shared_ptr<AudioOutput> OpenSdlAudio(bool headless) {
  // SDL picks its driver when the subsystem starts, so the hint has to come before the
  // constructor.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return std::make_shared<SdlAudio>();
}

}  // namespace Boltrix3D
