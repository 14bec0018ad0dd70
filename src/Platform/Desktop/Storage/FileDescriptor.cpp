#include "Platform/Desktop/Storage/FileDescriptor.h"

#include <sys/file.h>

#include <cerrno>

namespace Boltrix3D {

bool FileDescriptor::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(number_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A file system without locks is no reason to turn the player away.
bool FileDescriptor::TryLock() const { return flock(number_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

}  // namespace Boltrix3D
