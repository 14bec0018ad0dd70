/*
 * Turns a sprite's SVG text into pixels by running an external converter between two temporary
 * files. The text is written and rewound, the child reads it and writes a PNG, and that file is
 * rewound and decoded. As both ends are files, neither process can block on a full pipe.
 */
#include "atlas/Rasterizer.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Boltrix3D::Art {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File TemporaryFile() {
  // A file from tmpfile is deleted when it is closed, so nothing stays behind after an exception.
  File file(std::tmpfile(), std::fclose);
  if (!file) throw std::runtime_error("cannot create a temporary file");
  return file;
}

// Runs a program, without a shell, from one file into another.
void RunFilter(std::vector<std::string> command, std::FILE* input, std::FILE* output) {
  // The pointers refer to the words in `command`, which this function owns and must not change
  // until the spawn. The list has to end with a null pointer.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t redirections;
  posix_spawn_file_actions_init(&redirections);
  // The child gets the same open files and so shares their read and write positions with this
  // process.
  posix_spawn_file_actions_adddup2(&redirections, fileno(input), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&redirections, fileno(output), STDOUT_FILENO);
  pid_t child = 0;
  // Looks the program up in PATH. The error is the return value, not errno.
  const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&redirections);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);

  int status = 0;
  // A nonzero status covers both a failing exit code and death by a signal. Waiting also ensures
  // that the output is complete.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed");
}

}  // namespace

Image Rasterize(const SpriteSource& sprite) {
  const File svg = TemporaryFile();
  const File png = TemporaryFile();
  fmt::print(svg.get(), "{}", sprite.svg);
  // Flushes the buffered text and moves the shared position back, or the child would start reading
  // at the end.
  std::rewind(svg.get());
  RunFilter({"rsvg-convert", fmt::format("--width={}", std::lround(sprite.width * sprite.scale)),
             fmt::format("--height={}", std::lround(sprite.height * sprite.scale))},
            svg.get(), png.get());
  // The child's writing left the shared position at the end of the PNG.
  std::rewind(png.get());
  return ReadPng(png.get());
}

}  // namespace Boltrix3D::Art
