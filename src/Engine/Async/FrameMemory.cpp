#include "Engine/Async/FrameMemory.h"

#include <array>
#include <new>
#include <utility>

#include "Engine/Runtime/Sanitized.h"

namespace Boltrix3D::FrameMemory {

namespace {

constexpr std::size_t kGrain = 64, kSizes = 32;  // blocks of 64 bytes to 2 KB; larger frames are allocated plainly
// Small frames are the many: a level runs a routine for each of its animated sprites, and a loss starts a few more.
constexpr std::size_t kSmall = 8;
constexpr int kAheadSmall = 16, kAhead = 4;

struct Block {
  Block* next;
};

// Of each size, in grains. They are kept for the life of the thread, since a routine may end at any time before.
struct Spares {
  std::array<Block*, kSizes + 1> first{};

  Spares() {
    for (std::size_t grains = 1; grains <= kSizes; ++grains)
      for (int i = 0; i < (grains <= kSmall ? kAheadSmall : kAhead); ++i) Keep(::operator new(grains* kGrain), grains);
  }
  void Keep(void* memory, std::size_t grains) { first[grains] = new (memory) Block{first[grains]}; }
};

thread_local Spares spares;

std::size_t GrainsOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Take(std::size_t size) {
  const std::size_t grains = GrainsOf(size);
  if (kSanitized || grains > kSizes || !spares.first[grains]) return ::operator new(kSanitized ? size : grains* kGrain);
  return std::exchange(spares.first[grains], spares.first[grains]->next);
}

void Give(void* memory, std::size_t size) noexcept {
  const std::size_t grains = GrainsOf(size);
  if (kSanitized || grains > kSizes) return ::operator delete(memory);
  spares.Keep(memory, grains);
}

}  // namespace Boltrix3D::FrameMemory
