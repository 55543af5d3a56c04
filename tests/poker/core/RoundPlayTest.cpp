// Whole rounds headless, from Deal to the collected win: a Jacks or Better table of 3, 10 and 100 hands with the
// real dealing system, pick screen relay, evaluator, hand bet model and play screen (no views). Cards are the
// seeded generator's; an independent table of first rows checks every hand's category.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "PlayTable.h"
#include "engine/core/Time.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using H = Poker::HandResultType;

class Round : public PlayTable<Poker::BasicBetHandBettingSystem> {
 public:
  std::vector<float> preDealTimes;
  std::vector<float> evaluationTimes;
  int finalCardDealt = 0;

  explicit Round(int hands)
      : PlayTable(hands, Poker::GameFamily::F0SF0, [](Engine::GameObject& root) {
          root.AddComponent<Poker::PickScreenInterfaceBehaviour>();
          root.AddComponent<Poker::PlayScreenInterfaceBehaviour>()->UseSpritesForNumbers = false;
        }) {
    bets->BetPerHand = 5;
    bets->SetBet();
    Manager::SetTotalBet(bets->GetTotalBet());
    MessengerMessage<M::PreDealCard>::AddListener(
        {this, [this](const Poker::DealCardRequest&) { preDealTimes.push_back(Engine::Time::time()); }});
    MessengerMessage<M::EvaluateDealtHands>::AddListener(
        {this, [this](const int&) { evaluationTimes.push_back(Engine::Time::time()); }});
    PublicMessengerMessage<P::FinalCardDealt>::AddListener({this, [this](const bool&) { ++finalCardDealt; }});
  }

  void Deal() { MessengerMessage<M::Deal>::Broadcast(0.0f); }
  void Draw() { Poker::PlayScreenInterfaceBehaviour::GetInstance()->Draw(); }
  bool StepUntilState(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
};

const Poker::HandCategoryTable& JacksRows(const Poker::Paytable& paytable) {
  static const Poker::HandCategoryTable table = [&] {
    std::vector<int> codes;
    for (const Poker::PaytableValue& row : paytable.GetValues(Poker::Paytable::PaytableType::Standard)) {
      bool unbeatable = false;
      codes.push_back(Poker::PayCategories::GetPCat(row.eval, unbeatable));
    }
    const std::vector<int> noWilds{-1};
    return Poker::HandCategoryTable(codes, noWilds, false);
  }();
  return table;
}

H OracleCategory(const Poker::Paytable& paytable, const Poker::Hand& hand) {
  std::array<int, 5> codes{};
  for (size_t slot = 0; slot < 5; ++slot) codes[slot] = hand.Cards[slot]->ToEval();
  const int row = JacksRows(paytable).FirstRow(codes);
  const auto& rows = paytable.GetValues(Poker::Paytable::PaytableType::Standard);
  return row < 0 || row >= static_cast<int>(rows.size()) ? H::Nothing : rows[static_cast<size_t>(row)].eval;
}

struct RoundCase {
  int hands;
  bool turbo;
};

TEST(RoundPlayTest, WholeRoundsFromDealToTheCollectedWin) {
  for (const RoundCase c : {RoundCase{3, false}, RoundCase{10, false}, RoundCase{100, false}, RoundCase{3, true},
                            RoundCase{100, true}}) {
    SCOPED_TRACE(std::to_string(c.hands) + (c.turbo ? " hands, turbo" : " hands, normal speed"));
    Round round(c.hands);
    if (c.turbo) {
      Manager::SetGameSpeed(1, 0.0f);
    } else {
      Manager::SetGameSpeed(1);  // 0.1 s per card
    }
    const int before = Manager::GetCash();
    const int totalBet = 5 * c.hands;
    round.Deal();
    EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
    EXPECT_EQ(Manager::GetCash(), before - totalBet);  // the bets are taken at the deal
    ASSERT_TRUE(round.StepUntilState(GameStateType::WaitingForDraw));

    // Hand 0 card by card, evaluated one step after its fifth card; one FinalCardDealt (two in turbo).
    ASSERT_EQ(round.preDealTimes.size(), 5u);
    ASSERT_EQ(round.evaluationTimes.size(), 1u);
    for (size_t i = 1; i < 5; ++i) {
      const float gap = round.preDealTimes[i] - round.preDealTimes[i - 1];
      if (c.turbo) {
        EXPECT_EQ(gap, 0.0f);
      } else {
        EXPECT_GT(gap, 0.1f - 1e-4f);
      }
    }
    EXPECT_EQ(round.evaluationTimes[0] > round.preDealTimes[4], !c.turbo);
    EXPECT_EQ(round.finalCardDealt, c.turbo ? 2 : 1);

    // Every other hand holds hand 0's cards, out of its own pack.
    const Poker::Hand& hand0 = round.hand(0);
    for (int i = 1; i < c.hands; ++i) {
      for (size_t slot = 0; slot < 5; ++slot) EXPECT_TRUE(round.hand(i).Cards[slot]->Matches(*hand0.Cards[slot]));
      EXPECT_EQ(round.hand(i).GetPack()->Cards.size(), 47u);
    }

    // Hold the first two cards, then draw.
    round.hand(0).Click(0);
    round.hand(0).Click(1);
    round.Draw();
    EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);
    ASSERT_TRUE(round.StepUntilState(GameStateType::CollectWinnings));

    std::set<std::string> drawnHands;
    int total = 0;
    for (int i = 0; i < c.hands; ++i) {
      Poker::Hand& hand = round.hand(i);
      EXPECT_TRUE(hand.Cards[0]->Matches(*hand0.Cards[0]));
      EXPECT_TRUE(hand.Cards[1]->Matches(*hand0.Cards[1]));
      std::string cards;
      for (const auto& card : hand.Cards) cards += card->ToString() + ",";
      drawnHands.insert(cards);
      EXPECT_EQ(hand.GetResult(), OracleCategory(*round.paytable, hand));
      EXPECT_EQ(hand.GetWinnings(), round.paytable->CalculateWinnings(hand.GetResult(), 5,
                                                                       Poker::Paytable::PaytableType::Standard));
      total += hand.GetWinnings();
    }
    // Each hand drew from its own pack: with ten or more hands the draws differ.
    if (c.hands >= 10) {
      EXPECT_GT(drawnHands.size(), 1u);
    }
    EXPECT_EQ(round.dealer->GetGameWinnings(false), total);

    // The credits stay put during the count-up and grow by the total once, when it ends.
    std::set<int> seen;
    ASSERT_TRUE(round.engine.StepUntil([&] {
      seen.insert(Manager::GetCash());
      return Manager::GetState() == GameStateType::WaitingForDeal;
    }));
    round.engine.Step(2);
    seen.insert(Manager::GetCash());
    EXPECT_EQ(Manager::GetCash(), before - totalBet + total);
    EXPECT_LE(seen.size(), 2u);
  }
}

TEST(RoundPlayTest, ADealtRoyalIsPaidAtOnceOnEveryHand) {
  Round round(3);
  Manager::SetGameSpeed(1);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("TH JH QH KH AH"));
  const int before = Manager::GetCash();
  std::vector<std::string> sounds;
  round.Deal();
  ASSERT_TRUE(round.StepUntilState(GameStateType::CollectWinnings));
  // Paid at the deal, the credits already grown: 3 hands x 4,000, shown at once with the royal sound.
  EXPECT_EQ(Manager::GetCash(), before - 15 + 12000);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(round.hand(i).GetWinnings(), 4000);
    EXPECT_EQ(round.hand(i).CountHeld(), i == 0 ? 0 : 5);  // the other hands show hand 0's cards, held
    EXPECT_TRUE(round.hand(i).Cards[4]->Matches(Cards("AH")[0]));
  }
  EXPECT_TRUE(std::find(round.services.sounds.begin(), round.services.sounds.end(), "Royal") !=
              round.services.sounds.end());
  ASSERT_TRUE(round.StepUntilState(GameStateType::WaitingForDeal, 10));
  EXPECT_EQ(Manager::GetCash(), before - 15 + 12000);
}

TEST(RoundPlayTest, PicksForceTheFirstCardsOfOneDeal) {
  Round round(3);
  Manager::SetGameSpeed(1, 0.0f);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("2C 7D KS"));
  round.Deal();
  ASSERT_TRUE(round.StepUntilState(GameStateType::WaitingForDraw));
  const std::vector<Card> picked = Cards("2C 7D KS");
  for (size_t slot = 0; slot < 3; ++slot) EXPECT_TRUE(round.hand(0).Cards[slot]->Matches(picked[slot]));
  // The collect state resets the picks: the next deal comes from the pack.
  round.Draw();
  ASSERT_TRUE(round.StepUntilState(GameStateType::WaitingForDeal));
  round.engine.Step(2);
  EXPECT_FALSE(Poker::PickScreenInterfaceBehaviour::GetInstance()->CardsPicked());
}

TEST(RoundPlayTest, AllHeldDrawsWithinItsFirstFrame) {
  Round round(3);
  Manager::SetGameSpeed(0);  // 0.3 s per card
  round.Deal();
  ASSERT_TRUE(round.StepUntilState(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) round.hand(0).Click(slot);
  round.Draw();
  round.engine.Step();
  EXPECT_NE(Manager::GetState(), GameStateType::Drawing);
}

TEST(RoundPlayTest, RollupDurationByBand) {
  struct Case {
    int total;
    float seconds;
  };
  for (const Case c : {Case{48, 1.6f}, Case{100, 3.3333f}, Case{101, 1.6833f}, Case{1000, 6.6667f},
                       Case{1001, 3.3367f}, Case{5001, 3.334f}, Case{50001, 1.6667f}}) {
    SCOPED_TRACE(c.total);
    EXPECT_NEAR(Poker::DealingSystem::CalculateRollupDuration(c.total), c.seconds, 1e-3f);
  }
}

TEST(RoundPlayTest, JokerPacksFollowThePaytable) {
  Round round(2);
  auto* joker = round.engine.Find("Paytable")->AddComponent<Poker::Paytable>();
  joker->family = Poker::GameFamily::F8SF0;
  for (int twice = 0; twice < 2; ++twice) Manager::SetActivePaytable(joker);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(round.hand(i).GetPack()->Cards.size(), 53u);
  Manager::SetActivePaytable(round.paytable);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(round.hand(i).GetPack()->Cards.size(), 52u);
  // A new pack, before any shuffle, deals the ace of clubs first.
  EXPECT_TRUE(round.dealer->CreatePack()->Deal().Matches(Card(V::Ace, S::Clubs)));
}

}  // namespace

namespace {

TEST(RoundPlayTest, ARoyalDealtToAllHandsPausesBeforeItIsPaid) {
  Round round(3);
  round.dealer->bDealToAllHands = true;
  Manager::SetGameSpeed(1, 0.0f);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("TS JS QS KS AS"));
  const int before = Manager::GetCash();
  round.Deal();
  round.engine.Step(2);
  EXPECT_EQ(Manager::GetState(), GameStateType::Pause);
  EXPECT_TRUE(round.engine.log().Contains("Wait 1.5 seconds"));
  EXPECT_EQ(Manager::GetCash(), before - 15);
  round.engine.Advance(1.6);
  EXPECT_NE(Manager::GetState(), GameStateType::Pause);
  EXPECT_EQ(Manager::GetCash(), before - 15 + 3 * 4000);
}

TEST(RoundPlayTest, TheCountUpCommitsOnceEvenWhenJammedAtOnce) {
  Round round(1);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  Manager::SetCash(9'999'990);
  int finished = 0;
  MessengerMessage<M::RollUpFinished>::AddListener({&finished, [&finished](const float&) { ++finished; }});
  screen->RollUpWinnings(Poker::WinningsInfo(100, 100 / 30.0f));
  screen->Jam();
  round.engine.Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Manager::GetCash(), 9'999'999);  // capped at the credit limit
}

}  // namespace

namespace {

// A count-up past the credit limit neither wraps nor casts a float out of range on the way: from just under the
// limit it ends at the limit, and from a server figure at the int's end (taken as the server's count) it keeps
// that figure, neither cut down to the limit nor wrapped.
TEST(RoundPlayTest, ACountUpPastTheCreditLimitNeitherWrapsNorCutsTheServersCount) {
  Round round(1);
  auto* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  struct Case {
    int start;
    int end;
  };
  std::vector<int> shown;
  MessengerMessage<M::SetCash>::AddListener({&shown, [&shown](const int& cash) { shown.push_back(cash); }});
  for (const Case c : {Case{Manager::kCreditLimit - 5, Manager::kCreditLimit}, Case{2'147'483'644, 2'147'483'644}}) {
    SCOPED_TRACE(c.start);
    Manager::SetTrackedCash(c.start);
    ASSERT_EQ(Manager::GetCash(), c.start);
    shown.clear();
    screen->RollUpWinnings(Poker::WinningsInfo(25, 0.1f));
    round.engine.Step(12);
    ASSERT_FALSE(shown.empty());
    for (int cash : shown) EXPECT_GE(cash, c.start - 1) << "no step of the count-up wrapped below the start";
    EXPECT_EQ(Manager::GetCash(), c.end);
  }
}

}  // namespace
