// Yorrel, Kaldry, Yorrel Deluxe and Nesbro launched from the hub in the game frame: the frame's column stands clear of the reels, the
// bet markers and the bar on every screen shape, and a round played by mouse (Bet Max deals, a card touched holds
// its column, Draw) keeps the held card in all three rows and moves the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelReelController.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "poker/games/yorrel/YorrelScenes.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeScenes.h"
#include "poker/games/nesbro/NesbroScenes.h"
#include "poker/core/bets/BettingSystem.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Yorrel::YorrelHandInterfaceBehaviour;
using Poker::Yorrel::YorrelReelSpindleController;

std::vector<std::string> GridParts(Engine::Testing::Harness& engine) {
  std::vector<std::string> parts;
  for (int c = 0; c < 5; ++c) parts.push_back("Table/Reels/Grid0/Reel" + std::to_string(c));
  for (int l = 0; l < 20; ++l) {
    for (const char* side : {"DiamondLeft", "DiamondRight"}) {
      const std::string path = "Table/Hands/Hand0/" + std::string(side) + std::to_string(l);
      if (engine.Find(path) != nullptr) parts.push_back(path);
    }
  }
  parts.emplace_back("Table/Bar");
  return parts;
}

TEST(YorrelFrameTest, TheFramesColumnKeepsOffTheGridAndARoundPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(engine.Find("Table/Reels/Grid0/Reel4"), nullptr);
    world.ExpectClearOfTheColumn(GridParts(engine), size);
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click(world.Bar("BetMax")));  // nine lines at five: the full bet deals
    auto* spindle = engine.Find("Table/Reels/Grid0")->GetComponent<YorrelReelSpindleController>();
    ASSERT_TRUE(engine.StepUntil([&] {
      return Manager::GetState() == Poker::GameStateType::WaitingForDraw && YorrelReelSpindleController::reelsSpinning <= 0;
    }, 3000));
    EXPECT_EQ(Manager::GetCash(), credits - Manager::GetTotalBet());
    Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
    EXPECT_EQ(Manager::GetTotalBet(), 5 * bets->GetMaximumLinesPerHand() * bets->GetHandsBet());
    // The middle row's card is where the player touches to hold its column.
    auto* view = engine.Find("Table/Hands/Hand0")->GetComponent<YorrelHandInterfaceBehaviour>();
    Engine::GameObject* face = view->GetCardSpriteTransform(1);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(engine.Click(face->Path()));
    engine.Step();
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    ASSERT_TRUE(dealer->GetHand(0)->GetCard(1)->IsHeld());
    EXPECT_TRUE(spindle->Reel(1) != nullptr);
    const Poker::Card held = *dealer->GetHand(0)->GetCard(1);
    ASSERT_TRUE(world.FinishRound());
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(dealer->GetHand(row)->GetCard(1)->Matches(held)) << row;
    EXPECT_NE(Manager::GetCash(), credits);
    world.ExpectClearOfTheColumn(GridParts(engine), size);
  };
  ShellWorld::ForEachFramedLaunch({Game::Yorrel, Game::Kaldry, Game::YorrelDeluxe, Game::Nesbro}, [] {
    Poker::Yorrel::RegisterScenes();
    Poker::YorrelDeluxe::RegisterScenes();
    Poker::Nesbro::RegisterScenes();
  }, check);
}

}  // namespace
