#pragma once

#include <memory>
#include <span>

#include "Engine/Render/MeshData.h"
#include "Engine/Render/PackedColor.h"

namespace Boltrix3D {

// The geometry of one or more meshes, which are then drawn with a single call. Uploaded when it is first drawn.
class MeshBuffer {
 public:
  // How many placements the shaders take in one call.
  static constexpr std::size_t kMostPieces = 256;

  struct Piece {
    std::uint32_t firstIndex = 0, indexCount = 0;
  };

  // At most kMostPieces.
  explicit MeshBuffer(std::span<const MeshData* const> pieces);
  MeshBuffer(const MeshBuffer&) = delete;
  MeshBuffer& operator=(const MeshBuffer&) = delete;
  ~MeshBuffer();

  std::span<const Piece> Pieces() const { return pieces_; }
  std::vector<Vec3> PointsOf(std::size_t piece) const;
  void Bind() const;

 private:
  struct Vertex {
    Vec3 position, normal;
    PackedColor color;
    float piece;
  };

  void Append(const MeshData& data);

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Piece> pieces_;
  mutable unsigned vertexArray_ = 0, buffers_[2] = {};
};

struct Mesh {
  std::shared_ptr<const MeshBuffer> buffer;
  std::size_t piece = 0;

  // A mesh that any number of renderers share; they are drawn instanced.
  static Mesh Shared(const MeshData& data);
  // Meshes that are each shown by one renderer, such as the parts of a model; they are drawn together.
  static std::vector<Mesh> Set(std::span<const MeshData* const> pieces);
};

}  // namespace Boltrix3D
