// Noxabel Poker, the face-card game: the two-level pay rule, the face-card codes and the unbeatable four aces, the
// bet ladders of 3, 5 and 10 hands with their bet clips, the top award of exactly 6000 and the dealt royal paid on
// every hand, the panels, the labels, the reminder and both pays windows; a second-level round played by clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelAudioManager.h"
#include "poker/games/noxabel/NoxabelBetSystem.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelDealingSystem.h"
#include "poker/games/noxabel/NoxabelEvalManager.h"
#include "poker/games/noxabel/NoxabelHandInterface.h"
#include "poker/games/noxabel/NoxabelPaytable.h"
#include "poker/games/noxabel/NoxabelPlayScreen.h"
#include "poker/games/noxabel/NoxabelScenes.h"
#include "poker/games/noxabel/NoxabelSeePays.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Noxabel;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using Type = Poker::Paytable::PaytableType;
using V = Card::Value;
using S = Card::Suit;

// Builds the Noxabel design with another hand count. The lambda keeps the count by value because
// the builder runs later, inside the Table constructor, when this call has already returned.
Engine::SceneBuilder WithHands(int hands) {
  return [hands](Engine::Scene& scene) {
    Poker::Table::TableDesign design = NoxabelTableDesign();
    design.hands = hands;
    Poker::Table::BuildPokerTable(scene, design);
  };
}

// One running Noxabel scene per object. The static accessors look their singletons up at every
// call, so they work only while a Table is alive; a reference kept from one loop pass must not be
// used in the next, which builds its own Table.
class Table : public RoundTest::SceneGame {
 public:
  explicit Table(int credits = 100000, Engine::SceneBuilder build = BuildNoxabelRoot)
      : SceneGame(kNoxabelRoot, std::move(build), credits) {
    Bets().SetAnyBetButtonPressed(false);
    // The log is static and would carry over clips from an earlier table, so it is emptied here
    // and a PlayCount covers just this table's presses.
    Engine::AudioLog::Clear();
  }

  static NoxabelBetSystem& Bets() { return *NoxabelBetSystem::GetInstance(); }
  static NoxabelAudioManager& Audio() { return *NoxabelAudioManager::Instance(); }
  // The reference is to the live paytable: a row changed through it changes what the game pays.
  // The cast is dereferenced at once, so the active paytable has to be the custom one.
  static NoxabelCustomPaytable& Pays() { return *dynamic_cast<NoxabelCustomPaytable*>(Manager::GetActivePaytable()); }
  static Poker::Hand& HandAt(int i) { return *Poker::DealingSystem::GetInstance()->GetHand(i); }
  // Stages the cards for the coming deal, so it has to run before the Deal press.
  static void Force(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  bool Press(const char* button) { return engine.Click(Engine::Str("Table/Bar/", button)); }
  // Panels are found by the name ToString gives the result, so the scene objects must carry
  // exactly that name.
  NoxabelBonusCat& Panel(R category) {
    return *engine.Find(Engine::Str("Table/Guides/Bonus/", Poker::ToString(category)))->GetComponent<NoxabelBonusCat>();
  }
  // Bet One up to the second level: the ladder's n + 6 presses.
  void ToSecondLevel() {
    // On five hands this is 11 presses: one puts hand 0 at 1, four bring in the other hands, four
    // raise everything to 5, and the last two take the bonus levels. A failed assertion here
    // leaves this helper only; the calling test carries on.
    for (int press = 0; press < Bets().GetNumberOfHandsAvailable() + 6; ++press) ASSERT_TRUE(Press("BetOne"));
    ASSERT_EQ(Bets().BonusLevel(), 2);
  }
};

std::vector<Card> Cards(std::initializer_list<std::pair<V, S>> cards) {
  std::vector<Card> out;
  for (const auto& [value, suit] : cards) out.emplace_back(value, suit);
  return out;
}

// The king is what makes this hand useful: it counts as an ordinary four of a kind without a bonus
// bet and as a face-card hand with one.
const std::vector<Card> kFourAcesKing =
    Cards({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Clubs}, {V::Ace, S::Diamonds}, {V::King, S::Spades}});
const std::vector<Card> kRoyal =
    Cards({{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}});

// ---- the pay rule and the evaluator ----------------------------------------------------------------------------

TEST(NoxabelPaysTest, StakesOneToFiveNeverPayAFaceCardRowAndTheLevelsPayTheirOwnValues) {
  // The table has to exist first, since the paytable is reached through the running game's
  // manager.
  Table table;
  NoxabelCustomPaytable& pays = Table::Pays();
  for (int stake = 1; stake <= 5; ++stake) {
    SCOPED_TRACE(stake);
    // Asking for the Bonus type does not unlock the row: the stake decides, and 5 is still below
    // the first level.
    EXPECT_EQ(pays.CalculateWinnings(R::Noxabel_FourAceswJQK, stake, Type::Bonus), 0);
    EXPECT_EQ(pays.CalculateWinnings(R::FourOfAKind, stake, Type::Bonus), 25 * stake);
  }
  // The award is not linear in the stake: 6 credits pay 1200, or 200 a credit, while 10 credits
  // pay 6000, or 600 a credit.
  EXPECT_EQ(pays.CalculateWinnings(R::Noxabel_FourAceswJQK, 6, Type::Bonus), 1200);
  EXPECT_EQ(pays.CalculateWinnings(R::Noxabel_FourAceswJQK, 10, Type::Standard), 6000);  // whatever the type

  // A -1 value pays betFactor x 5 at its level; a missing row pays nothing.
  NoxabelPaytableValue row(R::Noxabel_FullHouse_3J, 12, -1);
  // The first level gets a value of its own, 70, so a result of 60 can only come from the
  // fallback, 12 x 5.
  row.bet6WinValue = 70;
  EXPECT_EQ(pays.CalcBonusWinnings({row}, 10, R::Noxabel_FullHouse_3J), 60);
  EXPECT_EQ(pays.CalcBonusWinnings({row}, 6, R::Noxabel_FullHouse_3J), 70);
  EXPECT_EQ(pays.CalcBonusWinnings({row}, 7, R::Noxabel_FullHouse_3J), 60);   // at or above the maximum: maxBonus
  // Below five credits the factor follows the stake, 12 x 3 = 36. The zero for low stakes checked
  // above therefore comes from CalculateWinnings, not from this function.
  EXPECT_EQ(pays.CalcBonusWinnings({row}, 3, R::Noxabel_FullHouse_3J), 36);
  EXPECT_EQ(pays.CalcBonusWinnings({row}, 10, R::Noxabel_FullHouse_3A), 0);
}

TEST(NoxabelEvalTest, FaceCardCodesFollowTheirTableAndFourAcesWithALowKickerIsUnbeatable) {
  Table table;
  NoxabelEvalManager& eval = *NoxabelEvalManager::Instance();
  struct Case {
    R result;
    int code;
    bool unbeatable;
  };
  // Paired entries check both ends of a run. FiveK goes from 75 for the ace to 78 for the jack,
  // leaving 76 and 77 for king and queen, and the runs ending at 70, 74 and 78 join up, so a code
  // inserted among them shifts a checked value.
  for (const Case& c : {Case{R::Noxabel_FourKind5thruK_A, 57, false}, Case{R::Noxabel_FourKind_J, 70, false},
                        Case{R::Noxabel_FiveK_A, 75, false}, Case{R::Noxabel_FiveK_J, 78, false},
                        Case{R::Noxabel_FourW_A, 71, false}, Case{R::Noxabel_FourW_J, 74, false},
                        Case{R::Noxabel_Four234wJQKA, 85, false}, Case{R::Ombrisk_RedFlush, 0, false},
                        Case{R::RoyalFlush, 0, true}, Case{R::FourOfAKind_AceKicker, 2, true}}) {
    SCOPED_TRACE(Poker::ToString(c.result));
    // GetPCat reports through this reference, so it starts at false in every pass and a true from
    // the case before cannot leak in.
    bool unbeatable = false;
    EXPECT_EQ(eval.GetPCat(c.result, unbeatable), c.code);
    EXPECT_EQ(unbeatable, c.unbeatable);
  }
  // These two results have the lowest and highest face-card codes of the list above, 57 and 85.
  // The false case is a five-aces result with a different prefix.
  EXPECT_TRUE(NoxabelEvalManager::IsBonusEval(R::Noxabel_FourKind5thruK_A));
  EXPECT_TRUE(NoxabelEvalManager::IsBonusEval(R::Noxabel_Four234wJQKA));
  EXPECT_FALSE(NoxabelEvalManager::IsBonusEval(R::Wendrak_FiveAces));
}

TEST(NoxabelEvalTest, FourAcesAndAKingAreAFaceCardHandOnlyAtABonusLevel) {
  for (bool bonus : {false, true}) {
    SCOPED_TRACE(bonus);
    Table table;
    // Nine presses stop at the top of the ordinary bets and the tenth enters the first level, so
    // the two passes differ by a single press.
    for (int press = 0; press < (bonus ? 10 : 9); ++press) ASSERT_TRUE(table.Press("BetOne"));  // 5 a hand, or 5 + 1
    ASSERT_EQ(Table::Bets().BonusLevel(), bonus ? 1 : 0);
    Table::Force(kFourAcesKing);
    ASSERT_TRUE(table.Press("Deal"));
    // The first level pays this hand 1200, which is no top award, so the round still stops for the
    // draw. At the second level the same cards pay 6000 and would go straight to collecting.
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Table::HandAt(0).GetResult(), bonus ? R::Noxabel_FourAceswJQK : R::FourOfAKind);
  }
}

// ---- the bet model ---------------------------------------------------------------------------------------------

TEST(NoxabelBetTest, TheBetOneLadderHasHandsPlusSixStepsAndItsBonusClipsAreSlotsFourteenAndFifteen) {
  struct Case {
    int hands;
    int steps;
  };
  for (const Case& c : {Case{3, 9}, Case{5, 11}, Case{10, 16}}) {
    SCOPED_TRACE(c.hands);
    Table table(100000, WithHands(c.hands));
    std::vector<int> indices;
    // The first press places the opening bet and leaves betIndex at 0, so a zero ends the loop
    // only from the second press on.
    do {
      ASSERT_TRUE(table.Press("BetOne"));
      indices.push_back(Table::Bets().betIndex);
    } while (Table::Bets().betIndex != 0 || indices.size() == 1);
    indices.pop_back();  // the wrap back to hand 0 at 1
    EXPECT_EQ(static_cast<int>(indices.size()), c.steps);
    EXPECT_EQ(indices.back(), c.steps - 1);
    // The last two steps use fixed slots whatever the number of hands: on three hands steps 7 and
    // 8 map to 14 and 15, on five hands steps 9 and 10 do, and on ten hands step and slot are
    // equal.
    EXPECT_EQ(Table::Audio().BetSoundSlot(c.steps - 2), 14);
    EXPECT_EQ(Table::Audio().BetSoundSlot(c.steps - 1), 15);
  }
  // On three hands the second level sounds the sixteenth clip.
  Table table(100000, WithHands(3));
  table.ToSecondLevel();
  // Slots count from 0 and clip names from 1, so slot 15 is the clip ending in 16.
  EXPECT_EQ(Engine::AudioLog::PlayCount("noxabel_bet_16"), 1);
}

TEST(NoxabelBetTest, FromTheSecondLevelBothButtonsReturnToHandZeroAtOne) {
  for (const char* button : {"BetOne", "BetAllHands"}) {
    SCOPED_TRACE(button);
    Table table;
    table.ToSecondLevel();
    // Hand 4 is the last hand; its 10 is 5 ordinary credits plus 5 bonus credits, which shows that
    // the level reaches beyond hand 0.
    EXPECT_EQ(Table::Bets().GetCurrentBetIncludingBonus(4), 10);
    EXPECT_TRUE(Table::Bets().IsSecondBonusBetActive());
    ASSERT_TRUE(table.Press(button));
    EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0, 0, 0}));
    // Ordinary and bonus credits are kept in separate lists, so the wrap has to clear both; a
    // leftover here would still count in the bet including bonus.
    EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0, 0, 0}));
  }
}

TEST(NoxabelBetTest, BetAllHandsFillsTheOtherHandsThenStepsTogetherAndTakesTheLevels) {
  Table table;
  // Starts from an uneven bet, hand 0 alone at 1. The next press then levels the other hands up
  // and leaves hand 0 where it is, instead of raising everything.
  ASSERT_TRUE(table.Press("BetOne"));
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1, 1, 1}));
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5, 5, 5}));
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().BonusLevel(), 1);
  EXPECT_TRUE(Table::Bets().IsBonusBetActive(3));
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().BonusLevel(), 2);
}

TEST(NoxabelBetTest, TheSecondLevelNeedsCreditsForItsOwnIncrease) {
  // 30 credits bet at the first level, 36 held: a cost of one credit a hand would pass, the second level's own
  // increase (4 a hand, 20 in all) does not, so the bet never outgrows the credits.
  Table table(36);
  for (int press = 0; press < 10; ++press) ASSERT_TRUE(table.Press("BetOne"));
  ASSERT_EQ(Table::Bets().BonusLevel(), 1);
  // The click itself succeeds because the button is there to be hit; the refusal shows only in the
  // unchanged level and total. Ten credits on five hands would need 50.
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(Table::Bets().BonusLevel(), 1);
  EXPECT_EQ(Manager::GetTotalBet(), 30);
}

TEST(NoxabelBetTest, BetMaxPlacesTheSecondLevelAndDeals) {
  Table table;
  // One click does the work of the whole ladder and of Deal, so no Deal press follows: 5 + 5 on
  // each of the five hands, 50 credits.
  ASSERT_TRUE(table.Press("BetMax"));
  for (int hand = 0; hand < 5; ++hand) EXPECT_EQ(Table::Bets().GetCurrentBetIncludingBonus(hand), 10);
  EXPECT_TRUE(Table::Bets().bBonusBetActive);
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
}

// ---- top awards ------------------------------------------------------------------------------------------------

TEST(NoxabelTopAwardTest, OnlyAFaceCardPayOfExactlySixThousandIsATopAward) {
  Table table;
  // IsTopAwardPay receives only the result and takes the bet from the table. The second level must
  // be in place for the bet10WinValue edited below to be the value that counts.
  table.ToSecondLevel();
  for (int value : {5999, 6000, 6001}) {
    SCOPED_TRACE(value);
    // Edits the live row, so the check sees the new value at once. The neighbours 5999 and 6001
    // rule out a test for "at least" or "at most" 6000.
    for (NoxabelPaytableValue& row : Table::Pays().customValues)
      if (row.eval == R::Noxabel_FourAceswJQK) row.bet10WinValue = value;
    EXPECT_EQ(NoxabelDealingSystem::IsTopAwardPay(R::Noxabel_FourAceswJQK), value == 6000);
  }
  EXPECT_FALSE(NoxabelDealingSystem::IsTopAwardPay(R::FourOfAKind));
}

TEST(NoxabelTopAwardTest, ADealtTopAwardPaysEveryBetHandAtItsBetBeforeCollecting) {
  struct Case {
    const char* name;
    std::vector<Card> cards;
    int payPerHand;
  };
  // Both pays are for 10 credits a hand. The royal qualifies with 8000 although it is no face-card
  // hand, so the dealt award does not depend on the 6000 rule alone.
  for (const Case& c : {Case{"royal", kRoyal, 8000}, Case{"four aces and a king", kFourAcesKing, 6000}}) {
    SCOPED_TRACE(c.name);
    Table table;
    table.ToSecondLevel();
    // Read after the bet presses and before Deal. The sum at the end still subtracts the 50, so
    // the bet leaves the cash at the deal.
    const int before = Manager::GetCash();
    Table::Force(c.cards);
    ASSERT_TRUE(table.Press("Deal"));
    // Remembers whether any step passed through the draw state. Looking at the final state alone
    // could not tell a skipped draw from a quick one.
    bool drew = false;
    ASSERT_TRUE(table.engine.StepUntil([&] {
      drew = drew || Manager::GetState() == GameStateType::WaitingForDraw;
      return Manager::GetState() == GameStateType::CollectWinnings;
    }, 3000));
    EXPECT_FALSE(drew);
    for (int hand = 0; hand < 5; ++hand) {
      EXPECT_EQ(Table::HandAt(hand).GetWinnings(), c.payPerHand) << hand;
      EXPECT_EQ(Table::HandAt(hand).GetResult(), Table::HandAt(0).GetResult()) << hand;
    }
    // For the royal this is 5 x 8000 less the bet of 50, a net gain of 39950, and it is already in
    // the cash when the collect state is first seen.
    EXPECT_EQ(Manager::GetCash(), before - 50 + 5 * c.payPerHand);
  }
}

// ---- the panels, the labels and the screen ---------------------------------------------------------------------

TEST(NoxabelPanelTest, PanelsReadBetUpGreyedWithoutABonusAndThePaysOfSixAndTenAtTheLevels) {
  Table table;
  NoxabelBonusCat& aces = table.Panel(R::Noxabel_FourAceswJQK);
  // Reads the label afresh at each call, so the same lambda serves before and after the presses.
  const auto value = [&] { return aces.valueText->text; };
  EXPECT_EQ(value(), NoxabelBonusCat::kBetUp);
  EXPECT_EQ(table.engine.Find("Table/Guides/Bonus/Noxabel_FourAceswJQK/Tile")->GetComponent<Engine::Image>()->color, NoxabelBonusCatsInterface::kDimmed);
  for (int press = 0; press < 10; ++press) ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(value(), "1200");
  EXPECT_EQ(table.engine.Find("Table/Guides/Bonus/Noxabel_FourAceswJQK/Tile")->GetComponent<Engine::Image>()->color, Engine::Color::white());
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_EQ(value(), "6000");
  EXPECT_EQ(table.Panel(R::Noxabel_FullHouse_3J).valueText->text, "100");
  // A won panel blinks until the next bet press.
  NoxabelBonusCatsInterface& cats = *NoxabelBonusCatsInterface::Instance();
  // The win is marked and the blinking started by hand, without playing a round. The press that
  // follows wraps the bet from the second level and stops the blinking.
  cats.ShowBonusWin(R::Noxabel_FourAceswJQK);
  cats.StartFlashing();
  EXPECT_TRUE(aces.FlashState);
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_FALSE(aces.FlashState);
}

TEST(NoxabelViewTest, TheLabelTableNamesEngineAndFaceCardResultsAndLeavesTheRestEmpty) {
  struct Case {
    R result;
    const char* label;
  };
  // No Table is built here, so the lookup has to work without a scene. Results of other games give
  // an empty string rather than a fallback name.
  for (const Case& c : {Case{R::RoyalFlush, "Royal Flush"}, Case{R::FourOfAKind_AceKicker, "4 Aces w/ any 2,3,4"},
                        Case{R::FiveDeuces, "5 Deuces"}, Case{R::Ombrisk_RedFlush, ""}, Case{R::Wendrak_FiveAces, ""},
                        Case{R::Noxabel_FourKind5thruK_A, "Four 5s thru Ks + 1 Ace"},
                        Case{R::Noxabel_FullHouse_3J, "Full House w/ 3 Jacks"},
                        Case{R::Noxabel_Four234wJQKA, "Four 234s + JQKA"}, Case{R::Nothing, ""}}) {
    SCOPED_TRACE(Poker::ToString(c.result));
    EXPECT_EQ(NoxabelHandInterface::LabelOf(c.result), c.label);
  }
}

TEST(NoxabelViewTest, AFaceCardResultsBannerCannotBeTappedAndAnOrdinaryOnesCan) {
  Table table;
  Poker::Hand& hand = Table::HandAt(0);
  auto& view = *dynamic_cast<NoxabelHandInterface*>(hand.GetInterface());
  hand.SetResult(R::Noxabel_FullHouse_3K);
  view.ShowHandIndicator();
  EXPECT_FALSE(view.handIndicatorObject->interactable);
  // The same view is used again on purpose: the ordinary result must undo the lock the face-card
  // result put on the banner. ShowHandIndicator has to follow each SetResult for the change to
  // show.
  hand.SetResult(R::FullHouse);
  view.ShowHandIndicator();
  EXPECT_TRUE(view.handIndicatorObject->interactable);
}

TEST(NoxabelScreenTest, TheReminderAsksForFiftyCreditsOnFiveHandsUntilTheyAreBet) {
  Table table;
  // 50 is five hands at 10 credits, the second level's full bet.
  EXPECT_EQ(NoxabelPlayScreen::GetInstance()->handBetNagText->text, "PLAY 50 CREDITS");
  table.ToSecondLevel();
  EXPECT_FALSE(table.engine.Find("Table/HandBetNag")->activeSelf());
  // Of the three bet-up signs just the one numbered like the current level may be lit.
  EXPECT_TRUE(table.engine.Find("Table/BetUpNag2")->activeSelf());
  EXPECT_FALSE(table.engine.Find("Table/BetUpNag1")->activeSelf());
  EXPECT_FALSE(table.engine.Find("Table/BetUpNag0")->activeSelf());
}

// ---- the pays windows ------------------------------------------------------------------------------------------

TEST(NoxabelSeePaysTest, TheWindowOpensAtTheSecondLevelAndItsStepsScrollThenMoveTheMarker) {
  Table table;
  table.ToSecondLevel();
  NoxabelSeePays& pays = *table.engine.Find("Table/SeePays")->GetComponent<NoxabelSeePays>();
  pays.Open(0);
  // The window takes its starting bet from the table, 5 + 5, and not from its own lowest column.
  EXPECT_EQ(pays.Bet, 10);
  EXPECT_EQ(pays.betLabel->text, "Bet 10");
  EXPECT_TRUE(pays.redColumns[4]->activeSelf());
  EXPECT_TRUE(pays.bonusMaxBetRedColumn->activeSelf());
  EXPECT_FALSE(pays.bonusRedColumn->activeSelf());
  while (pays.Bet > 1) pays.BetDown();
  struct Step {
    int bet, marker, firstColumn;
  };
  // Up to a bet of 3 the headings scroll under marker 0; from then on the marker moves. The marked
  // heading is firstColumn + marker, so a bet of 5 is 3 + 2. Marker 4 lies past the four coin
  // columns and stands for 10, which follows 6 directly.
  const std::vector<Step> steps = {{2, 0, 2}, {3, 0, 3}, {4, 1, 3}, {5, 2, 3}, {6, 3, 3}, {10, 4, 3}};
  for (const Step& s : steps) {
    pays.BetUp();
    SCOPED_TRACE(s.bet);
    EXPECT_EQ(pays.Bet, s.bet);
    // Compares all five markers, so one left lit from the previous step fails as well as a missing
    // one.
    for (int m = 0; m < 5; ++m) EXPECT_EQ(pays.redColumns[static_cast<size_t>(m)]->activeSelf(), m == s.marker) << m;
    EXPECT_EQ(pays.columnHeadings[0]->text, std::to_string(s.firstColumn));
    EXPECT_EQ(pays.bonusRedColumn->activeSelf(), s.bet == 6);
  }
  // The fourth coin column at a bet of 6 reads the first level's pays.
  const auto fourAKind = std::find(pays.PayList.begin(), pays.PayList.end(), R::FourOfAKind) - pays.PayList.begin();
  // Cells are stored row by row, four to a row, so + 3 is the last one. With the first heading at
  // 3 that column is for 6 credits, and 25 x 6 = 150.
  EXPECT_EQ(pays.frontPayColumns[static_cast<size_t>(fourAKind * 4 + 3)]->text, "150");
  pays.Close(false);
}

TEST(NoxabelSeePaysTest, ABonusListWithoutFiveOfAKindRowsFillsNineteenRowsInTheFixedOrder) {
  Table table;
  auto* custom = Engine::GameObject::Create("FaceList")->AddComponent<NoxabelCustomPaytable>();
  custom->useBonusFamily = true;
  custom->useCustomValues = true;
  // Taking the categories from the window's own order and skipping four leaves 19 rows for the 23
  // text slots made below, so four slots must stay empty.
  for (R category : NoxabelBonusSeePays::kOrder) {
    if (category == R::Noxabel_FiveK_A || category == R::Noxabel_FiveK_K || category == R::Noxabel_FiveK_Q ||
        category == R::Noxabel_FiveK_J)
      continue;
    // The numbers are the bet factor, the first level's pay and the second level's pay; the last
    // two are the 60 and 100 expected in the pay columns.
    custom->customValues.emplace_back(category, 10, 60, 100);
  }
  std::reverse(custom->customValues.begin(), custom->customValues.end());  // the window keeps its own order
  auto* window = Engine::GameObject::Create("FaceWindow")->AddComponent<NoxabelBonusSeePays>();
  for (int i = 0; i < 23; ++i) {
    window->nameColumns.emplace_back(Engine::GameObject::Create("N")->AddComponent<Engine::Text>());
    window->payColumns.emplace_back(Engine::GameObject::Create("P")->AddComponent<Engine::Text>());
    window->maxBetPayColumns.emplace_back(Engine::GameObject::Create("M")->AddComponent<Engine::Text>());
  }
  window->OnPaytableSet(custom);
  const auto filled = std::count_if(window->nameColumns.begin(), window->nameColumns.end(), [](const auto& t) { return !t->text.empty(); });
  EXPECT_EQ(filled, 19);
  EXPECT_EQ(window->nameColumns[0]->text, "FOUR ACES + JQK");
  EXPECT_EQ(window->nameColumns[14]->text, "FOUR DEUCES WITH JACK");
  EXPECT_EQ(window->nameColumns[15]->text, "FULL HOUSE W/ 3 ACES");
  EXPECT_EQ(window->payColumns[15]->text, "60");
  EXPECT_EQ(window->maxBetPayColumns[15]->text, "100");
}

// ---- a round by clicks -----------------------------------------------------------------------------------------

TEST(NoxabelRoundTest, ASecondLevelFaceCardWinClickedThroughPaysEveryHand) {
  Table table;
  table.ToSecondLevel();
  const int before = Manager::GetCash();
  // Four kings and a queen, held whole: every hand pays "4 5s thru Ks + 1 Queen" at 5 + 5.
  Table::Force(Cards({{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Clubs}, {V::King, S::Diamonds}, {V::Queen, S::Spades}}));
  ASSERT_TRUE(table.Press("Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // This hand pays 600 at ten credits, not 6000, so the deal does not end the round and the draw
  // still has to be played.
  EXPECT_EQ(Table::HandAt(0).GetResult(), R::Noxabel_FourKind5thruK_Q);
  // Holding all five cards makes the draw replace nothing, so the other hands finish with the same
  // cards and the total is certain: 5 x 600 - 50 = 2950 gained.
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), before - 50 + 5 * 600);
  // The panel still blinks once the round is over, because no bet button has been pressed since
  // the win.
  EXPECT_TRUE(table.Panel(R::Noxabel_FourKind5thruK_Q).FlashState);
}

}  // namespace
