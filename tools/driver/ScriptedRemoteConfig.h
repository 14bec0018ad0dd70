#pragma once

#include <atomic>
#include <memory>

#include "Platform/RemoteConfig.h"

namespace Boltrix3D {

// Serves a script's configuration, and until there is one leaves the answers to the real service.
class ScriptedRemoteConfig : public RemoteConfig {
 public:
  explicit ScriptedRemoteConfig(std::shared_ptr<RemoteConfig> real) : real_(std::move(real)) {}

  // The packaged record with this JSON merge patch. Throws for a malformed one.
  void Serve(std::string_view mergePatch);

  bool CheckDependencies() override { return real_->CheckDependencies(); }
  bool Fetch() override { return scripted_ || real_->Fetch(); }
  void Activate() override { real_->Activate(); }
  std::string GetString(std::string_view parameter) const override;

 private:
  const std::shared_ptr<RemoteConfig> real_;
  std::atomic<bool> scripted_ = false;
  std::string record_;  // main thread only
};

}  // namespace Boltrix3D
