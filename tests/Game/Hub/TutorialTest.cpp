/*
 * Takes a new player through the language picker and the five lessons: match, rotate, add a hole,
 * magnet and add a box. The tests arrive without choosing a level, save a language, then press or
 * drag at the tutorial's circle, and each lesson must be completed before the next can show. They
 * check the board after the lessons, what the card and the ring cover, and that the solver can
 * take over partway. Window shape, locale and seed are varied because the card's place and the
 * screws on offer depend on them.
 */
#include <fmt/core.h>

#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Game/Bucket/Bucket.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Hint/HintHandler.h"
#include "Game/Hub/HubTest.h"
#include "Game/Puzzle/ScreenGeometry.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/UI/GameUIHandler.h"
#include "Support/TextLines.h"
#include "driver/Solver.h"

namespace Boltrix3D {

namespace {

// What the lesson's card hides that the player must see, in the overlay's canvas: the screen's edges, the circle, the
// hand, and the boxes when the lesson speaks of them.
std::vector<std::string> WhatTheCardHides(bool speaksOfBoxes) {
  // Collects the name of each thing covered, so a failed expectation prints what is hidden; an
  // empty list means that the card is well placed.
  const TutorialManager& tutorial = *GameUIHandler::instance->tutorialManagerRef;
  const Canvas& canvas = *tutorial.instructionPanel->object().GetInParents<Canvas>();
  const Rect card = tutorial.instructionPanel->WorldRect();
  std::vector<std::string> faults;

  const Rect screen = canvas.object().Require<UIRect>().WorldRect();
  // Cutting the card to the screen leaves its size unchanged only if it lies wholly inside.
  if (card.Intersection(screen).Size() != card.Size()) faults.push_back("the screen's edge");

  const Rect spotlight = tutorial.spotlight->WorldRect();
  // The point of the card nearest to the circle's centre decides: closer than the radius, and they
  // overlap. With the centre under the card the distance is 0. A plain rectangle test would also
  // object to a card that only touches the empty corners around the circle.
  const Vec2 nearest = glm::clamp(spotlight.Centre(), card.min, card.max);
  if (glm::distance(nearest, spotlight.Centre()) < spotlight.Size().x / 2) faults.push_back("the circle");

  if (card.Overlaps(tutorial.hand->FirstChild()->Require<UIRect>().WorldRect())) faults.push_back("the hand");

  if (speaksOfBoxes)
    for (const Ref<Bucket>& box : ScrewHandler::Instance->bucketHandlerRef->currentActiveBuckets) {
      const SpriteRenderer& picture = box->bucketModel->Require<SpriteRenderer>();
      const Camera& camera = *ScrewHandler::Instance->_camera;
      const Rect local = picture.LocalRect();
      // The box is drawn by the level's camera and the card by the overlay's canvas, so a corner
      // goes from the picture to the world, to the screen and then onto the canvas.
      const auto onCanvas = [&](Vec2 corner) {
        return Vec2(canvas.ScreenToWorld(camera.WorldToScreen(picture.object().ToWorld({corner, 0}))));
      };
      // Starts as an empty rectangle at one corner and grows to take in the other, so it does not
      // matter which corner ends up lower or further left.
      if (card.Overlaps(Rect{onCanvas(local.min), onCanvas(local.min)}.Including(onCanvas(local.max))))
        faults.push_back(fmt::format("box {}", box->object().name));
    }
  return faults;
}

class TutorialTest : public HubTest {
 protected:
  // Unlike Play, this stores no level and enters the game scene directly, which is what brings up
  // the picker and the lessons.
  void ArriveAsNewPlayer(const DriverOptions& options = {}) {
    Launch(options);
    EnterScene(SceneName::kGame);
  }
};

TEST_F(TutorialTest, ANewPlayerChoosesALanguageLearnsWinsAndGoesOn) {
  ArriveAsNewPlayer();
  // Long enough for an idle spin to have moved the first screw from under its circle.
  driver().Wait(12);
  Press("Language_de");
  Press("SaveLanguageSelection");
  EXPECT_EQ(CountIn(ScrewPlace::Model), std::ssize(Board().screws)) << "a pop-up blocks taps";

  Press("TutorialCircle");
  EXPECT_EQ(CountIn(ScrewPlace::Flying), 1) << "the overlay lets the tap through";
  EXPECT_TRUE(IntPreference{"Click"}.IsOn());

  driver().Wait(1);
  EXPECT_FALSE(CanPress("OnClick_HoleHintButton"));
  // The rotation lesson asks for a drag; this one goes 40 pixels to the right. In a unit
  // quaternion w is the cosine of half the angle and 1 means unturned, so below 0.99 the model has
  // turned by more than about 16 degrees.
  driver().Drag({270, 560}, {310, 560}, 0.3);
  EXPECT_LT(Rotation().currentRotationBlock->Rotation().w, 0.99f);

  Press("TutorialCircle");
  // The drilled hole makes six, and the lesson spends one of the player's own hints, which leaves
  // 2. The box lesson below is charged in the same way.
  EXPECT_EQ(Board().holes, 6);
  EXPECT_EQ(Stock(HintType::AddHoleHint), 2);
  Press("TutorialCircle");
  Press("TutorialCircle");
  driver().Wait(1.1);
  EXPECT_EQ(Board().boxes.size(), 3u);
  EXPECT_EQ(Stock(HintType::AddBucketHint), 2);
  EXPECT_FALSE(CanPress("TutorialCircle"));

  ASSERT_EQ(Solve(driver()), GameStatus::Win);
  Press("OnClick_ClaimBtn");
  // Longer than the 3.5 s that a claim waits before the next level starts by itself.
  driver().Wait(4);
  driver().Until(SceneName::kGame);
  EXPECT_TRUE(IsShown("Level 2"));
  EXPECT_EQ(Coins(), 315);
  EXPECT_EQ(PlayerData::SelectedLanguageCode.Get(), "de");
  EXPECT_FALSE(CanPress("SaveLanguageSelection"));
}

TEST_F(TutorialTest, ThePickerAndEveryLessonCanBeReadAndHideNothingTheyPointAt) {
  struct Lesson {
    const char* name;
    bool speaksOfBoxes;
  };
  constexpr Lesson kLessons[] = {
      {"match", true}, {"rotate", false}, {"add a hole", false}, {"magnet", false}, {"add a box", true}};
  Launch();
  // The list outlives the launch that filled it, since each pass of the loops below launches
  // again.
  const std::vector<std::string> locales = Localization::Locales();  // which a launch reads
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}})
    for (const std::string& locale : locales) {
      SCOPED_TRACE(fmt::format("{}x{} in {}", size.width, size.height, locale));
      ArriveAsNewPlayer({.size = size});
      // After the picker has applied the stored language.
      driver().Wait(1);
      Localization::SelectLocale(locale);
      driver().Step();
      EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << "the language picker";
      Press("Language_" + locale);
      Press("SaveLanguageSelection");

      for (const auto& [lesson, speaksOfBoxes] : kLessons) {
        ASSERT_TRUE(driver().WaitUntil([] { return CanPress("TutorialCircle"); }, 3)) << lesson;
        driver().Wait(0.5);
        EXPECT_THAT(HardToReadTexts(), testing::IsEmpty()) << lesson;
        EXPECT_THAT(WhatTheCardHides(speaksOfBoxes), testing::IsEmpty()) << lesson;
        EXPECT_GE(EvennessOfLines(GameUIHandler::instance->tutorialManagerRef->instructionText->CurrentLayout()), 0.4f)
            << lesson;
        const Vec2 circle = SightButton("TutorialCircle").value().centre;
        // The circle's centre is read afresh for each lesson, as the circle moves. The rotation is
        // dragged from there by 40 pixels, and the other lessons take a tap.
        if (std::string_view(lesson) == "rotate")
          driver().Drag(circle, circle + Vec2(40, 0), 0.3);
        else
          driver().Tap(circle);
      }
      EXPECT_FALSE(CanPress("TutorialCircle"));
    }
}

TEST_F(TutorialTest, TheMagnetsLessonWaitsUntilTheDrilledHoleShows) {
  ArriveAsNewPlayer();
  Press("SaveLanguageSelection");
  // A plain press gets past the rotation lesson as well, so the third press is the one that
  // drills.
  for (const char* lesson : {"match", "rotate", "add a hole"}) {
    SCOPED_TRACE(lesson);
    Press("TutorialCircle");
  }
  const TutorialManager& tutorial = *GameUIHandler::instance->tutorialManagerRef;
  ASSERT_TRUE(driver().WaitUntil([&] { return tutorial.isTutorialRunning; }, 3));
  // Counts the holes whose picture is switched on at the moment the magnet's lesson starts. If the
  // lesson came too early, the board would already have six holes but fewer would be drawn.
  const auto drawn = std::ranges::count_if(HintHandler::Instance->allHoleBlocks, [](const Ref<HoleBlock>& hole) {
    return hole->object().GetInChildren<SpriteRenderer>()->IsEnabled();
  });
  EXPECT_EQ(drawn, Board().holes);
  EXPECT_EQ(Board().holes, 6);
}

TEST_F(TutorialTest, TheRotationLessonsRingSpansTheModelClearOfTheCounterAndTheHintBar) {
  using namespace ScreenGeometry;
  for (const PixelSize size : {PixelSize{540, 960}, {450, 1050}, {720, 960}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    ArriveAsNewPlayer({.size = size});
    Press("SaveLanguageSelection");
    Press("TutorialCircle");
    ASSERT_TRUE(driver().WaitUntil([] { return CanPress("TutorialCircle"); }, 3));
    const Rect drawn = InWindow(GameUIHandler::instance->tutorialManagerRef->spotlight->object());
    // The spotlight's rectangle is taken as a circle of half its width. The counter and the hint
    // bar must be no nearer to its centre than that radius.
    const Circle ring{drawn.Centre(), drawn.Size().x / 2};
    EXPECT_GE(DistanceFrom(ring.centre, InWindow(ScrewHandler::Instance->screwCountText->object())), ring.radius);
    EXPECT_GE(DistanceFrom(ring.centre, InWindow("HintBar")), ring.radius);
    // Keeps the ring from clearing its neighbours merely by being too small: it may fall short of
    // the model's reach by at most 5%.
    EXPECT_GE(ring.radius, 0.95f * ModelReach().radius) << "it rings the model";
  }
}

TEST_F(TutorialTest, TheSolverTakesOverRightAfterTheLanguageIsSaved) {
  ArriveAsNewPlayer();
  // The panel stays up for a frame after this press, and the solver must not press it again.
  Press("SaveLanguageSelection");
  EXPECT_EQ(Solve(driver()), GameStatus::Win);
}

TEST_F(TutorialTest, EveryLessonHasSomethingToShowWhateverTheSeed) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ArriveAsNewPlayer({.seed = seed});
    Press("SaveLanguageSelection");
    Press("TutorialCircle");
    const std::vector<BoxSighting> boxes = Board().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].color, boxes[1].color) << "matching means choosing between colours";
    driver().Wait(1);
    // The second waited above lets the screw finish its flight, so it is counted in the box and
    // not as flying.
    EXPECT_EQ(CountIn(ScrewPlace::Box), 1) << "the screw under the circle has a box";

    driver().Drag({270, 560}, {310, 560}, 0.3);
    // The first of these presses drills the hole and the second works the magnet, whose complaint
    // about missing screws must not appear.
    Press("TutorialCircle");
    Press("TutorialCircle");
    EXPECT_FALSE(IsShown("There are no screws to take out right now"));
    driver().Wait(1);
    EXPECT_EQ(Board().takenHoles, 0) << "the magnet had a screw to take";
    // One screw from the match and one from the magnet. The magnet's may end up in a box or
    // parked, so the two counts are added; none may sit in a hole.
    EXPECT_EQ(CountIn(ScrewPlace::Parked) + CountIn(ScrewPlace::Box), 2);
  }
}

TEST_F(TutorialTest, TheSolverFollowsItAtAnyWindowShapeAndARestartRepeatsIt) {
  for (const PixelSize size : {PixelSize{540, 1260}, PixelSize{1600, 900}}) {
    // The width doubles as the seed, so the two shapes also get different levels.
    ArriveAsNewPlayer({.size = size, .seed = static_cast<std::uint64_t>(size.width)});
    Press("SaveLanguageSelection");
    Press("OnClick_PauseBtn");
    Press("OnClick_RestartBtn");
    driver().Until(SceneName::kGame);
    // The restart comes before any lesson is done, so the picker must be offered again although a
    // language was saved. The solver then starts from the picker and has to get through it and the
    // lessons by itself.
    EXPECT_TRUE(CanPress("SaveLanguageSelection"));
    EXPECT_EQ(Solve(driver()), GameStatus::Win);
  }
}

}  // namespace

}  // namespace Boltrix3D
