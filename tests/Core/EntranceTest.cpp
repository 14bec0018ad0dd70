/*
 * Opens panels whose parts enter one after another, in every popup and grid style, and checks when
 * each part starts and where it ends. Each test builds a closed panel of four parts, adds an
 * animator while it is closed, and lets activation start the entrance. Start times are read from
 * the growth of the parts' scale, frame by frame. The final state is compared with the resting
 * place, size, rotation and opacity the parts were built with.
 */
#include "Core/UI/Entrances/GridListAnimator.h"
#include "Core/UI/Entrances/PopupAnimator.h"
#include "Core/UI/Entrances/PopupAnimator_Advanced.h"
#include "Scenes/Kit/Entrances.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace testing;
using Style = PopupAnimator_Advanced::AnimationStyle;
using GridType = GridListAnimator::AnimationType;

class EntranceTest : public StageTest {
 protected:
  // A closed panel with four parts in a row.
  void NewPanel() {
    if (panel) panel->DestroyNow();
    panel = Kit::Group(*canvas, "Panel");
    // Closed before any animator is added, so that an entrance begins when a test opens the panel
    // and not while its settings are still being made.
    panel->SetActive(false);
    parts.clear();
    for (int i = 0; i < 4; ++i)
      parts.emplace_back(Kit::Group(*panel, "Part", Kit::At(Rest(i).x, Rest(i).y, 90, 90)).Require<UIRect>());
  }
  // Gives x = -150, -50, 50 and 150 for the four parts, which puts the middle of the row at (0,
  // 40).
  static Vec2 Rest(int part) { return {100 * part - 150, 40}; }

  PopupAnimator_Advanced& NewPopup(Style style) {
    NewPanel();
    auto& animator = panel->Add<PopupAnimator_Advanced>();
    animator.childContents = parts;
    animator.animationStyle = style;
    return animator;
  }
  GridListAnimator& NewGrid(GridType type) {
    NewPanel();
    auto& animator = panel->Add<GridListAnimator>();
    // Lists the parts before a test can switch fading on. Tests that want the fade must list them
    // again afterwards.
    animator.UpdateChildrenList();
    animator.animationType = type;
    return animator;
  }

  // Opens the panel and notes when each part begins to grow.
  std::vector<float> StartTimes() {
    // A start of -1 marks a part that never grew. Widths begin at the resting 1, so the drop to
    // the small starting size does not count as growth.
    std::vector<float> starts(parts.size(), -1), widths(parts.size(), 1);
    panel->SetActive(true);
    for (int frame = 0; frame < 120; ++frame, driver().Step()) {
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const float width = parts[i]->object().LocalScale().x;
        // The exchange stands first so that the width is stored on every frame, also once the
        // start is known. Growth first seen on frame 13 began on the one before, which gives 12 /
        // 60 = 0.2 seconds.
        if (width > std::exchange(widths[i], width) + 1e-6f && starts[i] < 0)
          starts[i] = static_cast<float>(frame - 1) / 60;
      }
    }
    return starts;
  }
  // Pointwise also requires equal lengths. The tolerance of 0.06 seconds is between three and four
  // frames.
  static auto Are(const std::vector<float>& seconds) { return Pointwise(FloatNear(0.06f), seconds); }

  void ExpectAtRest() {
    for (int i = 0; i < 4; ++i) {
      const Object& part = parts[i]->object();
      EXPECT_THAT(part.LocalScale(), IsNear(Vec3(1)));
      EXPECT_THAT(parts[i]->AnchoredPosition(), IsNear(Rest(i)));
      EXPECT_THAT(part.Right(), IsNear(kRight));
      // A part without an AlphaGroup counts as fully opaque, so the check also serves entrances
      // that do not fade.
      EXPECT_FLOAT_EQ(part.Get<AlphaGroup>() ? part.Get<AlphaGroup>()->alpha : 1, 1);
    }
  }
  void ReopenRestlessly() {
    // The short openings cut the entrance off at different points; the last, of three seconds,
    // gives it time to finish.
    for (const double secondsOpen : {0.05, 0.15, 0.3, 0.7, 3.0}) {
      panel->SetActive(false);
      panel->SetActive(true);
      driver().Wait(secondsOpen);
    }
  }

  Ref<Object> panel;
  std::vector<Ref<UIRect>> parts;
};

// StaggeredZoom runs backwards: the last part starts at 0 and the first at 3 * 0.14 = 0.42.
// CascadingDrop holds even its first part back by 0.2 and then adds 0.12 for each one.
TEST_F(EntranceTest, PartsTakeTheirTurnsInTheOrderAndAtThePaceOfTheStyle) {
  for (const auto& [style, starts] :
       std::vector<std::pair<Style, std::vector<float>>>{{Style::Sequential, {0, 0.2f, 0.4f, 0.6f}},
                                                         {Style::Simultaneous, {0, 0, 0, 0}},
                                                         {Style::Wave, {0, 0.075f, 0.15f, 0.225f}},
                                                         {Style::BounceIn, {0, 0.2f, 0.4f, 0.6f}},
                                                         {Style::StaggeredZoom, {0.42f, 0.28f, 0.14f, 0}},
                                                         {Style::CascadingDrop, {0.2f, 0.32f, 0.44f, 0.56f}},
                                                         {Style::Spiral, {0, 0.16f, 0.32f, 0.48f}},
                                                         {Style::Typewriter, {0, 0.1f, 0.2f, 0.3f}}}) {
    NewPopup(style);
    EXPECT_THAT(StartTimes(), Are(starts)) << "style " << static_cast<int>(style);
  }
  // A spread of 0.4 over four items puts them 0.1 apart, with the last one starting at 0.4.
  NewGrid(GridType::Wave).waveSpreadSpeed = 0.4f;
  EXPECT_THAT(StartTimes(), Are({0.1f, 0.2f, 0.3f, 0.4f}));
  NewGrid(GridType::Random);
  // Random starts can only be checked by range. The lower bound also rejects the -1 of an item
  // that never grew.
  EXPECT_THAT(StartTimes(), Each(AllOf(Ge(0.05f), Le(0.55f))));
  NewPanel();
  panel->Add<PopupAnimator>().childContents = parts;
  EXPECT_THAT(StartTimes(), Are({0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(EntranceTest, ASpiralStartsClockwiseFromAboveTheCentre) {
  NewPopup(Style::Spiral).childDelay = 0;
  panel->SetActive(true);
  // Points on a circle of radius 300 around (0, 40), a quarter turn apart: above, right, below,
  // left. They are read before any frame has run, so this is the starting position itself.
  const Vec2 expected[] = {{0, 340}, {300, 40}, {0, -260}, {-300, 40}};
  for (int i = 0; i < 4; ++i) EXPECT_THAT(parts[i]->AnchoredPosition(), IsNear(expected[i]));
}

TEST_F(EntranceTest, ReopeningInMidEntranceStillEndsAtRest) {
  // Covers all styles only as long as Typewriter is the last one in the enum. The comparisons with
  // BounceIn below depend on the enum's order as well.
  for (int style = 0; style <= static_cast<int>(Style::Typewriter); ++style) {
    SCOPED_TRACE(style);
    auto& animator = NewPopup(static_cast<Style>(style));
    animator.enableFadeAnimation = true;
    animator.enablePositionAnimation = animator.animationStyle <= Style::BounceIn;
    animator.enableRotationAnimation = animator.animationStyle < Style::BounceIn;
    ReopenRestlessly();
    ExpectAtRest();
  }
  for (const GridType type : {GridType::Sequential, GridType::Simultaneous, GridType::Wave, GridType::Random}) {
    auto& animator = NewGrid(type);
    animator.enableFadeAnimation = animator.enablePositionAnimation = animator.enableRotationAnimation = true;
    // Listed again now that the options are set, because fading reaches only items listed while it
    // was on.
    animator.UpdateChildrenList();
    ReopenRestlessly();
    ExpectAtRest();
  }
}

TEST_F(EntranceTest, AGridFadesOnlyItemsThatWereListedForIt) {
  auto& animator = NewGrid(GridType::Simultaneous);
  animator.enableFadeAnimation = true;
  panel->SetActive(true);
  ExpectAtRest();

  animator.UpdateChildrenList();
  // No frame runs between this call and the check, so AnimateList itself must make the item
  // transparent.
  animator.AnimateList();
  EXPECT_EQ(parts[0]->object().Require<AlphaGroup>().alpha, 0);
}

TEST_F(EntranceTest, OnlyAResetUndoesWhatFollowedAFinishedEntrance) {
  auto& animator = NewPopup(Style::Simultaneous);
  const auto enterAndResize = [this](float scale) {
    panel->SetActive(true);
    driver().Wait(1);
    parts[0]->object().SetLocalScale(scale);
  };
  enterAndResize(2);
  panel->SetActive(false);
  enterAndResize(3);
  animator.ResetAnimations();
  // The first entrance had finished before the part was resized to 2, so the second opening took 2
  // as its resting size. The reset goes back to that, neither to the original 1 nor to the later
  // 3.
  EXPECT_THAT(parts[0]->object().LocalScale(), IsNear(Vec3(2)));
}

TEST_F(EntranceTest, TheKitsEntrancesAreOverWithinHalfASecond) {
  for (const auto animate : {Kit::AnimateContents, Kit::AnimateOneByOne, Kit::AnimateGrid}) {
    NewPanel();
    animate(*panel);
    panel->SetActive(true);
    driver().Wait(0.5);
    ExpectAtRest();
  }
}

}  // namespace

}  // namespace Boltrix3D
