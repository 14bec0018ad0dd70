/*
 * Walks the object tree at each PaintWorld and records what is on show as views, meshes and flat
 * shapes in one painting. Visit lets components adjust the inherited state, then lets them paint,
 * and the Add methods they call read the current object and state from members. A shape is opened
 * by BeginShape and grows by the quads added until the next one. Objects switched off can still be
 * drawn as afterimages while they leave.
 */
#include "Engine/Render/Painter.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "Engine/Render/RenderTexture.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Scene/World.h"

namespace Boltrix3D {

namespace {

// Matches the blend function, which adds the source unscaled. Red 1 with alpha 0.5 in a group at
// 0.5 packs as 64, 0, 0, 64.
PackedColor Premultiplied(Color color, float groupAlpha) {
  const float alpha = Clamp01(color.a * groupAlpha);
  return Pack({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

}  // namespace

// Room for a busy story level from the start, so that a frame which shows more than any before allocates nothing.
Painter::Painter() {
  painting_.views.reserve(16);
  painting_.shapes.reserve(1024);
  painting_.vertices.reserve(16384);
  painting_.meshes.reserve(512);
}

const Painting& Painter::PaintWorld() {
  // Clearing keeps the memory. The painting returned is overwritten by the next call.
  painting_.views.clear();
  painting_.shapes.clear();
  painting_.vertices.clear();
  painting_.meshes.clear();
  Visit(World::Root(), {});
  return painting_;
}

// An afterimage is drawn as it was last shown, by components that have stopped with their object.
bool Painter::IsShown(const Component& component, const PaintState& state) {
  return state.afterimage ? component.enabled_ && component.created_ : component.running_;
}

bool Painter::IsLeaving(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->enabled_ && component->created_ && component->IsLeaving();
  });
}

bool Painter::CanLeave(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) { return component->CanLeave(); });
}

void Painter::Visit(const Object& object, PaintState state) {
  // All adjustments come before any painting, so each component paints with the finished state.
  // The state is a copy: changes reach the children but not the siblings.
  for (const auto& component : object.Components())
    if (IsShown(*component, state)) component->AdjustPaint(state);
  if (state.alpha <= 0) return;

  // Visits to children overwrite both members, so the object's own painting must be done by then.
  object_ = &object;
  state_ = state;
  for (const auto& component : object.Components())
    if (IsShown(*component, state)) Errors::Guard([&] { component->Paint(*this); });
  VisitChildren(object, state);
}

// What leaves lies beneath the first sibling on show that can leave too, so that a pop-up on its way out never covers
// the one that takes its place. Elsewhere it keeps its place among its siblings.
void Painter::VisitChildren(const Object& object, const PaintState& state) {
  const std::span<const std::unique_ptr<Object>> children = object.Children();
  const auto cover =
      std::ranges::find_if(children, [](const auto& child) { return child->IsActiveSelf() && CanLeave(*child); });
  // Say A is leaving, B is the cover and C after it is leaving too: they are drawn A, C, B.
  // Without a cover, every child comes before the end iterator and keeps its place.
  for (auto child = children.begin(); child != children.end(); ++child) {
    if (child == cover)
      for (auto later = cover + 1; later != children.end(); ++later)
        if (!(*later)->IsActiveSelf() && IsLeaving(**later)) VisitAfterimage(**later, state);
    if ((*child)->IsActiveSelf()) {
      Visit(**child, state);
    } else if (child < cover && IsLeaving(**child)) {
      VisitAfterimage(**child, state);
    }
  }
}

void Painter::VisitAfterimage(const Object& object, PaintState state) {
  state.afterimage = true;
  Visit(object, state);
}

void Painter::AddMesh(const Mesh& mesh, Shader shader, Color tint) {
  // glm stores columns; transposed, the first three are the matrix's rows, and the last row of an
  // affine matrix, 0 0 0 1, is left out.
  const Mat4 rows = glm::transpose(object_->Matrix());
  // An alpha below 1 makes DrawList batch the mesh as see-through.
  tint.a *= state_.alpha;
  painting_.meshes.push_back(
      {mesh.buffer.get(), mesh.piece, shader, object_->layer, {{rows[0], rows[1], rows[2]}, tint}});
}

void Painter::AddSprite(const Sprite& sprite, Rect rect, Gradient colors, int sortingOrder, float borderScale) {
  const Vec2 size = rect.Size();
  if (size.x == 0 || size.y == 0 || (colors.top.a <= 0 && colors.bottom.a <= 0)) return;
  // Opaque shapes are drawn without blending, so colours, group and texture must all be solid.
  const bool opaque = colors.top.a * colors.bottom.a * state_.alpha >= 1 && (!sprite || sprite.texture->IsOpaque());
  BeginShape({sprite ? QuadStyle::Fill::Sprite : QuadStyle::Fill::Solid, sprite.texture.get(), opaque}, sortingOrder);
  if (!sprite.IsSliced()) return AddQuad(rect, sprite.uv, colors);

  // Borders that do not fit shrink alike both ways, which keeps corners round.
  const Vec2 room = glm::abs(size) / glm::max(sprite.lowBorder + sprite.highBorder, 1.0f);
  // A width of 20 with borders of 40 together gives room 0.5, so they are halved.
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 cuts[] = {Vec2(0), sprite.lowBorder * scale / glm::abs(size),
                       1.0f - sprite.highBorder * scale / glm::abs(size), Vec2(1)};
  const Vec2 uvCuts[] = {Vec2(0), sprite.lowBorder / sprite.size, 1.0f - sprite.highBorder / sprite.size, Vec2(1)};
  const auto cell = [](const Rect& whole, const Vec2* lines, int x, int y) {
    return Rect{whole.At({lines[x].x, lines[y].y}), whole.At({lines[x + 1].x, lines[y + 1].y})};
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (cuts[x + 1].x <= cuts[x].x || cuts[y + 1].y <= cuts[y].y) continue;
      // Taking the colours at the cell's own cuts lets the gradient run on unbroken.
      AddQuad(cell(rect, cuts, x, y), cell(sprite.uv, uvCuts, x, y),
              {Lerp(colors.bottom, colors.top, cuts[y + 1].y), Lerp(colors.bottom, colors.top, cuts[y].y)});
    }
}

void Painter::AddLiquidPass(const View& mask, Color color, int sortingOrder) {
  const Vec2 size = mask.area.Size();
  // Display draws passes with a target first, so the mask is ready when the quad samples it.
  AddView(mask);
  BeginShape({QuadStyle::Fill::Liquid, mask.target}, sortingOrder);
  AddWorldQuad({mask.area.min, 0}, kRight * size.x, kUp * size.y, {Vec2(0), Vec2(1)}, {color, color});
}

void Painter::BeginShape(QuadStyle style, int sortingOrder) {
  style.clip = state_.clip;
  constexpr float kFar = std::numeric_limits<float>::max();
  // The bounds start inside out, so that the first corner sets them.
  painting_.shapes.push_back({.style = style,
                              .canvas = state_.canvas,
                              .layer = object_->layer,
                              .sortingOrder = state_.groupOrder.value_or(sortingOrder),
                              .depth = object_->Position().z,
                              .bounds = {Vec2(kFar), Vec2(-kFar)},
                              .firstVertex = painting_.vertices.size()});
}

void Painter::AddQuad(Rect localRect, Rect uv, Gradient colors, float edge) {
  const Mat4& matrix = object_->Matrix();
  const Vec2 size = localRect.Size();
  AddWorldQuad(TransformPoint(matrix, {localRect.min, 0}), matrix[0] * size.x, matrix[1] * size.y, uv, colors, edge);
}

void Painter::AddWorldQuad(Vec3 corner, Vec3 across, Vec3 up, Rect uv, Gradient colors, float edge) {
  FlatShape& shape = painting_.shapes.back();
  const PackedColor bottomAndTop[] = {Premultiplied(colors.bottom, state_.alpha),
                                      Premultiplied(colors.top, state_.alpha)};
  // Corners run bottom left, bottom right, top left, top right, as GrowQuadIndices expects.
  for (int i = 0; i < 4; ++i) {
    const Vec2 at(i % 2, i / 2);
    const Vec3 position = corner + across * at.x + up * at.y;
    painting_.vertices.push_back({position, uv.At(at), bottomAndTop[i / 2], edge});
    shape.bounds = shape.bounds.Including(position);
  }
  shape.vertexCount += 4;
}

}  // namespace Boltrix3D
