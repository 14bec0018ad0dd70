/*
 * Builds small levels with one deliberate defect each and checks that the checker names it, then
 * tests the odds of winning and the drawn icon. Slab and Lid put together the level text, Faults
 * turns the parsed level into an assembly and a puzzle and returns the messages found. The odds
 * tests play real level files and one hopeless pile through the same assembly and puzzle.
 */
#include "content/Checker.h"

#include <gmock/gmock.h>

#include "content/Odds.h"
#include "content/Pictures.h"

namespace Boltrix3D::Content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A slab whose top lies at y = 0, at a scale of about 1, with one screw on top and one below; `third` adds another.
LevelSource Slab(const std::string& third, const std::string& settings = "") {
  // The level number is 2, so the special rule for the first level stays out of the way. One red
  // box takes three screws and the slab brings two, so a sound level needs exactly one more from
  // `third`, which is inserted while the slab's own braces are still open.
  return ParseLevelSource(2, R"({"levelName": "Slab", "totalScrews": 3, "boxPairs": [{"color": "Red", "count": 1}],
      "model": {)" + settings + R"("parts": [{"name": "slab", "box": [3.3, 1, 3.3], "at": [0, -0.5, 0],
      "screws": [{"on": "top bottom"}])" +
                                 third + "}]}}");
}

// A plate above the slab's top screw, with its own screw to one side.
std::string Lid(const std::string& place, const std::string& screws = R"({"on": "top", "at": [0.6, 0]})") {
  // The text starts by closing the slab and leaves the lid open, because the end of Slab's text
  // closes whichever part came last.
  return R"(}, {"name": "lid", "box": [2, 0.2, 1], "at": )" + place + R"(, "screws": [)" + screws + "]";
}

// A sound level whose slab is drawn over and over, until it has more triangles than a phone should be given.
LevelSource Heavy() {
  LevelSource level = Slab(Lid("[0, 0.1, 0]"));
  std::vector<std::uint32_t>& indices = level.model.parts[0].mesh.indices;
  // This must be a copy: a vector may not insert a range of its own elements, since growing it can
  // move them.
  const std::vector<std::uint32_t> once = indices;
  while (indices.size() / 3 <= 15'000) indices.insert(indices.end(), once.begin(), once.end());
  return level;
}

std::vector<std::string> Faults(const LevelSource& level) {
  const Assembly assembly(level.model);
  return FindFaults(level, assembly, Puzzle(assembly));
}

TEST(Checker, AcceptsCoversThatLieFlushOrStandOff) {
  // The lid is 0.2 thick, so at a height of 0.1 its underside touches the slab at 0, and at 0.3 it
  // leaves a gap of 0.2.
  for (const auto* place : {"[0, 0.1, 0]", "[0, 0.3, 0]"}) {
    const LevelSource level = Slab(Lid(place));
    EXPECT_THAT(Faults(level), IsEmpty()) << place;
    // Each layer is a set of bits, one for each screw in part order: slab top is bit 0, slab
    // bottom bit 1, lid bit 2. The last two are free at once (0b110); the slab's top screw follows
    // when the lid is gone (0b001).
    EXPECT_THAT(Puzzle(Assembly(level.model)).Layers(), testing::ElementsAre(0b110, 0b001)) << place;
  }
  EXPECT_THAT(Faults(Slab(Lid("[0, 0.3, 0]"), R"("bricks": true,)")), IsEmpty());
}

TEST(Checker, NamesTheScrewAndItsFault) {
  // Small shifts make the faults. A screw at 0.92 hangs over the lid's edge at 1. A lid at -0.02
  // has its underside at -0.12, inside the slab. A lid moved 0.6 along z starts at 0.1 and covers
  // just part of the central screw.
  const std::pair<LevelSource, std::string> cases[] = {
      {Slab(""), "the model has 2 screws, but totalScrews is 3"},
      {Slab(Lid("[0, 0.1, 0]", "")), "lid has no screw"},
      {Slab(Lid("[0, 0.1, 0]", R"({"on": "top", "at": [0.92, 0]})")), "lid screw 1 (top) floats"},
      {Slab(Lid("[0, 0.1, 0]", R"({"on": "top"})")), "lid screw 1 (top) overlaps slab screw 1 (top)"},
      {Slab(Lid("[0, -0.02, 0]")), "slab screw 1 (top) is half sunk in lid"},
      {Slab(Lid("[0, 0.1, 0.6]")), "slab screw 1 (top) is half sunk in lid"},
      {Slab(R"(, "decor": [{"sphere": 0.2, "at": [0.3, 0.5, 0]}])"), "slab screw 1 (top) is half sunk in slab"},
      {Slab(R"(, "shapes": [{"box": [1, 0.1, 1], "at": [0, 0.8, 0]}])"), "slab screw 1 (top) lies under an overhang"},
      {Slab(R"(, "decor": [{"sphere": 0.8, "at": [0, 0.5, 0]}])"), "slab screw 1 (top) can never be reached"},
      {Slab(Lid("[0, 0.1, 0]", R"({"on": "bottom", "at": [0.6, 0]})")),
       "lid screw 1 (bottom) can never be freed: it is blocked by slab"},
      {Slab(Lid("[0, 0.1, 0]"), R"("bricks": true,)"), "slab screw 1 (top) touches the bounds of the brick lid"},
      {Heavy(), "triangles, more than 15000"},
  };
  for (const auto& [level, fault] : cases) EXPECT_THAT(Faults(level), Contains(HasSubstr(fault)));
}

TEST(Checker, RejectsAScrewTurnedRoundOrLifted) {
  LevelSource level = Slab(Lid("[0, 0.1, 0]"));
  // The parser works out seats and axes itself, so these two defects are put in after parsing.
  level.model.parts[0].screws[1].axis *= -1;
  level.model.parts[1].screws[0].seat.y += 0.1f;
  EXPECT_THAT(Faults(level), Contains(HasSubstr("slab screw 2 (bottom) points the wrong way")));
  EXPECT_THAT(Faults(level), Contains(HasSubstr("lid screw 1 (top) floats")));
}

TEST(Checker, WantsAScrewAtTheCentreOfTheFirstLevel) {
  // The view of -90 puts a screw at the centre, and -50 turns it away. The bare slab is also one
  // screw short, so the test counts this one message instead of expecting no faults.
  for (const auto& [view, matches] : {std::pair("[0, -90]", 0), std::pair("[0, -50]", 1)}) {
    LevelSource level = Slab("", R"("view": )" + std::string(view) + ",");
    level.number = 1;
    EXPECT_THAT(Faults(level), Contains(HasSubstr("screw at the centre")).Times(matches)) << view;
  }
}

TEST(Odds, TheBuiltInLevelsAreFair) {
  for (const auto& file : ListLevelFiles()) {
    // Stopping here relies on the files being listed in ascending order of level.
    if (LevelNumber(file) > 10) break;
    const LevelSource level = LoadLevelSource(file);
    EXPECT_GE(WinRate(level.record, Puzzle(Assembly(level.model)), 200), level.number <= 3 ? 1 : 0.9f) << file;
  }
}

TEST(Odds, APileThatOffersNoChoiceIsMostlyLost) {
  // Eighteen discs lie flush on each other, and each covers the screw of the one below, so one
  // screw is free at a time. Six colours with one box of three make up the 18 screws.
  const LevelSource pile = ParseLevelSource(2, R"({"boxPairs": [{"color": 0, "count": 1}, {"color": 1, "count": 1},
      {"color": 2, "count": 1}, {"color": 3, "count": 1}, {"color": 4, "count": 1}, {"color": 5, "count": 1}],
      "model": {"parts": [{"name": "disc", "cylinder": [1.5, 0.2], "screws": [{"on": "top", "at": [0.7, 0]}],
      "repeat": {"count": 18, "step": [0, 0.2, 0], "around": "y", "degrees": 90}}]}})");
  EXPECT_LT(WinRate(pile.record, Puzzle(Assembly(pile.model)), 200), 0.3f);
}

TEST(Pictures, AnIconShowsTheModelOnATransparentGround) {
  const Art::Image icon = DrawIcon(Slab(""));
  EXPECT_EQ(icon.At(kIconSize / 2, kIconSize / 2).a, 255);
  // Alpha cannot be negative, so a sum of 0 means that both the pixel on the row and the one on
  // the column are clear.
  for (int i = 0; i < kIconSize; ++i) EXPECT_EQ(icon.At(i, 0).a + icon.At(0, i).a, 0);
}

}  // namespace
}  // namespace Boltrix3D::Content
