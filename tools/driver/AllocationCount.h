#pragma once

#include <cstdint>

namespace Boltrix3D {

// How often this thread has called operator new.
std::uint64_t AllocationCount();

}  // namespace Boltrix3D
