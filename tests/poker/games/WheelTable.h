#pragma once
// A wheel game's table for its tests: the scene loaded as the app's tables are (an untracked round, so forced
// deals are taken), the dealer, bets and wheel at hand, forced deals, the four kings held and drawn, taps on an
// empty spot of the screen and a won spin run to its end; the final cards announced are counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/fendrix/FendrixBettingSystem.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "tests/poker/core/RoundTable.h"

namespace WheelTest {

using Poker::Card;
using Poker::GameStateType;
using Poker::Fendrix::FendrixBettingSystem;
using Poker::Fendrix::FendrixDealingSystem;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using P = Common::Core::PublicMessengerMessageType;

constexpr int kFourOfAKindAtFive = 125;  // 9/6 Jacks or Better: 25 a coin
// A spot on the pays panel: a press there is a tap on the screen that presses nothing.
constexpr Engine::Vector2 kEmptySpot{200, 500};

class Table {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;
  int finalCardsDrawn = 0;
  // What starts the spin once the tap has brought the wheel in (the progressive wheel waits for a swipe).
  std::function<void()> afterTap;
  Common::Core::PublicMessengerMessage<P::FinalCardDrawn>::Handler onFinalCard{this, [this](const bool&) { ++finalCardsDrawn; }};

  Table(const char* root, Engine::SceneBuilder build, double frameSeconds = 1.0 / 60.0, int credits = 10000)
      : engine(frameSeconds) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(root, std::move(build));
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
    Poker::WirePublic<P::FinalCardDrawn>(true, onFinalCard);
  }
  // The services die before the harness shuts the scene down: none is left installed for its destroy steps.
  ~Table() {
    Poker::WirePublic<P::FinalCardDrawn>(false, onFinalCard);
    Poker::RoundServices::Install(nullptr);
  }

  static FendrixDealingSystem& Dealer() { return *FendrixDealingSystem::GetInstance(); }
  static FendrixBettingSystem& Bets() { return *dynamic_cast<FendrixBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static Poker::Fendrix::FendrixWheel& Wheel() { return *Dealer().Wheel; }
  bool StepUntil(GameStateType state, int frames = 20000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> FourKings() {
    return {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::King, S::Clubs}, {V::Three, S::Hearts}};
  }
  // The bets and bonus bets of the three hands, as the bet model holds them.
  static void SetBets(const std::vector<int>& bets, const std::vector<int>& bonus) {
    Bets().Bets = bets;
    Bets().BonusBets = bonus;
    for (int hand = 0; hand < 3; ++hand) Dealer().SetHandBet(hand, bets[static_cast<size_t>(hand)] + bonus[static_cast<size_t>(hand)]);
  }
  // The four kings dealt at the bets given (Bet Max: 6 on every hand), held, and the draw started.
  void DrawFourKings(const char* betButton = "Table/Bar/BetMax") {
    Force(FourKings());
    ASSERT_TRUE(engine.Click(betButton));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
  }
  bool UntilPaused() { return engine.StepUntil([] { return Dealer().dealingPaused; }, 5000); }
  // A press at `from`, moved and released at `to`, one frame a step.
  void Swipe(Engine::Vector2 from, Engine::Vector2 to) {
    engine.PointerDown(from);
    engine.Step();
    engine.PointerMove((from + to) * 0.5f);
    engine.Step();
    engine.PointerUp(to);
    engine.Step();
  }
  void Tap() {
    engine.PointerDown(kEmptySpot);
    engine.Step();
    engine.PointerUp(kEmptySpot);
    engine.Step();
  }
  // A paused draw's spin, tapped for and run to its end; its amount.
  int TapAndSpin() {
    EXPECT_TRUE(Dealer().dealingPaused);
    Tap();
    EXPECT_NE(Wheel().state, 0);
    if (afterTap) afterTap();
    const int amount = Dealer().currentSpinValue;
    EXPECT_TRUE(engine.StepUntil([] { return Wheel().state == 0; }, 2000));
    return amount;
  }
};

}  // namespace WheelTest
