/*
 * Opens the language panel on a bare stage and follows a choice from the press of a button to the
 * stored code. A press moves the highlight, while the stored code and the shown texts wait for the
 * save button. OpenPanel keeps the panel's handler, through which Highlighted finds the marked
 * buttons.
 */
#include "Core/PlayerData.h"
#include "Engine/Localization/Localization.h"
#include "Scenes/Shared/LanguagePanel.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace testing;

class LanguageTest : public StageTest {
 protected:
  void OpenPanel() {
    World::Build([&] {
      const LanguagePanel panel(*canvas);
      handler = panel.handler;
      panel.root.SetActive(true);
    });
    driver().Step();
  }
  std::vector<std::string> Highlighted() const {
    std::vector<std::string> codes;
    // A highlight is a button image that is not fully transparent, so a list of two codes would
    // mean that an old highlight had stayed behind.
    for (const auto& [code, button] : handler->languageButtons)
      if (button->object().Require<Image>().color.a > 0) codes.push_back(code);
    return codes;
  }
  void Save() {
    driver().Press("SaveLanguageSelection");
    driver().Step();
  }

  Ref<LocalizationHandler> handler;
};

TEST_F(LanguageTest, AChoiceIsOnlyHighlightedUntilItIsSaved) {
  PlayerData::SelectedLanguageCode.Set("it");
  PlayerData::CurrentLevel.Set(51);
  OpenPanel();
  // The panel is built alone here, so the test supplies the two labels that the handler fills with
  // the level and the version.
  handler->levelText = Kit::Text(*canvas, "", {});
  handler->versionText = Kit::Text(*canvas, "", {});
  EXPECT_THAT(Highlighted(), ElementsAre("it"));
  driver().Wait(0.5);

  driver().Press("Language_es");
  driver().Wait(0.5);
  EXPECT_THAT(Highlighted(), ElementsAre("es"));
  EXPECT_EQ(PlayerData::SelectedLanguageCode.Get(), "it");
  // The Italian title is still on show, although Spanish is already highlighted.
  EXPECT_TRUE(IsShown("Lingua"));

  Save();
  EXPECT_EQ(PlayerData::SelectedLanguageCode.Get(), "es");
  EXPECT_THAT(ShownTexts(), AllOf(Contains("Idioma"), Contains("Nivel 51"), Contains(StartsWith("Versión: "))));
}

TEST_F(LanguageTest, AChoiceMadeInTheFirstMomentsIsTheOneSaved) {
  OpenPanel();
  // The press comes one frame after opening, with no wait as in the other tests, so the panel's
  // own start must not put the old highlight back.
  driver().Press("Language_fr");
  driver().Wait(1);
  Save();
  EXPECT_EQ(Localization::SelectedLocale(), "fr");
  EXPECT_THAT(Highlighted(), ElementsAre("fr"));
}

TEST_F(LanguageTest, AnUnknownStoredCodeIsKeptAndShowsEnglish) {
  PlayerData::SelectedLanguageCode.Set("nl");
  OpenPanel();
  driver().Wait(0.5);
  Save();
  EXPECT_THAT(Highlighted(), ElementsAre("en"));
  // Saving without a choice leaves the stored code alone, even though English is what is shown and
  // highlighted.
  EXPECT_EQ(PlayerData::SelectedLanguageCode.Get(), "nl");
  EXPECT_EQ(Localization::SelectedLocale(), "en");
}

TEST_F(LanguageTest, EveryLocaleHasAButton) {
  OpenPanel();
  driver().Wait(0.5);
  for (const std::string& code : Localization::Locales()) EXPECT_TRUE(CanPress("Language_" + code)) << code;
}

}  // namespace

}  // namespace Boltrix3D
