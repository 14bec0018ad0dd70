#pragma once

namespace Boltrix3D {

enum class EnvironmentMode { Debug = 0, Production = 1 };

// The packaged settings/EnvironmentConfig.json.
struct EnvironmentConfig {
  EnvironmentMode Mode = EnvironmentMode::Debug;

  // Null while the file is missing; each such call tries again and logs an error. Safe on any thread, but only the
  // one that called first ever reads the file.
  static const EnvironmentConfig* Instance();
};

}  // namespace Boltrix3D
