#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// For looking at a model: hides every screw of its scene before the first frame, and can show or recolour them.
class DisableScrews : public Component {
 public:
  std::vector<Color> screwColors = {{1, 0.41f, 0.71f},
                                    {1, 0, 0},
                                    {0, 0, 1},
                                    {0, 1, 0},
                                    {0, 1, 1},
                                    {0, 0.39f, 0},
                                    {1, 0.65f, 0},
                                    {0.55f, 0.27f, 0.07f},
                                    {0.28f, 0.24f, 0.55f},
                                    Color::Hex(0xffeb04),
                                    {0.5f, 0, 0.5f},
                                    {0.75f, 0.75f, 0.75f}};

  static void DisableAllScrews();
  static void EnableAllScrews();
  // Changes only how the screws look, not which boxes take them.
  void RandomizeScrewColors() const;

 private:
  void OnStart() override { DisableAllScrews(); }
};

}  // namespace Boltrix3D
