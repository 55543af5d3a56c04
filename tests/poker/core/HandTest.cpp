// The hand model: what a hand wins and shows when it is evaluated in the deal and in the draw, and that its cards
// always come out of, and go back into, its own pack.
#include <gtest/gtest.h>

#include <set>

#include "PlayTable.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"

namespace {

using namespace PlayTest;
using H = Poker::HandResultType;
using Table = PlayTable<Poker::BasicBetHandBettingSystem>;

void BetPerHand(Table& table, int bet) {
  table.bets->BetPerHand = bet;
  table.bets->SetBet();
}

struct EvaluationCase {
  const char* what;
  GameStateType state;
  int hand;  // of three hands bet
  const char* cards;
  const char* held;
  H result;
  int winnings;     // Winnings after the evaluation (nothing is won in the deal)
  bool royalDealt;  // the dealing system's mark
  std::vector<std::string> sounds;
};

TEST(HandTest, ReceiveEvaluationAcrossStates) {
  const EvaluationCase cases[] = {
      {"a dealt pair of jacks is only shown", GameStateType::Dealing, 0, "JH JD 4C 7S 9D", ".....", H::JacksOrBetter,
       0, false, {"DealWin"}},
      {"drawn, it wins the bet of 5", GameStateType::Drawing, 0, "JH JD 4C 7S 9D", ".....", H::JacksOrBetter, 5,
       false, {"Win 0"}},
      {"the last bet hand plays no win sound", GameStateType::Drawing, 2, "JH JD 4C 7S 9D", ".....",
       H::JacksOrBetter, 5, false, {}},
      {"a drawn royal pays the flat 4,000", GameStateType::Drawing, 1, "AS KS QS JS TS", ".....", H::RoyalFlush,
       4000, false, {"Win 1"}},
      {"a dealt royal is marked and left to the dealer", GameStateType::Dealing, 0, "AS KS QS JS TS", ".....",
       H::RoyalFlush, 0, true, {}},
      {"all held and dealing: the deal win sound as hand 0's", GameStateType::Dealing, 1, "9H 9D 9C 4S 4D", "HHHHH",
       H::FullHouse, 0, false, {"DealWin"}},
      {"all held in the draw: only hand 0 sounds", GameStateType::Drawing, 1, "9H 9D 9C 4S 4D", "HHHHH",
       H::FullHouse, 45, false, {}},
      {"nothing, all held, not hand 0: silent", GameStateType::Drawing, 1, "2H 5D 9C JS KD", "HHHHH", H::Nothing, 0,
       false, {}},
      {"nothing on hand 0 in the draw sounds its loss", GameStateType::Drawing, 0, "2H 5D 9C JS KD", ".....",
       H::Nothing, 0, false, {"Win 0"}},
  };
  for (const EvaluationCase& c : cases) {
    SCOPED_TRACE(c.what);
    Table table(3);
    BetPerHand(table, 5);
    Manager::SetState(GameStateType::Dealing);
    if (c.state == GameStateType::Drawing) Manager::SetState(GameStateType::Drawing);
    table.Give(c.hand, c.cards, c.held);
    table.services.sounds.clear();
    table.hand(c.hand).EvaluateMe(c.hand);
    Poker::Hand& hand = table.hand(c.hand);
    EXPECT_EQ(hand.GetResult(), c.result);
    EXPECT_EQ(hand.GetWinnings(), c.winnings);
    EXPECT_EQ(hand.GetDealWinnings(), 0);
    EXPECT_EQ(table.dealer->GetRoyalFlushesDealt(), c.royalDealt);
    EXPECT_EQ(table.services.sounds, c.sounds);
  }
}

TEST(HandTest, EvaluationRequestsOfOtherHandsOrIncompleteHandsAreIgnored) {
  Table table(2);
  Manager::SetState(GameStateType::Dealing);
  table.Give(1, "AS KS QS JS TS");
  table.hand(1).EvaluateMe(0);
  EXPECT_EQ(table.hand(1).GetResult(), H::Nothing);
  table.hand(0).DealSpecific(0, Cards("AH")[0], true, true);
  table.hand(0).EvaluateMe(0);  // slot 4 is empty
  EXPECT_EQ(table.hand(0).GetResult(), H::Nothing);
}

TEST(HandTest, WinOnDealPaysTheDealtHandIntoWinningsWithoutADealBet) {
  Table table(1, Poker::GameFamily::F0SF0, [](Engine::GameObject& root) {
    root.GetComponent<Manager>()->bWinOnDeal = true;
  });
  BetPerHand(table, 5);
  Manager::SetState(GameStateType::Dealing);
  table.Give(0, "AS KS QS JS TS");
  table.hand(0).EvaluateMe(0);
  // No separate deal bet: the dealt royal is paid as the ordinary win.
  EXPECT_EQ(table.hand(0).Winnings, 4000);
  EXPECT_EQ(table.hand(0).DealWinnings, 0);
  EXPECT_EQ(table.hand(0).GetWinnings(1), 0);
  table.hand(0).SetDealWinnings(25);  // the base hand clears, whatever the amount
  EXPECT_EQ(table.hand(0).DealWinnings, 0);
}

// Every card of the table is in exactly one place: a hand's slot or that hand's own pack.
void ExpectEveryPackWhole(Table& table) {
  for (Poker::Hand* hand : table.hands) {
    std::set<int> seen;
    for (const Card& card : hand->GetPack()->Cards) EXPECT_TRUE(seen.insert(card.ToEval()).second);
    for (const auto& card : hand->Cards) {
      if (card) {
        EXPECT_TRUE(seen.insert(card->ToEval()).second) << card->ToString();
      }
    }
    EXPECT_EQ(seen.size(), 52u);
  }
}

TEST(HandTest, CardsComeFromAndReturnToTheHandsOwnPack) {
  Table table(3);
  table.Give(0, "AS KS QS JS TS");
  for (int slot = 0; slot < 5; ++slot) table.hand(1).SilentDeal(slot, *table.hand(0).GetCard(slot), true);
  ExpectEveryPackWhole(table);
  EXPECT_EQ(table.hand(0).GetPack()->Cards.size(), 47u);
  EXPECT_EQ(table.hand(1).GetPack()->Cards.size(), 47u);
  EXPECT_EQ(table.hand(2).GetPack()->Cards.size(), 52u);

  // Drawing over a slot returns its card first; a royal copy over dealt cards returns them too.
  table.hand(0).Cards[0]->Hold();
  for (int slot = 0; slot < 5; ++slot) table.hand(0).Draw(slot, true);
  EXPECT_TRUE(table.hand(0).GetCard(0)->Matches(Cards("AS")[0]));
  table.Give(2, "2C 3C 4C 5C 7D");
  for (int slot = 0; slot < 5; ++slot) table.hand(2).MatchCard(slot, *table.hand(1).GetCard(slot), true);
  EXPECT_EQ(table.hand(2).CountHeld(), 5);
  ExpectEveryPackWhole(table);

  for (Poker::Hand* hand : table.hands) hand->ReplaceAllCardsAndShuffle();
  for (Poker::Hand* hand : table.hands) EXPECT_EQ(hand->GetPack()->Cards.size(), 52u);
}

TEST(HandTest, AStandInForACardThePackLacksNeverEntersThePack) {
  Table table(1);
  table.Give(0, "AS KS QS JS TS");
  // A second ace of spades is made up, and dropped when it is returned.
  table.hand(0).DealSpecific(1, Cards("AS")[0], true, true);
  EXPECT_FALSE(table.hand(0).GetCard(1)->Replace);
  table.hand(0).ReplaceAllCardsAndShuffle();
  EXPECT_EQ(table.hand(0).GetPack()->Cards.size(), 52u);
}

TEST(HandTest, HoldsAndQueries) {
  Table table(1);
  EXPECT_TRUE(table.hand(0).CanDraw(0));  // an empty slot
  EXPECT_FALSE(table.hand(0).CanDraw(5));
  EXPECT_FALSE(table.hand(0).AreAllCardsHeld());
  table.Give(0, "AS AH QS AD TS", "H.H..");
  EXPECT_FALSE(table.hand(0).CanDraw(0));
  EXPECT_EQ(table.hand(0).CountHeld(), 2);
  EXPECT_EQ(table.hand(0).CountAces(), 3);
  EXPECT_EQ(table.hand(0).GetHighestAce(), static_cast<int>(S::Spades));
  table.hand(0).Click(1);
  table.hand(0).Click(0);
  EXPECT_EQ(table.hand(0).CountHeld(), 2);
  EXPECT_TRUE(table.hand(0).GetCard(1)->IsHeld());
  const Common::Stoplight::StopLightScenario scenario = table.hand(0).GetStopLightScenario();
  EXPECT_EQ(scenario.Cards[0], Cards("AS")[0].ToEval());
  EXPECT_EQ(scenario.CardsHeld, (std::array<bool, 5>{false, true, true, false, false}));
  EXPECT_TRUE(table.hand(0).EvaluateSpecific(H::ThreeOfAKind));
  EXPECT_FALSE(table.hand(0).EvaluateSpecific(H::Flush));
}

}  // namespace
