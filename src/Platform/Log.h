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

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Boltrix3D::Log
