#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Boltrix3D {

class Driver;

// The answer to the `state` command.
nlohmann::ordered_json DescribeState(Driver& driver);

}  // namespace Boltrix3D
