#pragma once

#include "Engine/Render/Painting.h"

namespace Boltrix3D {

struct MeshBatch {
  const MeshBuffer* buffer = nullptr;
  Shader shader = Shader::Level;
  bool seeThrough = false;
  std::uint32_t firstIndex = 0, indexCount = 0;
  std::size_t firstPlacement = 0;
  int instances = 1;
};

struct QuadBatch {
  QuadStyle style;
  std::size_t firstQuad = 0, quadCount = 0;
};

// One view's share of the batches.
struct DrawPass {
  View view;
  std::size_t firstMeshBatch = 0, meshBatchCount = 0;
  std::size_t firstQuadBatch = 0, quadBatchCount = 0;
};

// A painting sorted into as few draw calls as give the same picture. It reuses its memory from frame to frame.
class DrawList {
 public:
  std::vector<DrawPass> passes;
  std::vector<MeshBatch> meshBatches;
  std::vector<Placement> placements;
  std::vector<QuadBatch> quadBatches;
  std::vector<QuadVertex> vertices;

  void Build(const Painting& painting);

 private:
  struct SortedShape {
    const FlatShape* shape = nullptr;
    std::size_t batch = 0;
  };

  void BatchMeshes(const Painting& painting, const View& view);
  void BatchMeshRun(std::span<const PlacedMesh* const> run);
  void BatchShapes(const Painting& painting, const View& view);
  std::size_t ChooseBatch(std::size_t index, std::size_t firstBatch);

  std::vector<const PlacedMesh*> meshes_;
  std::vector<SortedShape> shapes_;
};

}  // namespace Boltrix3D
