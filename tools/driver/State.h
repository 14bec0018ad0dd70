#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Boltrix3D {

// The answer to the `state` command.
nlohmann::ordered_json DescribeState();

}  // namespace Boltrix3D
