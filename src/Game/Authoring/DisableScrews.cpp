/*
 * Switches or recolours the screws found under the world's root. Hiding and showing share
 * SwitchScrews, which also returns the count for the log. Recolouring gives each screw that has a
 * renderer a material of its own with a random entry of screwColors.
 */
#include "Game/Authoring/DisableScrews.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Random.h"
#include "Engine/Scene/World.h"
#include "Game/Screw/Screw.h"
#include "Platform/Log.h"

namespace Boltrix3D {

namespace {

// Returns how many there were to switch.
std::size_t SwitchScrews(bool on) {
  // Showing has to search the inactive objects too, or it would miss the very screws that were
  // hidden; hiding can pass them over.
  const std::vector<Ref<Screw>> screws = World::Root().AllInChildren<Screw>(/*includeInactive=*/on);
  for (const Ref<Screw>& screw : screws) screw->object().SetActive(on);
  return screws.size();
}

}  // namespace

void DisableScrews::DisableAllScrews() { Log::Info("Disabled {} screw objects", SwitchScrews(false)); }

void DisableScrews::EnableAllScrews() { Log::Info("Enabled {} screw objects", SwitchScrews(true)); }

void DisableScrews::RandomizeScrewColors() const {
  if (screwColors.empty()) return Log::Warning("No colors in the screwColors list!");
  const std::vector<Ref<Screw>> screws = World::Root().AllInChildren<Screw>();
  for (const Ref<Screw>& screw : screws) {
    auto* renderer = screw->object().GetInChildren<Renderer>();
    if (!renderer) continue;
    // A copy, since the material may be shared and the new colour would then appear on other
    // objects too.
    renderer->material = std::make_shared<Material>(renderer->material ? *renderer->material : Material());
    renderer->material->color = screwColors[Random::Below(static_cast<int>(screwColors.size()))];
    // The level's own colouring would hide the material's.
    renderer->properties.color.reset();
  }
  Log::Info("Randomized colors for {} screw objects", screws.size());
}

}  // namespace Boltrix3D
