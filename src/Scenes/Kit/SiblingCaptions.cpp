/*
 * Keeps captions of the same nominal size equally large, by setting them to the smallest size that
 * any of them was fitted to.
 */
#include "Scenes/Kit/SiblingCaptions.h"

#include <algorithm>
#include <map>

namespace Boltrix3D::Kit {

void SiblingCaptions::OnLateUpdate() {
  // Goes first, because the loops below use the labels unchecked.
  std::erase_if(captions_, [](const Caption& caption) { return !caption.label; });
  std::string texts;
  for (const Caption& caption : captions_) texts += caption.label->Text() + '\n';
  if (texts == textsMatched_) return;
  textsMatched_ = std::move(texts);

  std::map<float, float> fittedBySize;
  for (const Caption& caption : captions_) {
    // Back to the nominal size before measuring, or captions once shrunk could never grow again.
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
