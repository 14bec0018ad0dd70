#pragma once

#include "Engine/Render/PaintState.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Gives every graphic on and below its object one sorting order; among themselves they go by depth, then by the tree.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) {}

  int sortingOrder;

 private:
  void AdjustPaint(PaintState& state) const override { state.groupOrder = state.groupOrder.value_or(sortingOrder); }
};

}  // namespace Boltrix3D
