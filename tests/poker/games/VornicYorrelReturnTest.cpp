// Vornic Yorrel's stated figures: at the full bet each paytable states what a line returns to a player who holds for
// the multipliers its results earn as well as for the pays (the rows are its ExactFigures, which the table's own test
// recomputes: GameFiguresTest), a fair machine's return, on the multiplier table the scene's paytables carry.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"
#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::VornicYorrel;
using Common::Stoplight::PaytableReturns;

TEST(VornicYorrelReturnTest, EachPaytableStatesAnExactFigureAFairMachineReturns) {
  for (const Poker::GameFamily family : VornicYorrelDesign().table.paytables) {
    SCOPED_TRACE(Poker::ToString(family));
    const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(Common::Core::Game::VornicYorrel, family);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact);
    EXPECT_GE(row->percentage, 88.0);
    // A player who also follows the multipliers his lines carry gets a few hundredths more than the row: the table
    // leaves him under 100.
    EXPECT_LE(row->percentage, 99.9);
  }
}

// The figures rest on the table every paytable of the scene earns its lines' multipliers by.
TEST(VornicYorrelReturnTest, EveryPaytableOfTheSceneCarriesTheTableTheFiguresRestOn) {
  RoundTest::SceneGame game(kVornicYorrelRoot, BuildVornicYorrelRoot, 1000);
  const auto rows = VornicYorrelMultipliers();
  int paytables = 0;
  for (const Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>(true)) {
    ++paytables;
    const auto* table = paytable->gameObject()->GetComponent<VornicYorrelPayTableMultiplier>();
    ASSERT_NE(table, nullptr) << Poker::ToString(paytable->family);
    EXPECT_TRUE(std::ranges::equal(table->multiplierList, rows, [](const auto& a, const auto& b) {
      return a.result == b.result && a.multiplier == b.multiplier;
    })) << Poker::ToString(paytable->family);
  }
  EXPECT_EQ(paytables, static_cast<int>(VornicYorrelDesign().table.paytables.size()));
}

}  // namespace
