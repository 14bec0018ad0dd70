#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace Boltrix3D {

namespace {

// A batch's placements start at a multiple of 256 bytes, which every GL accepts for a uniform buffer.
constexpr std::size_t kPlacementAlignment = 256 / sizeof(Placement);

bool IsSeeThrough(const PlacedMesh* mesh) { return mesh->placement.color.a < 1; }

auto BatchKey(const PlacedMesh* mesh) { return std::tuple(IsSeeThrough(mesh), mesh->shader, mesh->buffer); }

bool Shows(const View& view, const FlatShape& shape) {
  return shape.canvas == view.canvas && (view.canvas || view.layers & MaskOf(shape.layer)) &&
         view.area.Overlaps(shape.bounds) && (!shape.style.clip || shape.style.clip->Overlaps(shape.bounds));
}

}  // namespace

void DrawList::Build(const Painting& painting) {
  passes.clear();
  meshBatches.clear();
  placements.clear();
  quadBatches.clear();
  vertices.clear();
  // A view shows no more than the painting holds, so with room for all that the painting has room for, a view that
  // shows more than ever before allocates nothing: only the painting's own growth does.
  passes.reserve(painting.views.capacity());
  meshBatches.reserve(painting.meshes.capacity());
  quadBatches.reserve(painting.shapes.capacity());
  vertices.reserve(painting.vertices.capacity());
  meshes_.reserve(painting.meshes.capacity());
  shapes_.reserve(painting.shapes.capacity());

  for (const View& view : painting.views)
    passes.insert(
        std::ranges::upper_bound(passes, view.order, {}, [](const DrawPass& pass) { return pass.view.order; }), {view});
  for (DrawPass& pass : passes) {
    pass.firstMeshBatch = meshBatches.size();
    pass.firstQuadBatch = quadBatches.size();
    BatchMeshes(painting, pass.view);
    BatchShapes(painting, pass.view);
    pass.meshBatchCount = meshBatches.size() - pass.firstMeshBatch;
    pass.quadBatchCount = quadBatches.size() - pass.firstQuadBatch;
  }
}

void DrawList::BatchMeshes(const Painting& painting, const View& view) {
  meshes_.clear();
  for (const PlacedMesh& mesh : painting.meshes)
    if (view.layers & MaskOf(mesh.layer)) meshes_.push_back(&mesh);
  std::ranges::sort(meshes_, {}, [](const PlacedMesh* mesh) { return std::pair(BatchKey(mesh), mesh); });

  for (auto first = meshes_.begin(); first != meshes_.end();) {
    auto last = first + 1;
    while (last != meshes_.end() && BatchKey(*last) == BatchKey(*first) &&
           last - first < std::ptrdiff_t{MeshBuffer::kMostPieces})
      ++last;
    BatchMeshRun({first, last});
    first = last;
  }
}

// The shaders pick a vertex's placement by its piece plus the instance. A buffer of one piece is drawn instanced; in
// one of several, the pieces that nobody shows keep an empty placement and collapse to a point.
void DrawList::BatchMeshRun(std::span<const PlacedMesh* const> run) {
  const std::span<const MeshBuffer::Piece> pieces = run.front()->buffer->Pieces();
  const bool instanced = pieces.size() == 1;
  const std::size_t first = (placements.size() + kPlacementAlignment - 1) / kPlacementAlignment * kPlacementAlignment;
  placements.resize(first + (instanced ? run.size() : pieces.size()));
  for (std::size_t i = 0; i < run.size(); ++i) placements[first + (instanced ? i : run[i]->piece)] = run[i]->placement;

  const auto [lowest, highest] = std::ranges::minmax(run, {}, &PlacedMesh::piece);
  const MeshBuffer::Piece from = pieces[lowest->piece], to = pieces[highest->piece];
  meshBatches.push_back({lowest->buffer, lowest->shader, IsSeeThrough(lowest), from.firstIndex,
                         to.firstIndex + to.indexCount - from.firstIndex, first,
                         instanced ? static_cast<int>(run.size()) : 1});
}

void DrawList::BatchShapes(const Painting& painting, const View& view) {
  shapes_.clear();
  for (const FlatShape& shape : painting.shapes)
    if (Shows(view, shape)) shapes_.push_back({&shape});
  if (!view.canvas)
    std::ranges::sort(shapes_, {}, [](const SortedShape& entry) {
      return std::tuple(entry.shape->sortingOrder, -entry.shape->depth, entry.shape);
    });

  const std::size_t firstBatch = quadBatches.size();
  for (std::size_t i = 0; i < shapes_.size(); ++i) shapes_[i].batch = ChooseBatch(i, firstBatch);

  for (std::size_t batch = firstBatch; batch < quadBatches.size(); ++batch) {
    quadBatches[batch].firstQuad = vertices.size() / 4;
    for (const SortedShape& entry : shapes_) {
      if (entry.batch != batch) continue;
      const std::span own = std::span(painting.vertices).subspan(entry.shape->firstVertex, entry.shape->vertexCount);
      vertices.insert(vertices.end(), own.begin(), own.end());
    }
    quadBatches[batch].quadCount = vertices.size() / 4 - quadBatches[batch].firstQuad;
  }
}

// A shape joins the earliest batch of its style that is not drawn before anything the shape has to cover. That is
// what lets twenty captioned buttons cost two calls rather than forty.
std::size_t DrawList::ChooseBatch(std::size_t index, std::size_t firstBatch) {
  const FlatShape& shape = *shapes_[index].shape;
  std::size_t batch = firstBatch;
  for (const SortedShape& below : std::span(shapes_).first(index))
    if (below.batch > batch && below.shape->bounds.Overlaps(shape.bounds)) batch = below.batch;
  while (batch < quadBatches.size() && quadBatches[batch].style != shape.style) ++batch;
  if (batch == quadBatches.size()) quadBatches.push_back({shape.style});
  return batch;
}

}  // namespace Boltrix3D
