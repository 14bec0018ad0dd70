#pragma once

#include <filesystem>

namespace Boltrix3D {

// The sound device: any number of overlapping effects and one looping piece of music, all from WAV files.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Reads an effect ahead of its first use.
  virtual void Preload(const std::filesystem::path& clip) = 0;
  virtual void PlayEffect(const std::filesystem::path& clip, float volume) = 0;
  // The same, heard even while the rest is paused; the pause does not hold it either.
  virtual void PlayEffectThroughPause(const std::filesystem::path& clip, float volume) = 0;
  virtual void SetEffectsMuted(bool muted) = 0;

  virtual void PlayMusic(const std::filesystem::path& clip, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicMuted(bool muted) = 0;

  // Holds music and effects where they are.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace Boltrix3D
