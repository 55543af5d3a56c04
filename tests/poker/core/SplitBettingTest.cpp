// The split bet models: the bets after each press from tables of press sequences (the split, initial-split and
// single-hand models), with the presses that deal by themselves marked.
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "PlayTable.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

// Plays rows of button presses against three bet models and compares the bets after each press,
// written as text, with an expected list. ExpectSequences builds a fresh table for each row,
// applies the row's limits, puts the model at a round start or at a given bet, then presses and
// records. Bets carry over from one press to the next within a row, so a wrong step also shifts
// those behind it. The last test sets the bets directly and checks totals, collection and the game
// state that blocks a press.
enum Press { One, All, Max };

// Rows name only what differs from these defaults. Designated initializers must follow the
// declaration order, so moving a field here breaks the rows that use it.
struct SplitCase {
  const char* what = "";
  int hands = 3, maximum = 5, bonus = 5;
  bool separate = true;
  int credits = 1000;
  // Without a start the round's first press starts from the previous bet; with one the bets are set so and a
  // press was made already.
  std::optional<std::vector<int>> start = std::nullopt;
  // Read only together with start; left out, every starting hand has a bonus of 0.
  std::optional<std::vector<int>> startBonus = std::nullopt;
  std::vector<Press> presses = {};
  // Each hand's bet after each press ("5+5" with its bonus), " deal" when the press dealt.
  std::vector<std::string> bets = {};
  bool autoDeals = true, betAllOnReset = false;  // the initial-split flags
};

// Writes bets {5,5,5} with bonuses {5,0,0} as "5+5,5,5"; a bonus of 0 is left out. BonusBets is
// indexed by the length of Bets, so it needs at least as many entries.
std::string Describe(const Poker::SplitBetBettingSystem& bets) {
  std::string text;
  for (size_t i = 0; i < bets.Bets.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(bets.Bets[i]);
    if (bets.BonusBets[i] > 0) text += "+" + std::to_string(bets.BonusBets[i]);
  }
  return text;
}

template <class Model>
void ExpectSequences(const std::vector<SplitCase>& cases) {
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlayTable<Model> table(c.hands, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
      Model* bets = root.GetComponent<Model>();
      bets->MaximumBetPerHand = c.maximum;
      bets->BonusBetPerHand = c.bonus;
      bets->BonusBetCanBeAppliedSeparately = c.separate;
      // The branch is compiled only for the initial-split model, so the other models need not have
      // these two fields, and a row's flags have no effect on them.
      if constexpr (std::is_same_v<Model, Poker::InitialSplitBetBettingSystem>) {
        bets->betOneAutoDeals = c.autoDeals;
        bets->betAllHandsBetAllOnReset = c.betAllOnReset;
      }
    });
    Model& bets = *table.bets;
    Manager::SetCash(c.credits);
    if (c.start) {
      bets.Bets = *c.start;
      bets.BonusBets = c.startBonus ? *c.startBonus : std::vector<int>(bets.Bets.size(), 0);
    } else {
      // The choice of start changes results: with 14 credits Bet Max leaves a started 1,0,0 alone,
      // but as the round's first press it leaves 0,0,0.
      bets.ResetAnyBetButtonPressed(0);  // a new round
    }
    bool dealt = false;
    // Both deal messages set the same flag, so a row tells that a press dealt but not by which
    // message.
    MessengerMessage<M::AutomaticallyDeal>::AddListener({&dealt, [&dealt](const float&) { dealt = true; }});
    MessengerMessage<M::Deal>::AddListener({&dealt, [&dealt](const float&) { dealt = true; }});
    std::vector<std::string> seen;
    for (Press press : c.presses) {
      Manager::SetTotalBet(bets.GetTotalBet());  // the dealing views announce it in a game scene
      // Cleared before each press, so that a deal marks one press only: in the first split row
      // press 18 deals and press 19, with the same bets, does not.
      dealt = false;
      switch (press) {
        case One: bets.BetOneClicked(); break;
        case All: bets.BetAllHandsClicked(); break;
        case Max: bets.BetMaxClicked(); break;
      }
      // No frame runs between the press and this line, so only a deal sent during the click itself
      // counts.
      seen.push_back(Describe(bets) + (dealt ? " deal" : ""));
    }
    EXPECT_EQ(seen, c.bets);
  }
}

std::vector<Press> Times(int n, Press press) { return std::vector<Press>(static_cast<size_t>(n), press); }

// The 19 presses of the first row are 15 raises (3 hands to 5), 3 bonuses and one press on the
// full bet. The credit limits sit one below the price: the full bet with all bonuses costs 3 x 5 +
// 3 x 5 = 30, so 29 is refused, and the maximum without bonuses costs 15, so 14 is too little for
// Bet Max.
TEST(SplitBettingTest, SplitModelSequences) {
  ExpectSequences<Poker::SplitBetBettingSystem>({
      {.what = "Bet One fills the lowest hand first, then the bonus hand by hand; the last bonus deals",
       .presses = Times(19, One),
       .bets = {"1,0,0", "1,1,0", "1,1,1", "2,1,1", "2,2,1", "2,2,2", "3,2,2", "3,3,2", "3,3,3", "4,3,3", "4,4,3",
                "4,4,4", "5,4,4", "5,5,4", "5,5,5", "5+5,5,5", "5+5,5+5,5", "5+5,5+5,5+5 deal", "5+5,5+5,5+5"}},
      {.what = "without a bonus bet the press that brings the last hand to the maximum deals",
       .bonus = 0,
       .start = std::vector<int>{5, 5, 4},
       .presses = {One, One},
       .bets = {"5,5,5 deal", "5,5,5"}},
      {.what = "bonus for all hands at once costs bonus x hands, refused when the credits fall short",
       .separate = false,
       .credits = 29,
       .start = std::vector<int>{5, 5, 5},
       .presses = {One},
       .bets = {"5,5,5"}},
      {.what = "bonus for all hands at once: one press gives every hand its bonus and deals",
       .separate = false,
       .start = std::vector<int>{5, 5, 5},
       .presses = {One},
       .bets = {"5+5,5+5,5+5 deal"}},
      {.what = "Bet All Hands: 1,0,0 gives one credit to every hand; otherwise every hand rises by one",
       .presses = {One, All, One, All},
       .bets = {"1,0,0", "1,1,1", "2,1,1", "3,2,2"}},
      {.what = "Bet All Hands at the maximum gives every hand its bonus and deals",
       .start = std::vector<int>{5, 5, 5},
       .presses = {All},
       .bets = {"5+5,5+5,5+5 deal"}},
      {.what = "a later Bet Max the credits do not cover changes nothing",
       .credits = 14,
       .start = std::vector<int>{1, 0, 0},
       .presses = {Max},
       .bets = {"1,0,0"}},
      {.what = "a first Bet Max the credits do not cover clears the bet and deals nothing",
       .credits = 14,
       .presses = {Max},
       .bets = {"0,0,0"}},
      {.what = "Bet Max bets the maximum and the bonus on every hand and deals",
       .presses = {Max},
       .bets = {"5+5,5+5,5+5 deal"}},
  });
}

// Differs from the split model once every hand has a credit: Bet One takes 1,1,1 to 2,2,2 instead
// of 2,1,1, and Bet All Hands takes 2,1,1 to 2,2,2 instead of 3,2,2. A full bet starts again only
// in the rows with the automatic deal off; with it on, the fourth bonus press leaves 5+5 on every
// hand.
TEST(SplitBettingTest, InitialSplitModelSequences) {
  ExpectSequences<Poker::InitialSplitBetBettingSystem>({
      {.what = "Bet One fills the empty hands with one credit, then raises all hands together",
       .presses = {One, One, One, One},
       .bets = {"1,0,0", "1,1,0", "1,1,1", "2,2,2"}},
      {.what = "Bet All Hands evens the hands up to hand 0's bet",
       .start = std::vector<int>{2, 1, 1},
       .presses = {All, All},
       .bets = {"2,2,2", "3,3,3"}},
      {.what = "the separate bonuses: the last one deals",
       .start = std::vector<int>{5, 5, 5},
       .presses = {One, One, One, One},
       .bets = {"5+5,5,5", "5+5,5+5,5", "5+5,5+5,5+5 deal", "5+5,5+5,5+5"}},
      {.what = "without the automatic deal Bet One on the full bet starts again at one credit",
       .start = std::vector<int>{5, 5, 5},
       .startBonus = std::vector<int>{5, 5, 5},
       .presses = {One},
       .bets = {"1,0,0"},
       .autoDeals = false},
      {.what = "without the automatic deal Bet All Hands on the full bet starts again on hand 0",
       .start = std::vector<int>{5, 5, 5},
       .startBonus = std::vector<int>{5, 5, 5},
       .presses = {All},
       .bets = {"1,0,0"},
       .autoDeals = false},
      {.what = "... or on every hand when it is set to",
       .start = std::vector<int>{5, 5, 5},
       .startBonus = std::vector<int>{5, 5, 5},
       .presses = {All},
       .bets = {"1,1,1"},
       .autoDeals = false,
       .betAllOnReset = true},
      {.what = "without the automatic deal the full bet does not deal",
       .start = std::vector<int>{5, 5, 5},
       .presses = {All},
       .bets = {"5+5,5+5,5+5"},
       .autoDeals = false},
  });
}

// Seven presses are one more than the cycle of five raises and a bonus, so the last one shows the
// return to 1. Presses take no credits: with 2 credits the bet reaches 2, and the third press is
// refused because the new total would be 3.
TEST(SplitBettingTest, SingleHandModelSequences) {
  ExpectSequences<Poker::SingleHandBettingSystem>({
      {.what = "Bet One cycles through the bet and the bonus and never deals",
       .hands = 1,
       .presses = Times(7, One),
       .bets = {"1", "2", "3", "4", "5", "5+5", "1"}},
      {.what = "without a bonus Bet One stays at the maximum",
       .hands = 1,
       .bonus = 0,
       .presses = Times(7, One),
       .bets = {"1", "2", "3", "4", "5", "5", "5"}},
      {.what = "a raise the credits do not cover is refused",
       .hands = 1,
       .credits = 2,
       .presses = Times(3, One),
       .bets = {"1", "2", "2"}},
  });
}

TEST(SplitBettingTest, BetsTotalsAndCollection) {
  PlayTable<Poker::SplitBetBettingSystem> table(3, Poker::GameFamily::F0SF0, [](Engine::GameObject& root) {
    root.GetComponent<Poker::SplitBetBettingSystem>()->BonusBetPerHand = 5;
  });
  auto& bets = *table.bets;
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 0, 0}));  // the initial bet
  bets.Bets = {5, 5, 2};
  bets.BonusBets = {5, 0, 0};
  // The bonus counts in the total: 5 + 5 + 2 and a bonus of 5 on hand 0.
  EXPECT_EQ(bets.GetTotalBet(), 17);
  EXPECT_EQ(bets.GetCurrentBet(0), 10);
  EXPECT_EQ(bets.GetCurrentBetWithoutBonus(0), 5);
  EXPECT_EQ(bets.GetCurrentBet(3), 0);  // a hand the model does not have
  EXPECT_TRUE(bets.IsBonusBetActive(0));
  EXPECT_FALSE(bets.IsBonusBetActive(1));
  EXPECT_EQ(bets.GetHandsBet(), 3);
  bets.IgnoreBonusInPayTables = true;
  EXPECT_EQ(bets.GetCurrentBet(0), 5);
  Manager::SetCash(100);
  // Takes the full 17 (100 - 17 = 83), although the flag set above makes GetCurrentBet leave the
  // bonus out.
  bets.CollectAllBets();
  EXPECT_EQ(Manager::GetCash(), 83);
  bets.Bets = {5, 0, 0};
  bets.AnnounceHandsBet(0);
  EXPECT_EQ(Manager::GetHandsBet(), 1);
  // Outside waiting-for-deal a press changes nothing.
  Manager::SetState(GameStateType::Dealing);
  // Hands 1 and 2 still have room, so unchanged bets show that the state stopped the press, not a
  // full bet.
  bets.BetOneClicked();
  EXPECT_EQ(bets.Bets, (std::vector<int>{5, 0, 0}));
}

}  // namespace
