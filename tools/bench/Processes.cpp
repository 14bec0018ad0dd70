/*
 * Takes figures that depend on a whole process. Launch time and peak memory come from a child that
 * runs the driver on a short script, while the minimised load comes from the game's main loop, run
 * in this process until a signal ends it.
 */
#include "bench/Processes.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <thread>

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "driver/ProgramPath.h"
#include "driver/Stopwatch.h"

namespace Boltrix3D {

namespace {

// Returns what the process used.
rusage RunScript(const std::string& script) {
  const std::string program = ProgramPath("boltrix-drive");
  const std::string command = R"(exec "$0" <<<"$1" >/dev/null 2>&1)";
  const pid_t child = fork();
  // The program and the script go in as `$0` and `$1`, so neither needs quoting. `exec` puts the
  // program in bash's place. If bash cannot be started, the -1 becomes a non-zero exit status,
  // which the parent turns into an exception.
  if (child == 0) _exit(execlp("bash", "bash", "-c", command.c_str(), program.c_str(), script.c_str(), nullptr));
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || status != 0)
    throw std::runtime_error("this script failed:\n" + script);
  return usage;
}

}  // namespace

double LaunchSeconds() {
  const Stopwatch stopwatch;
  RunScript("start\ntime 0");
  return stopwatch.Milliseconds() / 1000;
}

double PeakMegabytes(const Subject& subject) {
  std::string script =
      fmt::format("pref {} {}\npref {} {}\nstart\ntime 1\nuntil Menu\nwait 1\ntime 10\n", PlayerData::CurrentLevel.key,
                  subject.level, PlayerData::CurrentStoryLevel.key, subject.storyLevel);
  if (subject.scene != SceneName::kMenu)
    script += fmt::format("press {}\nuntil {}\ntime 60", subject.button, subject.scene);
  // Linux gives `ru_maxrss` in kilobytes.
  return static_cast<double>(RunScript(script).ru_maxrss) / 1024;
}

double MinimisedLoad() {
  Driver driver;
  driver.Start();
  driver.Until(SceneName::kMenu);
  driver.Send({WindowEvent::Type::Background});

  // `Run` blocks this thread, so another one has to raise the signal, and the figure is reached
  // only if `Run` returns on it.
  const std::jthread closer([] {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::raise(SIGTERM);
  });
  const Stopwatch stopwatch;
  const std::clock_t start = std::clock();
  driver.application().Run();
  // Processor time of all threads over wall time: 0.03 s used in 3 s gives 0.01.
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / (stopwatch.Milliseconds() / 1000);
}

}  // namespace Boltrix3D
