#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Keeps its object's label showing an entry of the string table, in whichever language is selected.
class LocalizedLabel : public Component {
 public:
  // `suffix` follows the entry as it stands, like the number in "Day 3".
  explicit LocalizedLabel(std::string key, std::string suffix = {})
      : key_(std::move(key)), suffix_(std::move(suffix)) {}

  void SetKey(std::string key);

 private:
  void OnEnable() override;
  void Translate();

  std::string key_, suffix_;
};

}  // namespace Boltrix3D
