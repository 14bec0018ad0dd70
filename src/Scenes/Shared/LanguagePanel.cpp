/*
 * Fills the language pop-up with two columns of flag tiles and a save button. The
 * LocalizationHandler sits on a separate object and receives each tile's button with its language
 * code, as well as the click on save.
 */
#include "Scenes/Shared/LanguagePanel.h"

#include "Scenes/Kit/Entrances.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

struct Language {
  const char* code;
  const char* ownName;  // never translated, so that anybody can find theirs
};

// The code also names the flag's sprite, so a new entry needs a matching "panels/flag-" picture.
constexpr Language kLanguages[] = {{"en", "English"},  {"de", "Deutsch"},  {"es", "Español"},
                                   {"fr", "Français"}, {"it", "Italiano"}, {"pt", "Português"}};

Button& AddLanguageTile(Object& grid, const Language& language, Vec2 position) {
  const std::string code = language.code;
  Object& tile = Picture(grid, "ui/inset", At(position.x, position.y, 390, 170)).object();
  Button& button = BareButton(tile, "Language_" + code, {});
  // Alpha 0 makes this green backing invisible until its alpha is raised.
  button.object().Add<Image>(Sprite::Named("ui/rounded")).color = Color::Hex(0x3fdc4a, 0);
  Picture(button.object(), "panels/flag-" + code, At(-118, 0, 112, 112));
  Text(button.object(), language.ownName, At(62, 0, 226, 70), {.size = 42, .color = Theme::kInk});
  return button;
}

}  // namespace

LanguagePanel::LanguagePanel(Object& canvas)
    : Popup(canvas, "LanguageLocalizationPanel", Entry("Language_title"), {940, 1020}, Hue::Blue),
      handler(Object::Create("Localization").Add<LocalizationHandler>()),
      save(PillButton(card, "SaveLanguageSelection", FromBottom(0, 170, 520, 160), Hue::Green, "ui/icon-check",
                      Entry("Language_save"))) {
  save.OnClick(handler, &LocalizationHandler::SaveLanguageSelection);

  Object& grid = Group(card, "Languages", FromTop(0, 240, 0, 0));
  for (int place = 0; const Language& language : kLanguages) {
    // Even places go left and odd ones right, with a new row every two: place 3 lands at (207,
    // -194).
    const Vec2 position(place % 2 == 0 ? -207 : 207, place / 2 * -194);
    handler.languageButtons.push_back({language.code, AddLanguageTile(grid, language, position)});
    ++place;
  }
  AnimateGrid(grid);
}

}  // namespace Boltrix3D
