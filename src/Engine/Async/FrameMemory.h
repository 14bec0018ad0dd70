#pragma once

#include <cstddef>

namespace Boltrix3D::FrameMemory {

// The memory of routines' coroutine frames. A frame that ends leaves its block for the next frame of about its size,
// and some blocks of each size are made ahead, so that a routine which starts in a frame of play allocates nothing.
// Each thread keeps blocks of its own; a sanitized build allocates and frees plainly.
void* Take(std::size_t size);
void Give(void* memory, std::size_t size) noexcept;

}  // namespace Boltrix3D::FrameMemory
