/*
 * Finds the folders for saved and for packaged data, and reads the settings that ship with the
 * game. UserDataFolder works from the environment alone and neither checks nor creates anything on
 * the disk. FindPackagedFolder searches near the running program, and its result is the folder to
 * pass to ReadAppSettings.
 */
#include "Platform/Desktop/Storage/Folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Platform/Desktop/Storage/JsonText.h"

namespace Boltrix3D {
namespace {

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path UserDataFolder() {
  std::filesystem::path base = PathFromEnvironment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. With HOME=/home/player the result is then
  // /home/player/.local/share/boltrix.
  if (!base.is_absolute()) base = PathFromEnvironment("HOME") / ".local/share";
  return base / "boltrix";
}

std::filesystem::path FindPackagedFolder() {
  // The kernel gives the program's real location, so starting it through a symbolic link elsewhere
  // still finds the data.
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // For /opt/game/bin/program these are /opt/game/bin/data, then /opt/game/share/boltrix.
  for (const auto& folder : {programFolder / "data", programFolder.parent_path() / "share/boltrix"}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error(
      fmt::format("The game's data is missing: there is no data folder in {}.", programFolder.native()));
}

AppSettings ReadAppSettings(const std::filesystem::path& packagedFolder) {
  const auto file = packagedFolder / "settings/Settings.json";
  const auto object = ReadJsonObject(file);
  if (!object) throw std::runtime_error(fmt::format("The settings file {} is missing or damaged.", file.native()));

  // A number or null under the key is refused just like a missing key.
  const auto text = [&](const char* key) {
    const auto found = object->find(key);
    if (found != object->end() && found->is_string()) return found->get<std::string>();
    throw std::runtime_error(fmt::format("The settings file {} lacks the text \"{}\".", file.native(), key));
  };
  AppSettings settings;
  settings.applicationId = text("applicationId");
  settings.version = text("version");
  settings.remoteConfigAddress = text("remoteConfigAddress");
  settings.storeAddress = text("storeAddress");
  settings.supportMail = text("supportMail");
  return settings;
}

}  // namespace Boltrix3D
