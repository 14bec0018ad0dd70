/*
 * Looks up the command named by the first word in a table and runs it on the remaining words. The
 * exit code is 0 for success, 1 for a command that failed or threw, and 2, after the usage, when
 * no entry fits.
 */
#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "content/LevelCommands.h"

namespace {

using namespace Boltrix3D::Content;

struct Command {
  std::string_view name;
  std::size_t leastArguments;
  bool (*run)(Arguments);
  std::string_view usage;
};

constexpr Command kCommands[] = {
    {"check", 0, CheckLevels, "[FILE...]          lists the faults of levels"},
    {"odds", 0, PrintOdds, "[FILE...]          checks levels and plays each a few hundred times"},
    {"render", 2, RenderLevel, "FILE OUT.png       draws six views of one level"},
    {"sheet", 1, RenderSheet, "OUT.png [FILE...]  draws levels side by side"},
    {"pack", 1, PackLevels, "FOLDER [FILE...]   writes each level's record, model and icon"},
    {"bundle", 1, PackBundles, "FOLDER [FILE...]   writes the bundles that a server offers"},
};

}  // namespace

int main(int argc, char** argv) {
  for (const Command& command : kCommands) {
    // The 2 stands for the program and the command. Testing the count first also keeps argv[1]
    // from being read when there is none.
    if (static_cast<std::size_t>(argc) < 2 + command.leastArguments || command.name != argv[1]) continue;
    try {
      // The command gets a view of this temporary vector, which lives until the call returns.
      return command.run(std::vector<std::filesystem::path>(argv + 2, argv + argc)) ? 0 : 1;
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      return 1;
    }
  }
  for (const Command& command : kCommands) fmt::print(stderr, "boltrix-content {:8}{}\n", command.name, command.usage);
  return 2;
}
