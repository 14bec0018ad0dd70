#pragma once

#include <vector>

#include "Core/Enums.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

// Keeps the stock of hints, and shows it on the hint bar.
class GamePanelHandler : public Component {
 public:
  struct Counter {
    HintType hintType = HintType::None;
    Ref<Label> countText;
    Ref<Object> plusImage;  // stands in for the count while the stock is empty
  };

  std::vector<Counter> counters;

  void IncreaseHintCount(HintType type);
  void DecreaseHintCount(HintType type) { ChangeStock(type, -1); }
  void ShowCounts() const;

 private:
  void OnEnable() override;
  void OnStart() override { ShowCounts(); }

  void ChangeStock(HintType type, int amount) const;
};

}  // namespace Boltrix3D
