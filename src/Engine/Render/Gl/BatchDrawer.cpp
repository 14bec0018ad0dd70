/*
 * Turns batches into GL calls. Begin uploads a list's vertices and placements and the pending
 * textures once, and Draw then renders single passes of that same list by offsets into those
 * buffers, so Begin must run first. In a pass, opaque meshes write depth, then quads and
 * see-through meshes only test against it. The draws rely on the winding and blend function that
 * the constructor sets.
 */
#include "Engine/Render/Gl/BatchDrawer.h"

#include "Engine/Render/Gl/VertexLayout.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/Font.h"

namespace Boltrix3D {

namespace {

constexpr std::size_t kPlacementBlockBytes = MeshBuffer::kMostPieces * sizeof(Placement);

void SetCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// glViewport and glScissor take the same whole-pixel arguments.
void SetPixelRect(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect rect) {
  const int x = RoundToInt(rect.min.x), y = RoundToInt(rect.min.y);
  set(x, y, std::max(RoundToInt(rect.max.x) - x, 0), std::max(RoundToInt(rect.max.y) - y, 0));
}

}  // namespace

BatchDrawer::BatchDrawer()
    : meshPrograms_{{"Mesh.vert", "Level.frag"}, {"Mesh.vert", "Lit.frag"}, {"Mesh.vert", "Particle.frag"}},
      quadPrograms_{{"Quad.vert", "Solid.frag"},
                    {"Quad.vert", "Sprite.frag"},
                    {"Quad.vert", "Text.frag"},
                    {"Quad.vert", "Liquid.frag"}} {
  // The offsets come to 0, 12, 20 and 24 bytes and must match the order of the fields in
  // QuadVertex.
  CreateVertexArray(quadArray_, quadBuffers_, sizeof(QuadVertex),
                    {{3, GL_FLOAT}, {2, GL_FLOAT}, {4, GL_UNSIGNED_BYTE}, {1, GL_FLOAT}});
  glGenBuffers(1, &placementBuffer_);

  glGenTextures(1, &glyphTexture_);
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasSide, Font::kAtlasSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  // Depth grows away from the viewer, so a triangle whose outward normal faces the viewer runs
  // clockwise on screen.
  glFrontFace(GL_CW);
  // Quad colours arrive already multiplied by their alpha, so the source is added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

BatchDrawer::~BatchDrawer() {
  glDeleteVertexArrays(1, &quadArray_);
  glDeleteBuffers(2, quadBuffers_);
  glDeleteBuffers(1, &placementBuffer_);
  glDeleteTextures(1, &glyphTexture_);
}

void BatchDrawer::Begin(const DrawList& list) {
  stats_ = {};
  Texture::UploadPending();
  UploadGlyphs();

  // The index buffer binding belongs to the vertex array, so this must be bound before
  // GrowQuadIndices fills that buffer. The GL_ARRAY_BUFFER binding does not belong to it and is
  // set by hand.
  glBindVertexArray(quadArray_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffers_[0]);
  FillBuffer(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
  GrowQuadIndices(list.vertices.size() / 4);

  // A batch binds a whole block from its first placement on, so the buffer runs one block past the last.
  const auto bytes = static_cast<GLsizeiptr>(list.placements.size() * sizeof(Placement));
  glBindBuffer(GL_UNIFORM_BUFFER, placementBuffer_);
  // Fresh storage for each list spares waiting for draws that still read the old one.
  glBufferData(GL_UNIFORM_BUFFER, bytes + kPlacementBlockBytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, bytes, list.placements.data());
}

void BatchDrawer::Draw(const DrawList& list, const DrawPass& pass, Rect viewport) {
  const View& view = pass.view;
  viewScale_ = 2.0f / Vec3(view.area.Size(), View::kDepth);
  // An area from 10 to 30 gives scale 0.1 and offset -2, so 10 maps to -1 and 30 to 1.
  viewOffset_ = -1.0f - Vec3(view.area.min, view.nearZ) * viewScale_;
  SetPixelRect(glViewport, viewport);

  const auto meshes = std::span(list.meshBatches).subspan(pass.firstMeshBatch, pass.meshBatchCount);
  SetCapability(GL_DEPTH_TEST, !meshes.empty());
  DrawMeshes(meshes, false);
  glDepthMask(GL_FALSE);
  DrawQuads(std::span(list.quadBatches).subspan(pass.firstQuadBatch, pass.quadBatchCount), view, viewport);
  DrawMeshes(meshes, true);
  // glClear and the next pass's opaque meshes need depth writes back on.
  glDepthMask(GL_TRUE);
}

void BatchDrawer::DrawMeshes(std::span<const MeshBatch> batches, bool seeThrough) {
  glEnable(GL_CULL_FACE);
  SetCapability(GL_BLEND, seeThrough);
  for (const MeshBatch& batch : batches) {
    if (batch.seeThrough != seeThrough) continue;
    meshPrograms_[static_cast<int>(batch.shader)].Use(viewScale_, viewOffset_);
    batch.buffer->Bind();
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, placementBuffer_,
                      static_cast<GLintptr>(batch.firstPlacement * sizeof(Placement)), kPlacementBlockBytes);
    const auto indexCount = static_cast<GLsizei>(batch.indexCount);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, IndexOffset(batch.firstIndex), batch.instances);
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3 * batch.instances;
  }
}

void BatchDrawer::DrawQuads(std::span<const QuadBatch> batches, const View& view, Rect viewport) {
  const auto toPixels = [&](Vec2 point) { return viewport.At((point - view.area.min) / view.area.Size()); };
  // A negative size mirrors a quad and turns its winding round, which culling would hide.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(quadArray_);
  for (const auto& [style, firstQuad, quadCount] : batches) {
    quadPrograms_[static_cast<int>(style.fill)].Use(viewScale_, viewOffset_);
    glBindTexture(GL_TEXTURE_2D, style.texture ? style.texture->GlName() : glyphTexture_);
    SetCapability(GL_BLEND, !style.opaque);
    SetCapability(GL_SCISSOR_TEST, style.clip.has_value());
    if (style.clip) SetPixelRect(glScissor, {toPixels(style.clip->min), toPixels(style.clip->max)});
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT, IndexOffset(firstQuad * 6));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(quadCount * 2);
  }
  // glClear obeys the scissor test, so it must not stay on.
  glDisable(GL_SCISSOR_TEST);
}

// The indices depend on the number of quads alone, so they are rebuilt only when it outgrows them:
// 5000 quads make room for 10000. The second quad gets 4, 5, 6, 6, 5, 7.
void BatchDrawer::GrowQuadIndices(std::size_t quadCount) {
  if (quadCount <= indexedQuads_) return;
  indexedQuads_ = std::max<std::size_t>(2 * quadCount, 4096);
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexedQuads_ * 4; first += 4)
    for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void BatchDrawer::UploadGlyphs() {
  const Font::AtlasRows rows = Font::Get().TakeChangedRows();
  if (rows.count == 0) return;
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, Font::kAtlasSide, rows.count, GL_RED, GL_UNSIGNED_BYTE, rows.pixels);
}

}  // namespace Boltrix3D
