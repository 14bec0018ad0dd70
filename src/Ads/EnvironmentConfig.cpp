#include "Ads/EnvironmentConfig.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "Engine/Assets/Files.h"
#include "Platform/Log.h"

namespace Boltrix3D {
namespace {

// The mode's name in any letter case, or its number.
std::optional<EnvironmentMode> ReadMode(const nlohmann::json& mode) {
  if (mode.is_number_integer() && (mode == 0 || mode == 1)) return static_cast<EnvironmentMode>(mode.get<int>());
  if (!mode.is_string()) return std::nullopt;
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto& name = mode.get_ref<const std::string&>();
  for (const auto& [known, value] :
       {std::pair{"debug", EnvironmentMode::Debug}, {"production", EnvironmentMode::Production}})
    if (std::ranges::equal(name, std::string_view(known), {}, lower)) return value;
  return std::nullopt;
}

}  // namespace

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
  // Debug mode logs the whole remote record and every ad identifier, so a slip in the file must not turn it on.
  const nlohmann::json written = json.value("Mode", nlohmann::json());
  const std::optional<EnvironmentMode> mode = ReadMode(written);
  if (!mode) Log::Warning("EnvironmentConfig's Mode {} is unknown, so it counts as Production", written.dump());
  config.Mode = mode.value_or(EnvironmentMode::Production);
  loaded = true;
  return &config;
}

}  // namespace Boltrix3D
