#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "Platform/HttpClient.h"
#include "Platform/RemoteConfig.h"

namespace Boltrix3D {

// The parameters are the members of one JSON object on any web server. A member that is not a string reads as its
// JSON text, so a record needs no quoting. With no address there are no parameters, and nothing is sent.
class HttpRemoteConfig final : public RemoteConfig {
 public:
  HttpRemoteConfig(std::shared_ptr<HttpClient> http, std::string address,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));

  bool CheckDependencies() override { return true; }
  bool Fetch() override;
  void Activate() override;
  std::string GetString(std::string_view parameter) const override;

 private:
  using Parameters = std::map<std::string, std::string, std::less<>>;

  const std::shared_ptr<HttpClient> http_;
  const HttpRequest request_;

  mutable std::mutex mutex_;  // guards what follows; never held during a request
  Parameters fetched_, active_;
};

}  // namespace Boltrix3D
