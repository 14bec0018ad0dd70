/*
 * Adds to the stored coins first, so that the event carries the new balance.
 */
#include "Core/Wallet.h"

#include "Core/ActionManager.h"
#include "Core/PlayerData.h"

namespace Boltrix3D::Wallet {

void AddCoins(std::int64_t amount) {
  PlayerData::CurrentPlayerCoins.Add(amount);
  ActionManager::UpdateGameCoins.Raise(PlayerData::CurrentPlayerCoins.Get());
}

}  // namespace Boltrix3D::Wallet
