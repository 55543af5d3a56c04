// Ossiric Poker's eights rows and the displays around them: the rows moved into place for every game type and the
// hands they take, the Bet One ladder that keeps the last bet, the full-bet nag, the hand view's labels, colours
// and bonus mark, the eights panel's pays and blink, and the pay-table window's columns and wrapping bet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/paytables/CustomPaytableWithInsertions.h"
#include "poker/games/ossiric/OssiricBonusCatManager.h"
#include "poker/games/ossiric/OssiricBonusPaycat.h"
#include "poker/games/ossiric/OssiricEval.h"
#include "poker/games/ossiric/OssiricHandInterface.h"
#include "poker/games/ossiric/OssiricSeePays.h"
#include "tests/poker/games/OssiricTable.h"

namespace {

using namespace Poker::Ossiric;
using OssiricTest::Table;
using OssiricTest::ThreeKings;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// A paytable of the family with the eights rows in front of its bonus list (Five 8s too for the deuces games),
// made the active one.
Poker::CustomPaytableWithInsertions& UsePaytable(Table& table, GameFamily family, bool fiveEights) {
  // The table's scene object owns the new paytable, so the returned reference holds only while
  // that Table lives. Each call adds another child and leaves the earlier paytables in place,
  // though no longer active.
  Engine::GameObject* object = table.engine.Find("Table")->CreateChild(std::string("Test") + Poker::ToString(family));
  auto* paytable = object->AddComponent<Poker::CustomPaytableWithInsertions>();
  paytable->family = family;
  paytable->useBonusFamily = true;
  paytable->bonusFamily = family;
  paytable->bonusPaytableInsertions = {{R::FourEights, 100, -1}, {R::FullHouseWithThreeEights, 15, -1}, {R::ThreeEights, 5, -1}};
  // Inserted at the beginning, so Five 8s comes ahead of the other three eights rows in the
  // insertion list.
  if (fiveEights) paytable->bonusPaytableInsertions.insert(paytable->bonusPaytableInsertions.begin(), {R::FiveEights, 200, -1});
  // SetValues takes no arguments, so the family and the insertions must already be set on the
  // component. The paytable becomes active only after that, because the evaluator and the
  // pay-table window are checked straight after this function returns.
  paytable->SetValues();
  Manager::SetActivePaytable(paytable);
  return *paytable;
}

// Reads the evaluator's current table from top to bottom and keeps only the results, so a
// comparison with it covers the order as well as the contents.
std::vector<R> BonusRows() {
  std::vector<R> rows;
  for (const Poker::EvaluationTableEntry& entry : OssiricEval::Instance()->EvalTable()) rows.push_back(entry.Result);
  return rows;
}

// Evaluation codes: rank 0 (Two) .. 12 (Ace) plus 0, 13, 26, 39 by suit.
constexpr int Code(int rank, int suit) { return rank + 13 * suit; }
// Ranks count from Two = 0, so an eight is 6 and a king is 11. With the suit offset, Code(kEight,
// 1) is 6 + 13 = 19 and Code(kKing, 3) is 11 + 39 = 50.
constexpr int kEight = 6, kKing = 11, kQueen = 10, kTwo = 0;

// Judges five cards against whichever paytable is active, so UsePaytable has to run first. The
// bets are written straight into the shared bet system on every call, which lets a caller switch
// the bonus on and off between calls without any clean-up.
R Judge(const std::vector<int>& cards, bool bonus, bool deucesWild) {
  Table::Bets().Bets = {5, 5, 5};
  Table::Bets().BonusBets = {bonus ? 1 : 0, bonus ? 1 : 0, bonus ? 1 : 0};
  R result = R::Nothing;
  // The wild codes are the Twos of the four suits: 0, 13, 26 and 39. Without wild cards the list
  // holds -1, which no card can match because codes start at 0.
  const std::vector<int> wild = deucesWild ? std::vector<int>{0, 13, 26, 39} : std::vector<int>{-1};
  // The hand reports its result through the callback, which writes into the local variable. If the
  // evaluator reports nothing, the caller gets R::Nothing.
  Poker::EvaluationHand hand(cards, wild, [&result](R r) { result = r; }, 0);
  OssiricEval::Instance()->Evaluate(hand);
  return result;
}

// ---- the eights rows ---------------------------------------------------------------------------------------------

TEST(OssiricEvalTest, TheEightsRowsMoveToTheirPlacesForEachGameTypeAndStayPutForTheOthers) {
  Table table;
  struct Case {
    GameFamily family;
    bool fiveEights;
    std::vector<R> rows;
  };
  // In each list an eights row stands above the plain rows it is a special case of: Four 8s above
  // the four of a kind rows, Three 8s above three of a kind. The surroundings differ by game.
  // F7SF0 has its straight flush below the four of a kind rows, and F10SF0 puts Three 8s above the
  // straight, where F9SF0 has it below.
  const std::vector<Case> cases = {
      {GameFamily::F0SF0, false,
       {R::RoyalFlush, R::StraightFlush, R::FourEights, R::FourOfAKind, R::FullHouseWithThreeEights, R::FullHouse, R::Flush,
        R::Straight, R::ThreeEights, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}},
      {GameFamily::F1SF0, false,
       {R::RoyalFlush, R::StraightFlush, R::FourEights, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK,
        R::FullHouseWithThreeEights, R::FullHouse, R::Flush, R::Straight, R::ThreeEights, R::ThreeOfAKind, R::TwoPair,
        R::JacksOrBetter}},
      {GameFamily::F4SF0, false,
       {R::RoyalFlush, R::StraightFlush, R::FourEights, R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
        R::FourOfAKind_234, R::FourOfAKind_5ThruK, R::FullHouseWithThreeEights, R::FullHouse, R::Flush, R::Straight,
        R::ThreeEights, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}},
      {GameFamily::F7SF0, false,
       {R::RoyalFlush, R::FourOfAKind_AceKicker, R::FourEights, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces, R::FourOfAKind_234,
        R::FourOfAKind_5ThruK, R::StraightFlush, R::FullHouseWithThreeEights, R::FullHouse, R::Flush, R::Straight,
        R::ThreeEights, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}},
      {GameFamily::F9SF0, true,
       {R::RoyalFlush_NoWild, R::FourW, R::RoyalFlush_Wild, R::FiveEights, R::FiveK, R::StraightFlush, R::FourEights,
        R::FourOfAKind, R::FullHouseWithThreeEights, R::FullHouse, R::Flush, R::Straight, R::ThreeEights, R::ThreeOfAKind}},
      {GameFamily::F10SF0, true,
       {R::RoyalFlush_NoWild, R::FourTwoPlusAce, R::FourW, R::RoyalFlush_Wild, R::FiveEights, R::FiveOfAKind_Aces,
        R::FiveOfAKind_3Thru5, R::FiveOfAKind_6ThruK, R::StraightFlush, R::FourEights, R::FourOfAKind,
        R::FullHouseWithThreeEights, R::FullHouse, R::Flush, R::ThreeEights, R::Straight, R::ThreeOfAKind}},
  };
  // One table serves all the cases, so each pass also checks that the rows are rebuilt when
  // another paytable becomes active, with nothing left over from the previous game type.
  for (const Case& c : cases) {
    UsePaytable(table, c.family, c.fiveEights);
    EXPECT_EQ(BonusRows(), c.rows) << Poker::ToString(c.family);
    // The window follows the moved table.
    EXPECT_EQ(OssiricSeePays::Instance()->PayList, c.rows) << Poker::ToString(c.family);
  }
  // Triple bonus and joker poker keep the list as it stands: the insertions, then the family's rows.
  for (GameFamily family : {GameFamily::F112SF0, GameFamily::F8SF0}) {
    // There is no fixed list to compare with here. The evaluator's rows must equal the paytable's
    // own bonus values, so a row moved for these families would show as a difference. Four 8s
    // comes first because it is the first insertion when Five 8s is left out.
    const Poker::CustomPaytableWithInsertions& paytable = UsePaytable(table, family, false);
    std::vector<R> listed;
    for (const Poker::PaytableValue& row : paytable.GetValues(Poker::Paytable::PaytableType::Bonus)) listed.push_back(row.eval);
    EXPECT_EQ(BonusRows(), listed) << Poker::ToString(family);
    EXPECT_EQ(listed.front(), R::FourEights);
  }
}

TEST(OssiricEvalTest, TheBonusBetJudgesTheEightsRowsAndWithoutItThePlainCategoriesTakeTheHand) {
  Table table;
  struct Case {
    std::vector<int> cards;
    R withBonus, without;
  };
  // The hands are 8-8-8-K-K, 8-8-8-8-K and 8-8-8-K-Q. Each fits both an eights row and the plain
  // category beside it, so the bonus bet alone decides which result is expected.
  const std::vector<Case> jacks = {
      {{Code(kEight, 0), Code(kEight, 1), Code(kEight, 2), Code(kKing, 0), Code(kKing, 3)}, R::FullHouseWithThreeEights, R::FullHouse},
      {{Code(kEight, 0), Code(kEight, 1), Code(kEight, 2), Code(kEight, 3), Code(kKing, 0)}, R::FourEights, R::FourOfAKind},
      {{Code(kEight, 0), Code(kEight, 1), Code(kEight, 2), Code(kKing, 0), Code(kQueen, 3)}, R::ThreeEights, R::ThreeOfAKind},
  };
  UsePaytable(table, GameFamily::F0SF0, false);
  for (const Case& c : jacks) {
    EXPECT_EQ(Judge(c.cards, true, false), c.withBonus) << Poker::ToString(c.withBonus);
    EXPECT_EQ(Judge(c.cards, false, false), c.without) << Poker::ToString(c.without);
  }
  // Deuces: two eights and three deuces are five eights with the bonus, five of a kind without.
  UsePaytable(table, GameFamily::F9SF0, true);
  // The codes are 6 and 19 for the eights and 0, 13 and 26 for the deuces. The three wild cards
  // complete the pair to five of a kind.
  const std::vector<int> eightsAndDeuces = {Code(kEight, 0), Code(kEight, 1), Code(kTwo, 0), Code(kTwo, 1), Code(kTwo, 2)};
  EXPECT_EQ(Judge(eightsAndDeuces, true, true), R::FiveEights);
  EXPECT_EQ(Judge(eightsAndDeuces, false, true), R::FiveK);
}

// ---- Bet One and the nag -----------------------------------------------------------------------------------------

TEST(OssiricBetTest, BetOneRaisesFromTheStandingBetAndRestartsOnlyFromACompleteOne) {
  Table table;
  OssiricBetSystem& bets = Table::Bets();
  std::vector<std::string> sent;
  // The handlers are kept in named variables because the same ones are passed to RemoveListener at
  // the end. All three append to one list, so it shows the order in which the messages arrive.
  const Common::Core::MessengerMessage<M::UpdateBetNumbers>::Handler numbers{&table, [&sent](const bool&) { sent.push_back("UpdateBetNumbers"); }};
  const Common::Core::MessengerMessage<M::HideAllHeldIndicators>::Handler held{&table, [&sent](const float&) { sent.push_back("HideAllHeldIndicators"); }};
  const Common::Core::MessengerMessage<M::UpdateBetPreviews>::Handler previews{&table, [&sent](const float&) { sent.push_back("UpdateBetPreviews"); }};
  Common::Core::MessengerMessage<M::UpdateBetNumbers>::AddListener(numbers);
  Common::Core::MessengerMessage<M::HideAllHeldIndicators>::AddListener(held);
  Common::Core::MessengerMessage<M::UpdateBetPreviews>::AddListener(previews);
  struct Case {
    const char* what;
    std::vector<int> bets, bonus;
    bool autoDeals;
    int credits;
    std::vector<int> betsAfter, bonusAfter;
  };
  // In the two credit cases the bet after the step would exceed the cash. Three fives are 15 and a
  // first bonus credit makes 16, over the 15 available; raising three twos would take the bet from
  // 6 to 9, over the 6 available.
  const std::vector<Case> cases = {
      {"a standing bet rises by one on every hand", {2, 2, 2}, {0, 0, 0}, false, 1000, {3, 3, 3}, {0, 0, 0}},
      {"an empty hand is filled first", {2, 0, 0}, {0, 0, 0}, false, 1000, {2, 1, 0}, {0, 0, 0}},
      {"every hand at 5: the next bonus bet", {5, 5, 5}, {1, 0, 0}, false, 1000, {5, 5, 5}, {1, 1, 0}},
      {"complete, without the auto deal: back to one credit", {5, 5, 5}, {1, 1, 1}, false, 1000, {1, 0, 0}, {0, 0, 0}},
      {"complete, with the auto deal: nothing changes", {5, 5, 5}, {1, 1, 1}, true, 1000, {5, 5, 5}, {1, 1, 1}},
      {"too few credits for the bonus step", {5, 5, 5}, {0, 0, 0}, false, 15, {5, 5, 5}, {0, 0, 0}},
      {"too few credits for a raise", {2, 2, 2}, {0, 0, 0}, false, 6, {2, 2, 2}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Bets, auto deal and cash are all set afresh, so no case depends on the one before it. The
    // message list is cleared last, so only what the press itself sends is counted.
    bets.Bets = c.bets;
    bets.BonusBets = c.bonus;
    bets.betOneAutoDeals = c.autoDeals;
    Manager::SetCash(c.credits);
    sent.clear();
    bets.BetOneClicked();
    EXPECT_EQ(bets.Bets, c.betsAfter) << c.what;
    EXPECT_EQ(bets.BonusBets, c.bonusAfter) << c.what;
    const bool changed = c.bets != c.betsAfter || c.bonus != c.bonusAfter;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "UpdateBetPreviews") > 0, changed) << c.what;
    // The size is unsigned, so without this check a list shorter than two would make the index
    // size - 2 wrap around to a huge number.
    ASSERT_GE(sent.size(), 2u);
    // These two messages close every press in this order, even when the bet is refused. The
    // previews message is sent only when the bet has changed.
    EXPECT_EQ(sent[sent.size() - 2], "UpdateBetNumbers") << c.what;
    EXPECT_EQ(sent.back(), "HideAllHeldIndicators") << c.what;
  }
  // Outside waiting-for-deal the press only refreshes the displays.
  bets.betOneAutoDeals = false;
  // The last case left 6 credits, and the Bet Max press inside DealAndStand needs 18.
  Manager::SetCash(10000);
  table.DealAndStand(ThreeKings());
  ASSERT_TRUE(table.UntilPrompt());
  // Taken after the deal, since Bet Max has replaced the bets left by the last case.
  const std::vector<int> standing = bets.Bets;
  sent.clear();
  bets.BetOneClicked();
  EXPECT_EQ(bets.Bets, standing);
  // The whole list is compared, so a previews message or a repeated refresh would fail here.
  EXPECT_EQ(sent, (std::vector<std::string>{"UpdateBetNumbers", "HideAllHeldIndicators"}));
  Common::Core::MessengerMessage<M::UpdateBetNumbers>::RemoveListener(numbers);
  Common::Core::MessengerMessage<M::HideAllHeldIndicators>::RemoveListener(held);
  Common::Core::MessengerMessage<M::UpdateBetPreviews>::RemoveListener(previews);
}

TEST(OssiricBetTest, TheNagInvitesTheFullBetAndIsHiddenFromTheDealUntilTheRollupEnds) {
  Table table;
  const char* nag = "Table/EightsLane/WheelSign/Nag";
  // 18 credits are five on each of the three hands plus one bonus credit for each hand: 15 + 3.
  EXPECT_EQ(table.engine.TextOf(nag), "PLAY 18 CREDITS");
  EXPECT_TRUE(table.engine.IsDrawn(nag));  // one credit bet
  // Three credits on a winning deal: hidden from the press until the round's roll-up has ended.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  // The opening credit sits on the first hand and each press fills the next empty one, so two
  // presses give 1, 1, 1. No bonus credit is bet, so this round returns to waiting for the deal
  // with no spin prompt to press.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  Table::Force(ThreeKings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  EXPECT_FALSE(table.engine.IsDrawn(nag));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Holding all five cards keeps the three kings through the draw, which makes the win and its
  // roll-up certain.
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil([] { return OssiricPlayScreen::Instance()->RollingUp; }));
  EXPECT_FALSE(table.engine.IsDrawn(nag));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  EXPECT_TRUE(table.engine.IsDrawn(nag));
  // The full bet hides it.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  EXPECT_FALSE(table.engine.IsDrawn(nag));
}

// ---- the hand view and the eights panel --------------------------------------------------------------------------

TEST(OssiricHandViewTest, EightsLabelsAndColoursAndTheBonusMarkOnlyOnADealtQualifyingHand) {
  Table table;
  OssiricHandInterface& view = *Table::Hand(0).gameObject()->GetComponent<OssiricHandInterface>();
  EXPECT_EQ(view.SetHandIndicatorLabel(R::FullHouseWithThreeEights), "Full House w/ Three 8s");
  EXPECT_EQ(view.SetHandIndicatorLabel(R::FiveEights), "Five 8s");
  EXPECT_EQ(OssiricHandInterface::IndicatorColour(R::ThreeEights), Engine::Color::FromBytes(252, 204, 28));
  const char* mark = "Table/Hands/Hand0/Banner/BonusMark";
  Table::Force(ThreeKings());
  // The cards are forced before this press because Bet Max also deals. The steps of DealAndStand
  // are written out here so that the mark can be checked between the deal and the draw.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Marked as dealt (the mark stays until the final result replaces it, which marks nothing).
  EXPECT_TRUE(table.engine.IsDrawn(mark));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.UntilPrompt());
  // Checks the mark's own active flag rather than whether it is drawn, so a hidden parent could
  // not make this pass.
  EXPECT_FALSE(table.engine.Find(mark)->activeSelf());
  // Showing 0 credits only selects the win indicator: the banner keeps its words.
  const std::string before = table.engine.TextOf("Table/Hands/Hand0/Banner/Name");
  // Four 8s is not this hand's result, so a banner rewritten by the call would show a different
  // name.
  view.BaseShowWinnings(R::FourEights, 0);
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Name"), before);
}

TEST(OssiricHandViewTest, WithoutTheBonusBetADealtQualifyingHandIsNotMarked) {
  Table table;
  // One press adds a second credit and no bonus credit. The cards are the same three kings as in
  // the test above, so only the missing bonus bet can keep the mark off.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  Table::Force(ThreeKings());
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(table.engine.Find("Table/Hands/Hand0/Banner/BonusMark")->activeSelf());
}

TEST(OssiricPanelTest, BetUpAndDimmedWithoutTheBonusPaysWithItAndAWonCategoryBlinksUntilDeal) {
  Table table;
  const char* threeEights = "Table/EightsLane/EightsPanel/ThreeEights";
  EXPECT_EQ(table.engine.TextOf(std::string(threeEights) + "/Value"), "BET UP");
  EXPECT_TRUE(table.engine.IsDrawn(std::string(threeEights) + "/Dim"));
  Table::Bets().Bets = {5, 5, 5};
  Table::Bets().BonusBets = {1, 1, 1};
  // The bets were written directly, without a button press, so the change is announced by hand for
  // the panel to update.
  Common::Core::PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  const int pay = Manager::CollectWinnings(R::ThreeEights, 6, 0, true, true);
  // The eights pay must beat plain three of a kind, which shows that the expected figure is not
  // just the ordinary pay.
  EXPECT_GT(pay, Manager::CollectWinnings(R::ThreeOfAKind, 6, 0, true, true));
  EXPECT_EQ(table.engine.TextOf(std::string(threeEights) + "/Value"), std::to_string(pay));
  EXPECT_FALSE(table.engine.IsDrawn(std::string(threeEights) + "/Dim"));
  // Three 8s on two hands: its button blinks from the end of the roll-up until the Deal press.
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::ThreeEights);
  Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(R::ThreeEights);
  // Called directly in place of a played roll-up. The category has been received twice by now, yet
  // one plain on-off pattern is expected.
  OssiricBonusCatManager::Instance()->FlashBonusWins();
  table.engine.Step(1);
  std::vector<bool> looks;
  for (int i = 0; i < 4; ++i) {
    // Each look is taken before the clock moves on, so the samples fall at 0, 1, 2 and 3 seconds.
    looks.push_back(table.engine.IsInteractable(threeEights));
    table.engine.Advance(1.0);
  }
  EXPECT_EQ(looks, (std::vector<bool>{false, true, false, true}));
  // Four 8s was not won, so its button must not blink along.
  EXPECT_TRUE(table.engine.IsInteractable("Table/EightsLane/EightsPanel/FourEights"));
  Common::Core::PublicMessengerMessage<P::SollarinDeal>::Broadcast(0.0f);
  // By the sampled pattern a blink that kept running would be off again at 6 seconds, and this
  // check comes at about 6.5, so it does not pass merely by catching the lit half.
  table.engine.Advance(2.5);
  EXPECT_TRUE(table.engine.IsInteractable(threeEights));
}

// ---- the pay-table window ----------------------------------------------------------------------------------------

TEST(OssiricSeePaysTest, EightsRowsReadBetUpInTheCoinColumnsAndTheBetWrapsThroughTheBonusColumn) {
  Table table;
  OssiricSeePays& window = *OssiricSeePays::Instance();
  Table::Bets().Bets = {5, 5, 5};
  Table::Bets().BonusBets = {1, 1, 1};
  Common::Core::MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  table.engine.Step(1);
  // With the bonus bets on, the window opens on the bonus column; the steps below rely on that
  // starting point.
  ASSERT_EQ(window.Bet, window.bonusBet);
  // Reads the column marks from left to right: four coin columns, then the bonus column. An empty
  // slot counts as unlit.
  const auto lit = [&window] {
    std::vector<bool> marks;
    for (const auto& mark : window.redColumns) marks.push_back(mark && mark->activeSelf());
    return marks;
  };
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false, true}));
  // The eights rows: "BET UP" in every coin cell, their bonus pay in the bonus column.
  const auto row = std::find(window.PayList.begin(), window.PayList.end(), R::FourEights) - window.PayList.begin();
  // If the row were missing, find would give the list's size as the index, and the cell lookups
  // below would run past the end.
  ASSERT_LT(row, static_cast<long>(window.PayList.size()));
  // The coin cells lie in one flat list, four to a row, so the row at index 2 has cells 8 to 11.
  // The bonus column has one cell per row and is indexed by the row alone.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(window.frontPayColumns[static_cast<size_t>(row * 4 + c)]->text, "BET UP");
  EXPECT_EQ(window.createdPayColumns[static_cast<size_t>(row)]->text,
            std::to_string(Manager::GetActivePaytable()->CalculateWinnings(R::FourEights, window.bonusBet, Poker::Paytable::PaytableType::Bonus)));
  // Up from the bonus column: one coin; down from one coin: the bonus column again.
  window.BetUp();
  EXPECT_EQ(window.Bet, 1);
  EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false}));
  window.BetDown();
  EXPECT_EQ(window.Bet, window.bonusBet);
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false, true}));
  // Down through five coins (the columns scroll to 2-5) to four.
  window.BetDown();
  EXPECT_EQ(window.Bet, 5);
  // With the columns showing 2 to 5, five coins light the fourth mark; the fifth belongs to the
  // bonus column.
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, true, false}));
  window.BetDown();
  EXPECT_EQ(window.Bet, 4);
  // This needs a list with the plain RoyalFlush row; the deuces lists above have only the NoWild
  // and Wild ones.
  const auto royal = std::find(window.PayList.begin(), window.PayList.end(), R::RoyalFlush) - window.PayList.begin();
  // Offset 3 is the last coin cell of the row. Its 1000 fits four coins at 250 each.
  EXPECT_EQ(window.frontPayColumns[static_cast<size_t>(royal * 4 + 3)]->text, "1000");
}

}  // namespace
