#pragma once

#include "Platform/LinkOpener.h"

namespace Boltrix3D {

class SystemLinkOpener final : public LinkOpener {
 public:
  // A headless one only logs what it would have opened.
  explicit SystemLinkOpener(bool headless) : headless_(headless) {}

  bool Open(const std::string& link) override;

 private:
  const bool headless_;
};

}  // namespace Boltrix3D
