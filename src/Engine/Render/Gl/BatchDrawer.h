#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Gl/Program.h"

namespace Boltrix3D {

// Issues the draw calls of a draw list into whichever framebuffer is bound.
class BatchDrawer {
 public:
  BatchDrawer();
  BatchDrawer(const BatchDrawer&) = delete;
  BatchDrawer& operator=(const BatchDrawer&) = delete;
  ~BatchDrawer();

  // Uploads the list's vertices and placements and starts counting afresh.
  void Begin(const DrawList& list);
  // `viewport` is in pixels of the framebuffer.
  void Draw(const DrawList& list, const DrawPass& pass, Rect viewport);
  FrameStats stats() const { return stats_; }

 private:
  void DrawMeshes(std::span<const MeshBatch> batches, bool seeThrough);
  void DrawQuads(std::span<const QuadBatch> batches, const View& view, Rect viewport);
  void GrowQuadIndices(std::size_t quadCount);
  void UploadGlyphs();

  Program meshPrograms_[3];  // by Shader
  Program quadPrograms_[4];  // by QuadStyle::Fill
  GLuint quadArray_ = 0, quadBuffers_[2] = {}, placementBuffer_ = 0, glyphTexture_ = 0;
  std::size_t indexedQuads_ = 0;
  Vec3 viewScale_{0}, viewOffset_{0};
  FrameStats stats_;
};

}  // namespace Boltrix3D
