#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Label.h"

namespace Boltrix3D::Kit {

// Buttons of one size side by side read as a set, so a caption that has to shrink to fit takes its siblings with it.
class SiblingCaptions : public Component {
 public:
  void Add(Label& caption) {
    captions_.push_back({caption, caption.fontSize});
    matched_ = false;
  }

 private:
  struct Caption {
    Ref<Label> label;
    float size;               // as designed, before any shrinking
    std::string textMatched;  // setting them again is only needed when a text changes
  };

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;

  std::vector<Caption> captions_;
  bool matched_ = false;
};

}  // namespace Boltrix3D::Kit
