/*
 * Turns the placement keys of entries into matrices. ReadPlacements serves parts and shapes, whose
 * "at" is a point in space, while ReadSpots serves marks on a face, whose "at" is one or more
 * points in the plane of that face. Both go through ReadCopies, which applies the repeat before
 * the mirror, so mirroring doubles the whole repeated row.
 */
#include "Game/Level/Placement.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "Game/Level/Limits.h"

namespace Boltrix3D {
namespace {

constexpr Mat4 kIdentity(1);
constexpr int kMostRepeats = 64;

struct Face {
  std::string_view name;
  char axis;
  float side;
};

constexpr Face kFaces[] = {{"left", 'x', -1}, {"right", 'x', 1},  {"bottom", 'y', -1},
                           {"top", 'y', 1},   {"front", 'z', -1}, {"back", 'z', 1}};

Mat4 AxisFrame(char axis) {
  if (axis == 'x') return glm::mat3(kForward, kUp, kRight);
  return axis == 'y' ? Mat4(glm::mat3(kRight, kForward, kUp)) : kIdentity;
}

Mat4 ReadTurn(const JsonField& entry) {
  const auto turn = entry.Find("turn");
  if (turn && !turn->IsList()) turn->Fail("must be three angles");
  return turn ? glm::mat4_cast(FromEuler(turn->Triple())) : kIdentity;
}

std::vector<Mat4> Repeat(const JsonField& repeat, const Mat4& own) {
  repeat.AllowOnly({"count", "step", "around", "degrees"});
  const int count = repeat["count"].Whole(1, kMostRepeats);
  const bool turns = repeat.Find("around").has_value();
  const Vec3 step = !turns || repeat.Find("step") ? repeat["step"].Triple() : Vec3(0);
  const Vec3 axis = ReadAxisFrame(repeat, "around", 'y')[2];
  // This is the angle from one copy to the next, not the whole sweep. Six copies default to 60
  // degrees and end at 300, so the last does not fall on the first.
  const float degrees = turns ? repeat.NumberOr("degrees", 360.0f / count) : 0;
  std::vector<Mat4> copies;
  for (float i = 0; i < count; ++i) {
    // Read from the right: the entry's own placement, then the turn about the holder's origin,
    // then the step. An offset entry therefore circles the origin, and a step along the axis makes
    // a spiral. Copy 0 is the entry itself.
    copies.push_back(glm::translate(kIdentity, step * i) * glm::mat4_cast(TurnAbout(axis, degrees * i)) * own);
  }
  return copies;
}

std::vector<Vec2> ReadPositions(const JsonField& entry) {
  const auto at = entry.Find("at");
  if (!at) return {Vec2(0)};
  // The first item tells a list of points from a single pair of numbers.
  return at->Items(1, kLongestList)[0].IsList() ? at->Points(1) : std::vector{at->Pair()};
}

}  // namespace

Mat4 ReadAxisFrame(const JsonField& entry, std::string_view key, char fallback) {
  const auto field = entry.Find(key);
  if (!field) return AxisFrame(fallback);
  const std::string axis = field->Text();
  if (axis != "x" && axis != "y" && axis != "z") field->Fail("must be x, y or z");
  return AxisFrame(axis[0]);
}

std::vector<Mat4> ReadCopies(const JsonField& entry, const Mat4& own) {
  const auto repeat = entry.Find("repeat");
  std::vector<Mat4> copies = repeat ? Repeat(*repeat, own) : std::vector{own};
  const auto mirror = entry.Find("mirror");
  for (const char axis : mirror ? mirror->Text() : "") {
    if (axis < 'x' || axis > 'z') mirror->Fail("must be made of x, y and z");
    if (copies.size() * 2 > kMostCopies) mirror->Fail("too many copies");
    Mat4 flip = kIdentity;
    flip[axis - 'x'] *= -1;
    // The count is fixed before the loop, which appends to the list it reads. Each letter doubles
    // the copies, so "xz" makes four out of one.
    for (std::size_t i = 0, count = copies.size(); i < count; ++i) copies.push_back(flip * copies[i]);
  }
  return copies;
}

std::vector<Mat4> ReadPlacements(const JsonField& entry) {
  const auto at = entry.Find("at");
  return ReadCopies(entry, glm::translate(kIdentity, at ? at->Triple() : Vec3(0)) * ReadTurn(entry));
}

std::vector<Spot> ReadSpots(const JsonField& entry) {
  const JsonField on = entry["on"];
  const Mat4 turn = ReadTurn(entry);
  const std::vector<Mat4> copies = ReadCopies(entry, kIdentity);
  const std::vector<Vec2> positions = ReadPositions(entry);
  std::vector<Spot> spots;
  std::istringstream names(on.Text());
  for (std::string name; names >> name;) {
    const Face* face = std::ranges::find(kFaces, name, &Face::name);
    if (face == std::end(kFaces)) on.Fail("unknown face \"" + name + '"');
    if (spots.size() + positions.size() * copies.size() > kMostCopies) entry.Fail("too many copies");
    for (const Vec2 position : positions) {
      // The position is set in the plane of the face, then z alone is flipped for a negative side.
      // Opposite faces thus share the same x and y, and "turn" swings the finished spot about the
      // shape's origin.
      const Mat4 frame =
          turn * glm::scale(glm::translate(AxisFrame(face->axis), Vec3(position, 0)), {1, 1, face->side});
      for (const Mat4& copy : copies) spots.push_back({name, copy * frame});
    }
  }
  if (spots.empty()) on.Fail("names no face");
  return spots;
}

}  // namespace Boltrix3D
