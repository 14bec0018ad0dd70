/*
 * Lays a script's JSON merge patch over the packaged configuration and answers the ads parameter
 * with the result.
 */
#include "driver/ScriptedRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "Ads/AdsManager.h"
#include "Engine/Assets/Files.h"

namespace Boltrix3D {

void ScriptedRemoteConfig::Serve(std::string_view mergePatch) {
  auto record = nlohmann::json::parse(ReadPackaged("settings/DefaultConfig.json"));
  record.merge_patch(nlohmann::json::parse(mergePatch));
  record_ = record.dump();
  // Raised last, so a patch that fails to parse leaves the earlier answers in force.
  scripted_ = true;
}

std::string ScriptedRemoteConfig::GetString(std::string_view parameter) const {
  return scripted_ && parameter == AdsManager::kRemoteParameter ? record_ : real_->GetString(parameter);
}

}  // namespace Boltrix3D
