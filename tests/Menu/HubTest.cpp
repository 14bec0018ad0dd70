#include "Engine/Assets/Bitmap.h"
#include "Engine/Assets/Files.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/ScrollView.h"
#include "Menu/Core/ScreenshotSaver.h"
#include "Menu/Core/StoryRule.h"
#include "Menu/MenuTest.h"
#include "Menu/UI/BottomBarHandler.h"

namespace Boltrix3D {

namespace {

using HubTest = MenuTest;

TEST(StoryRuleTest, AStoryIsDueAtEachMultipleUntilItIsPlayed) {
  const struct {
    StoryRule rule;
    bool due;
  } kCases[] = {{{10, 1, 5}, true},   {{10, 2, 5}, false}, {{9, 0, 5}, false}, {{85, 16, 5}, true},
                {{90, 17, 5}, false}, {{3, 9, 1}, true},   {{10, 0, 0}, false}};
  for (const auto& [rule, due] : kCases) EXPECT_EQ(rule.IsStoryDue(), due) << rule.level << " " << rule.storyLevel;
}

TEST_F(HubTest, TheOnePlayButtonLeadsToADueStoryAndThenToItsLevel) {
  PlayerData::CurrentLevel.Set(10);
  PlayerData::CurrentStoryLevel.Set(1);
  EnterMenu();
  EXPECT_FALSE(CanPress("OnClick_PlayBtn"));
  driver().Press("PlayStoryLevelClicked");
  EXPECT_EQ(Scenes::ActiveName(), SceneName::kStoryLevel);

  PlayerData::CurrentStoryLevel.Set(2);
  RestartInMenuAt(At(2027, 1, 1));
  EXPECT_FALSE(CanPress("PlayStoryLevelClicked"));
  driver().Press("OnClick_PlayBtn");
  EXPECT_EQ(Scenes::ActiveName(), SceneName::kGame);
  EXPECT_EQ(PlayerData::CurrentLevel.Get(), 10);
}

// A story on the level path has one look, a purple stop with a book, whether it is the current stop or one to come.
TEST_F(HubTest, AStoryOnThePathLooksTheSameAtTheCurrentStopAsFurtherOn) {
  const auto shows = [](const Object& stop, const char* sprite) {
    return std::ranges::any_of(stop.AllInChildren<Image>(), [sprite](const Ref<Image>& image) {
      return image->IsRunning() && image->sprite == Sprite::Named(sprite);
    });
  };
  for (const int storiesPlayed : {1, 2}) {
    PlayerData::CurrentLevel.Set(10);
    PlayerData::CurrentStoryLevel.Set(storiesPlayed);
    RestartInMenuAt(At(2027, 1, 1));
    const bool due = CanPress("PlayStoryLevelClicked");
    EXPECT_EQ(due, storiesPlayed == 1);
    const std::vector<Ref<Label>>& stops = Hub().AllLevelTexts;
    const Object& current = *stops.front()->object().Parent();
    EXPECT_EQ(shows(current, "menu/story-book"), due);
    EXPECT_EQ(shows(current, "menu/node-current-story"), due);
    const Object& nextStory = *stops.at(5)->object().Parent();
    EXPECT_TRUE(shows(nextStory, "menu/story-book") && shows(nextStory, "menu/node-story")) << storiesPlayed;
  }
}

TEST_F(HubTest, TheDeveloperFieldTakesOnlyALevelThatExists) {
  for (const auto& [typed, level] :
       {std::pair{"0", kEverythingOpen}, {"-3", kEverythingOpen}, {"2x", kEverythingOpen}, {"3", 3}}) {
    RestartInMenuAt(At(2027, 1, 1));
    Press("OnClick_SettingBtn");
    Press("LevelField");
    Type(typed);
    Press("OnClick_HomeBtn");
    driver().Press("OnClick_PlayBtn");
    EXPECT_EQ(Scenes::ActiveName(), SceneName::kGame);
    EXPECT_EQ(PlayerData::CurrentLevel.Get(), level) << typed;
  }
}

TEST_F(HubTest, BothWaysToAFeatureOpenAtItsLevel) {
  for (const int level : {1, 14, 15, 19, 20}) {
    PlayerData::CurrentLevel.Set(level);
    RestartInMenuAt(At(2027, 1, 1));
    for (const char* tab : {"OnClick_HomeBtn", "OnClick_RewardBtn"}) {
      Press(tab);
      EXPECT_TRUE(CanPress("OnClick_DailyRewardBtn"));
      EXPECT_EQ(CanPress("OnClick_PiggyBankBtn"), level >= 15) << level;
      EXPECT_EQ(CanPress("OnClick_OpenDailyLootBtn"), level >= 20) << level;
    }
  }
}

TEST_F(HubTest, APageSlidesItsWholeWidthAndIgnoresTabsMeanwhileAndSoDoesTheTabBar) {
  Restart({300, 400});
  EnterMenu();
  driver().Press("OnClick_SettingBtn");
  // Past the tab bar's own slide, though not past the page's.
  driver().Wait(0.27);
  driver().Press("OnClick_RewardBtn");
  driver().Wait(0.6);
  EXPECT_EQ(Hub().currentPanel, MenuPanel::Setting);
  EXPECT_FLOAT_EQ(Hub().homePanel->AnchoredPosition().x, -1440);
  EXPECT_FALSE(Hub().homePanel->object().IsActive());

  const BottomBarHandler& bar = Find<BottomBarHandler>();
  EXPECT_FLOAT_EQ(bar.activeBtnIndicator->rect().AnchoredPosition().x,
                  bar.settingBtn->object().Require<UIRect>().AnchoredPosition().x);
  EXPECT_THAT((std::vector{Hub().HomeImg->IsActive(), Hub().ShopImg->IsActive(), Hub().RewardImg->IsActive(),
                           Hub().SettingImg->IsActive()}),
              testing::ElementsAre(false, false, false, true));
}

TEST_F(HubTest, TheLevelPathScrollsOnButNotBack) {
  EnterMenu();
  const UIRect& path = *Find<ScrollView>().content;
  driver().Drag({270, 600}, {270, 300}, 0.3);
  EXPECT_EQ(path.AnchoredPosition().y, 0);
  driver().Drag({270, 300}, {270, 600}, 0.3);
  EXPECT_LT(path.AnchoredPosition().y, -500);
  for (int fling = 0; fling < 8; ++fling) driver().Drag({270, 300}, {270, 600}, 0.1);
  driver().Wait(2);
  EXPECT_NEAR(path.AnchoredPosition().y + path.Size().y, path.object().Parent()->Require<UIRect>().Size().y, 1);
}

TEST_F(HubTest, TheShopPaysForAnAdAndOffersNoneWhileAdsAreOff) {
  EnterMenu();
  Press("OnClick_ShopBtn");
  WatchAd("OnClick_WatchAdToGetCoinBtn");
  EXPECT_EQ(Coins(), 315);

  Restart();
  driver().Configure(R"({"admobAdsConfig":{"ad_showAdStatus":0}})");
  EnterMenu();
  Press("OnClick_ShopBtn");
  EXPECT_FALSE(CanPress("OnClick_WatchAdToGetCoinBtn"));
}

TEST_F(HubTest, EveryTextFitsInEveryLanguageAndShape) {
  for (const PixelSize size : {PixelSize{540, 1260}, {540, 960}, {720, 960}}) {
    Restart(size);
    EnterMenu();
    for (const auto& layer : Hub().object().Children()) layer->SetActive(true);
    driver().Step();
    // Whatever any state could show, all at once.
    for (const Ref<UIRect>& rect : Hub().object().AllInChildren<UIRect>(true)) rect->object().SetActive(true);
    for (const std::string& locale : Localization::Locales()) {
      Localization::SelectLocale(locale);
      EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << locale;
      driver().Wait(1);  // for the entrances to come to rest
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << locale;
    }
  }
}

TEST_F(HubTest, EveryPageAndPanelAsAPlayerOpensItCanBeRead) {
  // The presses that lead there from the home page, and what a panel shows once its reward is taken.
  const std::vector<std::vector<const char*>> roads = {{},
                                                       {"OnClick_ShopBtn"},
                                                       {"OnClick_RewardBtn"},
                                                       {"OnClick_SettingBtn"},
                                                       {"OnClick_SettingBtn", "OnClick_LanguageLocalizationBtn"},
                                                       {"OnClick_SettingBtn", "OnShareButton"},
                                                       {"OnClick_ProfileBtn"},
                                                       {"OnClick_ProfileBtn", "FrameTab"},
                                                       {"OnClick_DailyRewardBtn"},
                                                       {"OnClick_DailyRewardBtn", "OnCollect"},
                                                       {"OnClick_OpenDailyLootBtn"},
                                                       {"OnClick_OpenDailyLootBtn", "OnWatchAdClicked"},
                                                       {"OnClick_OpenDailyRewardTreasureBtn"},
                                                       {"OnClick_OpenDailyRewardTreasureBtn", "OnWatchAdClicked"},
                                                       {"OnClick_OpenEndlessTreasureBtn"},
                                                       {"OnClick_OpenEndlessTreasureBtn", "OnClick_CollectButton"},
                                                       {"OnClick_PiggyBankBtn"}};
  // A day of its own for each language, with every daily reward to take again. A copy of the languages, since each
  // restart replaces the list that the game keeps.
  unsigned day = 1;
  const std::vector<std::string> locales = Localization::Locales();
  for (const std::string& locale : locales) {
    ++day;
    for (const std::vector<const char*>& road : roads) {
      RestartInMenuAt(At(2027, 1, day));
      Localization::SelectLocale(locale);
      for (const char* button : road) WatchAd(button);
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << locale << " after " << testing::PrintToString(road);
    }
  }
}

TEST_F(HubTest, SavesAScreenshotAtAMultipleOfTheScreen) {
  Restart({90, 160});
  EnterMenu();
  auto& saver = Find<ScreenshotSaver>();
  saver.superSize = 2;
  driver().calendar().Set(At(2027, 3, 4, 5, 6));
  saver.TakeScreenshot();
  driver().Step();
  EXPECT_EQ(Bitmap::FromPng(ReadFile(folder / "Screenshots/screenshot_20270304_050600.png").value()).height, 320);
}

}  // namespace

}  // namespace Boltrix3D
