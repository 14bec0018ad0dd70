#pragma once

namespace Boltrix3D {

void BuildStoryScene();

}  // namespace Boltrix3D
