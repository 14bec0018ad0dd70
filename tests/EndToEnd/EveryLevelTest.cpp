#include "Game/Screw/ScrewHandler.h"
#include "Game/Screw/ScrewTarget.h"
#include "Support/GameTest.h"
#include "driver/Solver.h"

namespace Boltrix3D {

namespace {

class EveryLevelTest : public GameTest, public testing::WithParamInterface<int> {};

std::vector<std::string> PartsLeftStanding() {
  std::vector<std::string> names;
  for (const Ref<ScrewTarget>& part :
       ScrewHandler::Instance->middleModelHandlerRef->object().AllInChildren<ScrewTarget>())
    names.push_back(part->object().name);
  return names;
}

// A bad deal can beat even a careful player, so a level gets a few; but no deal may leave the player stuck.
TEST_P(EveryLevelTest, CanBeWonWithoutHints) {
  const std::uint64_t deals = GetParam() <= 3 ? 1 : 6;
  for (std::uint64_t seed = 1; seed <= deals; ++seed) {
    StartLevel(GetParam(), {.seed = seed});
    if (Solve(driver()) != GameStatus::Win) continue;
    EXPECT_THAT(PartsLeftStanding(), testing::IsEmpty());
    return;
  }
  FAIL() << "lost every deal";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, testing::Range(1, 51), testing::PrintToStringParamName());

}  // namespace

}  // namespace Boltrix3D
