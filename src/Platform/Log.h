#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The program's log, on standard error. Safe on any thread.
namespace Boltrix3D::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// Also hands every line to `listener`, until it is replaced; an empty one hears nothing.
void SetListener(std::function<void(Level, std::string_view)> listener);

// A line without arguments is written as it stands, with no string made for it: hazards log in frames of play.
template <class... Args>
void Format(Level level, fmt::format_string<Args...> format, Args&&... args) {
  const fmt::string_view written = format;
  const std::string_view text(written.data(), written.size());
  if (sizeof...(Args) == 0 && text.find_first_of("{}") == std::string_view::npos) return Write(level, text);
  Write(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Format(Level::Error, format, std::forward<Args>(args)...);
}

}  // namespace Boltrix3D::Log
