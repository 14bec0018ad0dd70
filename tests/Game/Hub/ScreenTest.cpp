/*
 * Checks what the hub draws over a level: the level strip, coin balances, toasts and panels, at
 * several window shapes and in the game's languages. The tests open panels directly through the
 * hub instead of playing up to them, let some frames or seconds pass, then measure rectangles and
 * texts on the screen. Window size is an option of the launch, so a new size needs a new Play,
 * whereas a locale can be switched within a run. Panels are disabled again after a check, so that
 * the next one is not measured beneath them.
 */
#include "Ads/AdsManager.h"
#include "Core/ActionManager.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Game/Hint/AddHintPanel.h"
#include "Game/Hub/HubTest.h"
#include "Game/Puzzle/ScreenGeometry.h"
#include "Game/UI/GameUIHandler.h"
#include "Support/TextLines.h"

namespace Boltrix3D {

namespace {

using ScreenTest = HubTest;

// Table keys of the toasts. They are handed to ShowToast as both of its arguments.
constexpr const char* kToasts[] = {"Be_careful", "No_space_left", "There_are_no_screws", "You_donot_have",
                                   "You_have_been"};

// Looked up on each call and not kept, because a test may call Play more than once and must then
// reach the current hub.
GameUIHandler& Hub() { return *GameUIHandler::instance; }

// A character for each slot: highlighted, shown or hidden.
std::string Strip() {
  // Reads the icon's state in order: one that is not running gives '.', one at full alpha 'X', and
  // a dimmed one 'o'. The test for running comes first because a hidden icon may still hold a full
  // alpha.
  std::string slots;
  for (const Ref<Image>& icon : Hub().allLevelImageObj)
    slots += !icon->IsRunning() ? '.' : icon->color.a == 1 ? 'X' : 'o';
  return slots;
}

// Where the labels that show the player's coins stand on the screen.
std::vector<Vec2> CoinBalances() {
  // Finds labels by their text alone, so the balance must be a number that no other label on the
  // screen shows. Each position goes through the label's own canvas, which makes places from
  // different canvases comparable.
  std::vector<Vec2> places;
  for (const Ref<Label>& label : World::Root().AllInChildren<Label>())
    if (label->Text() == std::to_string(PlayerData::CurrentPlayerCoins.Get()))
      places.push_back(
          label->object().GetInParents<Canvas>()->WorldToScreen(label->object().Require<UIRect>().WorldCentre()));
  return places;
}

TEST_F(ScreenTest, TheStripShowsTheGroupOfFiveAsFarAsThereAreLevelsAndIcons) {
  Play(7);
  // Level 7 is the second of the group 6 to 10. Icons are stored from index 0, so its picture is
  // at index 6.
  EXPECT_EQ(Strip(), "oXooo");
  EXPECT_EQ(Hub().allLevelImageObj[1]->sprite, Hub().levelPreviewIconRef.levelIcons[6]);

  // Fourteen icons with a gap at index 11: level 12 has an empty picture, and level 15 has none at
  // all.
  LevelPreviewIcon icons{std::vector(14, Sprite::Named("ui/star"))};
  icons.levelIcons[11] = {};
  struct Case {
    int level, total;
    const char* strip;
  };
  // With 13 levels in all, 11 is lit, 12 has no picture, 13 is dimmed, and 14 and 15 do not exist:
  // "X.o..". With 50, 14 appears but 15 still lacks an icon. With 30, levels 31 to 35 show the
  // icons of 11 to 15, so 34 is lit with the icon of 14.
  for (const auto [level, total, strip] : {Case{11, 13, "X.o.."}, {13, 50, "o.Xo."}, {34, 30, "o.oX."}}) {
    PlayerData::CurrentLevel.Set(level);
    AdsManager::instance->_firebaseJsonData.extra.app_TotalLevel = total;
    Hub().SetupLevelImages(icons);
    EXPECT_EQ(Strip(), strip) << level;
  }
}

TEST_F(ScreenTest, APanelThatDealsInCoinsShowsItsBalanceWhereItRestsFromItsFirstFrame) {
  Play(7);
  Hub().EnablePanel(GamePanels::RevivePanel);
  driver().Wait(1);
  const std::vector<Vec2> atRest = CoinBalances();  // the header's, and the panel's over it
  ASSERT_EQ(atRest.size(), 2);
  Hub().DisablePanel(GamePanels::RevivePanel);

  Hub().EnablePanel(GamePanels::RevivePanel);
  // The first comparison comes before any step, so the panel's balance must already stand at its
  // resting place when the panel is enabled. A balance that slid or grew into place would differ
  // from the places at rest.
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_THAT(CoinBalances(), testing::ElementsAreArray(atRest)) << frame;
    driver().Step();
  }
}

// How far a circle stands inside a capsule, whose ends are round: negative where it reaches out of it.
float RoomAround(const Rect& circle, const Rect& capsule) {
  // The end's radius is half the height. Shrinking the capsule by it leaves the middle line on
  // which the ends are centred, and the circle's centre is measured from the nearest point of that
  // line. For a capsule of 100 by 40 and a circle 30 wide, centred 10 from the left on the middle
  // line: 20 - 10 - 15 = -5, so it reaches out by 5. The capsule must be at least as wide as it is
  // high, or the clamp's bounds cross.
  const float end = capsule.Size().y / 2;
  const Vec2 centre = circle.Centre();
  const Vec2 spine = glm::clamp(centre, capsule.min + end, capsule.max - end);
  return end - glm::distance(centre, spine) - circle.Size().x / 2;
}

TEST_F(ScreenTest, APanelThatDealsInCoinsCoversTheHeadersPlusWithItsBalance) {
  Play(7);
  const Object* plus = nullptr;
  // The sprite's name alone is not enough, so the parent's name must match as well.
  for (const Ref<UIRect>& rect : World::Root().AllInChildren<UIRect>(true))
    if (rect->object().name == "ui/round-green" && rect->object().Parent()->name == "EnableShopPanel")
      plus = &rect->object();
  ASSERT_TRUE(plus);
  for (const GamePanels panel : {GamePanels::RevivePanel, GamePanels::ShopPanel, GamePanels::WinPanel}) {
    Hub().EnablePanel(panel);
    driver().Wait(1);
    // Starts out null for each panel, so a panel without a backing fails the assertion instead of
    // being measured by the previous one's.
    const Object* backing = nullptr;
    for (const Ref<UIRect>& rect : World::Root().AllInChildren<UIRect>())
      if (rect->object().name == "Backing") backing = rect->object().FirstChild();
    ASSERT_TRUE(backing) << static_cast<int>(panel);
    EXPECT_GE(RoomAround(plus->Require<UIRect>().WorldRect(), backing->Require<UIRect>().WorldRect()), 0)
        << static_cast<int>(panel);
    Hub().DisablePanel(panel);
  }
}

TEST_F(ScreenTest, ASecondToastStartsTheTimeOver) {
  Play(2);
  ActionManager::ShowMessageDialog.Raise("First");
  driver().Wait(2.2);
  ActionManager::ShowMessageDialog.Raise("Second");
  // By now 4.6 s have passed since the first toast but only 2.4 s since the second. If the first
  // one's time still ran, it would have taken the second down long before. The next 0.2 s carry
  // the second past its own end.
  driver().Wait(2.4);
  EXPECT_TRUE(IsShown("Second"));
  driver().Wait(0.2);
  EXPECT_FALSE(IsShown("Second"));
}

TEST_F(ScreenTest, EveryToastBreaksEvenlyAndStandsClearOfTheBoardAndTheStripAtEveryShape) {
  using namespace ScreenGeometry;
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}, {720, 960}})
    for (const char* locale : {"en", "de"}) {
      Play(7, Ads::Pay, {.size = size});
      Localization::SelectLocale(locale);
      for (const char* toast : kToasts) {
        SCOPED_TRACE(fmt::format("{} at {}x{} in {}", toast, size.width, size.height, locale));
        BoltrixTable::ShowToast(toast, toast);
        driver().Wait(0.5);
        // The label's parent is measured, not the text, because the toast's whole drawn area must
        // keep off the board.
        const Rect drawn = InWindow(*Hub().messageDialogImage->object().Parent());
        for (const auto& [part, rect] : BoardInWindow()) EXPECT_FALSE(drawn.Overlaps(rect)) << part->name;
        for (const Ref<Image>& slot : Hub().allLevelImageBackgroundObj)
          EXPECT_FALSE(slot->IsRunning() && drawn.Overlaps(InWindow(slot->object()))) << "the strip";
        const TextLayout& text = Hub().messageDialogImage->CurrentLayout();
        // A single line has nothing to be even with, so only broken texts are judged.
        if (LineWidths(text).size() > 1) {
          EXPECT_GE(EvennessOfLines(text), 0.5f);
        }
      }
    }
}

TEST_F(ScreenTest, EveryPanelBlocksTheLevelAndFitsInEveryLanguage) {
  Play(2);
  for (const std::string& locale : Localization::Locales()) {
    SCOPED_TRACE(locale);
    Localization::SelectLocale(locale);
    const auto check = [this](GamePanels panel) {
      Hub().EnablePanel(panel);
      driver().Step();
      // A button of the level below serves as the probe: if it can be pressed, the panel lets
      // input through.
      EXPECT_FALSE(CanPress("OnClick_HoleHintButton"));
      EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
      Hub().DisablePanel(panel);
    };
    for (const GamePanels panel : {GamePanels::WinPanel, GamePanels::LosePanel, GamePanels::RevivePanel,
                                   GamePanels::PausePanel, GamePanels::ShopPanel})
      check(panel);
    for (const HintData& hint : Hub().addHintPanelRef->allHintsData) {
      // Set before the panel is enabled, so that each pass opens the offer of another hint. The
      // one panel is thus checked with each hint's texts.
      Hub().addHintPanelRef->currentHintType = hint.hintType;
      check(GamePanels::AddHintPanel);
    }
  }
}

TEST_F(ScreenTest, EveryTextOfTheLevelItsPanelsAndItsToastsCanBeRead) {
  // The display ad is configured before the level is entered, and the assertion below makes sure
  // that it is really up, as its texts would otherwise go unchecked.
  Launch().Configure(R"({"extra": {"app_ImmersiveShowStatus": 1}})");
  EnterLevel(2);
  for (const std::string& locale : Localization::Locales()) {
    SCOPED_TRACE(locale);
    Localization::SelectLocale(locale);
    driver().Wait(1);
    ASSERT_TRUE(CanPress("OnAdClicked")) << "the display ad is up";
    EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << "the level, its banner and display ad";

    const auto check = [this](GamePanels panel, const std::string& what) {
      Hub().EnablePanel(panel);
      // A full second, so that texts are judged on a panel at rest and not while it is coming in.
      driver().Wait(1);
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << what;
      Hub().DisablePanel(panel);
    };
    for (const GamePanels panel :
         {GamePanels::WinPanel, GamePanels::LosePanel, GamePanels::RevivePanel, GamePanels::PausePanel,
          GamePanels::RatePanel, GamePanels::LanguageLocalizationPanel, GamePanels::ShopPanel})
      check(panel, "panel " + std::to_string(static_cast<int>(panel)));
    for (const HintData& hint : Hub().addHintPanelRef->allHintsData) {
      Hub().addHintPanelRef->currentHintType = hint.hintType;
      check(GamePanels::AddHintPanel, "the offer of hint " + std::to_string(static_cast<int>(hint.hintType)));
    }
    for (const char* toast : kToasts) {
      BoltrixTable::ShowToast(toast, toast);
      driver().Wait(0.5);
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << toast;
    }
    // Together with the second waited below, this outlasts the last toast, which would otherwise
    // be judged along with the loading panel.
    driver().Wait(2);

    const ScrewHandler& level = *ScrewHandler::Instance;
    // Switched on by hand, since a level that loads normally does not stop at its failure notice.
    // The panel goes off again at the end, before the next locale checks the bare level.
    for (const Ref<Object>& shown : {level.loadingPanel, level.loadingHomeButton, level.loadingFailedNotice})
      shown->SetActive(true);
    driver().Wait(1);
    EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << "the loading panel and its notice";
    level.loadingPanel->SetActive(false);
  }
}

// Pairs of the panel's buttons whose rectangles cross.
std::vector<std::string> OverlappingButtons(const Object& panel) {
  std::vector<std::string> pairs;
  const std::vector<Ref<Button>> buttons = panel.AllInChildren<Button>();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect a = buttons[i]->object().Require<UIRect>().WorldRect();
      const Rect b = buttons[j]->object().Require<UIRect>().WorldRect();
      // The comparisons are strict, so buttons that merely share an edge do not count as crossing.
      if (a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
        pairs.push_back(buttons[i]->object().name + " and " + buttons[j]->object().name);
    }
  return pairs;
}

TEST_F(ScreenTest, NeighbouringButtonsNeverOverlapWhileAPanelComesIn) {
  Play(2);
  const std::pair<GamePanels, Ref<Object>> panels[] = {{GamePanels::PausePanel, Hub().pausePanel},
                                                       {GamePanels::LosePanel, Hub().losePanel},
                                                       {GamePanels::RevivePanel, Hub().revivePanel},
                                                       {GamePanels::WinPanel, Hub().winPanel},
                                                       {GamePanels::ShopPanel, Hub().shopPanel}};
  for (const auto& [key, panel] : panels) {
    Hub().EnablePanel(key);
    // Stepping in the loop's header puts the check first: frame 0 is the state right after the
    // panel is enabled, and the 30 frames that follow from it cover its way in.
    for (int frame = 0; frame < 30; ++frame, driver().Step())
      EXPECT_THAT(OverlappingButtons(*panel), testing::IsEmpty()) << panel->name << ", frame " << frame;
    Hub().DisablePanel(key);
  }
}

}  // namespace

}  // namespace Boltrix3D
