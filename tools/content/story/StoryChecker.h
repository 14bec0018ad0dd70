#pragma once

#include <string>
#include <vector>

#include "content/story/Rehearsal.h"

namespace Boltrix3D::Content {

struct StoryReview {
  std::vector<std::string> faults;  // one sentence each
  int screws = 0;
  double solveSeconds = 0, hazardSeconds = 0;
};

// Looks a level over on every shape of screen, wins it, and lets it be lost.
StoryReview Review(Rehearsal& rehearsal);

}  // namespace Boltrix3D::Content
