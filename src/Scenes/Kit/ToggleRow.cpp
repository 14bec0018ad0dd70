/*
 * Lays out three equal columns, each with a green button, a caption and a grey "off" picture over
 * the button. Presses go to the handlers of `toggles`, which also receives the holders of the off
 * pictures.
 */
#include "Scenes/Kit/ToggleRow.h"

namespace Boltrix3D::Kit {

Object& ToggleRow(Object& parent, const Layout& layout, SettingToggles& toggles) {
  Object& row = Group(parent, "Toggles", layout);
  // A row 660 wide puts the buttons at -220, 0 and 220.
  const float pitch = layout.size.x / 3;
  const auto addToggle = [&](float x, const char* name, void (SettingToggles::*handler)(), const char* icon,
                             const char* caption) -> Object& {
    constexpr float kSide = 170;
    Object& button =
        IconButton(row, name, FromTop(x, kSide / 2, kSide, kSide), Hue::Green, icon).OnClick(toggles, handler).object();
    // Narrower than the column by 16, which keeps neighbouring captions apart.
    Text(row, Entry(caption), FromTop(x, kSide + 30, pitch - 16, 56), {.size = 40, .color = Theme::kBody.color});

    // A holder of its own, because the off mark has to be a first child and yet cover the icon.
    Object& holder = Group(button, "Switch");
    Object& offMark = Picture(holder, Theme::InHue("ui/button", Hue::Grey)).object();
    // The grey face hides the button's own icon, so the icon is drawn again here, with the slash
    // over it.
    Picture(offMark, icon, At(0, 10, kSide * 0.6f, kSide * 0.6f));
    Picture(offMark, "ui/slash", At(0, 10, kSide * 0.72f, kSide * 0.72f));
    return holder;
  };
  toggles.soundButton =
      addToggle(-pitch, "OnClick_SoundBtn", &SettingToggles::OnClick_SoundBtn, "ui/icon-sound", "ToggleSound");
  toggles.musicButton =
      addToggle(0, "OnClick_MusicBtn", &SettingToggles::OnClick_MusicBtn, "ui/icon-music", "ToggleMusic");
  toggles.vibrateButton =
      addToggle(pitch, "OnClick_VibrateBtn", &SettingToggles::OnClick_VibrateBtn, "ui/icon-vibrate", "ToggleVibration");
  return row;
}

}  // namespace Boltrix3D::Kit
