#pragma once

namespace Boltrix3D {

void BuildMenuScene();

}  // namespace Boltrix3D
