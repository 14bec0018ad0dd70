/*
 * Passes the requests of audio sources to the host's one audio output. Volume goes along with each
 * sound as it starts, so setting it later does not by itself reach music that is already playing.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/Files.h"
#include "Engine/Runtime/Host.h"
#include "Platform/AudioOutput.h"

namespace Boltrix3D {

namespace {

AudioOutput& Output() { return *Host::services().audio; }

}  // namespace

AudioClip AudioClip::Music(std::string_view name) { return {PackagedPath("audio/" + std::string(name) + ".wav")}; }

// The path is built just as for music; the preload is the sole difference.
AudioClip AudioClip::Effect(std::string_view name) {
  AudioClip clip = Music(name);
  Output().Preload(clip.file);
  return clip;
}

void AudioSource::OnStart() {
  if (loop) Output().PlayMusic(loop.file, volume);
}

void AudioSource::PlayOneShot(const AudioClip& clip, bool throughPause) const {
  throughPause ? Output().PlayEffectThroughPause(clip.file, volume) : Output().PlayEffect(clip.file, volume);
}

void AudioSource::StopLoop() const {
  if (loop) Output().StopMusic();
}

// Mutes the whole channel of the output, not just the sounds that this source started.
void AudioSource::SetMuted(bool muted) const {
  if (channel_ == Channel::Music) return Output().SetMusicMuted(muted);
  Output().SetEffectsMuted(muted);
}

}  // namespace Boltrix3D
