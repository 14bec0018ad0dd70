/*
 * Gives a row of labels one common font size. A component on the row checks the texts late in each
 * frame and measures again only when a text has changed or a label has gone.
 */
#include "Scenes/Kit/MatchedCaptions.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Boltrix3D::Kit {

namespace {

class MatchedCaptions : public Component {
 public:
  explicit MatchedCaptions(const std::vector<Ref<Label>>& captions) {
    for (const Ref<Label>& label : captions) captions_.push_back({label, label->fontSize});
  }

 private:
  struct Caption {
    Ref<Label> label;
    float size;               // as the row was built, before any shrinking
    std::string textMatched;  // setting them again is only needed when a text changes
  };

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    // A lost label may have been the one that held the others down, so the rest are measured
    // again.
    if (std::erase_if(captions_, [](const Caption& caption) { return !caption.label; }) > 0) matched_ = false;
    // Compared one by one, as a steady frame must not allocate.
    const bool changed = std::ranges::any_of(
        captions_, [](const Caption& caption) { return caption.label->Text() != caption.textMatched; });
    if (matched_ && !changed) return;
    matched_ = true;

    float smallest = std::numeric_limits<float>::max();
    for (Caption& caption : captions_) {
      caption.textMatched = caption.label->Text();
      // The full size is restored before measuring, or a row once shrunk could never grow back. If
      // captions of 44 fit at 44 and 36, both end at 36.
      caption.label->fontSize = caption.size;
      if (!caption.label->Text().empty()) smallest = std::min(smallest, caption.label->CurrentLayout().fontSize);
    }
    // With every text empty, `smallest` is still the largest float, and each caption keeps its own
    // size.
    for (const Caption& caption : captions_) caption.label->fontSize = std::min(caption.size, smallest);
  }

  std::vector<Caption> captions_;
  bool matched_ = false;
};

}  // namespace

void MatchCaptions(Object& row, const std::vector<Ref<Label>>& captions) { row.Add<MatchedCaptions>(captions); }

// The list must not be empty, and each pill must hold a label, as both are dereferenced unchecked.
void MatchCaptions(std::initializer_list<Ref<Button>> pills) {
  std::vector<Ref<Label>> captions;
  for (const Ref<Button>& pill : pills) captions.emplace_back(*pill->object().GetInChildren<Label>());
  MatchCaptions(*pills.begin()->get()->object().Parent(), captions);
}

}  // namespace Boltrix3D::Kit
