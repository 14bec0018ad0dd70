#pragma once

#include "Core/Preference.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

// Keeps its object's label showing a stored count, whoever changes that.
class StockLabel : public Component {
 public:
  explicit StockLabel(IntPreference stock) : stock_(stock) {}

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override { object().Require<Label>().SetText(std::to_string(stock_.Get())); }

  IntPreference stock_;
};

}  // namespace Boltrix3D
