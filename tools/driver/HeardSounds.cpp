#include "driver/HeardSounds.h"

#include <algorithm>

namespace Boltrix3D {

// Room for every sound of a long script without a `state`, so that noting one allocates nothing in a measured frame.
HeardSounds::HeardSounds(std::shared_ptr<AudioOutput> output) : output_(std::move(output)) { heard_.reserve(4096); }

std::vector<std::string> HeardSounds::Take() {
  std::vector<std::string> names;
  for (const SoundType kind : heard_) names.emplace_back(NameOf(kind));
  heard_.clear();
  return names;
}

void HeardSounds::PlayEffect(const std::filesystem::path& clip, float volume) {
  output_->PlayEffect(clip, volume);
  if (!paused_) Note(clip);
}

void HeardSounds::PlayEffectThroughPause(const std::filesystem::path& clip, float volume) {
  output_->PlayEffectThroughPause(clip, volume);
  Note(clip);
}

void HeardSounds::Note(const std::filesystem::path& clip) {
  if (muted_ || !SoundHandler::Instance) return;
  // The kind is told by the service's list, where the game looks its clips up.
  const std::vector<SoundHandler::SoundData>& kinds = SoundHandler::Instance->soundEffects;
  const auto kind = std::ranges::find_if(
      kinds, [&clip](const SoundHandler::SoundData& data) { return data.clip.file.native() == clip.native(); });
  if (kind != kinds.end()) heard_.push_back(kind->type);
}

void HeardSounds::SetEffectsMuted(bool muted) {
  muted_ = muted;
  output_->SetEffectsMuted(muted);
}

void HeardSounds::SetPaused(bool paused) {
  paused_ = paused;
  output_->SetPaused(paused);
}

}  // namespace Boltrix3D
