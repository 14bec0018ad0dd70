/*
 * Plays levels through the real interface and checks what the hints do to the board, to their
 * stock and to the player's coins. Play starts a level afresh, presses and taps act on it, and
 * waits let the movements finish before Board() and Stock() are read. Many taps come on purpose
 * before an earlier action has ended, to show that a hint is spent once for one effect. The later
 * tests buy hints for coins or ads, and the last mixes everything at random and then has the
 * solver finish the level.
 */
#include <random>

#include "Ads/AdsManager.h"
#include "Ads/House/HouseAdStage.h"
#include "Core/ActionManager.h"
#include "Engine/Runtime/Screen.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Hint/GamePanelHandler.h"
#include "Game/Hint/Magnet.h"
#include "Game/Hub/HubTest.h"
#include "Game/Puzzle/ScreenGeometry.h"
#include "Game/UI/GameUIHandler.h"
#include "driver/Solver.h"

namespace Boltrix3D {

namespace {

using HintTest = HubTest;

constexpr const char *kHole = "OnClick_HoleHintButton", *kMagnet = "OnClick_MagnetHintButton",
                     *kHammer = "OnClick_HammerHintButton", *kBox = "OnClick_AddBucketButton";

// Ties a hint to its button and its price in coins, so that a test can go through the hints in a
// loop. The prices must agree with what the game charges, because the sale test sets the purse
// from them.
struct Ware {
  HintType type;
  const char* button;
  int price;
};
constexpr Ware kWares[] = {{HintType::AddHoleHint, kHole, 100},
                           {HintType::MagnetHint, kMagnet, 150},
                           {HintType::HammerHint, kHammer, 150},
                           {HintType::AddBucketHint, kBox, 200}};

TEST_F(HintTest, HintsUnlockByLevel) {
  // The count doesn't simply grow with the level: all four can be pressed at level 1, one at 3,
  // three at 4 and 11, and four again at 12.
  for (const auto& [level, count] : {std::pair{1, 4}, {3, 1}, {4, 3}, {11, 3}, {12, 4}}) {
    Play(level);
    EXPECT_EQ(std::ranges::count_if(kWares, [](const Ware& ware) { return CanPress(ware.button); }), count) << level;
  }
}

TEST_F(HintTest, TheDrillAddsTwoHolesOneAtATime) {
  Play(kEveryHint);
  // Four quick taps drill one hole, from five to six, because the drill is still busy. The wait
  // below lets it finish before the next press.
  Mash(kHole, 4);
  EXPECT_EQ(Board().holes, 6);
  driver().Wait(1.5);
  Press(kHole);
  driver().Wait(1.5);
  Press(kHole);
  EXPECT_TRUE(IsShown("No space left to add more holes"));
  // Two holes were drilled from a stock of three. The refused third press costs nothing.
  EXPECT_EQ(Stock(HintType::AddHoleHint), 1);
  // With seven holes, index 3 is the middle one, so it must stand at x = 0.
  EXPECT_NEAR(Level().allWaitingAreaHoleBlocks.at(3)->Position().x, 0, 1e-4) << "the row is centred";

  // Six screws would overfill the original row of five, so going on shows that the new holes count
  // when a loss is decided.
  FillHoles(6);
  EXPECT_EQ(Board().status, GameStatus::Playing);
  Lose();
}

TEST_F(HintTest, TwoExtraBoxesComeFromTheButtonOrTheirOutline) {
  Play(kEveryHint);
  // Two taps on the same outline, the second while it is bursting, take one hint from the stock of
  // three.
  for (int taps = 0; taps < 2; ++taps) driver().Tap({333, 180});
  EXPECT_EQ(Stock(HintType::AddBucketHint), 2) << "an outline that bursts takes no second tap";
  Mash(kBox, 3);
  driver().Wait(1.1);
  // The level starts with two boxes; the outline and the button have added one each.
  EXPECT_EQ(Board().boxes.size(), 4u);
  EXPECT_EQ(Stock(HintType::AddBucketHint), 1);
}

TEST_F(HintTest, NoHintIsSpentOnABoxThatIsComingAnyway) {
  for (const bool aBoxIsClosing : {false, true}) {
    Play(kEveryHint);
    // Leaves a single box still to come. If a full box is about to leave, that last one is its
    // replacement and the button has nothing to give, so the stock stays at 3. Otherwise the first
    // press brings it and the second finds none.
    Level().bucketHandlerRef->currentLevelAllBuckets.resize(1);
    for (int taps = 0; aBoxIsClosing && taps < kScrewsPerBox; ++taps) TapScrewAs(ColorOfBox(0));
    Mash(kBox, 2);
    driver().Wait(1.5);
    EXPECT_EQ(Stock(HintType::AddBucketHint), aBoxIsClosing ? 3 : 2);
    EXPECT_EQ(Board().boxes.size(), aBoxIsClosing ? 2u : 3u);
  }
}

TEST_F(HintTest, APinchThatBeginsOnAPartIsNoStrike) {
  Play(kEveryHint);
  Press(kHammer);
  const Vec2 point = PointOnPart();
  const Ref<Object> part = PartAt(point);
  // The event type is the outer loop, so both fingers go down before either is lifted. The other
  // way round, these would be two separate taps, and the first would strike the part.
  for (const auto type : {WindowEvent::Type::TouchDown, WindowEvent::Type::TouchUp})
    for (const int finger : {0, 1}) {
      driver().Touch(type, point + Vec2(60 * finger, 0), finger);
      driver().Wait(0.1);
    }
  driver().Wait(1);
  EXPECT_TRUE(part);
  EXPECT_TRUE(Rotation().ableToRotate);
  // The hammer is not pressed again, so this tap can strike only if the pinch left it selected.
  driver().Tap(point);
  driver().Wait(1);
  EXPECT_FALSE(part) << "the hammer was still selected";
  EXPECT_EQ(Stock(HintType::HammerHint), 2);
}

TEST_F(HintTest, TheMagnetEmptiesTheRowOnceAndLeavesLatecomersListed) {
  Play(kEveryHint);
  Press(kMagnet);
  EXPECT_TRUE(IsShown("There are no screws to take out right now"));

  FillHoles(2);
  // Gives one waiting screw the colour of an open box, so it ends in that box while the others are
  // parked.
  Level().allWaitingAreaScrews.front()->screwColor = ColorOfBox(0);
  TapScrewAs(kUnwanted);
  // Three presses in a row cost one magnet: the stock ends at 2, and the press on the empty row
  // above was free too.
  for (int i = 0; i < 3; ++i) driver().Press(kMagnet);
  // Tapped after the magnet was called, so it isn't among the screws to be pulled and must come to
  // rest in a hole.
  const int latecomer = TapScrewAs(kUnwanted);
  driver().Wait(1.5);

  EXPECT_EQ(Stock(HintType::MagnetHint), 2);
  EXPECT_EQ(CountIn(ScrewPlace::Box), 1);
  EXPECT_EQ(CountIn(ScrewPlace::Parked), 2) << "one of them was still on its way to the row";
  EXPECT_EQ(Find(latecomer).place, ScrewPlace::Hole);
  ExpectEveryScrewInOnePlace();
}

TEST_F(HintTest, ASecondMagnetOrStrikeNeedsAStockOfItsOwn) {
  for (const int stock : {1, 2}) {
    Play(kEveryHint);
    PlayerData::CurrentMagnetHints.Set(stock);
    PlayerData::CurrentHammerHints.Set(stock);

    FillHoles(3);
    driver().Press(kMagnet);
    TapScrewAs(kUnwanted);
    driver().Press(kMagnet);
    driver().Wait(1);
    EXPECT_EQ(Stock(HintType::MagnetHint), 0);
    // With a stock of one, the second press has nothing to spend and the latecomer keeps its hole:
    // 2 - 1 = 1. With two, the second magnet takes it as well and no hole is taken.
    EXPECT_EQ(Board().takenHoles, 2 - stock);

    Press(kHammer);
    // The second point is looked for with the first part passed in, so the two taps fall on
    // different parts.
    const Vec2 first = PointOnPart(), second = PointOnPart(PartAt(first));
    const Ref<Object> firstPart = PartAt(first), secondPart = PartAt(second);
    // The repeated tap on the first part must not use up a hammer, or with a stock of two the
    // second part would survive.
    for (const Vec2 point : {first, first, second}) driver().Tap(point);
    // The model can't be turned while a strike is under way, and must be free again once it is
    // over.
    EXPECT_FALSE(Rotation().ableToRotate);
    driver().Wait(1);
    EXPECT_FALSE(firstPart);
    EXPECT_EQ(!secondPart, stock == 2);
    EXPECT_EQ(Stock(HintType::HammerHint), 0);
    EXPECT_TRUE(Rotation().ableToRotate);
  }
}

TEST_F(HintTest, TheHammerSparesScrewsAndParksThemInSightAtAnyZoomAndShape) {
  Play(kEveryHint, Ads::Pay, {.size = {540, 1260}});
  driver().Pinch(2);
  driver().Wait(0.5);
  const std::size_t screws = Board().screws.size();
  // No box takes this colour, so the screws that the strike sets free have to be parked.
  for (const ScrewSighting& screw : Board().screws) ScrewOf(screw).screwColor = kUnwanted;
  Press(kHammer);

  // These buttons lie over the model while the hammer is selected. Had a press gone through to a
  // part, a hammer would be missing from the three.
  Press("OnClick_PauseBtn");
  Press("OnClick_SoundBtn");
  Press("OnClick_PauseBtnClose");
  driver().Wait(1);
  EXPECT_EQ(Stock(HintType::HammerHint), 3) << "the interface shields the parts behind it";

  driver().Tap(PointOnPart());
  driver().Wait(1.2);
  // The window changes shape after the screws are parked, so their places must be worked out again
  // for the new one.
  driver().application().Resize({720, 960});
  driver().Wait(0.1);
  EXPECT_EQ(Board().screws.size(), screws);
  // Without a parked screw the loop below would pass without checking anything.
  EXPECT_GT(CountIn(ScrewPlace::Parked), 0);
  for (const ScrewSighting& screw : Board().screws)
    EXPECT_TRUE(screw.place != ScrewPlace::Parked || (Rect{Vec2(0), Vec2(720, 960)}.Contains(screw.point)))
        << screw.point.x;
}

TEST_F(HintTest, TheMagnetStaysInViewWithItsParkedScrewsUntilTheLastLeaves) {
  Play(kEveryHint);
  // The magnet's right edge in screen pixels. Above 0, some of it is still in view; below 0, it
  // has left by the left side.
  const auto magnetRightEdge = [] {
    const Object& magnet = Level().magnet->object();
    return magnet.GetInParents<Canvas>()->WorldToScreen({magnet.Require<UIRect>().WorldRect().max, 0}).x;
  };
  FillHoles(2);
  Press(kMagnet);
  driver().Wait(2);
  EXPECT_GT(magnetRightEdge(), 0);
  std::vector<Vec2> points;
  for (const ScrewSighting& screw : Board().screws)
    if (screw.place == ScrewPlace::Parked) points.push_back(screw.point);
  // Stops the test here if the count is wrong, since the next line reads both points by index.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_GT(glm::distance(points[0], points[1]), 30) << "each can be told apart";
  for (const Vec2 point : points) EXPECT_TRUE((Rect{Vec2(0), Screen::Size()}.Contains(point)));

  // The parked screws now match an open box, and the call below has the level look for such
  // matches. Once the last has gone, the magnet may leave.
  for (const Ref<Screw>& screw : Level().allMagnetHintScrews) screw->screwColor = ColorOfBox(0);
  Level().CheckWaitingAreaScrewsForMatchingBuckets();
  driver().Wait(1.5);
  EXPECT_EQ(CountIn(ScrewPlace::Parked), 0);
  EXPECT_LT(magnetRightEdge(), 0);
}

// A revive's magnet empties a row that the drill has made as long as it can be: the most that one magnet parks, under
// the magnet itself, which comes out whole beside that row.
TEST_F(HintTest, AFullRowParkedHangsUnderTheWholeMagnetApartInSightAndClearOfTheBoardAndModelAtEveryShape) {
  using namespace ScreenGeometry;
  // Each shape gets its own level, from a tall narrow window to a wide 3:4 one.
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}, {720, 960}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    Play(kEveryHint, Ads::Pay, {.size = size});
    // The second hole needs its own wait, because the drill ignores presses while it works. Five
    // holes and these two make the row of seven.
    for (int hole = 0; hole < 2; ++hole) {
      Press(kHole);
      driver().Wait(1.6);
    }
    Lose();
    Press("OnClick_ReviveBtn");
    // Once the magnet has come out whole, it stays whole at every tug of the screws that it pulls.
    const Rect window{Vec2(0), Vec2(size.width, size.height)};
    const auto magnet = [] { return InWindow(Level().magnet->object()); };
    // Set once the magnet has been seen whole. Until then it may be cut off by the window's edge
    // while it comes in; after that, a single frame in which it is cut off fails.
    bool cameOut = false;
    // Runs after each frame of the wait, as a check at the end alone would miss a short tug out of
    // view.
    driver().afterStep = [&] {
      const bool whole = window.Contains(magnet().min) && window.Contains(magnet().max);
      EXPECT_TRUE(whole || !cameOut) << "its bend is cut off";
      cameOut = cameOut || whole;
    };
    driver().Wait(3);
    // The callback refers to locals of this round, so it must be taken off before they go out of
    // scope.
    driver().afterStep = {};
    EXPECT_TRUE(cameOut);

    std::vector<Circle> heads;
    for (const Ref<Screw>& screw : Level().allMagnetHintScrews) heads.push_back(HeadOf(*screw));
    // One parked screw for each hole of the full row.
    ASSERT_EQ(heads.size(), 7u);
    std::vector<Rect> board{InWindow("HintBar")};
    int holes = 0;
    for (const auto& [part, rect] : BoardInWindow()) {
      board.push_back(rect);
      // The other pieces of the board still count as obstacles for the heads; just the holes are
      // counted and held against the magnet.
      if (part->name != "WaitingHole") continue;
      ++holes;
      EXPECT_FALSE(rect.Overlaps(magnet())) << "the magnet hides a hole";
    }
    EXPECT_EQ(holes, 7);
    const Circle model = ModelReach();
    for (std::size_t i = 0; i < heads.size(); ++i) {
      const Circle& head = heads[i];
      // The window's y grows downwards, so the top of a head must lie at or below the magnet's
      // lower edge.
      EXPECT_GE(head.centre.y - head.radius, magnet().max.y) << i << " hangs under the magnet";
      EXPECT_TRUE(window.Contains(head.centre - head.radius) && window.Contains(head.centre + head.radius)) << i;
      for (const Rect& rect : board) EXPECT_GE(DistanceFrom(head.centre, rect), head.radius) << i;
      EXPECT_GE(glm::distance(head.centre, model.centre), model.radius + head.radius) << i;
      // Compares each pair once and asks for more than one pixel between the two rims.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_GT(glm::distance(head.centre, heads[j].centre), head.radius + heads[j].radius + 1) << i << " " << j;
    }
  }
}

TEST_F(HintTest, EachHintIsSoldForCoinsOnceHoweverFastTheTaps) {
  Play(kEveryHint, Ads::Off);
  for (const auto [type, button, price] : kWares) {
    // With an empty stock, the button opens the offer instead of using the hint.
    PlayerData::StockOf(type)->Set(0);
    // One coin short, the purchase must be refused and lead to the shop with the purse untouched.
    // Closing the shop leaves the offer open for the second try.
    PlayerData::CurrentPlayerCoins.Set(price - 1);
    Press(button);
    Press("OnClickPurchaseBtn");
    EXPECT_FALSE(CanPress("OnClickPurchaseBucketWithAdButton"));
    EXPECT_TRUE(IsShown("You don't have sufficient coins"));
    Press("OnClick_CloseShopPanel");
    EXPECT_EQ(Coins(), price - 1);

    // Enough for three purchases, so that a second charge would show. For a drill at 100, four
    // quick taps must take 300 down to 200.
    PlayerData::CurrentPlayerCoins.Set(3 * price);
    Mash("OnClickPurchaseBtn", 4);
    driver().Wait(1.3);
    EXPECT_EQ(Coins(), 2 * price);
    // A box is put to use at once.
    EXPECT_EQ(Stock(type), type == HintType::AddBucketHint ? 0 : 1);
  }
  EXPECT_EQ(Board().boxes.size(), 3u);
}

TEST_F(HintTest, EachHintIsGivenForAnAdOnlyIfThatIsWatched) {
  for (const Ads ads : {Ads::Pay, Ads::Skipped, Ads::Offline}) {
    Play(kEveryHint, ads);
    for (const auto [type, button, price] : kWares) {
      PlayerData::StockOf(type)->Set(0);
      Press(button);
      Mash("OnClickPurchaseBucketWithAdButton", 3);
      SitThroughAd();
      // The comparison turns true into 1: one hint after a paid ad and none otherwise. The extra
      // box also gives 0, since it goes straight to the board and is counted there.
      EXPECT_EQ(Stock(type), ads == Ads::Pay && type != HintType::AddBucketHint) << button;
      // An ad that pays nothing leaves the offer open, and it would cover the button of the next
      // hint.
      if (ads != Ads::Pay) Press("OnClickCloseButton");
    }
    EXPECT_EQ(Board().boxes.size(), ads == Ads::Pay ? 3u : 2u);
    EXPECT_EQ(Coins(), 300);
  }
}

TEST_F(HintTest, ABoughtHintIsInStockBeforeItsOfferLeaves) {
  // Bought for coins or for an ad, the offer stays in sight until the hint has come, and then leaves: the badge is
  // never seen without the offer over it while it still shows the plus.
  for (const char* purchase : {"OnClickPurchaseBtn", "OnClickPurchaseBucketWithAdButton"}) {
    SCOPED_TRACE(purchase);
    Play(kEveryHint);
    // Setting the stock doesn't go through a press, so the counters are asked to redraw before the
    // offer is opened.
    PlayerData::CurrentMagnetHints.Set(0);
    GameUIHandler::instance->hintCounters->ShowCounts();
    Press(kMagnet);
    Press(purchase);
    // This panel holds the magnet's offer as well, whatever its name says.
    const Ref<Object> offer = GameUIHandler::instance->addBucketPanel;
    const auto plusShows = [] {
      for (const GamePanelHandler::Counter& counter : GameUIHandler::instance->hintCounters->counters)
        if (counter.hintType == HintType::MagnetHint) return counter.plusImage->IsActive();
      return false;
    };
    bool adSeen = false;
    // Goes on until the hint has come and the offer has left, for at most 240 frames. If it runs
    // out, the checks after the loop fail.
    for (int frame = 0; frame < 240 && (Stock(HintType::MagnetHint) == 0 || offer->IsActive()); ++frame) {
      driver().Step();
      const bool underTheAd = HouseAdStage::Instance->ShownCard() != nullptr;
      adSeen = adSeen || underTheAd;
      // The ad's card covers the screen, so what lies behind it in these frames isn't judged.
      if (underTheAd) continue;
      EXPECT_FALSE(plusShows() && !offer->IsActive()) << frame;
      // Nor is the overlay that stood before the ad seen again after it.
      if (adSeen) {
        EXPECT_FALSE(AdsManager::instance->adsLoading->IsActive()) << frame;
      }
    }
    EXPECT_EQ(Stock(HintType::MagnetHint), 1);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_FALSE(plusShows());
  }
}

TEST_F(HintTest, AfterAnyMixOfHintsAndRevivesTheLevelCanBeWon) {
  // One seed sets up both the level and the choice of moves, so a run that fails can be repeated
  // from the seed in its trace.
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Play(kEveryHint, Ads::Pay, {.seed = seed});
    PlayerData::CurrentPlayerCoins.Set(100000);
    std::minstd_rand whim(seed);
    // Stops with about six screws on the model, so that the solver still has something to finish.
    for (int move = 0; move < 60 && CountIn(ScrewPlace::Model) > 6; ++move) {
      // Careless taps, and a hint now and then.
      const std::vector<ScrewSighting> screws = Board().screws;
      const auto free =
          std::ranges::find_if(screws, [](const ScrewSighting& screw) { return screw.visible && !screw.blocked; });
      const Ware& ware = kWares[whim() % 4];
      if (Board().status == GameStatus::Lose) {
        Press("OnClick_ReviveUsingCoinBtn");
      } else if (whim() % 4 == 0 && Stock(ware.type) > 0 && CanPress(ware.button)) {
        // A screw in flight may fill the last hole while the finger is on its way, and the panel take the tap.
        try {
          driver().Press(ware.button);
        } catch (const std::runtime_error&) {
          // A press that fails is accepted for one reason, that the level was lost in the
          // meantime; otherwise the test ends here.
          ASSERT_EQ(Board().status, GameStatus::Lose);
        }
        // A selected hammer needs a part to strike, so the tap follows at once unless something
        // now covers its button.
        if (ware.type == HintType::HammerHint && CanPress(kHammer)) driver().Tap(PointOnPart());
      } else if (free != screws.end()) {
        driver().Tap(free->point);
      } else {
        // With no free screw in sight, the model is turned to bring others to the front.
        driver().Drag({270, 560}, {330, 530}, 0.1);
      }
      if (CanPress("OnClickCloseButton")) driver().Press("OnClickCloseButton");
      // A pause of 0 to 0.25 seconds, often too short for the last movement to end, so moves
      // overlap in many ways.
      driver().Wait(0.05 * static_cast<double>(whim() % 6));
      ExpectEveryScrewInOnePlace();
    }
    driver().Wait(1);
    while (Solve(driver()) == GameStatus::Lose) Press("OnClick_ReviveUsingCoinBtn");
    // However the moves overlapped, no hint may have been spent beyond its stock.
    for (const Ware& ware : kWares) EXPECT_GE(Stock(ware.type), 0);
  }
}

}  // namespace

}  // namespace Boltrix3D
