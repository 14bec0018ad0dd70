/*
 * Gives each listed screw its own inactive copy of the particle, so AllScrews must be filled
 * before OnStart runs.
 */
#include "Game/Screw/MiddleModelHandler.h"

namespace Boltrix3D {

void MiddleModelHandler::OnStart() {
  if (!tapParticle) return;
  const Template switchedOff = [this](Object& copy) {
    tapParticle(copy);
    copy.SetActive(false);
  };
  for (const Ref<Screw>& screw : AllScrews) Instantiate(switchedOff, &screw->object());
}

}  // namespace Boltrix3D
