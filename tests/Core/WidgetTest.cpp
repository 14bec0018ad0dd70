/*
 * Presses, counts, turns and delays small UI pieces on a test stage, then checks what a player
 * would see or hear. Input goes in through the driver's events, and time passes only as the driver
 * steps or waits, so each expectation depends on the waits before it. Setting the time scale to
 * zero separates what must go on during a pause from what must stand still. The jump test is plain
 * arithmetic and needs no stage.
 */
#include "Core/Extension.h"
#include "Core/UI/ButtonAnimation.h"
#include "Core/UI/CoinCounter.h"
#include "Core/UI/EndlessSpinAndPulse.h"
#include "Core/UI/SafeArea.h"
#include "Engine/Runtime/Time.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace testing;
using Touch = WindowEvent::Type;

using WidgetTest = StageTest;

TEST_F(WidgetTest, AButtonShrinksClicksAndSpringsBackWhileTheGameIsPaused) {
  Object& button = Kit::BareButton(*canvas, "Button", Kit::At(0, 0, 200, 200)).object();
  // With the time scale at 0, the shrinking and the spring back have to run on unscaled time.
  Time::SetScale(0);
  driver().Send({Touch::MouseDown, 270, 480});
  driver().Wait(0.2);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 0.9f);
  EXPECT_THAT(audio->played, ElementsAre("ButtonClick"));

  driver().Send({Touch::MouseUp, 270, 480});
  // The release overshoots past 1.1 before it settles, so the peak has to be caught by polling; a
  // fixed wait could miss it.
  EXPECT_TRUE(driver().WaitUntil([&] { return button.LocalScale().x > 1.1f; }, 0.1));
  driver().Wait(0.2);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1.05f) << "the mouse is still over it";
  driver().Send({Touch::MouseMove, 10, 10});
  driver().Wait(0.2);
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

TEST_F(WidgetTest, AButtonNeverComesBackHalfPressedAndIsStillWhenLocked) {
  Object& button = Kit::BareButton(*canvas, "Button", Kit::At(0, 0, 200, 200)).object();
  driver().Send({Touch::TouchDown, 270, 480});
  // The object is switched off while held, so the release never reaches an active button. It must
  // still come back at scale 1.
  button.SetActive(false);
  driver().Send({Touch::TouchUp, 270, 480});
  button.SetActive(true);
  button.Require<ButtonAnimation>().SetInteractable(false);
  driver().Send({Touch::TouchDown, 270, 480});
  driver().Wait(0.2);
  EXPECT_EQ(button.LocalScale().x, 1);
  // The one click is from the first press; the press on the locked button adds none.
  EXPECT_THAT(audio->played, SizeIs(1));
}

TEST_F(WidgetTest, TheCoinCounterGoesOnFromTheNumberShownAndEndsExactly) {
  auto& counter = canvas->Add<CoinCounter>();
  Label &first = Kit::Text(*canvas, "12x", {}), &second = Kit::Text(*canvas, "", {});
  counter.texts = {first, second};
  driver().Step();
  counter.CountTo(1000);
  driver().Wait(0.75 - 1.0 / 60);
  // 500 is the middle between 0 and 1000. Counting from 12 would put the middle at 506, so "12x"
  // does not count as 12.
  EXPECT_EQ(second.Text(), "500");

  counter.CountTo(0);
  driver().Step();
  // A new target in mid-count starts from the 500 on show, so one step down stays just below it
  // instead of jumping to 1000 or 0.
  EXPECT_THAT(std::stoi(first.Text()), AllOf(Gt(490), Le(500)));
  // The second count runs from the largest int to the smallest, a span of 4294967295 that no int
  // holds, and must still end on the exact digits.
  for (const int target : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    counter.CountTo(target);
    driver().Wait(1.6);
    EXPECT_EQ(second.Text(), std::to_string(target));
  }
}

TEST_F(WidgetTest, TheSafeAreaIsCutAtTheScreenAndSurvivesAnEmptyOne) {
  EXPECT_EQ(SafeArea::AnchorsFor({{0, 0}, {400, 800}}, {400, 800}), Anchor::kFill);
  // The rectangle is given by its corners: 100/400 and 200/800 are both 0.25, 600/800 is 0.75, and
  // 500/400 = 1.25 is cut to 1.
  EXPECT_EQ(SafeArea::AnchorsFor({{100, 200}, {500, 600}}, {400, 800}), (Anchors{{0.25f, 0.25f}, {1, 0.75f}}));
  EXPECT_EQ(SafeArea::AnchorsFor({{0, 0}, {400, 800}}, {0, 800}), (Anchors{{0, 0}, {0, 1}}));
  EXPECT_THAT(log, Contains("SafeArea: Invalid division detected (a: 0, b: 0). Defaulting to 0."));

  // Without a rectangle to anchor, the component ends up disabled.
  EXPECT_FALSE(Object::Create("No rectangle").Add<SafeArea>().IsEnabled());
  auto& rect = Kit::Group(*canvas, "Hud", {Anchor::kCentre}).Require<UIRect>();
  rect.object().Add<SafeArea>();
  EXPECT_EQ(rect.GetAnchors(), Anchor::kFill);
}

TEST_F(WidgetTest, ASpinningDecorationLoopsAndSnapsBackToItsParentWhenDisabled) {
  // A quarter turn in its parent tells its own rotation from the world's.
  Object& card = Kit::Group(*canvas, "Card");
  card.SetLocalRotation(TurnAbout(kForward, 90));
  Object& rays = Kit::Group(card, "Rays");
  World::Build([&] { rays.Add<EndlessSpinAndPulse>().rotationSpeed = 8; });
  driver().Wait(10);
  // The card's turn makes the rays' right point up at first. Ten seconds at 8 seconds a turn are
  // 1.25 turns, so it ends a quarter turn further, pointing left.
  EXPECT_THAT(rays.Right(), IsNear(-kRight));
  EXPECT_NEAR(rays.LocalScale().x, 0.9f, 1e-3f);
  rays.SetActive(false);
  driver().Step();
  EXPECT_THAT(rays.Right(), IsNear(kUp));
  EXPECT_EQ(rays.LocalScale().x, 1);
}

TEST_F(WidgetTest, ADelayedCallWaitsForGameTimeAndDiesWithItsObject) {
  int calls = 0;
  Component &kept = *SoundHandler::Instance, &closed = canvas->Require<UIRect>();
  // Both owners run the same call, so the single call counted at the end is the one whose owner
  // stayed active.
  for (Component* owner : {&kept, &closed}) owner->StartRoutine(Extension::WaitAndCall(0.5f, [&] { ++calls; }));
  // A null callback must pass quietly when its wait is over.
  kept.StartRoutine(Extension::WaitAndCall(0.5f, nullptr));
  Time::SetScale(0);
  driver().Wait(1);
  EXPECT_EQ(calls, 0);
  Time::SetScale(1);
  canvas->SetActive(false);
  driver().Wait(0.6);
  EXPECT_EQ(calls, 1);
}

TEST(JumpTest, PeaksAboveTheMiddleUnlessThereIsNoUp) {
  // The middle is (2, 0, 0), and 3 is added along the up direction. The length 9 of that vector
  // does not matter; a zero vector adds no height.
  EXPECT_THAT(Extension::CalcJumpVector({0, 0, 0}, {4, 0, 0}, 0.5f, {0, 9, 0}, 3), IsNear(Vec3(2, 3, 0)));
  EXPECT_THAT(Extension::CalcJumpVector({0, 0, 0}, {4, 0, 0}, 0.5f, Vec3(0), 3), IsNear(Vec3(2, 0, 0)));
}

}  // namespace

}  // namespace Boltrix3D
