#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Platform/Window.h"

namespace Boltrix3D {

// One line of text that the player edits at its end. A click starts the editing; Enter, Escape or a press elsewhere
// ends it.
class TextInput : public Component {
 public:
  Ref<Label> label;         // aligned left
  Ref<UIRect> caret;        // anchored to the label's left edge
  Ref<Object> placeholder;  // shown while there is no text and no editing
  std::size_t characterLimit = 16;

  const std::string& Text() const { return label->Text(); }
  // Leaves out control characters, malformed bytes and whatever is over the limit.
  void SetText(std::string_view text);

  void SetEditing(bool editing);

 private:
  void OnAttach() override { button_ = object().GetOrAdd<Button>(); }
  void OnCreate() override;
  void OnEnable() override { ShowCaret(); }
  void OnDisable() override { SetEditing(false); }
  void OnUpdate() override;
  void TakeKey(Key key);
  void ShowCaret();

  Ref<Button> button_;
  bool editing_ = false;
  double changedAt_ = 0;
};

}  // namespace Boltrix3D
