/*
 * Turns a level's blueprint into a template, a callable that fills a given root with parts, their
 * screws and the handler that manages them. The meshes and one kit of shared materials are made
 * each time the template runs, so two models from one template don't share materials. The screws
 * are gathered only after every part is in place.
 */
#include "Scenes/Game/ModelTemplate.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Game/Layers.h"
#include "Game/Screw/MiddleModelHandler.h"
#include "Game/Screw/ScrewTarget.h"
#include "Scenes/Kit/ScrewMeshes.h"
#include "Scenes/Kit/Sparkles.h"

namespace Boltrix3D {

namespace {

// What all the parts and screws of one model share.
struct ModelKit {
  const ModelBlueprint& blueprint;
  Vec3 screwAxis;
  // Initialised from screwAxis, and members are initialised in the order of their declaration, so
  // it must stay below that field.
  ScrewMeshes screwMeshes{screwAxis};
  std::shared_ptr<Material> partMaterial = std::make_shared<Material>();
  std::shared_ptr<Material> screwMaterial = std::make_shared<Material>();
};

void AddScrew(Object& part, const ScrewBlueprint& blueprint, const ModelKit& kit) {
  Object& screw = part.AddChild(blueprint.name);
  screw.tag = Screw::kTag;
  // Moves the origin back along the axis by the sink depth, so the screw starts inside the part
  // and its head stands out of it.
  screw.SetLocalPosition(blueprint.seat - blueprint.axis * kScrewSink);
  // A brick hangs on every screw whose collider reaches it, so no corner may tip into the next course.
  screw.SetLocalRotation(kit.blueprint.isBrickLevel ? blueprint.UprightRotation() * TurnBetween(kit.screwAxis, kForward)
                                                    : TurnBetween(kit.screwAxis, blueprint.axis));
  // Only the head is drawn at first; the Screw component below receives the whole mesh.
  screw.Add<MeshRenderer>(kit.screwMeshes.head, kit.screwMaterial);

  // The box runs from the screw's origin to the top of its head, so its centre lies half that
  // height along the axis. The mix works per component: an axis of (0, 0, 1) gives half extents
  // (radius, radius, half height). The axis must therefore be a positive coordinate axis, since a
  // component of -1 would extrapolate.
  constexpr float kHalfHeight = (kScrewSink + kScrewHeadHeight) / 2;
  screw.Add<BoxCollider>(
      Box{kit.screwAxis * kHalfHeight, glm::mix(Vec3(kScrewHeadRadius), Vec3(kHalfHeight), kit.screwAxis)});
  screw.Add<RigidBody>();
  screw.Add<Screw>().wholeMesh = kit.screwMeshes.whole;
}

void AddPart(Object& root, const PartBlueprint& blueprint, Mesh mesh, const ModelKit& kit) {
  Object& part = root.AddChild(blueprint.name);
  // The pose is applied to the centre and to the rotation because the root is left unturned.
  // Screws are children of the part, so their seats need no pose of their own.
  part.SetLocalPosition(kit.blueprint.pose * blueprint.centre);
  part.SetLocalRotation(kit.blueprint.pose);
  part.Add<MeshRenderer>(std::move(mesh), kit.partMaterial);
  part.Add<MeshCollider>(blueprint.hulls);
  auto& target = part.Add<ScrewTarget>();
  // The sense is reversed here: a part that swings gets false.
  target.physicsRotateToggle = !blueprint.swings;
  target.isBrickLevel = kit.blueprint.isBrickLevel;
  target.screwAxis = kit.screwAxis;
  for (const ScrewBlueprint& screw : blueprint.screws) AddScrew(part, screw, kit);
}

}  // namespace

Template ModelTemplate(const ModelBlueprint& blueprint, Vec3 screwAxis) {
  return [&blueprint, screwAxis](Object& root) {
    root.name = "Model";
    root.layer = Layers::kModel;
    std::vector<const MeshData*> pieces;
    for (const PartBlueprint& part : blueprint.parts) pieces.push_back(&part.mesh);
    // Must match the blueprint's parts in number and order, since the loop below pairs them by
    // index.
    const std::vector<Mesh> meshes = Mesh::Set(pieces);
    const ModelKit kit{blueprint, screwAxis};
    for (std::size_t i = 0; i < meshes.size(); ++i) AddPart(root, blueprint.parts[i], meshes[i], kit);

    auto& model = root.Add<MiddleModelHandler>();
    // Has to follow the loop, as the screws don't exist before it.
    model.AssignScrews();
    model.tapParticle = [sparkles = Kit::Sparkles(9, 0.55f)](Object& effect) { effect.Add<ParticleSystem>(sparkles); };
  };
}

}  // namespace Boltrix3D
