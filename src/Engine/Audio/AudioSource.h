#pragma once

#include <filesystem>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// A packaged sound.
struct AudioClip {
  std::filesystem::path file;

  // Also reads it ahead, so that its first play does not wait for the disk.
  static AudioClip Effect(std::string_view name);
  static AudioClip Music(std::string_view name);

  explicit operator bool() const { return !file.empty(); }
};

// Plays on one of the two channels. There is one source for each.
class AudioSource : public Component {
 public:
  enum class Channel { Effects, Music };

  explicit AudioSource(Channel channel) : channel_(channel) {}

  AudioClip loop;  // music that starts before the first frame
  float volume = 1;

  // Overlaps whatever is playing. Unless `throughPause`, it is not heard while the sound is paused.
  void PlayOneShot(const AudioClip& clip, bool throughPause = false) const;
  void StopLoop() const;
  void SetMuted(bool muted) const;

 private:
  void OnStart() override;

  Channel channel_;
};

}  // namespace Boltrix3D
