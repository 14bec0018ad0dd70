#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Boltrix3D {

// An open file or folder. Unlike a stream it can be synced and locked, and a failure leaves its reason in errno.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(number_);
  }

  // A file of its own at `path`: whatever stood there is cleared first, and a link is never followed.
  static FileDescriptor Create(const std::filesystem::path& path);
  // A new file whose name is `nameTemplate` with its last six letters, "XXXXXX", made unique; the caller renames or
  // removes it.
  static FileDescriptor CreateUnique(std::string& nameTemplate);

  bool IsOpen() const { return number_ >= 0; }
  bool IsRegularFile() const;
  bool Write(std::string_view bytes) const;
  bool Sync() const { return fsync(number_) == 0; }

  // Takes the lock that is held until closing, or until the process dies. False if someone else holds it.
  bool TryLock() const;

 private:
  explicit FileDescriptor(int number) : number_(number) {}

  int number_;
};

}  // namespace Boltrix3D
