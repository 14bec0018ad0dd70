#include "Platform/FileNames.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "Platform/Log.h"

namespace Boltrix3D {

bool IsRegularFile(const std::filesystem::path& file) {
  struct stat status {};
  return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool ClearName(const std::filesystem::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) return errno == ENOENT;
  if (!S_ISDIR(status.st_mode)) return unlink(file.c_str()) == 0 || errno == ENOENT;

  // Renaming a folder onto an empty one of a unique name replaces that one, and cannot land on anything else.
  std::string aside = file.native() + ".set-aside-XXXXXX";
  if (!mkdtemp(aside.data())) return false;
  if (std::rename(file.c_str(), aside.c_str()) != 0) {
    rmdir(aside.c_str());
    return false;
  }
  Log::Warning("A folder stood at {}, where the game keeps a file, and was moved to {}", file.native(), aside);
  return true;
}

bool MakeWayForFile(const std::filesystem::path& file) { return IsRegularFile(file) || ClearName(file); }

}  // namespace Boltrix3D
