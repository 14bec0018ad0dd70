/*
 * Walks the tree of entries and builds parts with meshes, collision hulls and screws. ReadList
 * makes the copies of an entry and sends each to ReadPart, to ReadBody or, for a group of parts,
 * back to itself, passing matrix, colour and depth down in a Setting. The Add methods write into
 * the last of parts_, so ReadPart must append its part before it reads the body. The counters and
 * the budget run over the whole model, not one part.
 */
#include "Game/Level/PartReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "Game/Level/Limits.h"
#include "Game/Level/MeshTools.h"
#include "Game/Level/Paint.h"
#include "Game/Level/Palette.h"
#include "Game/Level/Placement.h"
#include "Game/Level/Shapes.h"

namespace Boltrix3D {
namespace {

enum class Role { Part, Solid, Decoration };

// What an entry takes over from the one that holds it.
struct Setting {
  Mat4 matrix{1};
  Color color = Color::Hex(0xfff0d2);
  int depth = 0;
};

std::vector<Vec3> DistinctCorners(const MeshData& mesh, const Mat4& matrix) {
  std::vector<Vec3> corners;
  for (const MeshVertex& vertex : mesh.vertices) corners.push_back(TransformPoint(matrix, vertex.position));
  // Sorting puts equal corners side by side, which std::unique needs, as it drops only neighbours.
  // The comparison is exact, so corners that differ by a rounding error both stay.
  std::ranges::sort(corners, {}, [](Vec3 corner) { return std::tuple(corner.x, corner.y, corner.z); });
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

class PartReader {
 public:
  explicit PartReader(Detail detail) : detail_(detail) {}

  std::vector<PartBlueprint> Read(const JsonField& model) {
    ReadList(model, "parts", Role::Part, {});
    if (parts_.empty()) model.Fail("has no parts");
    // Empties the member, so a reader serves for one model.
    return std::move(parts_);
  }

 private:
  void ReadList(const JsonField& holder, std::string_view key, Role role, const Setting& outer) {
    for (const JsonField& item : holder.ItemsOf(key, kLongestList)) {
      item.AllowOnly({"name",   "parts",   "shapes",  "decor", "screws", "paint",  "swings",   "color", "at",
                      "turn",   "repeat",  "mirror",  "box",   "prism",  "wedge",  "cylinder", "cone",  "rod",
                      "sphere", "dome",    "capsule", "lathe", "torus",  "axis",   "bevel",    "round", "taper",
                      "lean",   "stretch", "depth",   "peak",  "sides",  "radius", "arc"});
      if (outer.depth >= kDeepestNesting) item.Fail("is nested too deeply");
      const auto name = item.Find("name");
      const JsonField entry = name ? item.Called(name->Text()) : item;
      const std::vector<Mat4> placements = ReadPlacements(entry);
      for (std::size_t copy = 0; copy < placements.size(); ++copy) {
        budget_.Spend(WorkBudget::kEntryCost);
        // The inner placement acts first and the outer one after it, so a child moves along with
        // its holder. The holder's colour is the fallback, which hands it down until an entry
        // names its own.
        const Setting setting{outer.matrix * placements[copy], ReadColor(entry, copy, outer.color), outer.depth + 1};
        if (role != Role::Part) {
          ReadBody(entry, role, setting);
        } else if (entry.Find("parts")) {
          entry.AllowOnly({"name", "parts", "color", "at", "turn", "repeat", "mirror"});
          ReadList(entry, "parts", Role::Part, setting);
        } else {
          ReadPart(entry, setting);
        }
      }
    }
  }

  void ReadPart(const JsonField& entry, const Setting& setting) {
    if (parts_.size() == kMostParts) entry.Fail("too many parts");
    // This reference stays valid while the body is read, because ReadBody refuses "parts" and
    // passes on only the roles Solid and Decoration, so nothing else is appended to parts_
    // meanwhile.
    PartBlueprint& part = parts_.emplace_back();
    part.name = entry["name"].Text();
    // The first part keeps its plain name and the next ones are numbered: "leg", "leg 2", "leg 3".
    if (const int number = ++namesakes_[part.name]; number > 1) part.name += fmt::format(" {}", number);
    if (const auto swings = entry.Find("swings")) part.swings = swings->Flag();
    ReadBody(entry, Role::Solid, setting);
    if (part.hulls.empty()) entry.Fail("has no solid shape");
  }

  void ReadBody(const JsonField& entry, Role role, const Setting& setting) {
    if (entry.Find("parts")) entry.Fail("parts cannot lie inside a part");
    const bool solid = role == Role::Solid;
    auto shape = ReadShape(entry, detail_, solid);
    if (entry.Find("screws") && !(shape && solid)) entry.Fail("only a solid shape takes screws");
    if (entry.Find("paint") && !shape) entry.Fail("only a shape takes paint");
    if (shape) {
      for (MeshVertex& vertex : shape->vertices) vertex.color = setting.color;
      AddMesh(entry, *shape, setting);
      if (solid) AddHull(entry, setting);
      if (!detail_.coarse) {
        // Paint and screws are worked out on the shape before it is placed, so their positions are
        // about the entry's own origin. The setting's matrix is applied to the results afterwards.
        AddMesh(entry, ReadPaint(entry, *shape, detail_, budget_), setting);
        for (const JsonField& screws : entry.ItemsOf("screws", kLongestList)) AddScrews(screws, *shape, setting);
      }
    }
    // Nested shapes keep the role of their holder, so nothing below a decoration becomes solid
    // again.
    ReadList(entry, "shapes", role, setting);
    ReadList(entry, "decor", Role::Decoration, setting);
  }

  void AddMesh(const JsonField& entry, const MeshData& mesh, const Setting& setting) {
    vertices_ += mesh.vertices.size();
    if (vertices_ > kMostVertices) entry.Fail("too many vertices");
    AppendMesh(parts_.back().mesh, mesh, setting.matrix);
  }

  void AddHull(const JsonField& entry, const Setting& setting) {
    if (++hulls_ > kMostHulls) entry.Fail("too many solid shapes");
    // Reads the shape a second time with coarse detail, so that the hull has its own simpler
    // corners instead of those of the visible mesh.
    parts_.back().hulls.push_back(DistinctCorners(*ReadShape(entry, {detail_.scale, true}, true), setting.matrix));
  }

  // Each screw sits where its line of sight meets the shape, square to the surface there.
  void AddScrews(const JsonField& entry, const MeshData& shape, const Setting& setting) {
    entry.AllowOnly({"on", "at", "turn", "repeat", "mirror"});
    float reach = 0;
    for (const MeshVertex& vertex : shape.vertices) reach = glm::max(reach, glm::length(vertex.position));
    PartBlueprint& part = parts_.back();
    for (const Spot& spot : ReadSpots(entry)) {
      if (++screws_ > kMostScrews) entry.Fail("too many screws");
      const Vec3 outward = spot.frame[2], offset = spot.frame[3];
      // Slides the spot along its line of sight to a depth of twice the reach, which is outside
      // the shape whatever the spot's own depth. With a reach of 1 and a depth of 0.3 it moves by
      // 1.7, to 2.
      const Vec3 eye = offset + outward * (2 * reach - glm::dot(offset, outward));
      const auto hit = CastRay(shape, eye, -outward);
      if (!hit || hit->normal == Vec3(0)) entry.Fail("a screw misses its shape");
      // The zero keeps the translation out of the normal. The matrix is built from moves, turns
      // and mirrors alone, so it can carry a normal as it stands.
      part.screws.push_back({fmt::format("{} screw {} ({})", part.name, part.screws.size() + 1, spot.face),
                             TransformPoint(setting.matrix, eye - outward * hit->distance),
                             setting.matrix * Vec4(hit->normal, 0)});
    }
  }

  Detail detail_;
  WorkBudget budget_;
  std::vector<PartBlueprint> parts_;
  std::map<std::string, int> namesakes_;
  std::size_t vertices_ = 0;
  int hulls_ = 0;
  int screws_ = 0;
};

}  // namespace

std::vector<PartBlueprint> ReadParts(const JsonField& model, Detail detail) { return PartReader(detail).Read(model); }

}  // namespace Boltrix3D
