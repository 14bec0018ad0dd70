#include "Ads/AdsManager.h"
#include "Menu/MenuTest.h"
#include "Menu/UI/SettingPanel.h"
#include "Platform/LinkOpener.h"
#include "Platform/Window.h"

namespace Boltrix3D {

namespace {

using testing::AllOf, testing::EndsWith, testing::StartsWith;

struct RecordingLinks : LinkOpener {
  std::vector<std::string> opened;

  bool Open(const std::string& link) override {
    opened.push_back(link);
    return true;
  }
};

class ProfileAndSettingsTest : public MenuTest {
 protected:
  void AdjustServices(Services& services) override { services.links = links; }
  void Hit(Key key) { driver().Send({.type = WindowEvent::Type::KeyDown, .key = key}); }

  const std::shared_ptr<RecordingLinks> links = std::make_shared<RecordingLinks>();
};

TEST_F(ProfileAndSettingsTest, OnlySavingKeepsAChoice) {
  EnterMenu();
  for (const char* button : {"OnClick_ProfileBtn", "Avatar_5", "OnClickEdit"}) Press(button);
  Type("Nobody");
  for (const char* button : {"OnClickCloseProfilePanel", "OnClick_ProfileBtn", "FrameTab", "Frame_4", "OnClickSave"})
    Press(button);
  EXPECT_EQ(PlayerData::SelectedAvatarKey.Get(), 0);
  EXPECT_EQ(PlayerData::PlayerName.Get(), "");
  EXPECT_EQ(Hub().mainProfileFrameImage->sprite, Sprite::Named("profile/frame-4"));
  RestartInMenuAt(At(2027, 1, 1));
  EXPECT_EQ(Hub().mainProfileFrameImage->sprite, Sprite::Named("profile/frame-4"));
}

TEST_F(ProfileAndSettingsTest, TheNameFieldEditsWholeCharacters) {
  EnterMenu();
  Press("OnClick_ProfileBtn");
  Type("ignored");
  Press("OnClickEdit");
  Type("Zoë😀あ😀");
  Hit(Key::Backspace);
  Host::services().window->SetClipboardText("\n\t1234567890123");
  Hit(Key::Paste);
  Hit(Key::Backspace);
  Hit(Key::Enter);
  Type("x");
  Press("OnClickSave");
  EXPECT_EQ(PlayerData::PlayerName.Get(), "Zoë😀あ12345678");
}

TEST_F(ProfileAndSettingsTest, ANameIsSavedWithoutBlanksAtItsEnds) {
  EnterMenu();
  // The first is cut at its limit just after a space.
  for (const auto& [typed, saved] :
       {std::pair{"Ann Marie Lee Jones", "Ann Marie Lee"}, {"  Zoë  ", "Zoë"}, {"   ", ""}}) {
    for (const char* button : {"OnClick_ProfileBtn", "OnClickEdit"}) Press(button);
    while (!Hub().profilePanel->GetInChildren<TextInput>()->Text().empty()) Hit(Key::Backspace);
    Type(typed);
    Press("OnClickSave");
    EXPECT_EQ(PlayerData::PlayerName.Get(), saved) << typed;
  }
}

TEST_F(ProfileAndSettingsTest, TheLevelFieldsHintReadsAsLargeAsTheVersionBesideIt) {
  Restart({450, 1050});
  EnterMenu();
  Press("OnClick_SettingBtn");
  driver().Wait(1);
  Label& hint = Hub().inputField->placeholder->Require<Label>();
  ASSERT_TRUE(hint.IsRunning());
  EXPECT_GE(ReferenceSizeOf(hint), ReferenceSizeOf(*Find<SettingPanel>().versionText));
  EXPECT_GE(hint.color.a, 0.6f);
}

TEST_F(ProfileAndSettingsTest, ASavedLanguageShowsAtOnce) {
  EnterMenu();
  for (const char* button :
       {"OnClick_SettingBtn", "OnClick_LanguageLocalizationBtn", "Language_es", "SaveLanguageSelection"})
    Press(button);
  EXPECT_TRUE(CanPress("OnShareButton"));
  EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"Nivel 21", "Versión: 1.0.0", "Ajustes"}));
}

TEST_F(ProfileAndSettingsTest, OpensOnlyAWebPrivacyLink) {
  EnterMenu();
  Press("OnClick_SettingBtn");
  for (const char* link : {"", "file:///etc/passwd", "mailto:a@example.com", "https://example.com/privacy"}) {
    EXPECT_FALSE(AdsManager::instance->isShowingFullScreenAd);
    AdsManager::instance->_firebaseJsonData.app_privacyPolicyLink = link;
    Press("OnPrivacyClick");
  }
  EXPECT_THAT(links->opened, testing::ElementsAre("https://example.com/privacy"));
  EXPECT_TRUE(AdsManager::instance->isShowingFullScreenAd);
  // Leaving the page must not keep app-open ads away for good.
  Press("OnClick_HomeBtn");
  driver().Wait(1);
  EXPECT_FALSE(AdsManager::instance->isShowingFullScreenAd);
}

TEST_F(ProfileAndSettingsTest, WritesTheSupportMailAndCopiesTheShareText) {
  EnterMenu();
  for (const char* button : {"OnClick_SettingBtn", "OnSupportButtonClick", "OnShareButton"}) Press(button);
  EXPECT_THAT(links->opened.at(0),
              AllOf(StartsWith("mailto:support@example.com?subject=Support%20Request&body=App%20Version"),
                    EndsWith("%0ALevel%3A%2021%0A")));
  EXPECT_THAT(Host::services().window->ClipboardText(),
              EndsWith("Download now:\n" + Host::services().settings.StorePageLink()));
  EXPECT_TRUE(Hub().copiedNotice->IsActive());
}

}  // namespace

}  // namespace Boltrix3D
