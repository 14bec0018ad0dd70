/*
 * Plays story levels through the driver and checks their hazards, countdown, moving props and
 * liquid. A test starts a level by number, finds the components in the loaded scene, waits or
 * raises an end-of-level event, and compares what it sees with the components' own settings.
 * StartStory replaces the whole engine, so references found in one pass of a loop are dead in the
 * next and have to be looked up again. Sounds are judged through a recorder that the fixture owns
 * and hands to the launches that ask for it.
 */
#include "Core/ActionManager.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Runtime/Time.h"
#include "Game/StoryLevel/RedHighlight.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Story/StoryTest.h"
#include "StoryLevels/Countdown/TimerFill.h"
#include "StoryLevels/Hazards/LavaAnimation.h"
#include "StoryLevels/Hazards/obstacleTrapAnimation.h"
#include "StoryLevels/Liquid/DestoryStone.h"
#include "StoryLevels/Liquid/FloatingText.h"
#include "StoryLevels/Liquid/LiquidManager.h"
#include "StoryLevels/Props/BlockMover.h"
#include "StoryLevels/Props/Dragon.h"
#include "StoryLevels/Props/Rescue.h"
#include "StoryLevels/Props/Spawner.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

class SetUpTest : public StoryTest {
 protected:
  // Empties the recorder and returns options that plug it in as the audio service. It is called
  // anew for each launch, so that counts start from zero although the recorder itself is shared by
  // the launches of a test.
  DriverOptions Recording() {
    audio->played.clear();
    return {.adjustServices = [this](Services& services) { services.audio = audio; }};
  }

  const std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
};

TEST_F(SetUpTest, EveryHazardWarnsFirstAndFailsTheLevelAfterItsDeath) {
  // The level, the seconds from the catch to the loss, and the sound that the death must make
  // exactly once.
  const std::tuple<int, double, std::string> kDeaths[] = {
      {kLava, 1.5, "Splash"}, {kBomb, 1.3, "Explosion"}, {kTrain, 1.5, "Bonk"},   {kSinking, 1.2, "Bonk"},
      {kTrap, 1, "Bonk"},     {kCrusher, 1.6, "Bonk"},   {kLiquid, 1.3, "Splash"}};
  for (const auto& [number, seconds, sound] : kDeaths) {
    SCOPED_TRACE(number);
    StartStory(number, Recording());
    const RedHighlight& alert = *RedHighlight::Instance;
    const Rescue& rescue = Find<Rescue>();
    // The alarm must still be silent after twenty seconds, so that it comes as a warning and does
    // not run from the start.
    driver().Wait(20);
    EXPECT_FALSE(alert.isRedEffectRunning);
    ASSERT_TRUE(driver().WaitUntil([&] { return alert.isRedEffectRunning; }));
    driver().Wait(5);
    EXPECT_EQ(rescue.puppet->CurrentState(), "Panic");

    ASSERT_TRUE(driver().WaitUntil([&] { return rescue.isCaught; }));
    // Taken in the frame in which the catch is first seen. The delay is measured from here, so it
    // does not depend on when the hazard struck, and 0.08 s is left for the length of frames.
    const double caughtAt = Time::Now();
    driver().WaitUntil([] { return Board().status == GameStatus::Lose; });
    EXPECT_NEAR(Time::Now() - caughtAt, seconds, 0.08);
    EXPECT_FALSE(alert.isRedEffectRunning);
    EXPECT_EQ(std::ranges::count(audio->played, sound), 1);
    EXPECT_GE(std::ranges::count(audio->played, "AlertBeat"), 9);
  }
}

TEST_F(SetUpTest, AHazardThatRunsOnBehindAPanelIsNeitherAnnouncedNorHeard) {
  for (Event<>* end : {&ActionManager::OnStoryLevelWin, &ActionManager::OnStoryLevelFail}) {
    StartStory(kCrusher, Recording());
    end->Raise();
    driver().Wait(3);
    // Cleared only after three seconds, so that sounds belonging to the end of the level are not
    // taken for those of the hazard.
    audio->played.clear();
    // Here the wait is meant to run out: an alarm at any moment of the 50 seconds fails the test.
    EXPECT_FALSE(driver().WaitUntil([] { return RedHighlight::Instance->isRedEffectRunning; }, 50));
    EXPECT_THAT(audio->played, testing::IsEmpty());
  }
}

TEST_F(SetUpTest, AnEscapeAtTheLastMomentCallsOffTheHazard) {
  for (const int number : {kBomb, kTrap}) {
    StartStory(number);
    driver().Wait(35);
    // Releasing the planks opens the way out. Twenty seconds later the level must be neither lost
    // nor won, since screws are still on the board.
    for (const Ref<PlankController>& plank : Level().AllPlankControllers) plank->Release();
    driver().Wait(20);
    EXPECT_EQ(Board().status, GameStatus::Playing) << number;
  }
}

TEST_F(SetUpTest, TheCountdownChangesColourAndAWinStopsIt) {
  StartStory(kBomb);
  const TimerFill& timer = *TimerFill::Instance;
  driver().Wait(20.5);
  EXPECT_EQ(timer.fillImage->color, timer.halfColor);
  ActionManager::OnStoryLevelWin.Raise();
  // Longer than the 19 seconds left on the clock, so a countdown that went on would have run out
  // by now.
  driver().Wait(25);
  EXPECT_EQ(timer.timerText->Text(), "00:19");
  EXPECT_EQ(timer.fillImage->fillAmount, 1);
}

TEST_F(SetUpTest, TheFreedWeightHoistsThePlatformByItsTravelAndNoFurther) {
  // A long frame moves the platform further in one go and could carry it past its limit, so the
  // travel is checked at a low and at a high frame rate with the same tolerance.
  for (const int framesPerSecond : {30, 120}) {
    StartStory(kLava, {.framesPerSecond = framesPerSecond});
    const BalanceSystem& rig = Find<BalanceSystem>();
    const float start = rig.PletFrom->Position().y;
    driver().Wait(5);
    // Before the plank is released the rig has to hold still, or the travel measured below would
    // include a drift.
    EXPECT_NEAR(rig.PletFrom->Position().y, start, 0.05);
    Level().AllPlankControllers.back()->Release();
    driver().Wait(4);
    EXPECT_TRUE(rig.limitReached);
    EXPECT_NEAR(rig.PletFrom->Position().y - start, rig.maxManLineMove, 0.08);
  }
}

TEST_F(SetUpTest, TheTrapForgivesAStoneThatLeavesOnlyIfItStaysAway) {
  StartStory(kTrap);
  auto& trap = Find<obstacleTrapAnimation>();
  trap.rotateSpeed = 30;
  Object& stone = trap.object().AddChild("Pebble");
  stone.tag = StoryTag::kStone;
  stone.layer = StoryLayer::kLoad;
  stone.Add<Collider2D>(Shape2D::Circle(0.2f));
  // Switches the stone on or off instead of moving it, lets the time pass, and returns the angle
  // that the right half has reached.
  const auto angleAfter = [&](bool touching, double seconds) {
    stone.SetActive(touching);
    driver().Wait(seconds);
    return ToEuler(trap.rightObstacle->Rotation()).z;
  };
  const float closing = angleAfter(true, 0.3);
  EXPECT_GT(closing, trap.minAngle + 5);
  // A stone gone for only 0.1 s does not stop the trap, which is still closing. After another full
  // second without it the trap is back at its smallest angle and the level goes on.
  EXPECT_GT(angleAfter(false, 0.1), closing);
  EXPECT_NEAR(angleAfter(false, 1), trap.minAngle, 0.01);
  EXPECT_EQ(Board().status, GameStatus::Playing);
}

TEST_F(SetUpTest, TheTrapsBoulderHearsTheEndOfTheLevelOnlyWhileItIsOn) {
  for (Event<>* end : {&ActionManager::OnStoryLevelWin, &ActionManager::OnStoryLevelFail}) {
    StartStory(kTrap);
    auto& lowering = Find<BlockMover>();
    lowering.object().SetActive(false);
    ActionManager::OnStoryLevelFail.Raise();  // a win would also let the character escape, which stops it anyway
    // The object was off when the level failed, so it missed the event. In the second pass the
    // same event is raised again with the object on, which shows that being on makes the
    // difference, not the kind of event.
    EXPECT_TRUE(lowering.canMove);
    lowering.object().SetActive(true);
    end->Raise();
    EXPECT_FALSE(lowering.canMove);
  }
}

TEST_F(SetUpTest, TheDragonTrailsItsHeadAndStopsWithTheLevel) {
  StartStory(kDragon);
  const Dragon& dragon = *Dragon::instance;
  driver().Wait(10);
  ASSERT_EQ(dragon.segments.size(), 82);
  const Vec3 head = dragon.segments[0].transform->Position();
  // Neighbours are compared by straight distance, which on a bend is a little shorter than the way
  // along it; hence the tolerance.
  EXPECT_NEAR(glm::distance(head, dragon.segments[1].transform->Position()), dragon.blockSpacing, 0.02);
  EXPECT_EQ(dragon.segments.back().t, 0);
  ActionManager::OnStoryLevelFail.Raise();
  driver().Wait(2);
  // Compared exactly: after the end of the level the head may not creep at all.
  EXPECT_EQ(dragon.segments[0].transform->Position(), head);
}

TEST_F(SetUpTest, StonesRaiseTheShieldAndEndAtOneHundredAndFifty) {
  StartStory(kStones);
  const Animator& puppet = *Find<Rescue>().puppet;
  EXPECT_TRUE(driver().WaitUntil([&] { return puppet.CurrentState() == "Shield"; }, 8));
  Spawner& spawner = *Spawner::Instance;
  // Shortened so that all 150 stones can come within the 32 seconds below. It is done only after
  // the shield has been seen to go up at the level's own pace.
  spawner.spawnDelay = spawner.waveDelay = 0.1f;
  driver().Wait(32);
  EXPECT_EQ(spawner.currentObjects, 150);
  EXPECT_FALSE(spawner.canSpawn);
  EXPECT_NE(puppet.CurrentState(), "Shield");
}

TEST_F(SetUpTest, AFullBottleGoesAndKeepsItsLastCount) {
  StartStory(kLiquid);
  auto& bottle = Find<DestoryStone>();
  bottle.maxIceHealth = 3;
  ASSERT_TRUE(driver().WaitUntil([&] { return !bottle.currentBottle->IsActive(); }, 5));
  // The third stone fills the bottle and sets the count back to 0, but the text must keep 3/3 and
  // not be redrawn as 0/3.
  EXPECT_EQ(bottle.iceHealthText->Text(), "3/3");
  EXPECT_EQ(bottle.currentIceHealth, 0);
}

TEST_F(SetUpTest, EachCountedStoneShowsAPlusOneThatFadesFromFullStrength) {
  StartStory(kLiquid);
  const DestoryStone& bottle = Find<DestoryStone>();
  // Stops at the first counted stone, so there is exactly one text and it has hardly begun to
  // fade.
  ASSERT_TRUE(driver().WaitUntil([&] { return bottle.currentIceHealth > 0; }, 5));
  const auto shown = bottle.damageTextSpawnPoint->AllInChildren<FloatingText>();
  ASSERT_EQ(shown.size(), 1);
  Object& text = shown.front()->object();
  const Label& label = text.Require<Label>();
  EXPECT_EQ(label.Text(), "+1");
  EXPECT_GT(label.color.a, 0.95f);
  driver().Wait(FloatingText::kFadeSeconds / 2);
  EXPECT_NEAR(label.color.a, 0.5f, 0.05f);
  driver().Wait(FloatingText::kFadeSeconds / 2 + 0.05);
  EXPECT_EQ(label.color.a, 0);
  EXPECT_NEAR(text.Position().y - bottle.damageTextSpawnPoint->Position().y, 2, 1e-3);
  driver().Wait(bottle.damageTextLifetime);
  // The text is switched off and not destroyed, so the plain references to it and its label may
  // still be read here.
  EXPECT_FALSE(text.IsActive());
}

// The count is carried into the pool that the liquid makes in the tank, and must still be read there: the frame drawn
// with its text gains the text's own white, which under the liquid would take on its green.
TEST_F(SetUpTest, TheBottlesCountIsDrawnOverTheLiquid) {
  StartStory(kLiquid);
  driver().Wait(10);
  static constexpr Vec2 kInThePool{155, 130};
  Label& count = *Find<DestoryStone>().iceHealthText;
  Object& label = count.object();
  // Moves the label over the pool but keeps its depth, so only its place in the window changes.
  label.SetPosition(Camera::Main()->ScreenToWorld(kInThePool, label.Position().z));
  const auto pixelsAround = [this] {
    const Bitmap shot = driver().application().Screenshot();
    std::vector<Vec3> pixels;
    for (int y = -12; y <= 12; ++y)
      for (int x = -40; x <= 40; ++x) {
        // Screen points count y from the bottom and bitmap rows from the top, hence the
        // subtraction: in a shot 960 high, y 130 is row 830.
        const int row = shot.height - static_cast<int>(kInThePool.y) + y, column = static_cast<int>(kInThePool.x) + x;
        const std::uint8_t* pixel = &shot.pixels[(row * shot.width + column) * 4];
        pixels.emplace_back(pixel[0], pixel[1], pixel[2]);
      }
    return pixels;
  };
  const std::vector<Vec3> shown = pixelsAround();
  const std::string text = count.Text();
  // The second shot differs only by the missing text. No step is taken between the two, so the
  // liquid has not moved.
  count.SetText("");
  const std::vector<Vec3> bare = pixelsAround();
  count.SetText(text);

  // The block has 25 rows of 81 pixels, 2025 in all, so index 1012 is its centre, the very point
  // where the label was put.
  const Vec3 liquid = bare[bare.size() / 2];
  EXPECT_GT(liquid.g, liquid.r + 60) << "the liquid stands there";
  const auto isWhite = [](Vec3 pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 230; };
  // White that is there without the text is subtracted, so only what the label adds is counted.
  const auto whiteGained = std::ranges::count_if(shown, isWhite) - std::ranges::count_if(bare, isWhite);
  EXPECT_GT(whiteGained, 100);

  const int liquidOrder = Camera::Main()->object().Require<LiquidManager>().sortingOrder;
  EXPECT_LT(Find<Rescue>().puppet->object().GetInParents<SortingGroup>()->sortingOrder, liquidOrder)
      << "the character is seen in the liquid, not over it";
}

TEST_F(SetUpTest, PouringAndThrowingAllocateNothingOnceALevelHasStarted) {
  for (const int number : {kLiquid, kSewer}) {
    StartStory(number, {.framesPerSecond = 120});
    driver().Wait(6);  // the goal has been shown and put away
    EXPECT_EQ(driver().Time(600).allocations, 0) << number;
  }
}

TEST_F(SetUpTest, TheLiquidIsDrawnThroughAHalfSizeMaskAndLeavesNoTrace) {
  StartStory(kLiquid, {.size = {541, 963}});
  // Gravity belongs to the whole world and not to the level. It is kept here to check at the end
  // that leaving the scene has put it back.
  const Vec2 gravity = Physics2D::Gravity();
  const Ref<LiquidManager> pass = Camera::Main()->object().Get<LiquidManager>();
  const auto greenInTank = [&] {
    const Bitmap shot = driver().application().Screenshot();
    // Four bytes make a pixel, and the second is green. The point is column 90 of row 835, counted
    // from the top.
    return shot.pixels[(835 * shot.width + 90) * 4 + 1];
  };
  const int empty = greenInTank();
  driver().Wait(10);
  // Counted once the liquid is already flowing, so the comparison 25 seconds later shows growth
  // and not the first filling.
  const int objects = ObjectCount();
  driver().Wait(25);
  EXPECT_GT(greenInTank(), empty + 40);
  EXPECT_LT(ObjectCount(), objects + 40) << "the drops drain as fast as they come";
  // Both sides are odd: 541 / 2 = 270.5 becomes 270 and 963 / 2 = 481.5 becomes 482, so a half
  // goes to the even neighbour.
  EXPECT_EQ(pass->Mask()->size(), (PixelSize{270, 482}));

  pass->RandomPhysic();
  EXPECT_NE(Physics2D::Gravity(), gravity);
  // The push may turn gravity but must keep its strength.
  EXPECT_NEAR(glm::length(Physics2D::Gravity()), glm::length(gravity), 1e-3);
  Scenes::Load(SceneName::kGame);
  driver().Until(SceneName::kGame);
  EXPECT_EQ(Physics2D::Gravity(), gravity);
  EXPECT_EQ(World::Find<LiquidManager>(), nullptr);
}

}  // namespace

}  // namespace Boltrix3D
