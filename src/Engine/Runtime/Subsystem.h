#pragma once

#include <cassert>

namespace Boltrix3D {

// Base of the engine's services. The Application owns one of each; their static functions reach that one.
template <class T>
class Subsystem {
 public:
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  static T& Get() {
    assert(current_);
    return *static_cast<T*>(current_);
  }

 protected:
  Subsystem() { current_ = this; }
  ~Subsystem() { current_ = nullptr; }

 private:
  static inline Subsystem* current_ = nullptr;
};

}  // namespace Boltrix3D
