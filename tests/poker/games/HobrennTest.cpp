// Hobrenn Up Poker, the category rack: the ten eligibility tables row by row (each hold also in other card
// orders), the category mapping per game type, the award lookup, and rounds on the real table: the 7-on-all-hands
// rule, the balls' stagger holding the draw, a full hold that pays nothing, and a round whose credits grow by the
// hands' wins plus the rack total.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennBonusDisplay.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennDealingSystem.h"
#include "poker/games/hobrenn/HobrennEligibility.h"
#include "poker/games/hobrenn/HobrennHand.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Hobrenn;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;

// "AS" is the ace of spades, "TD" the ten of diamonds.
Card C(const std::string& text) {
  const std::string ranks = "A23456789TJQK";
  const std::string suits = "CDHS";
  return {static_cast<V>(ranks.find(text[0])), static_cast<S>(suits.find(text[1]))};
}

std::vector<Card> Cards(const std::string& text) {
  std::vector<Card> cards;
  for (size_t at = 0; at + 1 < text.size() || at < text.size(); at += 3) cards.push_back(C(text.substr(at, 2)));
  return cards;
}

std::string Text(const Verdicts& verdicts) {
  std::string text;
  for (bool lit : verdicts) text += lit ? '1' : '0';
  return text;
}

struct Row {
  const char* held;
  const char* discarded;
  const char* lit;  // one digit per category, in the rack's order
};

// Every order of the held cards gives the same verdicts.
void ExpectRows(const std::vector<Row>& rows, Verdicts (*table)(const std::vector<Card>&, const std::vector<Card>&)) {
  for (const Row& row : rows) {
    std::vector<Card> held = Cards(row.held);
    const std::vector<Card> discarded = Cards(row.discarded);
    ASSERT_EQ(held.size() + discarded.size(), 5u) << row.held << " | " << row.discarded;
    for (size_t turn = 0; turn < std::max<size_t>(held.size(), 1); ++turn) {
      EXPECT_EQ(Text(table(held, discarded)), row.lit) << row.held << " | " << row.discarded << " turn " << turn;
      std::rotate(held.begin(), held.begin() + (held.empty() ? 0 : 1), held.end());
    }
    std::reverse(held.begin(), held.end());
    EXPECT_EQ(Text(table(held, discarded)), row.lit) << row.held << " reversed";
  }
}

// ThreeOfAKind, Straight, Flush, FullHouse, FourOfAKind, FourOfAKind_Aces
TEST(HobrennEligibilityTest, NaturalTablesLightWhatTheHoldCanStillMake) {
  ExpectRows({
                 // none or one held: all but the aces, which need every ace still in the pack
                 {"", "AS KD 7C 4H 2S", "111110"},
                 {"", "KD 7C 4H 2S 9C", "111111"},
                 {"AS", "KD 7C 4H 2S", "111111"},
                 {"KS", "AD 7C 4H 2S", "111110"},
                 // two held
                 {"7S 7H", "7C 2D 9S", "100100"},
                 {"7S 7H", "2D 9S KC", "100110"},
                 {"AS AH", "2D 9S KC", "100101"},
                 {"AS AH", "AC 9S KC", "100100"},
                 {"AH 4C", "9S KD 3C", "110111"},
                 {"AH 4H", "4S AD 9C", "111100"},
                 {"AH 9C", "9S 9D 9H", "100001"},
                 {"JS QS", "2C 5D 8H", "111110"},
                 {"JS QS", "JC QD 8H", "111100"},
                 {"3C 9D", "2C 5D 8H", "100110"},
                 // three held
                 {"7S 7H 7D", "7C 2H", "000100"},
                 {"7S 7H 7D", "2H 3C", "000110"},
                 {"AS AH AD", "2H 3C", "000101"},
                 {"AS AH AD", "AC 3C", "000100"},
                 {"AS AH 9D", "2C 3C", "100001"},
                 {"AS AH 9D", "AC 3C", "100000"},
                 {"9S 9H KD", "2C 3C", "100110"},
                 {"9S 9H AD", "9C 3C", "100100"},
                 {"5H 6H 9H", "2C 3C", "111000"},
                 {"AH 3H 5H", "2C 9C", "111000"},
                 {"AS KD QH", "2C 3C", "110000"},
                 {"AS 9D QH", "2C 3C", "100000"},
                 {"3C 8D 9H", "2C 4C", "100000"},
                 // four held
                 {"9S 9H 9D 9C", "2C", "000000"},
                 {"AS AH AD 7C", "7D", "000101"},
                 {"7S 7H 7D KC", "7C", "000110"},
                 {"7S 7H KD KC", "2C", "000100"},
                 {"7S 7H KD 3C", "2C", "100000"},
                 {"9H TH JH QH", "2C", "011000"},
                 {"AC 2D 3H 5S", "9C", "010000"},
                 {"2C 5D 9H KS", "3C", "000000"},
             },
             NaturalVerdicts);
}

// FullHouse, FourOfAKind, StraightFlush, FiveK, RoyalFlush_Wild, FourW
TEST(HobrennEligibilityTest, WildDeuceTablesFollowTheDeucesHeldAndDiscarded) {
  ExpectRows({
                 // none or one held
                 {"", "2S 2H 2D 2C 9S", "111000"},
                 {"", "2S 9H 5C KD 7S", "111110"},
                 {"", "3S 9H 5C KD 7S", "111111"},
                 {"2S", "9H 5C KD 7S", "111111"},
                 {"KS", "2H 5C 9D 7S", "111110"},
                 {"7S", "KH 5C 9D 3S", "111101"},
                 {"2S", "2H 2D 2C 7S", "111110"},
                 // two held
                 {"2S 2H", "9H 5C 7D", "011111"},
                 {"2S KH", "2D 5C 7D", "111110"},
                 {"2S 7H", "9H 5C 4D", "111101"},
                 {"7S 7H", "9H 5C 4D", "110100"},
                 {"7S 9H", "KH 5C 4D", "110000"},
                 {"7S 9S", "KH 5C 4D", "111000"},
                 {"KS AS", "7H 5C 4D", "110010"},
                 {"AS 4S", "7H 5C 9D", "111000"},
                 {"TS KS", "7H 5C 4D", "111010"},
                 // three held
                 {"2S 2H 2D", "9H 5C", "001111"},
                 {"2S 2H 2D", "2C 5C", "001110"},
                 {"2S 2H KD", "9H 5C", "011111"},
                 {"2S 2H 7D", "9H 5C", "011101"},
                 {"2S 7H 7D", "9H 5C", "110100"},
                 {"2S 7H 9D", "KH 5C", "110000"},
                 {"2S TH KH", "9D 5C", "111010"},
                 {"2S AH KH", "9D 5C", "110010"},
                 {"2S 7H 9H", "KD 5C", "111000"},
                 {"2S AH 4H", "KD 9C", "111000"},
                 {"2S 3H 9H", "KD 5C", "110000"},
                 {"7S 7H 7D", "9D 5C", "110100"},
                 {"7S 7H 9D", "KD 5C", "110000"},
                 {"TH JH KH", "9D 5C", "001010"},
                 {"TH JH AH", "9D 5C", "000010"},
                 {"5H 6H 8H", "9D 4C", "001000"},
                 {"AH 3H 5H", "9D 4C", "001000"},
                 {"5H 6H 8D", "9D 4C", "000000"},
                 // four held
                 {"2S 2H 2D 2C", "9H", "000000"},
                 {"2S 2H 2D KH", "9H", "001111"},
                 {"2S 2H 2D KH", "2C", "001110"},
                 {"2S 2H 2D AH", "9C", "000111"},
                 {"2S 2H 2D 7D", "9C", "001101"},
                 {"2S 2H 7D 7C", "9H", "000100"},
                 {"2S 2H 7D 7C", "7H", "000000"},
                 {"2S 2H 7D 9C", "KH", "010000"},
                 {"2S 2H 7D 9D", "KH", "011000"},
                 {"2S 2H KD AD", "7H", "010010"},
                 {"2S 7H 7D 7C", "9H", "000100"},
                 {"2S 7H 7D 7C", "7S", "000000"},
                 {"2S 5H 6H 8H", "KC", "001000"},
                 {"2S TH JH QH", "KC", "001010"},
                 {"2S TH JH AH", "KC", "000010"},
                 {"2S 7H 7D 9C", "KC", "000000"},
                 {"TH JH QH KH", "9C", "001010"},
                 {"TH JH QH AH", "9C", "000010"},
                 {"5H 6H 7H 9H", "KC", "001000"},
                 {"7S 7H 7D 7C", "KC", "100100"},
                 {"7S 7H 7D KC", "9C", "110100"},
                 {"7S 7H KD KC", "9C", "100000"},
                 {"7S 7H KD 9C", "3C", "000000"},
             },
             DeucesVerdicts);
}

TEST(HobrennRackTest, ResultsMapOntoTheRacksCategoriesByGameType) {
  EXPECT_EQ(HobrennHand::CheckDoubleDoubleBonus(R::FourOfAKind_AceKicker), R::FourOfAKind_Aces);
  EXPECT_EQ(HobrennHand::CheckDoubleDoubleBonus(R::FourOfAKind_234Kicker), R::FourOfAKind);
  EXPECT_EQ(HobrennHand::CheckDoubleDoubleBonus(R::FourOfAKind_Aces), R::FourOfAKind_Aces);
  EXPECT_EQ(HobrennHand::CheckTripleDoubleBonus(R::FourOfAKind_5ThruK), R::FourOfAKind);
  EXPECT_EQ(HobrennHand::CheckBonus(R::FourOfAKind_234), R::FourOfAKind);
  EXPECT_EQ(HobrennHand::CheckDoubleBonus(R::FourOfAKind_5ThruK), R::FourOfAKind);
  EXPECT_EQ(HobrennHand::CheckDeucesWildBonus(R::FourTwoPlusAce), R::FourW);
  for (R five : {R::FiveOfAKind_Aces, R::FiveOfAKind_3Thru5, R::FiveOfAKind_6ThruK}) {
    EXPECT_EQ(HobrennHand::CheckDeucesWildBonus(five), R::FiveK);
  }
  EXPECT_EQ(HobrennHand::CheckDeuces(R::FourW), R::FourW);
}

TEST(HobrennRackTest, AnAwardRepeatsItsLastEntryAndAnEmptyTablePaysNothing) {
  const HobrennHandResultData data{R::Flush, {0, 10, 25}};
  EXPECT_EQ(data.GetWinning(0), 0);
  EXPECT_EQ(data.GetWinning(1), 10);
  EXPECT_EQ(data.GetWinning(3), 25);
  EXPECT_EQ(data.GetWinning(5), 25);
  EXPECT_FALSE(data.IsTopBonus(1));
  EXPECT_TRUE(data.IsTopBonus(2));
  EXPECT_EQ(HobrennHandResultData{}.GetWinning(2), 0);
}

// ---- the table

class Table {
 public:
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Table(int cash = 100000) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kHobrennRoot, BuildHobrennRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(cash);
  }
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static HobrennBonusManager& Rack() { return *HobrennBonusManager::instance; }
  static HobrennBonusDisplay& Display(R category) {
    for (const auto& shown : Rack().display)
      if (shown->handResult == category) return *shown;
    throw std::runtime_error("no display");
  }
  static void Force(const std::string& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards(cards)); }
  bool Press(const char* button) { return engine.Click(Engine::Str("Table/Bar/", button)); }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  bool HoldSlots(std::initializer_list<int> slots) {
    for (int slot : slots)
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    return true;
  }
};

TEST(HobrennTableTest, TheRackIsOnOnlyAtSevenOnEveryHand) {
  Table table;
  EXPECT_FALSE(HobrennBonusManager::BonusAvailable());
  EXPECT_TRUE(table.engine.IsDrawn("Table/Rack/Message"));
  ASSERT_TRUE(table.Press("BetPerHand"));  // 2 on the one hand the game starts with
  EXPECT_FALSE(HobrennBonusManager::BonusAvailable());
  Table::Force("JS QS 7C 4H 9D");
  ASSERT_TRUE(table.Press("BetMax"));  // 7 a hand on all ten, and the deal
  EXPECT_TRUE(HobrennBonusManager::BonusAvailable());
  EXPECT_FALSE(table.engine.IsDrawn("Table/Rack/Message"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // The preview of the hold: J and Q of spades can still make everything but four aces.
  ASSERT_TRUE(table.HoldSlots({0, 1}));
  EXPECT_EQ(Table::Display(R::Flush).background->color, Engine::Color::white());
  EXPECT_EQ(Table::Display(R::FourOfAKind_Aces).background->color, HobrennBonusDisplay::kDark);
}

TEST(HobrennTableTest, TheBallsLeaveAFifthOfASecondApartAndTheDrawWaitsForTheLast) {
  Table table;
  Table::Force("JS QS 7C 4H 9D");
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.HoldSlots({0, 1}));  // five categories lit: five balls
  ASSERT_TRUE(table.Press("Draw"));
  EXPECT_EQ(Table::Rack().ballSpawnCounter, 5);
  // The fifth ball leaves at 0.8 s and rolls 0.12 s.
  table.engine.Step(45);  // 0.75 s
  EXPECT_NE(Manager::GetState(), GameStateType::Drawing);
  EXPECT_GT(Table::Rack().ballSpawnCounter, 0);
  ASSERT_TRUE(table.StepUntil(GameStateType::Drawing, 20));
  EXPECT_EQ(Table::Rack().ballSpawnCounter, 0);
  EXPECT_FALSE(Table::Display(R::FourOfAKind_Aces).isEligible);
  EXPECT_TRUE(Table::Display(R::Straight).isEligible);
}

TEST(HobrennTableTest, HoldingAllFiveCountsNoHitAndPaysNoRack) {
  Table table;
  Table::Force("5S 6S 7S 8S 9S");  // a dealt straight flush
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.HoldSlots({0, 1, 2, 3, 4}));
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  EXPECT_EQ(Manager::GetGameSpecificWinnings(), 0);
  EXPECT_EQ(Manager::GetCash(), before + 10 * 250);  // ten straight flushes at 5 credits, nothing from the rack
}

// Three sevens held light the full house and the four of a kind on every hand; rounds are played until the rack
// pays. Each hit holds the draw on its hand for the sparkle, about a second.
TEST(HobrennTableTest, ARoundAtSevenPaysTheHandsAndTheRackAsThePostedWin) {
  Table table;
  int rack = 0;
  for (int round = 0; round < 12 && rack == 0; ++round) {
    Table::Force("7S 7H 7D KC 3D");
    const int start = Manager::GetCash();
    ASSERT_TRUE(table.Press("BetMax"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    ASSERT_TRUE(table.HoldSlots({0, 1, 2}));
    ASSERT_TRUE(table.Press("Draw"));
    auto& dealer = dynamic_cast<HobrennDealingSystem&>(*Poker::DealingSystem::GetInstance());
    int pausedFrames = 0, longestPause = 0;
    ASSERT_TRUE(table.engine.StepUntil(
        [&] {
          pausedFrames = dealer.pauseDrawing ? pausedFrames + 1 : 0;
          longestPause = std::max(longestPause, pausedFrames);
          return Manager::GetState() == GameStateType::CollectWinnings;
        },
        9000));
    int hands = 0;
    for (int i = 0; i < kHands; ++i) hands += dealer.GetHandWin(i);
    rack = Table::Rack().LitTotal();
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), rack);
    // The win posted for the round is the hands' and the rack's together.
    EXPECT_EQ(dealer.GetGameWinnings(false), hands + rack);
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 9000));
    EXPECT_GE(hands, 10 * 15);  // every hand has at least three sevens
    EXPECT_EQ(Manager::GetCash(), start - 70 + hands + rack) << "round " << round;
    if (rack > 0) {
      EXPECT_GE(longestPause, 55);  // the sparkle's second at 60 frames a second
      EXPECT_LE(longestPause, 75);
    } else {
      EXPECT_EQ(longestPause, 0);
    }
  }
  EXPECT_GT(rack, 0);
}

// A hit counted at turbo speed on the last hand leaves the pause set (no sparkle clears it); the next draw at
// normal speed still runs.
TEST(HobrennTableTest, APauseLeftByTheLastRoundDoesNotHoldTheNextDraw) {
  Table table;
  Table::Force("7S 7H 7D KC 3D");
  ASSERT_TRUE(table.Press("Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  dynamic_cast<HobrennDealingSystem&>(*Poker::DealingSystem::GetInstance()).pauseDrawing = true;
  ASSERT_TRUE(table.Press("Draw"));
  EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 2000));
}

TEST(HobrennTableTest, ADealtRoyalIsPaidOnceOnEveryHandAndDarkensTheRack) {
  Table table;
  Table::Force("TS JS QS KS AS");
  const int start = Manager::GetCash();
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 6000));
  auto& dealer = *Poker::DealingSystem::GetInstance();
  const int royal = dealer.GetHandWin(0);
  EXPECT_GT(royal, 0);
  for (int i = 1; i < kHands; ++i) {
    EXPECT_EQ(dealer.GetHandWin(i), royal) << i;
    // Each copy is paid for the royal it holds, and names it so.
    EXPECT_EQ(dealer.GetHand(i)->GetResult(), R::RoyalFlush) << i;
  }
  EXPECT_EQ(Manager::GetCash(), start - 70 + kHands * royal);
  EXPECT_EQ(Table::Display(R::Straight).background->color, HobrennBonusDisplay::kDark);
}

// No ball to roll and a display without awards: the draw begins at once and that display stays dark.
TEST(HobrennTableTest, WithoutBallsOrAwardsTheDrawBeginsAtOnceAndTheBareDisplayIsDark) {
  Table table;
  Table::Force("JS QS 7C 4H 9D");
  ASSERT_TRUE(table.Press("BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.HoldSlots({0, 1}));
  Table::Rack().randomBalls.clear();
  Table::Display(R::Flush).handResultData.reset();
  ASSERT_TRUE(table.Press("Draw"));
  EXPECT_TRUE(table.StepUntil(GameStateType::Drawing, 3));
  EXPECT_FALSE(Table::Display(R::Flush).isEligible);
  EXPECT_TRUE(Table::Display(R::Straight).isEligible);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 9000));
  EXPECT_EQ(Table::Display(R::Flush).Winning(), 0);
}

// At turbo speed the balls are placed at once and no hit holds the draw.
TEST(HobrennTableTest, AtTurboSpeedNothingWaits) {
  Table table;
  Manager::SetGameSpeed(1, 0.1f);
  ASSERT_TRUE(Manager::IsTurboSpeed());
  for (int round = 0; round < 6; ++round) {
    Table::Force("7S 7H 7D KC 3D");
    ASSERT_TRUE(table.Press("BetMax"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    ASSERT_TRUE(table.HoldSlots({0, 1, 2}));
    ASSERT_TRUE(table.Press("Draw"));
    EXPECT_EQ(Table::Rack().ballSpawnCounter, 0);
    EXPECT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 400)) << round;
  }
}

}  // namespace
