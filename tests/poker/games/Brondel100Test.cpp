// Morvane with Brondel, the hundred-hand side-four game: the evaluation that pays a natural four as the natural
// category wherever the side rows stand, the side rows only at the bet of 6, a dealt side four badged on hand 0
// with its voice and its list line, the draw held for the voice after a side four of 5s to kings, the one voice
// at the collect in turbo, and the win list's slot table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brondel100/Brondel100Classes.h"
#include "poker/games/brondel100/Brondel100Scenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Games::Poker::_MorvaneBrondel;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using R = Poker::HandResultType;
using V = Card::Value;
using F = Poker::GameFamily;
using S = Card::Suit;

class Table {
 public:
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  Table() {
    backend.session = false;
    services.tracking = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kBrondel100Root, BuildBrondel100Root);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(100000);
    Engine::AudioLog::Clear();
  }
  ~Table() { Poker::RoundServices::Install(nullptr); }

  template <class T>
  static T& Find() { return *Engine::GameObject::FindObjectOfType<T>(); }
  static Brondel100DealingSystem& Dealer() { return *dynamic_cast<Brondel100DealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static Brondel100_HandBettingSystem& Bets() { return *dynamic_cast<Brondel100_HandBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  void Use(Poker::GameFamily family) {
    for (const auto& child : engine.Find("Table/Paytables")->children()) {
      auto* paytable = child->GetComponent<Poker::Paytable>();
      if (paytable != nullptr && paytable->family == family) Manager::SetActivePaytable(paytable);
    }
    engine.Step(3);
  }
  // A round dealt at five coins per hand or at the side bet of 6 (Bet Max) on every hand.
  void DealAt(bool side) {
    if (side) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    } else {
      for (int press = 0; press < 4; ++press) ASSERT_TRUE(engine.Click("Table/Bar/BetPerHand"));
      ASSERT_TRUE(engine.Click("Table/Bar/Deal"));
    }
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
};

std::vector<Card> ThreeSixesWithATwoAndAFour() {
  return {{V::Six, S::Spades}, {V::Two, S::Hearts}, {V::Six, S::Diamonds}, {V::Four, S::Clubs}, {V::Six, S::Hearts}};
}

struct EvalCase {
  const char* name;
  Poker::GameFamily family;
  std::vector<Card> cards;
  bool side;
  R result;
  int badges;
};

TEST(Brondel100RoundTest, TheSideRowsPlayOnlyAtSixAndANaturalFourIsNeverASideFour) {
  const EvalCase cases[] = {
      {"three 6s with a 2 and a 4 at 6", F::F1SF0, ThreeSixesWithATwoAndAFour(), true, R::FourOfAKind_5ThruKBrondel, 2},
      {"the same on the jacks table", F::F0SF0, ThreeSixesWithATwoAndAFour(), true, R::FourOfAKind_Brondel, 2},
      {"the same at 5", F::F1SF0, ThreeSixesWithATwoAndAFour(), false, R::ThreeOfAKind, 0},
      {"four 7s at 6", F::F1SF0,
       {{V::Seven, S::Spades}, {V::Seven, S::Hearts}, {V::Seven, S::Diamonds}, {V::Seven, S::Clubs}, {V::Two, S::Hearts}},
       true, R::FourOfAKind_5ThruK, 0},
  };
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Table table;
    table.Use(c.family);
    // The side rows first in the bonus list: the natural four still wins.
    auto& evaluator = Table::Find<Brondel100EvalManagerBehaviour>();
    std::stable_partition(evaluator.BonusEvaluationTable.begin(), evaluator.BonusEvaluationTable.end(),
                          [](const Poker::EvaluationTableEntry& e) { return Brondel100EvalManagerBehaviour::NaturalOf(e.Result) != R::Nothing; });
    Table::Force(c.cards);
    table.DealAt(c.side);
    EXPECT_EQ(Table::Dealer().GetHand(0)->GetResult(), c.result);
    EXPECT_EQ(Table::Bets().IsBonusBetActive(0), c.side);
    auto& post = Table::Find<Brondel100ListeningPost>();
    EXPECT_EQ(post.BrondelCardBadgeCounter, c.badges);
    EXPECT_EQ(Engine::AudioLog::PlayCount("brondel_voice"), c.badges > 0 ? 1 : 0);
    if (c.badges > 0) {
      // The dealt side four opens its list line at once, in the side fours' shared slot.
      auto& list = Table::Find<Brondel100WinIndicatorController>();
      ASSERT_FALSE(list.WinIndicators.empty());
      EXPECT_EQ(list.WinIndicators[0].Get(), list.GetDoubleWinIndicator(0));
    }
  }
}

TEST(Brondel100DrawTest, ASideFourOfFivesToKingsHoldsTheNextHandForTheVoice) {
  Table table;
  Brondel100DealingSystem& dealer = Table::Dealer();
  ASSERT_FLOAT_EQ(dealer.BrondelManDelay, 1.4f);
  dealer.NextHand = 3;
  dealer.moveToNextHand = false;
  dealer.onEvalReceived(R::FourOfAKind_5ThruKBrondel);
  table.engine.Step(80);  // 1.33 s
  EXPECT_EQ(dealer.NextHand, 3);
  EXPECT_FALSE(dealer.moveToNextHand);
  table.engine.Step(8);
  EXPECT_EQ(dealer.NextHand, 4);
  EXPECT_TRUE(dealer.moveToNextHand);
  dealer.moveToNextHand = false;
  dealer.onEvalReceived(R::FourOfAKind_Brondel);  // any other result: at once
  EXPECT_EQ(dealer.NextHand, 5);
  dealer.onEvalReceived(R::FourOfAKind_5ThruKBrondel);  // not waiting for a result: nothing moves
  table.engine.Step(90);
  EXPECT_EQ(dealer.NextHand, 5);
}

TEST(Brondel100DrawTest, InTurboOneVoiceAtTheCollectStandsForEverySideResult) {
  Table table;
  Manager::SetGameSpeed(1, 0.01f);
  ASSERT_TRUE(Manager::IsTurboSpeed());
  auto& post = Table::Find<Brondel100ListeningPost>();
  auto& controller = Table::Find<Brondel100GameStateController>();
  post.atLeastOneBrondelHand = true;
  EXPECT_TRUE(controller.InterceptGameState(GameStateType::CollectWinnings));
  EXPECT_EQ(Engine::AudioLog::PlayCount("brondel_voice"), 1);
  post.SilenceBrondelMan();
  EXPECT_FALSE(controller.InterceptGameState(GameStateType::CollectWinnings));
  Manager::SetGameSpeed(0, 0.01f);
}

TEST(Brondel100ListTest, TheSideFoursShareOneSlot) {
  const std::pair<R, int> slots[] = {{R::RoyalFlush, 2},          {R::FourOfAKind_Brondel, 0}, {R::FourOfAKind_234Brondel, 0},
                                     {R::FourOfAKind_5ThruKBrondel, 0}, {R::FourOfAKind, 9},  {R::FourOfAKind_234, 4},
                                     {R::Nothing, 7},             {R::TwoPair, 14},            {R::JacksOrBetter, 15}};
  for (const auto& [result, slot] : slots) {
    EXPECT_EQ(Brondel100WinIndicatorController::GetBrondelIndicatorIndex(result), slot) << Poker::ToString(result);
  }
}

}  // namespace
