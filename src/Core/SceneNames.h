/*
 * Holds the names of the four scenes, so that callers share one spelling.
 */
#pragma once

namespace Boltrix3D::SceneName {

inline constexpr const char* kInitial = "Initial";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kGame = "Game";
inline constexpr const char* kStoryLevel = "StoryLevel";

}  // namespace Boltrix3D::SceneName
