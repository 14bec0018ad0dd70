#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Keeps its object's label showing an entry of the string table, in whichever language is selected.
class LocalizedLabel : public Component {
 public:
  explicit LocalizedLabel(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  void SetKey(std::string key);

 private:
  void OnEnable() override;
  void Translate();

  std::string key_;
};

}  // namespace Boltrix3D
