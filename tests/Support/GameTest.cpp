#include "Support/GameTest.h"

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Engine/Runtime/Errors.h"

namespace Boltrix3D {

Driver& GameTest::Launch(const DriverOptions& options) {
  GameTest::TearDown();
  return driver_.emplace(options);
}

void GameTest::StartLevel(int level, const DriverOptions& options) {
  Launch(options);
  EnterLevel(level);
}

void GameTest::EnterLevel(int level) {
  Driver& game = driver();
  PlayerData::CurrentLevel.Set(level);
  game.Start();
  game.Until(SceneName::kGame);
}

void GameTest::TearDown() {
  if (!driver_) return;
  EXPECT_THAT(Errors::Escaped(), testing::IsEmpty());
  driver_.reset();
}

}  // namespace Boltrix3D
