// Prints the performance table. These are benchmarks, not tests: run them on a quiet machine.

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "Core/SceneNames.h"
#include "bench/BareFrame.h"
#include "bench/Processes.h"

namespace {

using namespace Boltrix3D;

// A subject without the figure has a dash.
void PrintRow(std::string_view figure, std::string_view limit, const std::vector<std::optional<double>>& values) {
  // The widths must match those of the heading in `PrintTable`, or the columns drift apart. A row
  // with a single value fills only the first column, whatever subject stands above it.
  fmt::print("{:<44}{:>8}", figure, limit);
  for (const std::optional<double> value : values) fmt::print("{:>11}", value ? fmt::format("{:.2f}", *value) : "-");
  fmt::print("\n");
}

// Takes the figures of every subject before it prints the heading, so a subject that fails leaves
// no half-printed table. The last rows still measure as they are printed. The limits are mere
// text: nothing compares a figure with them, and the exit code does not depend on them.
void PrintTable() {
  // The last number counts story levels from 0, so story 9 is given as 8.
  const Subject subjects[] = {{"menu", SceneName::kMenu, "", 21},
                              {"level 1", SceneName::kGame, "OnClick_PlayBtn", 1},
                              {"level 50", SceneName::kGame, "OnClick_PlayBtn", 50, 19},
                              {"story 9", SceneName::kStoryLevel, "PlayStoryLevelClicked", 45, 8},
                              {"story 13", SceneName::kStoryLevel, "PlayStoryLevelClicked", 65, 12}};
  // Processes first: a child starts with the memory figures of its parent.
  std::vector<double> memory;
  for (const Subject& subject : subjects) memory.push_back(PeakMegabytes(subject));
  // The launch is timed first, while this process has not yet made a driver of its own.
  const double launch = LaunchSeconds(), bareFrame = BareFrameMs();
  std::vector<SubjectFigures> measured;
  for (const Subject& subject : subjects) measured.push_back(MeasureSubject(subject));

  // Picks one figure from each subject, in the order of the heading, so that values and columns
  // line up.
  const auto each = [&](const std::function<std::optional<double>(const SubjectFigures&)>& figure) {
    std::vector<std::optional<double>> values;
    std::ranges::transform(measured, std::back_inserter(values), figure);
    return values;
  };
  fmt::print("{:<44}{:>8}", "", "limit");
  for (const Subject& subject : subjects) fmt::print("{:>11}", subject.name);
  fmt::print("\n");
  PrintRow("update while playing, mean (ms)", "0.5", each([](const auto& of) { return of.playing.updateMs; }));
  // 8.3 ms is the length of one frame at 120 frames a second.
  PrintRow("worst update, loading included (ms)", "8.3",
           each([](const auto& of) { return std::max(of.loading.worstUpdateMs, of.playing.worstUpdateMs); }));
  PrintRow("drawing (ms)", "", each([](const auto& of) { return of.steady.drawMs; }));
  PrintRow(fmt::format("drawing, in bare frames of {:.1f} ms", bareFrame), "1.5",
           each([&](const auto& of) { return of.steady.drawMs / bareFrame; }));
  PrintRow("draw calls", "40", each([](const auto& of) { return of.steady.stats.drawCalls; }));
  PrintRow("allocations in a steady frame", "0", each([](const auto& of) { return of.medianAllocations; }));
  PrintRow("allocations a frame, spawning included", "0", each([](const auto& of) { return of.steady.allocations; }));
  PrintRow("allocations in a story level, to its loss", "0",
           each([](const auto& of) { return of.allocationsToTheLoss; }));
  PrintRow("ready after its scene loads (s)", "0.5", each([](const auto& of) { return of.readySeconds; }));
  PrintRow("peak memory (MB)", "250", {memory.begin(), memory.end()});
  // Ten times the screws would give about 10 if the cost grew in proportion, so a much larger
  // ratio means that it grows faster than the number of screws.
  PrintRow("update with 300 screws, in those with 30", "12", {UpdateMsWithScrews(300) / UpdateMsWithScrews(30)});
  PrintRow("launch to first frame (s)", "0.5", {launch});
  // This comes last because it raises SIGTERM in this very process.
  PrintRow("processor use while minimised (% of a core)", "1", {100 * MinimisedLoad()});
}

}  // namespace

int main() {
  // A failed script or a level that does not start arrives here as an exception.
  try {
    PrintTable();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
