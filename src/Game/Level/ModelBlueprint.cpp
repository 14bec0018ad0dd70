#include "Game/Level/ModelBlueprint.h"

#include <stdexcept>

#include "Game/Level/BoundingSphere.h"
#include "Game/Level/JsonField.h"
#include "Game/Level/MeshTools.h"
#include "Game/Level/PartReader.h"

namespace Boltrix3D {
namespace {

constexpr Vec2 kDefaultView{30, 22};  // degrees round to the right side, and up
constexpr Color kFootShade{0.9f, 0.89f, 0.94f};
constexpr float kThinnestHull = 0.004f;

// Where the middle of the stage lies in the text's space, and the world units per unit of the text.
struct StageFit {
  Vec3 centre{0};
  float scale = 1;
};

// Screws do not grow with the model, so the room that they take depends on the scale; a few rounds settle it.
StageFit FitToStage(const std::vector<PartBlueprint>& parts) {
  std::vector<Vec3> points;
  for (const PartBlueprint& part : parts) {
    for (const MeshVertex& vertex : part.mesh.vertices) points.push_back(vertex.position);
  }
  const std::size_t meshPoints = points.size();
  StageFit fit;
  for (int round = 0; round < 4; ++round) {
    const BoundingSphere sphere = SmallestSphereAround(points);
    if (!(sphere.radius > JsonField::kSmallestSize)) throw std::runtime_error("the model has no size");
    fit = {sphere.centre, kStageRadius / sphere.radius};
    points.resize(meshPoints);
    for (const PartBlueprint& part : parts) {
      for (const ScrewBlueprint& screw : part.screws) {
        const Quat turn = TurnBetween(kForward, screw.axis);
        for (float degrees = 0; degrees < 360; degrees += 30) {
          points.push_back(screw.seat + turn * Vec3(Heading(degrees) * kScrewHeadRadius, kScrewHeadHeight) / fit.scale);
        }
      }
    }
  }
  return fit;
}

// Each hull counts as its corners' middle, weighted by the box around it: near enough for a believable swing.
Vec3 CentreOfMass(const PartBlueprint& part) {
  Vec3 moment(0);
  float mass = 0;
  for (const std::vector<Vec3>& hull : part.hulls) {
    Extent extent;
    Vec3 middle(0);
    for (const Vec3 corner : hull) {
      extent.Add(corner);
      middle += corner / static_cast<float>(hull.size());
    }
    const Vec3 size = extent.high - extent.low;
    if (glm::any(glm::lessThan(size, Vec3(kThinnestHull))))
      throw std::runtime_error(part.name + ": a solid shape is too thin");
    moment += middle * (size.x * size.y * size.z);
    mass += size.x * size.y * size.z;
  }
  return moment / mass;
}

void MovePoints(PartBlueprint& part, Vec3 origin, float scale) {
  for (MeshVertex& vertex : part.mesh.vertices) vertex.position = (vertex.position - origin) * scale;
  for (ScrewBlueprint& screw : part.screws) screw.seat = (screw.seat - origin) * scale;
  for (std::vector<Vec3>& hull : part.hulls) {
    for (Vec3& corner : hull) corner = (corner - origin) * scale;
  }
}

// Darkens a part a little towards its foot, which sets neighbours of one colour apart.
void Shade(MeshData& mesh) {
  Extent extent;
  for (const MeshVertex& vertex : mesh.vertices) extent.Add(vertex.position);
  const float height = glm::max(extent.high.y - extent.low.y, 0.6f);
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.color = vertex.color * Lerp(kWhite, kFootShade, (extent.high.y - vertex.position.y) / height);
  }
}

}  // namespace

Quat ScrewBlueprint::UprightRotation() const {
  const float across = glm::length(Vec2(axis.x, axis.z));
  const float heading = across > 1e-3f ? glm::atan(axis.x, axis.z) : 0;
  return FromEuler(glm::degrees(Vec3(-glm::atan(axis.y, across), heading, 0)));
}

ModelBlueprint ParseModel(std::string_view json) {
  const JsonField text = JsonField::Parse(json);
  text.AllowOnly({"view", "bricks", "parts"});

  ModelBlueprint model;
  const auto view = text.Find("view"), bricks = text.Find("bricks");
  const Vec2 angles = view ? view->Pair() : kDefaultView;
  model.pose = TurnAbout(kRight, -angles.y) * TurnAbout(kUp, angles.x);
  model.isBrickLevel = bricks && bricks->Flag();

  // Bevels and the fineness of curves are chosen in world units, so a draft is measured first.
  const float draftScale = FitToStage(ReadParts(text, {1, true})).scale;
  model.parts = ReadParts(text, {draftScale, false});
  const StageFit fit = FitToStage(model.parts);
  for (PartBlueprint& part : model.parts) {
    MovePoints(part, fit.centre, fit.scale);
    part.centre = CentreOfMass(part);
    MovePoints(part, part.centre, 1);
    Shade(part.mesh);
  }
  model.scale = fit.scale;
  return model;
}

}  // namespace Boltrix3D
