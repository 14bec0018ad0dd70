/*
 * Draws levels as pictures for the game and for modellers. A level becomes one mesh of parts and
 * screws, which is turned and drawn on a canvas. The icon is framed to fit its model, whereas
 * stages have one fixed scale, so that sizes can be compared across the tiles of a sheet.
 */
#include "content/Pictures.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Game/Level/Sweep.h"
#include "content/Canvas.h"
#include "content/Puzzle.h"

namespace Boltrix3D::Content {
namespace {

constexpr Color kGround = Color::Hex(0x8fc8ff);
constexpr Color kInk = Color::Hex(0x232a5c);

// Stand-ins for the game's glossy screws, in the order of ScrewColor.
constexpr std::uint32_t kScrewTints[kColorCount] = {0xf0303c, 0x2563f0, 0x2fcf46, 0xffdd1c, 0x9a30c8, 0xff69b5,
                                                    0xbfc3cc, 0x1fdcec, 0x14702c, 0xff9a12, 0x8c4512, 0x473d8c};

MeshData ScrewMesh(Color color) {
  const std::vector<Vec2> profile{
      {0, -kScrewShaftLength}, {kScrewShaftRadius, -kScrewShaftLength}, {kScrewShaftRadius, 0},
      {kScrewHeadRadius, 0},   {kScrewHeadRadius, kScrewHeadHeight},    {0, kScrewHeadHeight}};
  MeshData mesh = Revolve(RoundCorners(profile, false, 0.05f, {2}), {2});
  for (MeshVertex& vertex : mesh.vertices) vertex.color = color;
  // Two crossed bars make the slot. They float just above the head, as faces in the same plane
  // would fight over pixels.
  for (const Vec2 slot : {Vec2(0.22f, 0.055f), Vec2(0.055f, 0.22f)}) {
    const std::size_t first = mesh.vertices.size();
    for (const Vec2 corner : Rectangle(slot)) {
      mesh.vertices.push_back({Vec3(corner, kScrewHeadHeight + 0.004f), kForward, Lerp(color, kInk, 0.55f)});
    }
    AddFan(mesh, first);
  }
  return mesh;
}

// The model with the screws `left` and the parts that they hold; with all of them, parts without screws as well.
MeshData LevelMesh(const LevelSource& level, const ScrewSet& left = ~ScrewSet()) {
  std::vector<MeshData> screwMeshes;
  for (const BoxPair& pair : level.record.boxPairs) {
    // A colour without a name has no entry in the tints, so it must not be used as an index and is
    // drawn white.
    const Color tint = ColorName(pair.color).empty() ? kWhite : Color::Hex(kScrewTints[static_cast<int>(pair.color)]);
    screwMeshes.push_back(ScrewMesh(tint));
  }
  // Keeps the remainder below from dividing by zero when the record has no boxes.
  if (screwMeshes.empty()) screwMeshes.push_back(ScrewMesh(kWhite));

  MeshData mesh;
  std::size_t number = 0;
  for (const PartBlueprint& part : level.model.parts) {
    const Mat4 place = glm::translate(Mat4(1), part.centre);
    // Only the default set has all its bits on, unless a model has the most screws allowed. The
    // set from a puzzle has just the bits of real screws, so parts without screws are then left
    // out.
    bool stands = left.all();
    for (const ScrewBlueprint& screw : part.screws) {
      // The number runs on through all parts and must advance for skipped screws too, or the bits
      // of `left` would fall on the wrong screws.
      if (!left[number++]) continue;
      stands = true;
      // The right-hand turn comes first: the slot is rotated by 45 degrees about the screw's own
      // axis, then the screw is tilted into place.
      const Mat4 turn = glm::mat4_cast(TurnBetween(kForward, screw.axis) * TurnAbout(kForward, 45));
      AppendMesh(mesh, screwMeshes[number % screwMeshes.size()], glm::translate(place, screw.seat) * turn);
    }
    if (stands) AppendMesh(mesh, part.mesh, place);
  }
  return mesh;
}

MeshData Turned(const MeshData& mesh, Quat rotation) {
  MeshData turned;
  AppendMesh(turned, mesh, glm::mat4_cast(rotation));
  return turned;
}

Art::Image DrawStage(const MeshData& mesh, Quat rotation, int size) {
  Canvas canvas(size, Vec2(0), kStageRadius * 1.02f);
  canvas.Draw(Turned(mesh, rotation));
  return canvas.Finish(kGround);
}

Art::Image Tile(const std::vector<Art::Image>& tiles, int size, int columns) {
  // Rounds up, so 7 tiles in 3 columns take 3 rows.
  const int count = static_cast<int>(tiles.size()), rows = (count + columns - 1) / columns;
  // An empty canvas is finished to get the ground just as the tiles have it, so that cells without
  // a tile match them.
  Art::Image sheet(columns * size, rows * size, Canvas(1, Vec2(0), 1).Finish(kGround).At(0, 0));
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < size; ++y)
      std::copy_n(&tiles[i].At(0, y), size, &sheet.At(i % columns * size, i / columns * size + y));
  }
  return sheet;
}

}  // namespace

Art::Image DrawIcon(const LevelSource& level) {
  const MeshData mesh = Turned(LevelMesh(level), level.model.pose);
  Extent extent;
  // Measured after the turn, since the frame must fit what is seen and not the model's own box.
  for (const MeshVertex& vertex : mesh.vertices) extent.Add(vertex.position);
  const Vec2 half = (extent.high - extent.low) / 2.0f;
  // The longer side sets the frame, with 8% to spare: halves of 2 and 3 give 3.24.
  Canvas canvas(kIconSize, Vec2(extent.low) + half, glm::max(half.x, half.y) * 1.08f);
  canvas.Draw(mesh);
  canvas.Outline(kInk, 3);
  Art::Image icon = canvas.Finish(kClear);
  SpreadColor(icon, 4);
  return icon;
}

Art::Image DrawViews(const LevelSource& level) {
  constexpr int kSize = 480;
  const MeshData mesh = LevelMesh(level);
  const Quat pose = level.model.pose;
  std::vector<Art::Image> views;
  // The half turn is applied before the pose, so the back is seen with the same tilt as the front.
  for (const Quat view : {pose, pose * TurnAbout(kUp, 180), TurnAbout(kRight, 45) * TurnAbout(kUp, -40), kNoRotation,
                          TurnAbout(kUp, 90)}) {
    views.push_back(DrawStage(mesh, view, kSize));
  }
  // The assembly may be a temporary, as a puzzle keeps only sets of numbers and no reference to
  // it.
  const Puzzle puzzle{Assembly(level.model)};
  views.push_back(
      DrawStage(LevelMesh(level, puzzle.AllScrews() & ~puzzle.FreeScrews(puzzle.AllScrews())), pose, kSize));
  return Tile(views, kSize, 3);
}

Art::Image DrawSheet(std::span<const LevelSource> levels) {
  // The sheet is 2000 pixels wide either way: up to 20 levels get tiles of 400, more get tiles of
  // 200.
  const int columns = levels.size() > 20 ? 10 : 5, size = 2000 / columns;
  std::vector<Art::Image> tiles;
  for (const LevelSource& level : levels) tiles.push_back(DrawStage(LevelMesh(level), level.model.pose, size));
  return Tile(tiles, size, columns);
}

}  // namespace Boltrix3D::Content
