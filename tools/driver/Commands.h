#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "driver/Driver.h"

namespace Boltrix3D {

// Carries out one line of a script (docs/driver.md). The answer holds "ok", and "error" if that is false.
nlohmann::ordered_json RunCommand(Driver& driver, const std::string& line);

// "540x960". Throws for anything else.
PixelSize ParseSize(const std::string& text);

}  // namespace Boltrix3D
