#pragma once

#include <cassert>
#include <memory>
#include <new>
#include <thread>
#include <utility>

#include "Engine/Runtime/Sanitized.h"

namespace Boltrix3D {

// Makes objects of one type in the memory of those that have gone, so that making one in play allocates nothing once
// as many have been made before, or reserved. A sanitized build allocates and frees each plainly instead. Used by the
// thread that made it, and outlived by what it makes.
template <class T>
class Recycler {
 public:
  struct Recycle {
    Recycler* recycler;
    void operator()(T* made) const { recycler->Destroy(made); }
  };
  using Owned = std::unique_ptr<T, Recycle>;

  Recycler() = default;
  Recycler(const Recycler&) = delete;
  Recycler& operator=(const Recycler&) = delete;
  ~Recycler() {
    while (spare_) ::operator delete(std::exchange(spare_, spare_->next));
  }

  void Reserve(int count) {
    if constexpr (!kSanitized)
      for (; spareCount_ < count; ++spareCount_) spare_ = new (::operator new(sizeof(T))) Spare{spare_};
  }

  template <class... Arguments>
  Owned Make(Arguments&&... arguments) {
    assert(std::this_thread::get_id() == owner_);
    if (kSanitized || !spare_) return Owned(new T(std::forward<Arguments>(arguments)...), {this});
    void* memory = std::exchange(spare_, spare_->next);
    --spareCount_;
    return Owned(new (memory) T(std::forward<Arguments>(arguments)...), {this});
  }

 private:
  // A block of memory that waits, holding the address of the next.
  struct Spare {
    Spare* next;
  };

  void Destroy(T* made) {
    static_assert(sizeof(T) >= sizeof(Spare));
    assert(std::this_thread::get_id() == owner_);
    if constexpr (kSanitized) {
      delete made;
    } else {
      made->~T();
      spare_ = new (made) Spare{spare_};
      ++spareCount_;
    }
  }

  Spare* spare_ = nullptr;
  int spareCount_ = 0;
  [[maybe_unused]] std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace Boltrix3D
