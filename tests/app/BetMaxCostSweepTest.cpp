// Bet Max is offered when the credits cover BettingSystem::BetMaxCost(), so that figure must be exactly what Bet Max
// takes, at every poker table of the app's own registry (a root or hand-count scene, one paytable variant per game
// and hand count). And a Bet Max press the credits fall one short of (the button's handler called as a press that
// beat the panel would) loses nothing: the credits never go below zero, and a round it leaves undealt costs nothing.
// One sweep, which lists every table that is out. A table whose deal waits on the player's own choices after Bet
// Max is left out, and so is Luvenor, whose Bet Max is offered on the hands' maximum alone and buys the highest
// bonus level the credits left over pay for: what it takes follows the credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "tests/app/PokerTables.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;

constexpr int kPlenty = 1000000;

// The tables the sweep presses: Luvenor's Bet Max buys what the credits left over pay for (see above).
std::vector<std::string> PokerTables() {
  std::vector<std::string> tables = AppTests::PokerTables();
  std::erase_if(tables, [](const std::string& name) { return name.rfind("Luvenor_", 0) == 0; });
  return tables;
}

bool Dealt() {
  const GameStateType state = Manager::GetState();
  return state == GameStateType::Dealing || state == GameStateType::WaitingForDraw || state == GameStateType::Drawing;
}

struct Table : RoundTest::SceneGame {
  explicit Table(const std::string& scene)
      : SceneGame(scene, [] { SceneRegistry::RegisterAll(); }, kPlenty),
        betMax(std::string(engine.Find("Cabinet/Bar") != nullptr ? "Cabinet/" : "Table/") + "Bar/BetMax"),
        deal(betMax.substr(0, betMax.size() - 6) + "Deal") {}
  // Bet Max (Deal after it where Bet Max does not deal); the credits it took, 0 when nothing was dealt.
  int Take(int credits, bool force) {
    Manager::SetCash(credits);
    engine.Step(2);
    if (force) {
      auto* button = engine.Find(betMax)->GetComponent<Engine::Button>();
      button->onClick.Invoke();
    } else {
      engine.Click(betMax);
    }
    if (!engine.StepUntil(Dealt, 30)) {
      engine.Click(deal);
      engine.StepUntil(Dealt, 30);
    }
    return credits - Manager::GetCash();
  }
  std::string betMax, deal;
};

TEST(BetMaxCostSweep, IsWhatBetMaxTakesAndAShortPressLosesNothing) {
  std::vector<std::string> out;
  for (const std::string& scene : PokerTables()) {
    int cost = 0;
    {
      Table table(scene);
      Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
      if (bets == nullptr || !table.engine.IsPressable(table.betMax)) continue;
      cost = bets->BetMaxCost();
      const int taken = table.Take(kPlenty, false);
      // A deal that waits on the player's own choices first (Glendor Keno's spots, with a keno bet of their own)
      // is not Bet Max's to make.
      if (!Dealt()) continue;
      if (taken != cost)
        out.push_back(scene + ": Bet Max took " + std::to_string(taken) + ", BetMaxCost " + std::to_string(cost));
    }
    Table table(scene);
    const int taken = table.Take(cost - 1, true);
    if (Manager::GetCash() < 0 || (!Dealt() && taken != 0))
      out.push_back(scene + ": with " + std::to_string(cost - 1) + " credits Bet Max left " +
                    std::to_string(Manager::GetCash()) + (Dealt() ? " (dealt)" : " (not dealt)"));
  }
  std::string list;
  for (const std::string& line : out) list += "\n  " + line;
  EXPECT_TRUE(out.empty()) << out.size() << " tables:" << list;
}

}  // namespace
