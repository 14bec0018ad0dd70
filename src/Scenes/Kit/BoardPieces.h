#pragma once

#include "Core/ScrewColor.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/Object.h"

// What the boxes and waiting holes of both modes are made of.

namespace Boltrix3D::Kit {

// From canvas units to the world's.
constexpr Vec3 Units(float x, float y) { return Vec3(x, y, 0) / Screen::kUnitsPerWorldUnit; }

// The holes of game/box.svg, in filling order.
inline constexpr Vec3 kBoxSlots[] = {Units(0, 34), Units(-48, -44), Units(48, -44)};
inline constexpr float kHolePitch = 116;
// How far the tray reaches beyond the centre of the outermost hole.
inline constexpr Vec2 kTrayMargin{70 / Screen::kUnitsPerWorldUnit, 58 / Screen::kUnitsPerWorldUnit};

Object& AddChildAt(Object& parent, std::string name, Vec3 position);

// "game/box" or "game/lid" in every colour.
std::array<Sprite, kColorCount> InEveryColor(std::string_view sprite);
// The capsule behind a waiting row. It is drawn at twice its `size`.
SpriteRenderer& AddTray(Object& parent, Vec3 position);

}  // namespace Boltrix3D::Kit
