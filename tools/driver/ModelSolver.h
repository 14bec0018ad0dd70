#pragma once

#include <map>
#include <random>

#include "driver/BoardProbe.h"
#include "driver/Driver.h"

namespace Boltrix3D {

class Screw;

// Plays a main level as a careful person does. It knows a screw's colour only once it has seen it, and remembers from
// which side that was. It takes screws that match an open box, and spends a waiting hole only after it has looked all
// round, on the screw that promises to uncover the most.
class ModelSolver {
 public:
  explicit ModelSolver(Driver& driver) : driver_(driver) {}

  GameStatus Play();

 private:
  struct Memory {
    ScrewColor color;
    Quat view;  // the model's rotation when the screw was in sight
  };

  // Each of these is false when it found nothing to do.
  bool TakeBest(bool matchingOnly);
  bool WaitForBoard();
  bool LookAroundForMatch(float stray);

  void Look();
  bool TurnToAndTake(int id);
  void Take(const ScrewSighting& screw);
  void Face(Vec3 modelDirection);
  void TurnTo(Quat view);
  void DragBy(Vec2 degrees);
  std::vector<Vec3> SidesToLookAt(float stray);
  std::map<int, float> PromiseOfSeenScrews() const;

  Driver& driver_;
  BoardSighting board_;
  std::map<int, Memory> seen_;  // screws that were free to take
  std::minstd_rand whim_;       // its own, so that it never disturbs the game's chance
};

}  // namespace Boltrix3D
