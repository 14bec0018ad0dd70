#pragma once

#include <algorithm>

#include "Game/Block/BlockRotationController.h"
#include "Game/Screw/ScrewHandler.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

// Plays the first levels. Colours are dealt at random, so a test that needs certain ones repaints the screws.
class PuzzleTest : public GameTest {
 protected:
  static ScrewHandler& Level() { return *ScrewHandler::Instance; }
  static BlockRotationController& Rotation() { return *Level().blockRotationControllerRef; }
  static Screw& ScrewOf(const ScrewSighting& sighting) {
    return *Level().middleModelHandlerRef->AllScrews[sighting.id];
  }
  static ScrewColor ColorOfBox(int index) { return static_cast<ScrewColor>(Board().boxes.at(index).color); }

  // No early level has a box for it.
  static constexpr ScrewColor kUnwanted = ScrewColor::DarkSlateBlue;

  static ScrewSighting Find(int id) {
    const std::vector<ScrewSighting> screws = Board().screws;
    return *std::ranges::find(screws, id, &ScrewSighting::id);
  }

  static ScrewSighting AnyFreeScrew() {
    for (const ScrewSighting& screw : Board().screws)
      if (screw.visible && !screw.blocked) return screw;
    throw std::runtime_error("no screw can be tapped");
  }

  // Returns its id.
  int TapScrewAs(ScrewColor color) {
    const ScrewSighting screw = AnyFreeScrew();
    ScrewOf(screw).screwColor = color;
    driver().Tap(screw.point);
    return screw.id;
  }
};

}  // namespace Boltrix3D
