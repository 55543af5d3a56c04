// The evaluation manager on the buses: which row answers, what it broadcasts and in which order, the bonus and
// deal tables, the one-category request, and the names.
#include "poker/core/round/EvalManagerBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "tests/poker/core/HandCodes.h"

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using HandCodes::Codes;
using HandCodes::kDeuces;
using HandCodes::kNoWilds;
using Poker::BrondelInfo;
using Poker::EvalManagerBehaviour;
using Poker::EvaluationHand;
using Poker::EvaluationTableEntry;
using Poker::GameFamily;
using Poker::Paytable;
using Poker::PaytableValue;
using Poker::SpecificEvaluationHand;
using H = Poker::HandResultType;
using MT = Common::Core::MessengerMessageType;
using PMT = Common::Core::PublicMessengerMessageType;

// The events vector records the callback and the broadcasts in the order they arrive, and brondel
// keeps the last side-check report, so one Ask can be judged by its answer, its sequence and its
// report. A test calls Build, then AnnouncePaytable, then Ask.
class EvalManagerTest : public ::testing::Test {
 protected:
  // A game object with a paytable and the manager; setup runs before they wake.
  void Build(std::function<void(Paytable&)> setup = nullptr) {
    // The paytable is added and configured before the manager, so the family and rows from setup
    // are in place when the manager is created on the same object.
    engine.LoadScene("Game", [&](Engine::Scene& scene) {
      Engine::GameObject* object = scene.CreateRoot("Paytable_F0SF0");
      paytable = object->AddComponent<Paytable>();
      paytable->family = GameFamily::F0SF0;
      if (setup) setup(*paytable);
      manager = object->AddComponent<EvalManagerBehaviour>();
    });
    // The bool payload is ignored. These two messages and the side-check report each append their
    // own word, which makes the order of broadcasts comparable with a plain list.
    MessengerMessage<MT::BeatableHandDealt>::AddListener({this, [this](bool) { events.push_back("beatable"); }});
    MessengerMessage<MT::UnbeatableHandDealt>::AddListener({this, [this](bool) { events.push_back("unbeatable"); }});
    PublicMessengerMessage<PMT::BrondelEvaluationComplete>::AddListener({this, [this](const BrondelInfo& info) {
      brondel = info;
      events.push_back("brondel");
    }});
  }

  // The evaluation tables are filled on this message. An Ask sent earlier gets Nothing and logs a
  // warning, as the disabled-manager test shows.
  void AnnouncePaytable() { MessengerMessage<MT::OnPaytableSet>::Broadcast(paytable); }

  // Sends the hand as the round engine does and returns the answer (-1 as a category when none came).
  H Ask(const std::string& hand, const std::vector<int>& wilds = kNoWilds, MT message = MT::EvaluateThisHand,
        int handIndex = 0) {
    // The callback writes into this local by reference, so it has to run inside the Broadcast
    // below. A callback that never runs leaves -1, which differs from Nothing, the answer for a
    // losing hand.
    H answer = static_cast<H>(-1);
    request.SetHand(Codes(hand), wilds, [&](H result) {
      answer = result;
      events.push_back("callback");
    }, handIndex);
    // The message type arrives as a run-time argument here, so the call goes through the Messenger
    // of the payload type instead of the MessengerMessage template, which needs the type at
    // compile time.
    Common::Core::Messenger<EvaluationHand>::Broadcast(message, request);
    return answer;
  }

  // Unlike Ask, this callback records no event, so a test can require an empty events list after
  // it and thereby prove that the manager broadcast nothing.
  H AskSpecific(const std::string& hand, H category, const std::vector<int>& wilds = kNoWilds) {
    H answer = static_cast<H>(-1);
    SpecificEvaluationHand specific(Codes(hand), wilds, [&](H result) { answer = result; }, 0, category);
    MessengerMessage<MT::EvaluateSpecificPaycat>::Broadcast(specific);
    return answer;
  }

  // The list is moved into a shared, read-only vector, the form in which a paytable holds its
  // rows.
  static Poker::PaytableRows Rows(std::vector<PaytableValue> rows) {
    return std::make_shared<const std::vector<PaytableValue>>(std::move(rows));
  }

  Engine::Testing::Harness engine;
  Paytable* paytable = nullptr;
  EvalManagerBehaviour* manager = nullptr;
  EvaluationHand request;
  std::vector<std::string> events;
  // The starting values match none of the expected reports, so a report that never arrives fails
  // the comparison instead of passing by chance.
  BrondelInfo brondel{-9, true, -9, -9};
};

// Several of these hands meet more than one row. 5-5-5-9-9 also holds three of a kind, and the
// royal is a straight flush too, yet the earlier row answers. A pair of tens is below the jacks
// and ends as Nothing.
TEST_F(EvalManagerTest, PaysTheFirstRowTheHandMeets) {
  Build();
  AnnouncePaytable();
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S"), H::FullHouse);
  EXPECT_EQ(Ask("JS JC 4H 8D 9S"), H::JacksOrBetter);
  EXPECT_EQ(Ask("5S 5C 5H 5D 9S"), H::FourOfAKind);
  EXPECT_EQ(Ask("TS TC 4H 8D 9S"), H::Nothing);
  EXPECT_EQ(Ask("AS 2S 3S 4S 5S"), H::StraightFlush);
  EXPECT_EQ(Ask("TS JS QS KS AS"), H::RoyalFlush);
}

// The rows stand in an unusual order on purpose. 5-5-5-9-9 meets all three, and TwoPair answers
// with a pay of 2 although FullHouse would pay 9. 5-5-5-8-9 fails the first two rows and reaches
// ThreeOfAKind.
TEST_F(EvalManagerTest, RowOrderDecidesNotThePay) {
  Build([&](Paytable& p) {
    p.family = GameFamily::F1SF10;  // no built-in rows: the scene's list stays
    p.paytableValues = Rows({{H::TwoPair, 2, -1}, {H::FullHouse, 9, -1}, {H::ThreeOfAKind, 3, -1}});
  });
  AnnouncePaytable();
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S"), H::TwoPair);
  EXPECT_EQ(Ask("5S 5C 5H 8D 9S"), H::ThreeOfAKind);
}

// The requester's callback comes first, then the side-check report, then the beatable or
// unbeatable message. Code that listens to the last message can therefore rely on the answer
// having been delivered.
TEST_F(EvalManagerTest, ReportsInOrderAfterEveryEvaluation) {
  Build([](Paytable& p) { p.family = GameFamily::F170SF0; });  // with the side-check category
  AnnouncePaytable();
  // The three sevens with side cards 3D and 4S satisfy the side check, so the report holds hand
  // index 2, true and the positions 3 and 4.
  EXPECT_EQ(Ask("7S 7C 7H 3D 4S", kNoWilds, MT::EvaluateThisHand, 2), H::FourOfAKind_Brondel);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "brondel", "beatable"}));
  EXPECT_EQ(brondel, BrondelInfo(2, true, 3, 4));

  // The event list is emptied but the manager is kept, because the next report depends on what the
  // previous evaluation left behind.
  events.clear();
  EXPECT_EQ(Ask("TS JS QS KS AS", kNoWilds, MT::EvaluateThisHand, 1), H::RoyalFlush);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "brondel", "unbeatable"}));
  // No side check ran for the royal (its row comes first), so the report carries the earlier positions.
  EXPECT_EQ(brondel, BrondelInfo(1, false, 3, 4));

  events.clear();
  // Here no earlier row stops the walk, so the side check does run and fails, which resets both
  // positions to -1. A losing hand still sends the full sequence.
  EXPECT_EQ(Ask("2S 7C 4H 8D 9S", kNoWilds, MT::EvaluateThisHand, 3), H::Nothing);
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "brondel", "beatable"}));
  EXPECT_EQ(brondel, BrondelInfo(3, false, -1, -1));
}

// The hand index in the request chooses the table, because the bonus source is asked per hand and
// says yes to hand 1 alone.
TEST_F(EvalManagerTest, BonusBetWalksOnlyTheBonusTable) {
  Build([&](Paytable& p) {
    p.useBonusFamily = true;
    p.bonusFamily = GameFamily::F1SF10;  // no built-in rows: the scene's bonus list stays
    p.bonusPaytableValues = Rows({{H::RoyalFlush, 500, -1}, {H::FourOfAKind, 50, -1}});
  });
  EvalManagerBehaviour::SetBonusBetActiveSource([](int hand) { return hand == 1; });
  AnnouncePaytable();
  // The full house is missing from the bonus list, so hand 1 gets Nothing; there is no second walk
  // through the standard rows. The same cards on hand 0 use the standard table and give FullHouse.
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S", kNoWilds, MT::EvaluateThisHand, 1), H::Nothing);
  EXPECT_EQ(Ask("5S 5C 5H 5D 9S", kNoWilds, MT::EvaluateThisHand, 1), H::FourOfAKind);
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S", kNoWilds, MT::EvaluateThisHand, 0), H::FullHouse);
}

TEST_F(EvalManagerTest, DealTableFallsBackOnTheStandardRowsWithAWarning) {
  Build();
  EvalManagerBehaviour::SetWinOnDealSource([] { return true; });
  AnnouncePaytable();
  // The warning is checked before any hand is sent, so it has to come from building the tables
  // when the paytable is announced, not from the evaluation.
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning,
                                    "GameStateManagerBehaviour is set to GetWinOnDeal but the paytable is not "
                                    "Paytable_F0SF0. Falling back on standard"));
  EXPECT_EQ(Ask("JS JC 4H 8D 9S", kNoWilds, MT::EvaluateThisHand_Deal), H::JacksOrBetter);
  EXPECT_EQ(events.back(), "beatable");
}

// The deal list has one row, so its answers can be told apart from the standard ones: a pair of
// jacks gives Nothing here, while the standard rows of the default family would give
// JacksOrBetter.
TEST_F(EvalManagerTest, DealTableOfADealFamily) {
  Build([&](Paytable& p) {
    p.useDealFamily = true;
    p.dealFamily = GameFamily::F1SF10;
    p.dealPaytableValues = Rows({{H::ThreeOfAKind, 1, -1}});
  });
  EvalManagerBehaviour::SetWinOnDealSource([] { return true; });
  AnnouncePaytable();
  EXPECT_EQ(Ask("JS JC 4H 8D 9S", kNoWilds, MT::EvaluateThisHand_Deal), H::Nothing);
  EXPECT_EQ(Ask("JS JC JH 8D 9S", kNoWilds, MT::EvaluateThisHand_Deal), H::ThreeOfAKind);
  // Without win-on-deal no deal table is built.
  EvalManagerBehaviour::SetWinOnDealSource(nullptr);
  // The table of the first announcement is cleared by hand. If it is still empty after the second
  // announcement, nothing has refilled it while win-on-deal was off.
  manager->DealEvaluationTable.clear();
  AnnouncePaytable();
  EXPECT_TRUE(manager->DealEvaluationTable.empty());
}

// The request names one category and the answer is that category or Nothing. Three fives asked
// about FourOfAKind give Nothing, not ThreeOfAKind, and with deuces wild the 2D becomes the fourth
// five.
TEST_F(EvalManagerTest, SpecificCategoryAnswersWithoutBroadcasting) {
  Build();
  AnnouncePaytable();
  EXPECT_EQ(AskSpecific("5S 5C 5H 5D 9S", H::FourOfAKind), H::FourOfAKind);
  EXPECT_EQ(AskSpecific("5S 5C 5H 2D 9S", H::FourOfAKind), H::Nothing);
  EXPECT_EQ(AskSpecific("5S 5C 5H 2D 9S", H::FourOfAKind, kDeuces), H::FourOfAKind);
  // A category without a code of its own tests for a royal flush.
  EXPECT_EQ(AskSpecific("TH JH QH KH AH", H::Noxabel_FullHouse_3A), H::Noxabel_FullHouse_3A);
  // Three aces with two kings look like what the category's name says, but the hand is no royal
  // flush, so the answer is Nothing.
  EXPECT_EQ(AskSpecific("AS AC AH KD KS", H::Noxabel_FullHouse_3A), H::Nothing);
  EXPECT_TRUE(events.empty());
}

TEST_F(EvalManagerTest, CompositeCategoriesThroughTheManager) {
  Build([&](Paytable& p) {
    p.family = GameFamily::F1SF10;
    // The narrow categories come before the broad ones. With FiveK at the top, four fives and a
    // deuce would stop there and never reach FiveK_1Deuce.
    p.paytableValues = Rows({{H::FiveK_1Deuce, 100, -1},
                             {H::FiveOfAKind_Aces_1Deuce, 90, -1},
                             {H::FiveK, 15, -1},
                             {H::FourOfAKind_Natural, 10, -1},
                             {H::FourOfAKind, 4, -1}});
  });
  AnnouncePaytable();
  EXPECT_EQ(Ask("5S 5C 5H 5D 2S", kDeuces), H::FiveK_1Deuce);
  // Two deuces fail both one-deuce rows and fall through to FiveK. In the same way 5-5-5-2-9 is
  // refused by the natural row and ends at FourOfAKind.
  EXPECT_EQ(Ask("5S 5C 5H 2D 2S", kDeuces), H::FiveK);
  EXPECT_EQ(Ask("5S 5C 5H 5D 9S", kDeuces), H::FourOfAKind_Natural);
  EXPECT_EQ(Ask("5S 5C 5H 2D 9S", kDeuces), H::FourOfAKind);
}

TEST_F(EvalManagerTest, SixCardHands) {
  Build([&](Paytable& p) {
    p.family = GameFamily::F1SF10;
    p.paytableValues = Rows({{H::SixCards_RoyalFlush_NoWild, 800, -1},
                             {H::SixCards_FourW_wPair, 200, -1},
                             {H::SixCards_SixOfAKind, 100, -1},
                             {H::SixCards_Straight, 5, -1}});
  });
  AnnouncePaytable();
  // The royal needs five of the six cards; the extra 9S does not spoil it. The next check shows
  // that this category also counts as unbeatable.
  EXPECT_EQ(Ask("9S TS JS QS KS AS", kDeuces), H::SixCards_RoyalFlush_NoWild);
  EXPECT_EQ(events.back(), "unbeatable");
  // Four deuces with two fives would also make six of a kind, so the row order decides again.
  EXPECT_EQ(Ask("2S 2C 2H 2D 5S 5C", kDeuces), H::SixCards_FourW_wPair);
  EXPECT_EQ(Ask("3S 4C 5H 6D 7S 8C", kDeuces), H::SixCards_Straight);
  EXPECT_EQ(Ask("TS JS QS KS AS", kDeuces), H::Nothing);  // six-card rows never hold on five cards
}

TEST_F(EvalManagerTest, DisabledManagerAnswersNothingAndUnsetPaytableGivesNothing) {
  Build();
  // Without a table the manager still runs the callback, with Nothing, and logs a warning, so a
  // requester is not left waiting.
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S"), H::Nothing);  // no paytable announced yet
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning, "no evaluation table"));
  AnnouncePaytable();
  manager->SetEnabled(false);
  // A disabled manager does not run the callback at all, hence the untouched -1. After enabling it
  // again the table is still there, and no new announcement is needed.
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S"), static_cast<H>(-1));
  manager->SetEnabled(true);
  EXPECT_EQ(Ask("5S 5C 5H 9D 9S"), H::FullHouse);
}

TEST_F(EvalManagerTest, ValsArePaysOfOneToFiveCredits) {
  Build();
  // The pay is the row's factor times the credits: a full house at 9 gives 9 x 1 up to 9 x 5 = 45.
  // A category that pays nothing still gives five entries, while a null paytable gives an empty
  // list and an Info line.
  EXPECT_EQ(EvalManagerBehaviour::GetVals(H::FullHouse, paytable), (std::vector<int>{9, 18, 27, 36, 45}));
  EXPECT_EQ(EvalManagerBehaviour::GetVals(H::Nothing, paytable), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(EvalManagerBehaviour::GetVals(H::FullHouse, nullptr).empty());
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Info, "Null PT"));
}

TEST_F(EvalManagerTest, TablesKeepPaytableOrder) {
  Build();
  AnnouncePaytable();
  const auto& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  // The sizes are asserted first because the loop indexes both lists with the same counter.
  ASSERT_EQ(manager->EvaluationTable.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(manager->EvaluationTable[i].Result, rows[i].eval);
    EXPECT_EQ(manager->EvaluationTable[i].iReturnValue, rows[i].betFactor);
  }
}

// The category table returns a row number and the manager a category, so the row is translated
// through the same list the table was built from. NoRow has to be sorted out before the number is
// used as an index.
TEST_F(EvalManagerTest, CategoryTableAnswersLikeTheManager) {
  Build();
  AnnouncePaytable();
  const auto& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  Poker::HandCategoryTable table = manager->CreateCategoryTable(rows, kNoWilds, false);
  for (const char* hand : {"5S 5C 5H 9D 9S", "JS JC 4H 8D 9S", "TS TC 4H 8D 9S", "TS JS QS KS AS"}) {
    int row = table.FirstRow(Codes(hand).data());
    H fromTable = row == Poker::HandCategoryTable::NoRow ? H::Nothing : rows[static_cast<size_t>(row)].eval;
    EXPECT_EQ(fromTable, Ask(hand)) << hand;
  }
}

// A higher pay sorts first. The three entries that pay 1 are then ordered by category, whereas a
// flush and a straight with equal pay compare as 0.
TEST(EvaluationTableEntry, OrdersByPayThenThreesBeforeTwoPairsBeforeJacks) {
  std::vector<EvaluationTableEntry> entries{{1, H::JacksOrBetter}, {1, H::TwoPair}, {9, H::FullHouse},
                                            {1, H::ThreeOfAKind}, {250, H::RoyalFlush}};
  std::sort(entries.begin(), entries.end(),
            [](const EvaluationTableEntry& a, const EvaluationTableEntry& b) { return a.CompareTo(b) < 0; });
  std::vector<H> order;
  for (const auto& e : entries) order.push_back(e.GetHandType());
  EXPECT_EQ(order, (std::vector<H>{H::RoyalFlush, H::FullHouse, H::ThreeOfAKind, H::TwoPair, H::JacksOrBetter}));
  EXPECT_EQ(EvaluationTableEntry(5, H::Flush).CompareTo({5, H::Straight}), 0);
}

// The same category, RoyalFlush_Wild, reads differently by paytable family, so the name has to be
// looked up with the right paytable. An explicit argument is used first.
TEST(EvalManagerNames, JokerFamiliesNameTheWildRoyalApart) {
  Engine::Testing::Harness engine;
  Paytable* joker = nullptr;
  Paytable* deuces = nullptr;
  engine.LoadScene("Names", [&](Engine::Scene& scene) {
    joker = scene.CreateRoot("Joker")->AddComponent<Paytable>();
    joker->family = GameFamily::F8SF0;
    deuces = scene.CreateRoot("Deuces")->AddComponent<Paytable>();
    deuces->family = GameFamily::F9SF0;
  });
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(H::RoyalFlush_Wild, joker), "Royal Flush");
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(H::RoyalFlush_Wild, deuces), "Royal Flush W/Deuces");
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(H::RoyalFlush_NoWild, joker), "Royal Flush No Wild");
  // Without a paytable the active one decides, and without an active one the game is no joker game.
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(H::RoyalFlush_Wild), "Royal Flush W/Deuces");
  // With the joker paytable now active, the call without an argument changes its answer, though
  // nothing else was altered.
  EvalManagerBehaviour::SetActivePaytableSource([&]() -> const Paytable* { return joker; });
  EXPECT_TRUE(EvalManagerBehaviour::IsJokerFamily());
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(H::RoyalFlush_Wild), "Royal Flush");
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(H::Nothing), "");
  EXPECT_EQ(EvalManagerBehaviour::GetHandName(static_cast<H>(150)), "Null");
}

}  // namespace
