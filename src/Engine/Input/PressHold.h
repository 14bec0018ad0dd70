#pragma once

#include <memory>

namespace Boltrix3D {

// While any hold is alive, no press reaches the game: a choice whose result is still to come can be neither spent,
// nor forfeited, nor undone by another press. Whatever starts such a choice keeps a hold until its result stands,
// and lets go by dropping it. A change of scene lets go of all of them, since every choice has then led where it was
// going; so a hold that is left behind can never freeze the game.
class PressHold {
 public:
  using Handle = std::shared_ptr<const PressHold>;

  [[nodiscard]] static Handle Take();
  static bool IsOn() { return count_ > 0; }
  static void ReleaseAll();

  PressHold(const PressHold&) = delete;
  PressHold& operator=(const PressHold&) = delete;
  ~PressHold();

 private:
  explicit PressHold(int era) : era_(era) {}

  int era_;  // a hold of an earlier era has been let go already
  static inline int count_ = 0, currentEra_ = 0;
};

}  // namespace Boltrix3D
