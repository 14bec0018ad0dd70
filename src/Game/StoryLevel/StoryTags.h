#pragma once

#include "Engine/Scene/Layer.h"

namespace Boltrix3D {

// How the things of a story level tell each other apart.
namespace StoryTag {
inline constexpr const char* kDanger = "Danger";  // deadly; to the lava, the character itself
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kStone = "Stone";
inline constexpr const char* kPlank = "Plank";
inline constexpr const char* kRedGradient = "RedGradient";  // the lava starts the red alert when it gets here
}  // namespace StoryTag

namespace StoryLayer {
inline constexpr Layer kScenery = 0;
inline constexpr Layer kInterface = 5;
inline constexpr Layer kScrew = 6;
inline constexpr Layer kPlank = 7;
inline constexpr Layer kLoad = 8;    // stones, which planks hold up
inline constexpr Layer kLiquid = 9;  // seen by the liquid's mask camera only
inline constexpr Layer kCharacter = 10;
inline constexpr Layer kHazard = 11;
inline constexpr Layer kWeight = 12;
inline constexpr Layer kBoxedScrew = 14;
}  // namespace StoryLayer

}  // namespace Boltrix3D
