/*
 * Hands the mesh, its material's shader and the tint to the painter.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/Painter.h"

namespace Boltrix3D {

void MeshRenderer::Paint(Painter& painter) { painter.AddMesh(mesh, material->shader, Tint()); }

}  // namespace Boltrix3D
