#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace Boltrix3D {

// A real boltrix-drive, working through a script.
class DriveProcess {
 public:
  DriveProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& script);
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  ~DriveProcess();

  // Waits for the next answer. Those that were given before a kill can still be read.
  std::optional<std::string> NextAnswer();
  // Gives it no chance to clean up.
  void Kill();

 private:
  std::FILE* answers_;
  int id_;
};

}  // namespace Boltrix3D
