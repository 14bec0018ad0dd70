/*
 * Merges several meshes into one vertex and one index list, tagging every vertex with its piece
 * number so that the shaders can find its placement. The data stays in memory for PointsOf and
 * goes to GL only at the first Bind. Set spreads meshes over as many buffers as the piece limit
 * requires.
 */
#include "Engine/Render/Mesh.h"

#include "Engine/Render/Gl/VertexLayout.h"

namespace Boltrix3D {

MeshBuffer::MeshBuffer(std::span<const MeshData* const> pieces) {
  std::size_t vertexCount = 0, indexCount = 0;
  for (const MeshData* piece : pieces) {
    vertexCount += piece->vertices.size();
    indexCount += piece->indices.size();
  }
  vertices_.reserve(vertexCount);
  indices_.reserve(indexCount);
  for (const MeshData* piece : pieces) Append(*piece);
}

MeshBuffer::~MeshBuffer() {
  // A buffer that was never bound owns no GL objects.
  if (!vertexArray_) return;
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(2, buffers_);
}

void MeshBuffer::Append(const MeshData& data) {
  // Indices count from the piece's own first vertex: after 4 earlier vertices, index 0 becomes 4.
  const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
  for (const MeshVertex& vertex : data.vertices)
    vertices_.push_back({vertex.position, vertex.normal, Pack(vertex.color), static_cast<float>(pieces_.size())});
  // Pushed after the vertices, whose tag is the count of pieces so far.
  pieces_.push_back({static_cast<std::uint32_t>(indices_.size()), static_cast<std::uint32_t>(data.indices.size())});
  for (const std::uint32_t index : data.indices) indices_.push_back(firstVertex + index);
}

std::vector<Vec3> MeshBuffer::PointsOf(std::size_t piece) const {
  std::vector<Vec3> points;
  for (const Vertex& vertex : vertices_)
    if (vertex.piece == static_cast<float>(piece)) points.push_back(vertex.position);
  return points;
}

void MeshBuffer::Bind() const {
  if (vertexArray_) return glBindVertexArray(vertexArray_);
  CreateVertexArray(vertexArray_, buffers_, sizeof(Vertex),
                    {{3, GL_FLOAT}, {3, GL_FLOAT}, {4, GL_UNSIGNED_BYTE}, {1, GL_FLOAT}});
  FillBuffer(GL_ARRAY_BUFFER, vertices_, GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, GL_STATIC_DRAW);
}

Mesh Mesh::Shared(const MeshData& data) {
  const MeshData* const pieces[] = {&data};
  return {std::make_shared<MeshBuffer>(pieces)};
}

std::vector<Mesh> Mesh::Set(std::span<const MeshData* const> pieces) {
  std::vector<Mesh> meshes;
  while (meshes.size() < pieces.size()) {
    // 600 meshes give buffers of 256, 256 and 88.
    const std::size_t count = std::min(pieces.size() - meshes.size(), MeshBuffer::kMostPieces);
    const auto buffer = std::make_shared<MeshBuffer>(pieces.subspan(meshes.size(), count));
    for (std::size_t piece = 0; piece < count; ++piece) meshes.push_back({buffer, piece});
  }
  return meshes;
}

}  // namespace Boltrix3D
