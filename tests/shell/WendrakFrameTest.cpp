// Wendrak Poker opened from the hub in the game frame: the frame's column keeps off the hands, the bonus rows and
// the prompts, and a round at the full bet is played by mouse through two dealt deuces, whose extra deuces
// are shown before the hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/wendrak/WendrakBonusFeature.h"
#include "poker/games/wendrak/WendrakDealingSystem.h"
#include "poker/games/wendrak/WendrakScenes.h"
#include "shell/frame/GameUIController.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;
using V = Card::Value;
using S = Card::Suit;

void ExpectClearOfTheColumn(ShellWorld& world, ShellWorld::ScreenSize size) {
  Engine::Testing::Harness& engine = world.engine;
  std::vector<std::string> parts;
  for (const char* holder : {"Table/Hands", "Table/BonusRows"}) {
    const Engine::GameObject* object = engine.Find(holder);
    ASSERT_NE(object, nullptr) << holder;
    for (const auto& child : object->children()) {
      if (engine.IsDrawn(child->Path())) parts.push_back(child->Path());
    }
  }
  for (const char* part : {"Table/Bar", "Table/BonusNag", "Table/BetNag", "Table/PersistentWin"}) {
    if (engine.IsDrawn(part)) parts.emplace_back(part);
  }
  world.ExpectClearOfTheColumn(parts, size);
}

TEST(WendrakFrameTest, TheFramesColumnKeepsOffTheTableAndARoundWithExtraCardsPlaysByMouse) {
  const auto check = [](ShellWorld& world, Game, ShellWorld::ScreenSize size) {
    Engine::Testing::Harness& engine = world.engine;
    ASSERT_NE(Poker::Wendrak::WendrakBonusFeature::Instance(), nullptr);
    ExpectClearOfTheColumn(world, size);
    // Training play takes the picked deal (tracked play never does); this player has no training button.
    ASSERT_NE(Common::Mother::Universal::Game::GameUIController::Instance(), nullptr);
    Common::Mother::Universal::Game::GameUIController::Instance()->ToggleTrainingMode();
    // The game opens on its best table; these extra cards are Deuces Wild's.
    const Engine::GameObject* paytables = engine.Find("Table/Paytables");
    ASSERT_NE(paytables, nullptr);
    for (const auto& child : paytables->children()) {
      auto* paytable = child->GetComponent<Poker::Paytable>();
      if (paytable != nullptr && paytable->family == Poker::GameFamily::F9SF1) paytable->SetAsActivePaytable();
    }
    engine.Step(3);
    ASSERT_EQ(Manager::GetActivePaytable()->family, Poker::GameFamily::F9SF1);
    // Bet Max bets 5 + 2 on the three hands and deals; on Deuces Wild the two dealt deuces (four nines) add four more deuces to every pack.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Two, S::Clubs}, {V::Two, S::Hearts}, {V::Nine, S::Spades}, {V::Nine, S::Diamonds}, {V::Four, S::Clubs}});
    const int credits = Manager::GetCash();
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(engine.StepUntil([] { return Poker::Wendrak::WendrakBonusFeature::Instance()->BonusDraw; }, 600));
    engine.Advance(2.0);
    EXPECT_TRUE(engine.IsDrawn("Table/BonusCards/Card3"));
    EXPECT_TRUE(engine.IsDrawn("Table/BonusCards/Info4"));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600));
    engine.Advance(0.6);
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 8000));
    engine.Step(3);
    EXPECT_NE(Manager::GetCash(), credits);
    ExpectClearOfTheColumn(world, size);
  };
  ShellWorld::ForEachFramedLaunch({Game::Wendrak}, [] { Poker::Wendrak::RegisterScenes(); }, check);
}

}  // namespace
