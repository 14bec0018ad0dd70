#pragma once

#include <memory>

#include "Engine/Assets/Bitmap.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/FrameStats.h"

namespace Boltrix3D {

class BatchDrawer;
class Framebuffer;

// Turns a draw list into pixels. Needs a current GL context for as long as it lives.
class Display {
 public:
  enum class Target { Window, OffScreen };

  Display();
  ~Display();

  FrameStats Draw(const DrawList& list, Target target);
  // Waits until the last frame is really drawn.
  void Finish() const;
  // The frame just drawn; in the window, before it is presented.
  Bitmap ReadPixels() const;

 private:
  std::unique_ptr<BatchDrawer> drawer_;
  std::unique_ptr<Framebuffer> multisampled_, offScreen_;
};

}  // namespace Boltrix3D
