#include "Ads/EnvironmentConfig.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "Engine/Assets/Files.h"
#include "Platform/Log.h"

namespace Boltrix3D {

const EnvironmentConfig* EnvironmentConfig::Instance() {
  static const std::thread::id loadingThread = std::this_thread::get_id();
  static EnvironmentConfig config;
  static std::atomic<bool> loaded = false;
  if (loaded) return &config;
  if (std::this_thread::get_id() != loadingThread) return nullptr;

  const auto json =
      nlohmann::json::parse(ReadFile(PackagedPath("settings/EnvironmentConfig.json")).value_or(""), nullptr, false);
  if (!json.is_object()) {
    Log::Error("EnvironmentConfig not found in Resources folder!");
    return nullptr;
  }
  if (json.value("Mode", nlohmann::json()) == "Production") config.Mode = EnvironmentMode::Production;
  loaded = true;
  return &config;
}

}  // namespace Boltrix3D
