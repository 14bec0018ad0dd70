#pragma once

namespace Boltrix3D {

// Whether a sanitizer watches the memory, which it can do only through its own allocator.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace Boltrix3D
