#pragma once

#include "Engine/UI/Label.h"

namespace Boltrix3D {

// Shows a balance on any number of labels, and counts up or down to a new one.
class CoinCounter : public Component {
 public:
  std::vector<Ref<Label>> texts;

  // Counts on game time from the number that the first label shows now.
  void CountTo(int target);
  // At once, ending any count.
  void Show(int coins);

 private:
  Routine Count(int from, int to);
  int Shown() const;
  void Write(int coins) const;

  RoutineHandle count_;
};

}  // namespace Boltrix3D
