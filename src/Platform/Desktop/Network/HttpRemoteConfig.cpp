/*
 * Reads parameters from a JSON object fetched over HTTP and holds them in two sets. Fetch fills
 * one, Activate copies it over the other, and GetString reads only the second, so new values stay
 * unseen until Activate runs. A failed Fetch leaves both sets as they were.
 */
#include "Platform/Desktop/Network/HttpRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "Platform/Desktop/Storage/JsonText.h"
#include "Platform/Log.h"

namespace Boltrix3D {

HttpRemoteConfig::HttpRemoteConfig(std::shared_ptr<HttpClient> http, std::string address,
                                   std::chrono::milliseconds timeout)
    : http_(std::move(http)), request_{.url = std::move(address), .timeout = timeout} {}

bool HttpRemoteConfig::Fetch() {
  if (request_.url.empty()) return true;

  const HttpResult result = http_->Get(request_);
  const auto object = ParseJsonObject(result.body);
  if (!object) {
    Log::Warning("No configuration came from {}: {}", request_.url,
                 result.Succeeded() ? "the answer is not a usable JSON object" : result.error);
    return false;
  }

  Parameters parameters;
  for (const auto& [name, value] : object->items()) {
    // A null member counts as absent, so it reads as an empty string; the number 5 reads as "5".
    if (!value.is_null()) parameters.emplace(name, value.is_string() ? value.get<std::string>() : PrintJson(value));
  }
  const std::lock_guard lock(mutex_);
  fetched_ = std::move(parameters);
  return true;
}

void HttpRemoteConfig::Activate() {
  const std::lock_guard lock(mutex_);
  active_ = fetched_;
}

std::string HttpRemoteConfig::GetString(std::string_view parameter) const {
  const std::lock_guard lock(mutex_);
  const auto found = active_.find(parameter);
  return found == active_.end() ? "" : found->second;
}

}  // namespace Boltrix3D
