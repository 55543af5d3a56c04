#pragma once
// A round the Yorrel reel games share in their tests: three aces forced onto the deal at the full bet by mouse,
// their columns held by clicks on their cards and drawn; the three aces stand in every row of their columns, so
// every line played wins at least three of a kind.
#include <gtest/gtest.h>

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "tests/poker/core/PlayTable.h"
#include "tests/poker/games/SceneGame.h"

namespace ReelRoundTest {

inline void PlayAWinningRoundByMouse(RoundTest::SceneGame& game) {
  using Manager = Poker::GameStateManagerBehaviour;
  using Poker::GameStateType;
  const int credits = Manager::GetCash();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(PlayTest::Cards("AS AH AD 7C 2S"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // the full bet deals
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(game.engine.StepUntil([] { return Poker::Yorrel::YorrelReelSpindleController::reelsSpinning <= 0; }, 1000));
  const int bet = Manager::GetTotalBet();
  auto* view = game.engine.Find("Table/Hands/Hand0")->GetComponent<Poker::Yorrel::YorrelHandInterfaceBehaviour>();
  for (int c = 0; c < 3; ++c) ASSERT_TRUE(game.engine.Click(view->GetCardSpriteTransform(c)->Path())) << c;
  Poker::Hand& hand = *Poker::DealingSystem::GetInstance()->GetHand(0);
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(hand.GetCard(c)->IsHeld()) << c;
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_GE(Manager::GetCash(), credits - bet + 3 * bet);
}

}  // namespace ReelRoundTest
