/*
 * Checks layout, clicks, text fitting and draw batching on a canvas that is set up afresh for each
 * test. Buttons made through the fixture add their names to one list, so its order shows which
 * clicks were heard. Input goes in through the driver or straight to the application, and the
 * results are read from that list, from label layouts, from draw call counts or from the pixels of
 * a screenshot.
 */
#include "Engine/Input/PressHold.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Scenes.h"
#include "Scenes/Kit/Popup.h"
#include "Support/EngineTest.h"
#include "Support/TextLines.h"

namespace Boltrix3D {

namespace {

using namespace Kit;
using testing::ElementsAre;
using Type = WindowEvent::Type;

class InterfaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas_ = Screenful("canvas", 0);
  }

  void AddButton(Object& parent, const std::string& name, const Layout& layout) {
    // The name is copied into the handler, which runs long after this call has returned.
    Group(parent, name, layout).Add<Button>().OnClick(parent, [this, name] { clicks_.push_back(name); });
  }

  std::uint32_t PixelAt(int x, int y) {
    const Bitmap shot = driver().application().Screenshot();
    const std::uint8_t* pixel = &shot.pixels[4 * (y * shot.width + x)];
    // Packs the colour as 0xRRGGBB without alpha, so that it compares directly with a hex
    // constant.
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  Ref<Object> canvas_;
  std::vector<std::string> clicks_;
};

TEST_F(InterfaceTest, AnchorsFollowTheWindowAndAWideOneIsCentred) {
  AddButton(*canvas_, "corner", {Anchor::kTopRight, {-100, -100}, {100, 100}});
  // The offset of 100 units comes to 50 pixels here. At 2000 pixels wide the button is not at
  // 1950: 1310 + 50 = 1360 is the right edge of a strip 720 wide, centred on 1000.
  const std::pair<PixelSize, Vec2> cases[] = {
      {{540, 960}, {490, 50}}, {{540, 1260}, {490, 50}}, {{720, 960}, {670, 50}}, {{2000, 960}, {1310, 50}}};
  for (const auto& [window, expected] : cases) {
    driver().application().Resize(window);
    driver().Step();
    EXPECT_THAT(PressableButtons().at(0).centre, IsWithin(0.1f, expected)) << window.width << "x" << window.height;
  }
}

TEST_F(InterfaceTest, AClickNeedsPressAndReleaseOnTheTopmostButtonAndNoPopupAboveIt) {
  AddButton(*canvas_, "below", At(0, 0, 800, 800));
  AddButton(Group(*canvas_, "group"), "above", At(0, 0, 200, 200));
  Object& popup = ModalLayer(*canvas_, "popup");
  driver().Tap({270, 480});
  driver().Tap({270, 600});
  // Pressed on "above" and released on "below", which reaches from 280 to 680 in y, this counts as
  // a click on neither.
  driver().Drag({270, 480}, {270, 600}, 0.1);

  // Even at scale 0, with nothing of it to be seen, an active popup keeps the tap from the button
  // below.
  popup.SetLocalScale(0);
  popup.SetActive(true);
  driver().Tap({270, 600});
  EXPECT_THAT(clicks_, ElementsAre("above", "below"));
}

TEST_F(InterfaceTest, ClicksQuickerThanAFrameAreAllSeen) {
  AddButton(*canvas_, "button", At(0, 0, 200, 200));
  // All four events are handed over before a frame runs, so they must be queued rather than
  // reduced to the latest state.
  for (const Type type : {Type::MouseDown, Type::MouseUp, Type::MouseDown, Type::MouseUp})
    driver().application().Handle({type, 270, 480});
  driver().Wait(0.1);
  EXPECT_EQ(clicks_.size(), 2);
}

TEST_F(InterfaceTest, AHoldKeepsEveryPressFromTheGameButNotFromAboveItUntilItOrTheSceneGoes) {
  AddButton(*canvas_, "game", At(0, 200, 200, 200));
  Object& platform = Screenful("platform", 1);
  platform.Require<Canvas>().outsideTheGame = true;
  Group(platform, "ad", At(0, -200, 200, 200)).Add<Button>().OnClick(platform, [this] { clicks_.push_back("ad"); });
  const auto tapBoth = [this] {
    driver().Tap({270, 380});
    driver().Tap({270, 580});
  };

  // Two holds are taken, and giving back one does not open the game: the second round of taps
  // still reaches nothing but the ad.
  PressHold::Handle hold = PressHold::Take();
  const PressHold::Handle another = PressHold::Take();
  tapBoth();
  EXPECT_THAT(PressableButtons(), testing::SizeIs(1));
  hold.reset();
  tapBoth();
  EXPECT_THAT(clicks_, ElementsAre("ad", "ad"));

  // The hold that is still taken is let go with its scene, and the next scene's presses are taken.
  Scenes::Register("next", [this] { AddButton(Screenful("canvas", 0), "next", At(0, 200, 200, 200)); });
  Scenes::Load("next");
  driver().Step();
  tapBoth();
  EXPECT_THAT(clicks_, ElementsAre("ad", "ad", "next"));
}

TEST_F(InterfaceTest, TextWrapsAndShrinksBeforeItOverflows) {
  Label& label = Text(*canvas_, "a few short words", At(0, 0, 400, 60), Theme::kCaption);
  EXPECT_LT(label.CurrentLayout().fontSize, label.fontSize);
  EXPECT_FALSE(label.CurrentLayout().overflows);

  label.wrap = true;
  label.rect().SetSize({400, 200});
  EXPECT_EQ(label.CurrentLayout().fontSize, label.fontSize);

  // 200 letters without a space offer no place to wrap. The two bytes at the end are not valid
  // UTF-8, and the layout has to cope with them.
  label.SetText(std::string(200, 'W') + "\xff\xc3");
  EXPECT_TRUE(label.CurrentLayout().overflows);
}

TEST_F(InterfaceTest, AWrappedTextBreaksIntoLinesOfMuchTheSameLength) {
  for (const char* text :
       {"You have been revived, Start playing!", "Use this hint to add an hole for placing extra screw",
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen"}) {
    SCOPED_TRACE(text);
    Label& label = Text(*canvas_, text, At(0, 0, 700, 400), Theme::kCaption.Sized(42).Wrapped());
    // With a single line the evenness below would say nothing.
    ASSERT_GT(LineWidths(label.CurrentLayout()).size(), 1u);
    EXPECT_GE(EvennessOfLines(label.CurrentLayout()), 0.6f);
    EXPECT_LE(label.CurrentLayout().size.x, 700);
  }
}

TEST_F(InterfaceTest, BatchingSavesCallsWithoutChangingWhatCoversWhat) {
  // Rows are 110 apart and 100 high, so they do not overlap. All the washes can then go into one
  // call and all the texts into another, although they were added in turn.
  for (int row = -8; row <= 8; ++row) {
    const float y = static_cast<float>(row) * 110;
    Wash(*canvas_, Color::Hex(0x0000ff), Color::Hex(0x0000ff), At(0, y, 600, 100));
    Text(*canvas_, "HHHHHH", At(0, y, 600, 100));
  }
  EXPECT_EQ(driver().Time(1).stats.drawCalls, 2);

  // This wash covers the text of the middle row, so it cannot join the first call. The pixels
  // sampled across the letters must all be red.
  Wash(*canvas_, Color::Hex(0xff0000), Color::Hex(0xff0000), At(0, 0, 600, 100));
  EXPECT_EQ(driver().Time(1).stats.drawCalls, 3);
  for (int x = 260; x < 280; x += 4) EXPECT_EQ(PixelAt(x, 480), 0xff0000);
}

}  // namespace

}  // namespace Boltrix3D
