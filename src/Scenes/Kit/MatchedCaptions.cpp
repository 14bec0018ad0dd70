#include "Scenes/Kit/SiblingCaptions.h"

#include <algorithm>
#include <map>

namespace Boltrix3D::Kit {

void SiblingCaptions::OnLateUpdate() {
  if (std::erase_if(captions_, [](const Caption& caption) { return !caption.label; }) > 0) matched_ = false;
  // Compared one by one, as a steady frame must not allocate.
  const bool changed = std::ranges::any_of(
      captions_, [](const Caption& caption) { return caption.label->Text() != caption.textMatched; });
  if (matched_ && !changed) return;
  matched_ = true;

  std::map<float, float> fittedBySize;
  for (Caption& caption : captions_) {
    caption.textMatched = caption.label->Text();
    caption.label->fontSize = caption.size;
    if (caption.label->Text().empty()) continue;
    const float fitted = caption.label->CurrentLayout().fontSize;
    float& smallest = fittedBySize.try_emplace(caption.size, fitted).first->second;
    smallest = std::min(smallest, fitted);
  }
  for (const Caption& caption : captions_)
    if (const auto found = fittedBySize.find(caption.size); found != fittedBySize.end())
      caption.label->fontSize = found->second;
}

}  // namespace Boltrix3D::Kit
