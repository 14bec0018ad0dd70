#pragma once

#include "Engine/Scene/Component.h"

namespace Boltrix3D {

// Asks for a rating through the store's own dialog, until that has been launched once on this device. When the store
// declines, it asks for the game's rate panel instead.
class InAppReviewHandler : public Component {
 public:
  void OpenInAppReview();

 private:
  Routine RunReviewFlow();

  bool isReviewRunning = false;
};

}  // namespace Boltrix3D
