#pragma once

#include "Game/StoryLevel/StoryTags.h"
#include "Scenes/Story/Bursts.h"
#include "Scenes/Story/Character.h"

namespace Boltrix3D::Story {

// The level so far.
struct Setting {
  Object& level;
  Object& hud;
  Character character;
  std::optional<Color> tankLiquid;  // if the character stands in a tank
};

// Each builds one entry of a level file's "setUps".
void AddBottle(Setting& setting, const JsonField& data);
void AddCountdown(Setting& setting, const JsonField& data);
void AddDescending(Setting& setting, const JsonField& data);
void AddDragon(Setting& setting, const JsonField& data);
void AddFlood(Setting& setting, const JsonField& data);
void AddLiquid(Setting& setting, const JsonField& data);
void AddPulley(Setting& setting, const JsonField& data);
void AddSinking(Setting& setting, const JsonField& data);
void AddStones(Setting& setting, const JsonField& data);
void AddTrain(Setting& setting, const JsonField& data);
void AddTrap(Setting& setting, const JsonField& data);

// The share of a hazard's way that is left when the red alert starts.
inline constexpr float kAlertShare = 0.25f;

// How deep the liquid in a tank is when the time is up: just over the character's nose.
inline constexpr float kFullTank = 225;
// In world units a second: what covers that many canvas units in the entry's "seconds".
inline float SpeedFor(float distance, const JsonField& data) { return InWorld(distance) / data["seconds"].Number(1); }

// Gives an object the collider and the tag of something deadly.
Collider2D& MakeDangerous(Object& object, Shape2D shape);
// A thin zone across a hazard's way that starts the red alert.
void AddAlertZone(Object& level, Vec2 at, Vec2 size);
// A solid zone that swallows the drops that reach it.
Object& AddDrain(Object& parent, Vec2 top, float width);
// A blinking sign.
void AddWarning(Setting& setting, Vec2 at);

}  // namespace Boltrix3D::Story
