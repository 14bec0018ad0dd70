#include "Platform/Desktop/Storage/FileDescriptor.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "Platform/FileNames.h"

namespace Boltrix3D {

FileDescriptor FileDescriptor::Create(const std::filesystem::path& path) {
  ClearName(path);
  return {path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW};
}

// Unlike a fixed name, nothing can have been planted at it, and nothing left there can stand in the way.
FileDescriptor FileDescriptor::CreateUnique(std::string& nameTemplate) {
  return FileDescriptor(mkostemp(nameTemplate.data(), O_CLOEXEC));
}

bool FileDescriptor::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(number_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FileDescriptor::IsRegularFile() const {
  struct stat status {};
  return fstat(number_, &status) == 0 && S_ISREG(status.st_mode);
}

// A file system without locks is no reason to turn the player away.
bool FileDescriptor::TryLock() const { return flock(number_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

}  // namespace Boltrix3D
