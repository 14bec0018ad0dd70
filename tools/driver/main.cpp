// Runs the game without a display, one command a line. See docs/driver.md.

#include <iostream>
#include <nlohmann/json.hpp>

#include "Engine/Runtime/Errors.h"
#include "driver/Commands.h"

namespace {

using namespace Boltrix3D;

// Takes the arguments as pairs of flag and value; a repeated flag overrides the earlier one.
DriverOptions ParseOptions(const std::vector<std::string>& arguments) {
  DriverOptions options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    // A last flag without a value becomes an empty string, which matches no branch and ends in the
    // usage message. The branches can therefore read i + 1 freely.
    const std::string& flag = i + 1 < arguments.size() ? arguments[i] : std::string();
    if (flag == "--data") {
      options.dataFolder = arguments[i + 1];
    } else if (flag == "--size") {
      options.size = ParseSize(arguments[i + 1]);
    } else if (flag == "--seed") {
      options.seed = std::stoull(arguments[i + 1]);
    } else if (flag == "--fps") {
      // A rate of 0 or less becomes 1.
      options.framesPerSecond = std::max(std::stoi(arguments[i + 1]), 1);
    } else {
      throw std::runtime_error("usage: boltrix-drive [--data DIR] [--size WxH] [--seed N] [--fps N]");
    }
  }
  return options;
}

bool RunScript(const DriverOptions& options) {
  Driver driver(options);
  bool succeeded = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::ordered_json answer = RunCommand(driver, line);
    // A failed command does not stop the script, but it does decide the exit code.
    succeeded &= answer.at("ok").get<bool>();
    // One compact line answers one command, flushed at once for a caller waiting on a pipe. Bytes
    // that are not valid UTF-8 are replaced, where the default would throw.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
  return succeeded && Errors::Escaped().empty();
}

}  // namespace

int main(int count, char** arguments) {
  bool succeeded = false;
  try {
    succeeded = RunScript(ParseOptions({arguments + 1, arguments + count}));
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
  }
  // As the game does: a hung request must not meet the libraries' destructors.
  std::quick_exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}
