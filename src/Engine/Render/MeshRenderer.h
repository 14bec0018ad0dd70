#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace Boltrix3D {

// Draws a mesh through the cameras that see its object's layer.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer(Mesh shownMesh, std::shared_ptr<Material> shownWith) : mesh(std::move(shownMesh)) {
    material = std::move(shownWith);
  }

  Mesh mesh;

 private:
  void Paint(Painter& painter) override;
};

}  // namespace Boltrix3D
