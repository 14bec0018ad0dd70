#pragma once

namespace Boltrix3D {

// The menu's rule for what comes next: a story level is due at every `storyLevelCounter`-th main level.
struct StoryRule {
  // The menu offers no story level from this index on.
  static constexpr int kStoryLimit = 17;

  int level = 1, storyLevel = 0;
  int storyLevelCounter = 0;  // 0: never

  // With the player's progress and the configuration in force.
  static StoryRule Current();

  bool IsStoryStop(long long mainLevel) const {
    return (storyLevelCounter == 0 ? mainLevel : mainLevel % storyLevelCounter) == 0;
  }
  // Past the current level if its story was already played.
  long long NextPlayableLevel() const;
  bool HasStoriesLeft() const { return storyLevel < kStoryLimit; }
  bool IsStoryDue() const { return IsStoryStop(NextPlayableLevel()) && HasStoriesLeft(); }
  // Whether a player who keeps up with the stories meets one at that level.
  bool ExpectsStoryAt(long long mainLevel) const;
};

}  // namespace Boltrix3D
