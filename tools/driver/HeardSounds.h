#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/SoundHandler.h"
#include "Platform/AudioOutput.h"

namespace Boltrix3D {

// Passes everything on to the real output and notes the kind of each effect that a player would hear: one started
// while the effects are neither muted nor paused. Effects of no kind are left out.
class HeardSounds final : public AudioOutput {
 public:
  explicit HeardSounds(std::shared_ptr<AudioOutput> output);

  // The names of the kinds heard since the last call, in order.
  std::vector<std::string> Take();

  void Preload(const std::filesystem::path& clip) override { output_->Preload(clip); }
  void PlayEffect(const std::filesystem::path& clip, float volume) override;
  void PlayEffectThroughPause(const std::filesystem::path& clip, float volume) override;
  void SetEffectsMuted(bool muted) override;
  void PlayMusic(const std::filesystem::path& clip, float volume) override { output_->PlayMusic(clip, volume); }
  void StopMusic() override { output_->StopMusic(); }
  void SetMusicMuted(bool muted) override { output_->SetMusicMuted(muted); }
  void SetPaused(bool paused) override;

 private:
  void Note(const std::filesystem::path& clip);

  std::shared_ptr<AudioOutput> output_;
  std::vector<SoundType> heard_;
  bool muted_ = false, paused_ = false;
};

}  // namespace Boltrix3D
