#pragma once

#include <optional>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Object.h"
#include "Game/Authoring/ScrewLevelData.h"

namespace Boltrix3D {

// An author's notes on a screw.
class ScrewMetadata : public Component {
 public:
  // What an editor draws for the screw: a line with a wire sphere at each end.
  struct Marker {
    static constexpr float kBaseRadius = 0.05f, kTipRadius = 0.02f;
    Vec3 base, tip;
    Color color;
  };

  int screwId = 0, colorId = 0;
  Vec3 direction{0};
  std::vector<int> connectedPartIds;
  bool showMarker = true;
  float markerLength = 0.5f;

  void Initialize(const ScrewInfo& info);
  std::optional<Marker> CurrentMarker() const;
};

}  // namespace Boltrix3D
