#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/MeshData.h"

namespace Boltrix3D {

// Every model is scaled to just fit a sphere of this radius about the origin, screws included.
inline constexpr float kStageRadius = 2.4f;

// Screws have one size on every model, in world units.
inline constexpr float kScrewHeadRadius = 0.19f;
inline constexpr float kScrewHeadHeight = 0.11f;
inline constexpr float kScrewShaftLength = 0.36f;

// A screw's own origin lies this far below its seat, so that the ray which looks for a cover starts outside the cover.
inline constexpr float kScrewSink = 0.03f;

// A part within this distance of a screw's origin, along its axis, blocks it.
inline constexpr float kScrewClearance = 0.35f;

struct ScrewBlueprint {
  std::string name;
  Vec3 seat{0};  // where the underside of the head meets the part, relative to the part's centre
  Vec3 axis{0};  // unit vector along which the screw comes out

  // Turns forward onto `axis` without any roll, so that a square about the head stays level.
  Quat UprightRotation() const;
};

// One loose piece of a model. Everything in it is relative to `centre`, along the model's axes.
struct PartBlueprint {
  std::string name;
  Vec3 centre{0};                        // centre of mass, in the model's space
  MeshData mesh;                         // shapes and decorations
  std::vector<std::vector<Vec3>> hulls;  // corner points of each solid shape
  std::vector<ScrewBlueprint> screws;
  bool swings = true;  // false: it stays put until its last screw is out
};

// A level's model, ready to be turned into scene objects.
struct ModelBlueprint {
  Quat pose = kNoRotation;  // turns the model to the three-quarter view in which it is first seen
  bool isBrickLevel = false;
  float scale = 1;  // world units per unit of the text, for its author to know
  std::vector<PartBlueprint> parts;
};

// Builds the model that a JSON text describes (docs/levels.md). The text may come from outside: anything malformed or
// out of bounds throws std::runtime_error. Safe on any thread.
ModelBlueprint ParseModel(std::string_view json);

}  // namespace Boltrix3D
