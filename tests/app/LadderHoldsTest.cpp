// The returns tool's hold for the side-category ladder game: at the full bet it holds for the pays times the lit
// ladders' multipliers as they stand before the hold, where the base paytable's best hold is another.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/returns/LadderHolds.h"
#include "engine/core/GameObject.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldScenes.h"
#include "poker/games/vornicgold/VornicGoldSideCat.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::VornicGold::VornicGoldSideCatController;

// 5S 5C 8S 9S KS on Jacks or Better 9/6: the paytable holds the four spades. The fives draw to quads 1 in 360, which
// the quads ladder at x10 makes worth more than the flush.
std::optional<int> HoldWithTheQuadsAt(int rung, int multiplier) {
  RoundTest::SceneGame game(Poker::VornicGold::kVornicGoldRoot, Poker::VornicGold::BuildVornicGoldRoot, 100000);
  for (Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>(true))
    if (paytable->family == Poker::GameFamily::F0SF0) paytable->SetAsActivePaytable();
  game.engine.Step(10);
  EXPECT_EQ(Manager::GetActivePaytable()->family, Poker::GameFamily::F0SF0);
  for (auto* row : VornicGoldSideCatController::Instance()->GetSideCatList()) {
    if (row->Eval != Poker::HandResultType::FourOfAKind) continue;
    row->SetSideCatMultiplierIndex(rung);
    row->SetSideCatData(multiplier, true, false);
  }
  std::vector<Poker::Card> cards;
  for (int code : {3, 16, 6, 7, 11}) cards.emplace_back(code);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::move(cards));
  EXPECT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_TRUE(game.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  return GameReturns::LadderHold(*Poker::DealingSystem::GetInstance()->GetHand(0));
}

TEST(LadderHoldsTest, ALitQuadsLadderTurnsFourSpadesIntoAPairOfFives) {
  EXPECT_EQ(HoldWithTheQuadsAt(0, 2), 0b10111) << "the quads' first rung pays x2: the four spades";
  EXPECT_EQ(HoldWithTheQuadsAt(3, 10), 0b11000) << "at x10 the fives";
}

}  // namespace
