#pragma once

#include <cstdint>

namespace Boltrix3D::Wallet {

// Changes the stored balance and tells the scene's coin counter.
void AddCoins(std::int64_t amount);

}  // namespace Boltrix3D::Wallet
