/*
 * Holds a fixed table of adverts, each with its text keys, icon, colours and a function that
 * paints its poster into a given object. ForTurn picks the entry for a turn, and AdMark separately
 * draws the small label that marks something as an advert. The painters compose their posters from
 * shared helpers, and the order of their calls is the order of drawing, so later pictures cover
 * earlier ones.
 */
#include "Scenes/HouseAds/Adverts.h"

#include "Core/UI/Sway.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/WidthFromText.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// A drawing that pops in and then floats; its place sets its rhythm, so that no two move in step.
Object& Float(Object& poster, std::string_view sprite, float x, float y, float size, float tilt = 5) {
  Object& object = Picture(poster, sprite, At(x, y, size, size)).object();
  // The second value grows with the distance from the poster's middle: 0 at the centre, about 0.24
  // at (-275, -235).
  object.Add<PopIn>(0, std::hypot(x, y) / 1500);
  // Counting y twice tells apart places that mirror each other: (265, 210) gives a phase of about
  // 0.76 and (265, -200) gives -0.15.
  object.Add<Sway>(Sway::Motion{.travel = {0, 12}, .tilt = tilt, .seconds = 2.4f, .phase = (x + 2 * y) / 900});
  return object;
}

// Call it before the poster's main pictures, or the rays and the glow would cover them.
void Shine(Object& poster) {
  Picture(poster, "ui/rays", At(0, 0, 1400, 1400), kWhite.WithAlpha(0.55f))
      .object()
      .Add<Sway>(Sway::Motion{.spin = 14});
  Picture(poster, "ui/glow", At(0, 0, 820, 820), Color::Hex(0xfff3a0));
  // The third number is the spark's size, not a depth.
  for (const Vec3 spark : {Vec3(-330, 20, 56), Vec3(335, 40, 44), Vec3(-110, 310, 48), Vec3(130, -320, 52)})
    Float(poster, "ui/spark", spark.x, spark.y, spark.z, 25);
}

void PaintTools(Object& poster) {
  Shine(poster);
  Picture(poster, "brand/mascot", At(0, -40, 420, 520)).object().Add<Sway>(Sway::Motion{.tilt = 2, .seconds = 2});
  Float(poster, "game/drill", -260, 200, 220, 10);
  Float(poster, "game/magnet", 265, 210, 220, 10);
  Float(poster, "game/hammer", 265, -200, 260, 18);
  Float(poster, "game/box-Orange", -275, -235, 200, 8);
}

void PaintStory(Object& poster) {
  Picture(poster, "backdrops/volcano", At(0, 60, 900, 1200));
  // The pivot is at the middle of the top edge, so the tilt swings the group like a pendulum.
  // Chain, cat and cage are its children and swing as one.
  Object& hanging = Group(poster, "Hanging", {Anchor::kTop, {130, 20}, {300, 560}, {0.5f, 1}});
  hanging.Add<Sway>(Sway::Motion{.tilt = 5, .seconds = 2.2f});
  Picture(hanging, "story/chain", FromTop(0, 60, 36, 150));
  Picture(hanging, "story/cat-body", FromBottom(0, 95, 130, 130));
  Picture(hanging, "story/cat-head-terrified", FromBottom(0, 215, 220, 220));
  // Comes after the cat, so that the bars are in front of it.
  Picture(hanging, "story/cage", FromBottom(0, 225, 352, 450));
  // On this edge anchor a width of 0 means the full width of the poster.
  Picture(poster, "hazards/lava-glow", {Anchor::kBottomEdge, {0, 220}, {0, 400}}).stretch = true;
  // The segments go down in a curve: x is -290, -302 and -338 while y is -110, -195 and -280. The
  // loop variable is a float although the list holds integers, so down / 5 gives phases of 0, 0.2
  // and 0.4 instead of 0 each time.
  for (const float down : {0, 1, 2})
    Picture(poster, "hazards/dragon-body", At(-290 - 12 * down * down, -110 - 85 * down, 130, 170))
        .object()
        .Add<Sway>(Sway::Motion{.travel = {10, 0}, .seconds = 2.4f, .phase = down / 5});
  Float(poster, "hazards/dragon-head-open", -220, -10, 360, 6);
  // Drawn last, so that the wave hides whatever of the dragon reaches down into it.
  Picture(poster, "hazards/lava-wave", FromBottom(0, 10, 1000, 361))
      .object()
      .Add<Sway>(Sway::Motion{.travel = {70, 8}, .seconds = 4});
}

void PaintTreasure(Object& poster) {
  Shine(poster);
  Float(poster, "menu/feature-daily", -295, 160, 170, 8);
  Float(poster, "ui/coin", 280, 240, 120, 20);
  Float(poster, "ui/coin", 190, 310, 70, 20);
  Float(poster, "rewards/chest-open-royal", 0, 20, 500, 2);
  Float(poster, "rewards/gift-closed", -265, -215, 270);
  Float(poster, "rewards/coins-large", 260, -235, 250);
}

void PaintPiggy(Object& poster) {
  Shine(poster);
  for (const Vec3 coin : {Vec3(-290, 240, 120), Vec3(-190, 300, 72), Vec3(290, 230, 104), Vec3(320, -60, 76)})
    Float(poster, "ui/coin", coin.x, coin.y, coin.z, 20);
  // Covers the loose coins where they overlap, while the bag and the pile that follow stand in
  // front of it.
  Float(poster, "rewards/piggy-whole", 0, 20, 560, 3);
  Float(poster, "ui/coin-bag", -275, -235, 240);
  Float(poster, "rewards/coins-medium", 270, -255, 220);
}

// The values are matched to Advert's fields by position, so their order must follow that type. A
// new row joins the rotation without any other change here.
constexpr Advert kAdverts[] = {{"Ad_tools_title", "Ad_tools_pitch", "ui/hint-magnet", Hue::Blue, Color::Hex(0x3d7bff),
                                Color::Hex(0x5fd8f5), PaintTools},
                               {"Ad_story_title", "Ad_story_pitch", "menu/story-book", Hue::Red, Color::Hex(0xd9364f),
                                Color::Hex(0xff8a3c), PaintStory},
                               {"Ad_daily_title", "Ad_daily_pitch", "menu/feature-treasure", Hue::Purple,
                                Color::Hex(0x7a3fe0), Color::Hex(0xf573c4), PaintTreasure},
                               {"Ad_piggy_title", "Ad_piggy_pitch", "menu/feature-piggy", Hue::Green,
                                Color::Hex(0x14a88f), Color::Hex(0x8be36b), PaintPiggy}};

}  // namespace

// Wraps round the table: with four entries, turn 5 gives the second one. The turn must not be
// negative, because the remainder would be negative too. The table is constant, so the returned
// reference stays valid.
const Advert& Advert::ForTurn(int turn) { return kAdverts[turn % std::ssize(kAdverts)]; }

void AdMark(Object& parent, const Layout& layout) {
  Object& mark = Capsule(parent, Color::Hex(0xffd83a), layout).object();
  // Wide enough for any language's word, so that it is never shrunk.
  const float height = layout.size.y;
  // All measures follow from the layout's height: at 50 the text box is 400 wide, the font size is
  // 31, and 30 is passed on as the margin for the width.
  Label& word =
      Text(mark, Entry("Ad_mark"), At(0, 0, 8 * height, height), {.size = height * 0.62f, .color = Theme::kInk});
  mark.Add<WidthFromText>(word, height * 0.6f);
}

}  // namespace Boltrix3D
