/*
 * Checks that a watched advertisement pays its coins once even when two grants exist, and that the
 * smallest offer card holds its text in every locale.
 */
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Engine/Localization/Localization.h"
#include "Game/Services/FreeCoinsGrant.h"
#include "Scenes/Shared/FreeCoinsOffer.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace testing;

using FreeCoinsTest = StageTest;

TEST_F(FreeCoinsTest, ARewardIsPaidOnceHoweverManyGrantsTheSceneHas) {
  std::vector<int> balances;
  ActionManager::UpdateGameCoins.Subscribe(*canvas, [&](int coins) { balances.push_back(coins); });
  for (int i = 0; i < 2; ++i) Object::Create("Grant").Add<FreeCoinsGrant>();
  // The handlers are taken while the grant still listens, because disabling it empties the action.
  // Running them afterwards stands for a reward that arrives late, and it must still pay.
  const auto reward = ActionManager::OnGetFreeCoinsAdWatched.CurrentHandlers();

  FreeCoinsGrant::instance->SetEnabled(false);
  EXPECT_FALSE(ActionManager::OnGetFreeCoinsAdWatched.CurrentHandlers());
  reward();
  // A second payment would add a second balance to the list.
  EXPECT_THAT(balances, ElementsAre(315));
  driver().Step();
  EXPECT_THAT(World::Root().AllInChildren<FreeCoinsGrant>(), SizeIs(1));
}

TEST_F(FreeCoinsTest, TheSmallestCardFitsInEveryLanguage) {
  BuildFreeCoinsOffer(*canvas, Kit::At(0, 0, 740, 300));
  for (const std::string& code : Localization::Locales()) {
    Localization::SelectLocale(code);
    EXPECT_THAT(OverflowingTexts(), IsEmpty()) << code;
  }
}

}  // namespace

}  // namespace Boltrix3D
