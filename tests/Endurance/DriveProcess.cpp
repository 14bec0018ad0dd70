/*
 * Starts the driver through a shell with a script as its input, and hands back its output line by
 * line until the pipe closes.
 */
#include "Endurance/DriveProcess.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>

#include "driver/ProgramPath.h"

namespace Boltrix3D {

// The shell tells its process id, and then becomes the driver.
DriveProcess::DriveProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& script) {
  const auto program = ProgramPath("boltrix-drive");
  const std::string command = fmt::format("echo $$; exec '{}' --data '{}' <'{}' 2>/dev/null", program.native(),
                                          dataFolder.native(), script.native());
  answers_ = popen(command.c_str(), "r");
  if (!answers_) throw std::runtime_error("The driver could not be started");
  id_ = std::stoi(NextAnswer().value());
}

DriveProcess::~DriveProcess() {
  // Without the kill, pclose would wait for the driver to work through the rest of its script.
  Kill();
  pclose(answers_);
}

std::optional<std::string> DriveProcess::NextAnswer() {
  std::string line;
  for (int letter = std::fgetc(answers_); letter != EOF; letter = std::fgetc(answers_)) {
    if (letter == '\n') return line;
    line += static_cast<char>(letter);
  }
  // A last line without its newline, cut short by a kill, is dropped.
  return std::nullopt;
}

void DriveProcess::Kill() { kill(id_, SIGKILL); }

}  // namespace Boltrix3D
