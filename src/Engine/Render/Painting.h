#pragma once

#include <optional>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/View.h"

namespace Boltrix3D {

class Texture;

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  PackedColor color;  // premultiplied
  float edge;         // for text: the distance value at which a letter ends
};

// What flat shapes must share to be drawn with one call.
struct QuadStyle {
  enum class Fill { Solid, Sprite, Text, Liquid };

  Fill fill = Fill::Solid;
  const Texture* texture = nullptr;
  bool opaque = false;
  std::optional<Rect> clip;

  bool operator==(const QuadStyle&) const = default;
};

// The quads of one graphic or particle system.
struct FlatShape {
  QuadStyle style;
  const Component* canvas = nullptr;
  Layer layer = 0;
  int sortingOrder = 0;
  float depth = 0;
  Rect bounds;
  std::size_t firstVertex = 0, vertexCount = 0;
};

// Where a mesh is and how it is tinted, laid out as the shaders read it.
struct Placement {
  Vec4 rows[3] = {Vec4(0), Vec4(0), Vec4(0)};
  Color color;
};

struct PlacedMesh {
  const MeshBuffer* buffer = nullptr;
  std::size_t piece = 0;
  Shader shader = Shader::Level;
  Layer layer = 0;
  Placement placement;
};

// Everything that the scene shows in one frame, in world space and in the order of the tree.
struct Painting {
  std::vector<View> views;
  std::vector<FlatShape> shapes;
  std::vector<QuadVertex> vertices;
  std::vector<PlacedMesh> meshes;
};

}  // namespace Boltrix3D
