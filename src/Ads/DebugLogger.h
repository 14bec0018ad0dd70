/*
 * Passes formatted lines on to Log only while the environment settings say Debug, asking anew at
 * each call.
 */
#pragma once

#include "Ads/EnvironmentConfig.h"
#include "Platform/Log.h"

namespace Boltrix3D {

// The lines that only a build in debug mode writes. Safe on any thread.
struct DebugLogger {
  static bool IsDebugMode() {
    const EnvironmentConfig* config = EnvironmentConfig::Instance();
    // A null config, as when the file is missing or another thread has yet to finish loading it,
    // counts as not debugging, so the line is dropped.
    return config && config->Mode == EnvironmentMode::Debug;
  }

  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugMode()) Log::Info(format, std::forward<Args>(args)...);
  }

  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugMode()) Log::Warning(format, std::forward<Args>(args)...);
  }

  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    if (IsDebugMode()) Log::Error(format, std::forward<Args>(args)...);
  }
};

}  // namespace Boltrix3D
