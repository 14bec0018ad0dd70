#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/UIRect.h"

namespace Boltrix3D {

struct RewardPicture {
  Sprite icon;
  std::string amount;
};

// Shows rewards side by side, about its object's centre, and shrinks them to fit its width.
class RewardRow : public Component {
 public:
  Template item;  // an Image with a Label below it in the tree
  float spacing = 0;

  // Replaces what it showed before.
  void Show(const std::vector<RewardPicture>& pictures);
};

}  // namespace Boltrix3D
