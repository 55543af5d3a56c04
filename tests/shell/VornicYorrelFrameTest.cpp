// Vornic Yorrel launched from the hub in the game frame: the frame's column stands clear of the reels, the
// markers, the multiplier icons' places and the bar; Bet Max takes the full bet with the bonus (nine lines at 5
// plus 5) and deals, a touched card holds its column, and the round ends with the credits moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Yorrel::YorrelHandInterfaceBehaviour;
using Poker::Yorrel::YorrelReelSpindleController;

std::vector<std::string> GridParts() {
  std::vector<std::string> parts;
  for (int c = 0; c < 5; ++c) parts.push_back("Table/Reels/Grid0/Reel" + std::to_string(c));
  for (int l = 0; l < 9; ++l) {
    parts.push_back("Table/Hands/Hand0/DiamondLeft" + std::to_string(l));
    parts.push_back("Table/Hands/Hand0/DiamondRight" + std::to_string(l));
  }
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(VornicYorrelFrameTest, TheFramesColumnKeepsOffTheGridAndABonusRoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Reels/Grid0/Reel4"), nullptr);
    world.ExpectClearOfTheColumn(GridParts(), size);
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));
    ASSERT_TRUE(engine.StepUntil([&] {
      return Manager::GetState() == Poker::GameStateType::WaitingForDraw && YorrelReelSpindleController::reelsSpinning <= 0;
    }, 3000));
    Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
    EXPECT_TRUE(bets->bBonusBetActive);
    EXPECT_EQ(Manager::GetTotalBet(), 9 * 10);
    EXPECT_EQ(Manager::GetCash(), credits - 90);
    auto* view = engine.Find("Table/Hands/Hand0")->GetComponent<YorrelHandInterfaceBehaviour>();
    Engine::GameObject* face = view->GetCardSpriteTransform(2);
    ASSERT_NE(face, nullptr);
    // The doors over the outer rows take 0.6 s; the hold waits for them.
    engine.Step(60);
    ASSERT_TRUE(engine.Click(face->Path()));
    engine.Step();
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    ASSERT_TRUE(dealer->GetHand(0)->GetCard(2)->IsHeld());
    ASSERT_TRUE(world.FinishRound());
    EXPECT_NE(Manager::GetCash(), credits);
    world.ExpectClearOfTheColumn(GridParts(), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::VornicYorrel}, [] { Poker::VornicYorrel::RegisterScenes(); }, check);
}

}  // namespace
