/*
 * Checks the path from model text to finished geometry: shapes, screws, copies and paint, the
 * scaling to the stage, and the refusal of bad text. ModelOf wraps a list of parts into a full
 * text and parses it. Volume and Reach reduce the result to one number each, which tells whether a
 * mesh is closed and turned outwards and whether the model stays on the stage. The last test
 * changes numbers in the real levels and accepts either a refusal or a model within bounds.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <glm/ext/scalar_constants.hpp>
#include <random>

#include "content/Assembly.h"
#include "content/LevelSource.h"

namespace Boltrix3D::Content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ModelBlueprint ModelOf(const std::string& parts) { return ParseModel(R"({"parts": [)" + parts + "]}"); }

// Negative when the triangles face inwards.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // This is the signed volume of the pyramid from the origin to one triangle. Over a closed mesh
    // the parts outside the shape cancel out, wherever the origin lies.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// How far the model reaches from the middle of the stage; not a number when any of it is not.
float Reach(const ModelBlueprint& model) {
  float reach = 0, sum = 0;
  const auto add = [&](Vec3 point, Vec3 direction) {
    reach = glm::max(reach, glm::length(point));
    // The maximum drops a value that is not a number, because comparing with it is false. The sum
    // keeps it, and also covers the directions, which do not count towards the reach.
    sum += glm::length(point) + glm::length(direction);
  };
  for (const PartBlueprint& part : model.parts) {
    for (const MeshVertex& vertex : part.mesh.vertices) add(part.centre + vertex.position, vertex.normal);
    for (const ScrewBlueprint& screw : part.screws)
      add(part.centre + screw.seat + screw.axis * kScrewHeadHeight, screw.axis);
  }
  return std::isfinite(sum) ? reach : NAN;
}

TEST(Model, EveryShapeIsClosedFacesOutwardsAndHasALeanHull) {
  const auto pi = glm::pi<float>();
  // Volumes follow from the measures in the text. The tapered box goes from 2 by 2 to 1 by 1 over
  // a height of 3, which gives (4 + 1 + 2) * 3 / 3 = 7, and leaning does not change that. The
  // capsule is 4 long with its caps, so a cylinder of 2 pi and a sphere of 4 pi / 3 make 10 pi /
  // 3.
  const std::pair<std::string, float> shapes[] = {
      {R"("box": [1, 2, 3])", 6},
      {R"("box": [2, 3, 2], "taper": 0.5, "lean": [0.3, 0])", 7},
      {R"("wedge": [2, 1, 3], "peak": 1)", 3},
      {R"("prism": [[0, 0], [0, 2], [2, 0]], "depth": 1, "axis": "x")", 2},
      {R"("cylinder": [1, 2], "axis": "z")", 2 * pi},
      {R"("cone": [1, 0.5, 3])", 1.75f * pi},
      {R"("cylinder": [1, 1], "sides": 4)", 2},
      {R"("rod": [[0, 0, 1], [0, 0, -1]], "radius": 1)", 2 * pi},
      {R"("sphere": [1, 1.5, 2])", 4 * pi},
      {R"("dome": 3)", 18 * pi},
      {R"("capsule": [1, 4])", 10 * pi / 3},
      {R"("lathe": [[1, 2], [1, 0]], "stretch": [2, 1, 1])", 4 * pi},
  };
  for (const auto& [shape, volume] : shapes) {
    // A mirror image reverses the winding of triangles, so a copy that was not turned back would
    // show up with a negative volume.
    const ModelBlueprint model = ModelOf(R"({"name": "a", "mirror": "x", )" + shape + "}");
    for (const PartBlueprint& part : model.parts) {
      // Parsing scales the model to the stage; dividing by the cube of the scale returns to the
      // units of the text. The 3 percent allow for round shapes being made of flat faces.
      EXPECT_NEAR(Volume(part.mesh) / glm::pow(model.scale, 3.0f), volume, volume * 0.03f) << shape;
      EXPECT_LE(part.hulls.at(0).size(), 130u) << shape;
      // Positions are relative to the part's centre, so on these convex shapes an outward normal
      // points away from it.
      for (const MeshVertex& vertex : part.mesh.vertices)
        ASSERT_GT(glm::dot(vertex.normal, vertex.position), 0) << shape;
    }
  }
}

TEST(Model, FillsTheStageWhateverItsUnitsAndPlace) {
  for (const auto* ball : {R"("sphere": 0.05, "at": [1, 0, 0])", R"("sphere": 300, "at": [-900, 40, 7])"}) {
    const ModelBlueprint model =
        ModelOf(R"({"name": "a", "screws": [{"on": "top bottom"}], )" + std::string(ball) + "}");
    EXPECT_NEAR(Reach(model), kStageRadius, 0.02f);
    EXPECT_NEAR(glm::length(model.parts[0].centre), 0, 0.02f);
    // The outer end of the screw head must touch the edge of the stage, so the ball itself ends
    // one head height earlier.
    EXPECT_NEAR(model.parts[0].screws[0].seat.y, kStageRadius - kScrewHeadHeight, 0.02f);
  }
}

TEST(Model, ScrewsFollowFacesCurvesAndCopies) {
  // The post's front screw is copied four times round the y axis. The arm is turned by 90 degrees
  // about z, so its bottom faces right: the seat lies half a box beyond 2, at 2.5, and the offset
  // of 0.25 now points upwards. The mirror adds the same screw at -2.5.
  const ModelBlueprint model = ModelOf(R"(
      {"name": "post", "cylinder": [1, 4], "screws": [{"on": "front", "at": [0, 1], "repeat": {"count": 4, "around": "y"}}]},
      {"name": "arm", "box": 1, "at": [2, 0, 0], "turn": [0, 0, 90], "mirror": "x", "swings": false,
       "screws": [{"on": "bottom", "at": [0.25, 0]}]})");
  const Assembly assembly(model);
  const std::pair<Vec3, Vec3> expected[] = {{{0, 1, -1}, -kForward},  {{-1, 1, 0}, -kRight},
                                            {{0, 1, 1}, kForward},    {{1, 1, 0}, kRight},
                                            {{2.5, 0.25, 0}, kRight}, {{-2.5, 0.25, 0}, -kRight}};
  ASSERT_EQ(assembly.screws.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // The post stands at the origin of the text, so subtracting its centre and dividing by the
    // scale undoes the placing on the stage.
    const Vec3 seat = (assembly.screws[i].seat - model.parts[0].centre) / model.scale;
    EXPECT_LT(glm::distance(seat, expected[i].first), 0.01f) << assembly.screws[i].name;
    EXPECT_LT(glm::distance(assembly.screws[i].axis, expected[i].second), 0.01f) << assembly.screws[i].name;
  }
  EXPECT_EQ(model.parts[2].name, "arm 2");
  EXPECT_FALSE(model.parts[2].swings);
  EXPECT_LT((model.pose * -kForward).z, -0.5f) << "the front faces the camera";
  EXPECT_LT((model.pose * kUp).z, 0) << "and so does the top";
}

TEST(Model, PaintAndDecorationsAreDrawnButNotSolid) {
  // The ball of radius 0.3 sits at 1.3, right on the box's top at 1, so a line from above can meet
  // it without meeting the box.
  const Assembly assembly(
      ModelOf(R"({"name": "a", "box": 2, "color": "#ffffff", "decor": [{"sphere": 0.3, "at": [0, 1.3, 0]}],
      "paint": [{"on": "front", "disc": 0.6, "color": "#ff0000"}, {"on": "front", "star": 0.3, "color": "#0000ff"}]})"));
  const PlacedPart& part = assembly.parts[0];
  EXPECT_TRUE(part.SurfaceMeets({0, 3, 0}, {0, 2, 0}));
  EXPECT_FALSE(part.SolidMeets({0, 3, 0}, {0, 2, 0}));
  // The front faces towards negative z, so the vertex with the least z belongs to the topmost
  // layer of paint. No red there means the blue star, which comes after the red disc.
  const auto foremost =
      std::ranges::min(part.mesh.vertices, {}, [](const MeshVertex& vertex) { return vertex.position.z; });
  EXPECT_EQ(foremost.color.r, 0) << "later paint lies on top";
}

TEST(Model, RefusesFaultyAndHostileTextsAndSaysWhere) {
  // Wraps a box in the given number of nested shapes, each with the extra keys; doubled braces are
  // how fmt writes a single one.
  const auto nested = [](int depth, const std::string& keys) {
    std::string text = R"({"box": 1})";
    for (int i = 0; i < depth; ++i) text = fmt::format(R"({{"name": "a", {}"shapes": [{}]}})", keys, text);
    return text;
  };
  const std::string many = R"("repeat": {"count": 64, "step": [1, 0, 0]}, )";
  // Several texts are short but would grow enormously. Seven nested repeats of 64 ask for 64^7,
  // about 4.4 million million copies, so they must be refused before being built. The last case
  // repeats empty groups, 64^3 = 262144 of them, which a limit on the number of parts alone would
  // not notice.
  const std::pair<std::string, std::string> cases[] = {
      {"", "has no parts"},
      {R"({"name": "a", "box": 1, "colour": "mint"})", "unknown key \"colour\""},
      {R"({"name": "lid", "box": [1, 0, 1]})", "lid.box[1]: must lie between"},
      {R"({"name": "a", "box": 1e300})", "must lie between"},
      {R"({"name": "a", "prism": [[0, 0], [1, 1], [2, 2]], "depth": 1})", "must be convex"},
      {R"({"name": "a", "lathe": [[1, 0], [0.2, 1], [1, 2]]})", "must be convex"},
      {R"({"name": "a", "torus": [1, 0.2]})", "decoration"},
      {R"({"name": "a", "decor": [{"box": 1}]})", "no solid shape"},
      {R"({"name": "a", "box": [9000, 0.001, 1]})", "too thin"},
      {R"({"name": "a", "box": 1, "screws": [{"on": "top", "at": [2, 0]}]})", "a.screws[0]: a screw misses"},
      {R"({"name": "a", "box": 1, "screws": [{"on": "top left", )" + many + R"("mirror": "xz"}]})", "too many copies"},
      {R"({"name": "a", "box": 1, )" + many + R"("mirror": "xz"})", "too many parts"},
      {nested(2000, ""), "nested too deeply"},
      {nested(7, many), "too many"},
      {"{" + many + R"("parts": [{)" + many + R"("parts": [{)" + many + R"("parts": []}]}]})", "too intricate"},
  };
  for (const auto& [parts, message] : cases) {
    EXPECT_THAT([text = parts] { ModelOf(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)))
        << parts.substr(0, 90);
  }
}

TEST(Model, AMutatedLevelIsRefusedOrStaysOnTheStage) {
  const char* const numbers[] = {"0", "-1", "0.001", "64", "180", "9999", "-9999", "1e-40"};
  // The fixed seed makes each run try the same changes, so a failure can be repeated.
  std::mt19937 random(1);
  for (const auto& file : ListLevelFiles()) {
    const std::string sound = LoadLevelSource(file).modelText;
    for (int round = 0; round < 12; ++round) {
      std::string text = sound;
      const std::size_t start = text.find_first_of("0123456789", random() % (text.size() * 9 / 10));
      if (start == std::string::npos) continue;
      // Replaces the digits and points from the found place on. The search can start inside a
      // number: in 12.5, starting from the 2, the value 64 gives 164. A minus sign in front stays,
      // so some results are not valid numbers at all.
      text.replace(start, text.find_first_not_of("0123456789.", start) - start, numbers[random() % std::size(numbers)]);
      try {
        // A reach that is not a number fails this comparison too. Any exception other than a
        // runtime error is not caught here and fails the test.
        EXPECT_LE(Reach(ParseModel(text)), kStageRadius + 0.01f) << text;
      } catch (const std::runtime_error&) {
        // Refusing is just as good.
      }
    }
  }
}

}  // namespace
}  // namespace Boltrix3D::Content
