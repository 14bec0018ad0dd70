#pragma once

namespace Boltrix3D {

void BuildGameScene();

}  // namespace Boltrix3D
