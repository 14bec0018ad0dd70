#pragma once

#include "Game/UI/GameUIHandler.h"
#include "Game/UI/ReviveOffer.h"

namespace Boltrix3D {

// The end of a lost level: leave, play it again, or revive for an ad after all.
class GameLosePanel : public ReviveOffer {
 public:
  void OnClick_QuitBtn() { gameUIHandler->OnClick_HomeBtn(); }
  void OnClick_PlayAgainBtn() { gameUIHandler->OnClick_RestartBtn(); }
};

}  // namespace Boltrix3D
