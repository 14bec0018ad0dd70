/*
 * Checks how a pop-up comes and goes by looking at scales, at taps and at pixels of a screenshot.
 * The fixture lays it over a plain red screen with a button in the middle, so that red shows where
 * nothing covers the screen, and a tap count shows whether touches get through. Tests toggle the
 * pop-up's root and let the driver run frames, in part with the game clock stopped, as a pop-up
 * has to work in a paused game too.
 */
#include "Engine/Render/AlphaGroup.h"
#include "Engine/Runtime/Time.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/Popup.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace Kit;

constexpr std::uint32_t kBackdrop = 0xff0000;
// Screenshot points: one that the open card covers, and one outside it where only the dimming lies
// over the red.
constexpr Vec2 kCardCentre{270, 480}, kBesideTheCard{270, 40};

// A red screen with a button in the middle, and a pop-up over it: a row of buttons and a grid.
class PopupTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Wash(*canvas, Color::Hex(kBackdrop), Color::Hex(kBackdrop));
    BareButton(*canvas, "Behind", At(0, 0, 300, 300)).OnClick(*canvas, [this] { ++tapsBehind; });
    const Popup popup(*canvas, "Popup", "Title", {860, 1100});
    // Centres 380 apart with a width of 360 leave a gap of 20 between the two buttons.
    for (int i = 0; i < 2; ++i)
      buttons.emplace_back(&PillButton(popup.card, "Button", FromBottom(i * 380 - 190, 160, 360, 150), Hue::Blue,
                                       "ui/icon-home", "Home")
                                .object());
    AnimateContents(popup.card);
    Object& grid = Group(popup.card, "Grid", FromTop(0, 400, 700, 300));
    for (int i = 0; i < 3; ++i) cells.emplace_back(&Picture(grid, "ui/star", At(i * 220 - 220, 0, 200, 200)).object());
    AnimateGrid(grid);
    root = popup.root;
  }

  std::uint32_t PixelAt(Vec2 point) {
    const Bitmap shot = driver().application().Screenshot();
    // Rows follow one another with four bytes to a pixel. In a shot 540 wide, (270, 40) starts at
    // byte 4 * (40 * 540 + 270) = 87480. The fourth byte is ignored, and red ends up in the top
    // bits, so shifting by 16 yields it alone.
    const std::uint8_t* pixel = &shot.pixels[4 * (static_cast<int>(point.y) * shot.width + static_cast<int>(point.x))];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  // How much of a part shows: its size, and how opaque it is.
  static float Presence(const Object& part) {
    const auto* group = part.Get<AlphaGroup>();
    return part.LocalScale().x * (group ? group->alpha : 1);
  }

  Ref<Object> root;
  std::vector<Ref<Object>> buttons, cells;
  int tapsBehind = 0;
};

TEST_F(PopupTest, ItsContentsAndDimmingShowFromTheFirstFrameAlsoWhileTheClockStands) {
  for (const float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    Time::SetScale(timeScale);
    root->SetActive(true);
    driver().Step();
    for (const Ref<Object>& part : buttons) EXPECT_GE(Presence(*part), 0.6f);
    for (const Ref<Object>& part : cells) EXPECT_GE(Presence(*part), 0.3f);
    EXPECT_LT(PixelAt(kBesideTheCard) >> 16, 200u) << "the red behind is dimmed";
    root->SetActive(false);
    // Lets the closing motion end, so that the next pass starts from a pop-up that is really gone.
    driver().Wait(1);
  }
}

TEST_F(PopupTest, ItsNeighbouringButtonsNeverOverlapAsTheyComeIn) {
  root->SetActive(true);
  for (int frame = 0; frame < 30; ++frame, driver().Step()) {
    const Rect left = buttons[0]->Require<UIRect>().WorldRect(), right = buttons[1]->Require<UIRect>().WorldRect();
    // World rectangles include the current scale, so a part that overshoots its size in
    // mid-entrance would show up here, even though the buttons are apart at rest.
    EXPECT_LT(left.max.x, right.min.x) << "frame " << frame;
  }
}

TEST_F(PopupTest, OnceClosedItLetsTapsThroughAtOnceAndIsGoneWithinAMomentOfRealTime) {
  for (const float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    root->SetActive(true);
    driver().Wait(1);
    // Set after the pop-up has fully opened, so in the second pass only the leaving happens on a
    // stopped clock.
    Time::SetScale(timeScale);
    tapsBehind = 0;

    root->SetActive(false);
    driver().Step();
    EXPECT_NE(PixelAt(kCardCentre), kBackdrop) << "it leaves with motion";
    // The card is still visible at this point, yet the tap must already reach the button beneath
    // it.
    driver().Tap(kCardCentre);
    EXPECT_EQ(tapsBehind, 1);
    driver().Wait(0.15);
    // Exact equality needs both the card and its dimming gone, and it also relies on the button
    // behind drawing nothing of its own.
    EXPECT_EQ(PixelAt(kCardCentre), kBackdrop);
    EXPECT_EQ(PixelAt(kBesideTheCard), kBackdrop);
  }
}

TEST_F(PopupTest, OneThatLeavesAsAnotherOpensLiesBeneathIt) {
  // Built later, so drawn above the first one while both show. Its middle is green, where the other's is cream.
  const Popup older(*canvas, "Older", "Title", {860, 1100});
  Wash(older.card, Color::Hex(0x00ff00), Color::Hex(0x00ff00), At(0, 0, 400, 400));
  older.root.SetActive(true);
  driver().Wait(1);

  older.root.SetActive(false);
  root->SetActive(true);
  driver().Step();
  // Pure green has no red in it, while the cream of the new card has plenty, so the red channel
  // tells which of the two is on top.
  EXPECT_GT(PixelAt(kCardCentre) >> 16, 200u) << "the leaving pop-up covers the new one";
}

TEST_F(PopupTest, ReopenedWhileLeavingItStandsAtFullSize) {
  root->SetActive(true);
  driver().Wait(1);
  root->SetActive(false);
  // Short enough to catch the pop-up still shrinking; the reopening must not keep that smaller
  // scale.
  driver().Wait(0.05);
  root->SetActive(true);
  driver().Wait(0.5);
  EXPECT_THAT(root->LocalScale(), IsNear(Vec3(1)));
}

}  // namespace

}  // namespace Boltrix3D
