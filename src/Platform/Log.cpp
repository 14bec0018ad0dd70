/*
 * Writes each line to standard error and then to one replaceable listener, under a mutex that both
 * functions share, so lines from several threads come out whole and in one order.
 */
#include "Platform/Log.h"

#include <cstdio>
#include <mutex>

namespace Boltrix3D::Log {
namespace {

struct Sink {
  std::mutex mutex;
  std::function<void(Level, std::string_view)> listener;
};

// Never destroyed: a background job may still log while the process exits.
Sink& TheSink() {
  static auto* sink = new Sink;
  return *sink;
}

}  // namespace

void Write(Level level, std::string_view line) {
  static constexpr const char* kLabels[] = {"info", "warning", "error"};
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
  // Runs with the mutex held, so a listener must not log or replace itself.
  if (sink.listener) sink.listener(level, line);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  Sink& sink = TheSink();
  const std::lock_guard lock(sink.mutex);
  sink.listener = std::move(listener);
}

}  // namespace Boltrix3D::Log
