/*
 * Plays by sighting the board afresh on each pass and tapping the first visible screw whose colour
 * has room, until the status is no longer Playing.
 */
#include "driver/StorySolver.h"

#include <algorithm>

#include "Engine/Runtime/Time.h"
#include "driver/BoardProbe.h"

namespace Boltrix3D {

// No screw covers another, so there is never a reason to use a waiting hole.
GameStatus SolveStoryLevel(Driver& driver) {
  constexpr double kSecondsPerTap = 1, kPatience = 10;
  double lastTap = Time::RealNow();
  for (BoardSighting board = SightBoard().value();; board = SightBoard().value()) {
    if (board.status != GameStatus::Playing) return board.status;
    if (Time::RealNow() - lastTap > kPatience) throw std::runtime_error("no screw can be tapped");

    const auto screw = std::ranges::find_if(board.screws, [&](const ScrewSighting& candidate) {
      return candidate.visible && board.HasRoomFor(candidate.color);
    });
    if (screw == board.screws.end()) {
      // Frames must run for the board to change while nothing can be tapped.
      driver.Step();
      continue;
    }
    lastTap = Time::RealNow();
    driver.Tap(screw->point);
    // Patience also counts from the tap, so about 9 of its 10 seconds remain after this wait.
    driver.WaitUntil([&] { return Time::RealNow() - lastTap >= kSecondsPerTap; });
  }
}

}  // namespace Boltrix3D
