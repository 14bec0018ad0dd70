/*
 * Paints by clipping the triangles of a shape against planes and keeping the pieces as a mesh of
 * their own. ReadPaint gets the figures as regions from ReadRegions, has CutOut cut the shape once
 * per region, then colours and lifts what is left. The shape never leaves its own space; the
 * planes are carried into it instead. The order of the list matters, since a later paint is raised
 * above the earlier ones it touches.
 */
#include "Game/Level/Paint.h"

#include <algorithm>

#include "Game/Level/MeshTools.h"
#include "Game/Level/Palette.h"
#include "Game/Level/Placement.h"
#include "Game/Level/Stencil.h"

namespace Boltrix3D {
namespace {

constexpr float kCoatThickness = 0.005f;  // world units
constexpr int kMostCoats = 6;

// The space that one copy of a figure paints, in its own frame.
struct Region {
  Mat4 frame;
  // A point p is inside a cell when dot(plane, (p, 1)) is at least 0 for each of its planes. The
  // cells add up, so a dented figure can be made of convex pieces.
  std::vector<std::vector<Vec4>> cells;  // each the inside of some planes
  bool allRound = false;                 // false: only what faces the frame's z
};

std::vector<Region> ReadRegions(const JsonField& paint, Detail detail) {
  std::vector<Region> regions;
  const auto band = paint.Find("band"), slice = paint.Find("slice");
  if (band || slice) {
    std::vector<Vec4> cell;
    if (band) cell = {{0, 0, 1, -band->Pair().x}, {0, 0, -1, band->Pair().y}};
    if (slice) {
      // Both normals point into the wedge: a slice from 0 to 90 gives (0, 1) and (1, 0), which
      // leaves the quadrant where x and y are positive.
      cell.emplace_back(Heading(slice->Pair().x + 90), 0, 0);
      cell.emplace_back(Heading(slice->Pair().y - 90), 0, 0);
    }
    for (const Mat4& frame : ReadCopies(paint, ReadAxisFrame(paint, "axis", 'y')))
      regions.push_back({frame, {cell}, true});
    return regions;
  }
  std::vector<std::vector<Vec4>> cells;
  for (const ConvexPatch& patch : ReadStencil(paint, detail)) {
    cells.emplace_back();
    // With no z part, the sides become walls that run endlessly along the line of sight. Regions
    // made of them must leave allRound false, or the far side of the shape would be painted too.
    for (const Vec3 side : patch) cells.back().emplace_back(side.x, side.y, 0, side.z);
  }
  for (const Spot& spot : ReadSpots(paint)) regions.push_back({spot.frame, cells});
  return regions;
}

// Keeps the piece of a convex polygon that lies on the plane's inner side.
void Clip(std::vector<MeshVertex>& polygon, Vec4 plane, std::vector<MeshVertex>& scratch) {
  scratch.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const MeshVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float depthA = glm::dot(plane, Vec4(a.position, 1)), depthB = glm::dot(plane, Vec4(b.position, 1));
    if (depthA >= 0) scratch.push_back(a);
    if ((depthA >= 0) == (depthB >= 0)) continue;
    // The depths lie on different sides of zero, so the divisor cannot be zero. Depths of 1 and -3
    // give t = 0.25, a quarter of the way from a to b.
    const float t = depthA / (depthA - depthB);
    scratch.push_back({glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t)});
  }
  polygon.swap(scratch);
}

MeshData CutOut(const MeshData& shape, const Region& region, WorkBudget& budget) {
  MeshData cut;
  const Mat4 toRegion = glm::inverse(region.frame);
  const Vec3 outward = region.frame[2];
  std::vector<MeshVertex> polygon, scratch;
  for (std::vector<Vec4> planes : region.cells) {
    budget.Spend(shape.indices.size() / 3 + planes.size());
    // Multiplied from the left, the plane acts as a row vector: it now gives a point in the
    // shape's space the depth that the point has in the region's frame. The loop works on a copy
    // of the cell for this reason.
    for (Vec4& plane : planes) plane = plane * toRegion;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
      const MeshVertex& a = shape.vertices[shape.indices[i]];
      const MeshVertex& b = shape.vertices[shape.indices[i + 1]];
      const MeshVertex& c = shape.vertices[shape.indices[i + 2]];
      if (!region.allRound && glm::dot(a.normal + b.normal + c.normal, outward) < 0.1f) continue;
      const auto shutsOut = [&](Vec4 plane) {
        const Vec3 inward(plane);
        return std::max({glm::dot(inward, a.position), glm::dot(inward, b.position), glm::dot(inward, c.position)}) <
               -plane.w;
      };
      if (std::ranges::any_of(planes, shutsOut)) continue;
      budget.Spend(planes.size() * 4);
      polygon = {a, b, c};
      for (const Vec4 plane : planes) Clip(polygon, plane, scratch);
      if (polygon.size() < 3) continue;
      cut.vertices.insert(cut.vertices.end(), polygon.begin(), polygon.end());
      AddFan(cut, cut.vertices.size() - polygon.size());
    }
  }
  return cut;
}

struct Coat {
  Extent extent;
  int number;
};

}  // namespace

MeshData ReadPaint(const JsonField& entry, const MeshData& shape, Detail detail, WorkBudget& budget) {
  MeshData painted;
  std::vector<Coat> coats;
  const float thickness = kCoatThickness / detail.scale;
  for (const JsonField& paint : entry.ItemsOf("paint", kLongestList)) {
    paint.AllowOnly({"on", "at", "turn", "repeat", "mirror", "color", "disc", "rect", "polygon", "star", "heart",
                     "line", "arc", "band", "slice", "axis", "round", "width", "spin"});
    // Copies of one paint are not compared with each other, so a repeated figure gains no height
    // from its own copies.
    const std::size_t earlier = coats.size();
    for (const Region& region : ReadRegions(paint, detail)) {
      budget.Spend(WorkBudget::kEntryCost + earlier);
      MeshData cut = CutOut(shape, region, budget);
      if (cut.indices.empty()) paint.Fail("misses its shape");
      if (painted.vertices.size() + cut.vertices.size() > kMostVertices) paint.Fail("too many vertices");

      // Later paint lies on top of whatever it may overlap.
      Coat coat{{}, 1};
      for (const MeshVertex& vertex : cut.vertices) coat.extent.Add(vertex.position);
      for (std::size_t i = 0; i < earlier; ++i) {
        // Goes one above the highest earlier coat it touches: coats 1 and 3 give 4. Beyond
        // kMostCoats the number stays put, which bounds the lift.
        if (coat.extent.Touches(coats[i].extent, thickness))
          coat.number = glm::clamp(coats[i].number + 1, coat.number, kMostCoats);
      }
      const Color color = ReadColor(paint, coats.size() - earlier, Color::Hex(0x2f3560));
      for (MeshVertex& vertex : cut.vertices) {
        vertex.position += vertex.normal * (thickness * coat.number);
        vertex.color = color;
      }
      AppendMesh(painted, cut, Mat4(1));
      coats.push_back(coat);
    }
  }
  return painted;
}

}  // namespace Boltrix3D
