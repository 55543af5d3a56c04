// The idle time-out follows the round: waiting for the deal starts the count, a deal stops it, and the next
// waiting-for-deal state starts it again from 0.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/loading/IdleManager.h"
#include "poker/core/round/RoundAppHooks.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Common::Core::Loading::IdleManager;
using RoundTest::Manager;
using RoundTest::Table;
using S = Poker::GameStateType;

TEST(IdleRoundTest, ADealStopsTheCountAndTheNextWaitingForDealRestartsItFromZero) {
  Table table;
  Poker::RoundAppHooks::Install();
  IdleManager* idle = Engine::GameObject::Create("Idle")->AddComponent<IdleManager>();
  // A game root scene starts nothing by itself; its first waiting-for-deal state does.
  table.Open("Halvory_ROOT");
  ASSERT_EQ(Manager::GetState(), S::WaitingForDeal);
  EXPECT_TRUE(idle->IsCounting());
  table.engine.Advance(5.2);
  EXPECT_EQ(idle->idleTimeoutCurrent, 5);

  Manager::SetState(S::Dealing);  // the player pressed Deal
  EXPECT_FALSE(idle->IsCounting());
  table.engine.Advance(3);

  Manager::SetState(S::WaitingForDraw);
  Manager::SetState(S::Drawing);
  Manager::SetState(S::CollectWinnings);
  EXPECT_FALSE(idle->IsCounting());
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::RollUpFinished>::Broadcast(0.0f);
  table.engine.Step();
  Common::Core::API::APIInterface::FinishDrawDetailsUpdate();
  ASSERT_TRUE(idle->IsCounting());
  EXPECT_EQ(idle->idleTimeoutCurrent, 0);
  table.engine.Advance(2.1);
  EXPECT_EQ(idle->idleTimeoutCurrent, 2);
}

}  // namespace
