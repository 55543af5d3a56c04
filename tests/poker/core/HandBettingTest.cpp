// The two hand bet models: the bet after each press from a table of press sequences, Bet Max and the fixed bonus
// bet in the total and in the collection.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"

namespace {

using namespace PlayTest;

// The enum is unscoped so that the case tables can write the presses as bare names. Run turns each
// one into the matching click.
enum Press { SelectHands, BetPerHand, BetMax };

// Hands bet x bet per hand (bonus included).
template <class Bets>
std::string BetOf(Bets& bets) {
  // The second number includes the bonus: a maximum of 5 with a bonus of 5 on five hands reads
  // 5x10.
  return std::to_string(bets.HandsBet) + "x" + std::to_string(bets.BetPerHand);
}

// Both bet models offer the same three click methods, so a template serves them without a common
// base type.
template <class Bets>
void Run(Bets& bets, Press press) {
  switch (press) {
    case SelectHands: bets.SelectHandsClicked(); break;
    case BetPerHand: bets.BetPerHandClicked(); break;
    case BetMax: bets.BetMaxClicked(); break;
  }
}

// One row of a sequence test. The bets list has one entry more than the presses, because its first
// entry is the state before any press.
struct BetCase {
  const char* what;
  int hands, maximum, bonus, credits;
  std::vector<Press> presses;
  std::vector<std::string> bets;
};

// Plays each case on a fresh table, so no bet or credit carries over, and compares the whole
// history at once. A failure then shows at which press the sequences part.
template <class Bets>
void ExpectSequences(const std::vector<BetCase>& cases) {
  for (const BetCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayTable<Bets> table(c.hands, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
      Bets* bets = root.GetComponent<Bets>();
      bets->MaximumBetPerHand = c.maximum;
      bets->BonusBetPerHand = c.bonus;
    });
    // The credits are set after the table is built. The opening bet therefore stands even when it
    // costs more: with 4 credits the basic model still shows 5x1.
    Manager::SetCash(c.credits);
    std::vector<std::string> seen{BetOf(*table.bets)};
    for (Press press : c.presses) {
      // The dealing views announce the total bet; this table has none, so the test keeps it.
      Manager::SetTotalBet(table.bets->GetTotalBet());
      Run(*table.bets, press);
      seen.push_back(BetOf(*table.bets));
      // Bet Max deals at once; come back to the deal for the next press.
      if (Manager::GetState() != GameStateType::WaitingForDeal) {
        Manager::SetState(GameStateType::WaitingForDeal);
      }
    }
    EXPECT_EQ(seen, c.bets);
  }
}

TEST(HandBettingTest, BasicModelSequences) {
  // In the case with 7 credits, a rise to 5x2 would cost 10 and is refused, while Select Hands
  // wraps to 1x1 and climbs to 3x1. In the last case Bet Max stays at 5x1 because 5 is more than
  // 4.
  ExpectSequences<Poker::BasicBetHandBettingSystem>({
      {"starts at every hand x 1; bet per hand wraps after the maximum", 5, 5, 0, 1000,
       {BetPerHand, BetPerHand, BetPerHand, BetPerHand, BetPerHand},
       {"5x1", "5x2", "5x3", "5x4", "5x5", "5x1"}},
      {"select hands wraps from all hands to one, then rises one at a time", 5, 5, 0, 1000,
       {BetPerHand, BetPerHand, SelectHands, SelectHands},
       {"5x1", "5x2", "5x3", "1x3", "2x3"}},
      {"a rise the credits do not cover is refused", 5, 5, 0, 7,
       {BetPerHand, SelectHands, SelectHands, SelectHands},
       {"5x1", "5x1", "1x1", "2x1", "3x1"}},
      {"bet max: the maximum plus the bonus on every hand, then bet per hand wraps", 5, 5, 5, 1000,
       {BetMax, BetPerHand},
       {"5x1", "5x10", "5x1"}},
      {"bet max with credits below bet per hand x hands changes nothing", 5, 5, 5, 4,
       {BetMax},
       {"5x1", "5x1"}},
  });
}

TEST(HandBettingTest, ComplexModelSequences) {
  // This model opens with one hand, and the first Bet Per Hand press spreads the credit over all
  // three. With 29 credits the jump from 3x5 fails, as 15 + 3 x 5 = 30; Bet Max fails on the same
  // total, 3 x 10.
  ExpectSequences<Poker::ComplexBetHandBettingSystem>({
      {"one credit spreads over all hands, rises to the maximum, jumps to max + bonus, wraps", 3, 5, 5, 1000,
       {BetPerHand, BetPerHand, BetPerHand, BetPerHand, BetPerHand, BetPerHand, BetPerHand},
       {"1x1", "3x1", "3x2", "3x3", "3x4", "3x5", "3x10", "3x1"}},
      {"the jump to the bonus needs total + hands x bonus", 3, 5, 5, 29,
       {BetPerHand, BetPerHand, BetPerHand, BetPerHand, BetPerHand, BetPerHand},
       {"1x1", "3x1", "3x2", "3x3", "3x4", "3x5", "3x5"}},
      {"select hands rises from one hand and wraps", 3, 5, 0, 1000,
       {SelectHands, SelectHands, SelectHands},
       {"1x1", "2x1", "3x1", "1x1"}},
      {"bet max needs every hand at max + bonus", 3, 5, 5, 29, {BetMax}, {"1x1", "1x1"}},
  });
}

TEST(HandBettingTest, BasicBetMaxBetsEveryHandAndDeals) {
  PlayTable<Poker::BasicBetHandBettingSystem> table(5, Poker::GameFamily::F0SF0, [](Engine::GameObject& root) {
    root.GetComponent<Poker::BasicBetHandBettingSystem>()->BonusBetPerHand = 5;
  });
  Manager::SetCash(1000);
  // The total is set by hand to the opening bet of five hands at 1, as this table has no view that
  // would announce it.
  Manager::SetTotalBet(5);
  int deals = 0;
  // The listener counts the Deal messages, and the count is read straight after the click, so the
  // deal has to be sent within BetMaxClicked.
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::Deal>::AddListener(
      {&deals, [&deals](const float&) { ++deals; }});
  table.bets->BetMaxClicked();
  EXPECT_EQ(deals, 1);
  for (int hand = 0; hand < 5; ++hand) {
    // The plain bet and the bonus are kept in separate lists, 5 each per hand. The total joins
    // them: 5 x (5 + 5) = 50, which leaves 950 of the 1000 credits.
    EXPECT_EQ(table.bets->Bets[static_cast<size_t>(hand)], 5);
    EXPECT_EQ(table.bets->BonusBets[static_cast<size_t>(hand)], 5);
    EXPECT_TRUE(table.bets->IsBonusBetActive(hand));
  }
  EXPECT_EQ(table.bets->GetTotalBet(), 50);
  table.bets->CollectAllBets();
  EXPECT_EQ(Manager::GetCash(), 950);
  // Select Hands from all hands gives hand 0 the maximum plus the bonus and the others nothing.
  table.bets->SelectHandsClicked();
  // One hand at 5 + 5 remains, so the total falls from 50 to 10 and one hand is announced.
  EXPECT_EQ(table.bets->GetTotalBet(), 10);
  table.bets->AnnounceHandsBet(0);
  EXPECT_EQ(Manager::GetHandsBet(), 1);
}

// The fixed bonus is added once per round, not once per hand, and is left out below the full bet.
TEST(HandBettingTest, FixedBonusBetRidesOnAFullBetOnly) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    PlayTable<Poker::ComplexBetHandBettingSystem> table(3, Poker::GameFamily::F0SF0, [](Engine::GameObject& root) {
      auto* bets = root.GetComponent<Poker::ComplexBetHandBettingSystem>();
      bets->BonusBetPerHand = 5;
      bets->FixedBonusBet = 2;
    });
    Manager::SetCash(1000);
    if (full) {
      table.bets->BetMax();
    } else {
      table.bets->BetPerHandClicked();  // 3 x 1
    }
    // The full bet costs 3 x 10 + 2 = 32 and the plain one 3 x 1 = 3. The total and the amount
    // collected must agree, or the player would be charged something other than the bet shown.
    const int expected = full ? 3 * 10 + 2 : 3;
    EXPECT_EQ(table.bets->GetTotalBet(), expected);
    table.bets->CollectAllBets();
    EXPECT_EQ(Manager::GetCash(), 1000 - expected);
  }
}

TEST(HandBettingTest, BaseRulesOfTheBetModel) {
  PlayTable<Poker::BasicBetHandBettingSystem> table(3, Poker::GameFamily::F0SF0, [](Engine::GameObject& root) {
    root.GetComponent<Poker::BasicBetHandBettingSystem>()->MaximumBetPerHand = 5;
  });
  auto& bets = *table.bets;
  EXPECT_EQ(bets.GetHandsToDealTo(), 1);  // a deal-hands count of 0 or 1 deals to one hand
  // The bets are written directly to reach patterns that the clicks above do not produce, such as
  // an empty hand 0 beside two hands with bets.
  bets.Bets = {5, 5, 0};
  bets.AnnounceHandsBet(0);
  EXPECT_EQ(Manager::GetHandsBet(), 2);
  bets.Bets = {0, 5, 5};
  bets.AnnounceHandsBet(0);
  EXPECT_EQ(Manager::GetHandsBet(), 3);  // hand 0 always counts
  EXPECT_TRUE(bets.IsBonusBetActive(1));  // no bonus bet: the plain maximum is the full bet
  Manager::SetCash(100);
  bets.CollectAllBets();
  EXPECT_EQ(Manager::GetCash(), 90);  // nothing taken for the hand that bets 0
  // The wild rule follows the paytable's game type.
  auto* deuces = table.engine.Find("Paytable")->AddComponent<Poker::Paytable>();
  deuces->family = Poker::GameFamily::F9SF0;
  // The flag is worked out again at each change of the active paytable: F9SF0 turns it on, and
  // going back to the F0SF0 table turns it off.
  Manager::SetActivePaytable(deuces);
  EXPECT_TRUE(bets.bUseWildcards);
  Manager::SetActivePaytable(table.paytable);
  EXPECT_FALSE(bets.bUseWildcards);
}

// The scene is put together by hand so that a paytable exists but is not active yet, which makes
// the waiting state visible.
TEST(HandBettingTest, BetMaxWaitsForAPaytable) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  Common::Core::API::APIInterface::SetBackend(&backend);
  Poker::BasicBetHandBettingSystem* bets = nullptr;
  Poker::Paytable* paytable = nullptr;
  engine.LoadScene("Table", [&](Engine::Scene& s) {
    Engine::GameObject* root = s.CreateRoot("Game");
    root->AddComponent<Manager>();
    root->AddComponent<Poker::GameStateController>();
    bets = root->AddComponent<Poker::BasicBetHandBettingSystem>();
    paytable = s.CreateRoot("Paytable")->AddComponent<Poker::Paytable>();
  });
  bets->SetNumberOfHandsAvailable(3);
  Manager::SetCash(1000);
  bets->BetMaxClicked();
  // Several frames pass to show that time alone does not start the betting; the missing paytable
  // holds it back.
  engine.Step(3);
  EXPECT_EQ(bets->Bets, (std::vector<int>{0, 0, 0}));  // no initial bet and no Bet Max without a paytable
  Manager::SetActivePaytable(paytable);
  engine.Step();
  // One frame after the paytable becomes active the opening bet of 1 per hand appears. The earlier
  // Bet Max press was dropped, not stored for later.
  EXPECT_EQ(bets->Bets, (std::vector<int>{1, 1, 1}));
}

}  // namespace
