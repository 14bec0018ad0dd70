/*
 * Edits a text that is kept in the label itself: typing, pasting and Backspace each build a new
 * string and pass it through SetText. OnUpdate takes input only while editing_ is set, but
 * refreshes caret and placeholder either way. SetEditing changes that state and tells the window
 * along with it.
 */
#include "Engine/UI/TextInput.h"

#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/Pointer.h"

namespace Boltrix3D {

namespace {

constexpr double kBlinkSeconds = 1;

bool IsUnprintable(char32_t character) {
  return character < 0x20 || (character >= 0x7f && character < 0xa0) || (character >= 0xd800 && character < 0xe000) ||
         character == U'\ufffd' || character > 0x10ffff;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsUnprintable);
  // The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence.
  label->SetText(EncodeUtf8(characters.substr(0, characterLimit)));
  changedAt_ = Time::RealNow();
}

void TextInput::SetEditing(bool editing) {
  // OnDisable calls this even when nothing is being edited; the window hears only of real changes.
  if (std::exchange(editing_, editing) == editing) return;
  Host::services().window->SetTextInput(editing);
  changedAt_ = Time::RealNow();
}

void TextInput::OnCreate() {
  button_->OnClick(*this, [this] { SetEditing(true); });
}

void TextInput::OnUpdate() {
  if (editing_) {
    if (!Input::TypedText().empty()) SetText(Text() + Input::TypedText());
    for (const Key key : Input::KeysPressed()) TakeKey(key);
    if (Input::PointerWentDown() && Pointer::ListenerAt(Input::PointerPosition()) != &object()) SetEditing(false);
  }
  ShowCaret();
}

void TextInput::TakeKey(Key key) {
  if (key == Key::Enter || key == Key::Escape) SetEditing(false);
  if (key == Key::Paste) SetText(Text() + Host::services().window->ClipboardText());
  if (key == Key::Backspace && !Text().empty()) {
    // Decoded first, so that a whole code point goes rather than one byte of it.
    std::u32string characters = DecodeUtf8(Text());
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
}

void TextInput::ShowCaret() {
  placeholder->SetActive(!editing_ && Text().empty());
  // Counted from the last change, so the caret is visible for half a second after each edit before
  // it blinks.
  caret->object().SetActive(editing_ && std::fmod(Time::RealNow() - changedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetAnchoredPosition({label->CurrentLayout().size.x + caret->Size().x, 0});
}

}  // namespace Boltrix3D
