// The shared table builder with the bet model as its only kind: a split, a line, a complex and a direct model of
// our own each get the bet panel of their kind, the bottom bar and the help pages name that panel's buttons, and
// a round by mouse (the panel's presses, Deal, the jacks held, Draw) takes the bet and pays each hand (or line)
// what the paytable pays for its result at its bet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BasicBetLineHandBettingSystem.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/bets/ComplexBetHandBettingSystem.h"
#include "poker/core/bets/SplitBetBettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/lines/LineGame.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/table/CabinetTable.h"
#include "poker/games/table/PokerTable.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::BettingSystem;
using Poker::Card;
using Poker::GameStateType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;

// A bet model written straight on the base, as a variant with a bet of its own does: every hand carries the same
// coins, Bet One adds a coin to every hand (from the maximum back to one), Bet Max bets the maximum and deals.
class EveryHandBets : public BettingSystem {
 public:
  std::vector<int> Bets, BonusBets;
  int PerHand = 1;

  Poker::BetSystemType GetBetSystemType() override { return Poker::BetSystemType::NoSplitBet; }
  void CreateInstance() override { Engine::InstanceSlot<BettingSystem>::Set(this); }
  void SetNumberOfHandsAvailable(int count) override {
    NumberOfHandsAvailable = count;
    SizePerHand(Bets, BonusBets, count);
  }
  int GetCurrentBet(int hand) override { return PayBet(Bets, BonusBets, hand); }
  int GetCurrentBetIncludingBonus(int hand) override { return At(Bets, hand); }
  void SetInitialBet() override { Spread(1); }
  int GetVirtualHands() override { return NumberOfHandsAvailable; }
  int GetHandsBet() override { return NumberOfHandsAvailable; }
  int GetBetPerHand() override { return PerHand; }
  void AnnounceHandsBet(float) override { AnnounceHandsWithBets(Bets); }
  void BetOneButtonAnnounced(Engine::Button* button) override { WireClick(button, &EveryHandBets::BetOneClicked); }
  void BetMaxButtonAnnounced(Engine::Button* button) override { WireClick(button, &EveryHandBets::BetMaxClicked); }

  void BetOneClicked() {
    if (!OpenPress()) return;
    const int next = PerHand >= MaximumBetPerHand ? 1 : PerHand + 1;
    if (next == 1 || CashCovers(Manager::GetTotalBet() + NumberOfHandsAvailable)) {
      Click();
      Spread(next);
      AnnounceBets();
    }
    FirstPress(true, true);
  }
  void BetMaxClicked() {
    BetMaxPress(MaximumBetPerHand * NumberOfHandsAvailable, true, [this] { Spread(MaximumBetPerHand); });
  }

 private:
  void Spread(int perHand) {
    PerHand = perHand;
    for (size_t i = 0; i < Bets.size(); ++i) {
      Bets[i] = perHand;
      Tell(static_cast<int>(i), perHand);
    }
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TestBetButtons>::Broadcast(0.0f);
  }
};

template <class Model>
Poker::Table::Kind<BettingSystem> ModelKind() {
  return [](Engine::GameObject& game) -> BettingSystem* { return game.AddComponent<Model>(); };
}

struct KindCase {
  const char* what;
  Poker::Table::Kind<BettingSystem> bets;
  std::vector<std::string> panel;    // the bar's bet buttons, as the panel lists them
  std::vector<std::string> absent;   // buttons of other panels that must not be there
  std::vector<std::string> presses;  // by mouse, before Deal
  int totalBet;                      // what the presses bet
  const char* helpWords;             // in the first help page
  const char* helpAbsent;            // a button of another panel, never named there
};

const std::vector<KindCase>& Cases() {
  static const std::vector<KindCase> cases = {
      // [1,0,0] from the initial bet, made once the paytable is set (so it counts as this round's first press):
      // Bet One gives [1,1,0], then [1,1,1].
      {"split", ModelKind<Poker::SplitBetBettingSystem>(), {"BetOne", "BetAllHands", "BetMax"},
       {"SelectHands", "BetPerHand"}, {"BetOne", "BetOne"}, 3, "BET ONE", "BET PER HAND"},
      // One group of three rows: 1 line x 1 coin, then lines 2 and 3, then 2 coins a line: 3 x 2.
      {"line", ModelKind<Poker::BasicBetLineHandBettingSystem>(), {"SelectLines", "SelectHands", "BetPerLine", "BetMax"},
       {"BetPerHand", "BetOne"}, {"SelectLines", "SelectLines", "BetPerLine"}, 6, "BET PER LINE", "BET ONE"},
      // 1 hand x 1, Bet Per Hand spreads it over the three hands, then raises each to 2: 3 x 2.
      {"complex", ModelKind<Poker::ComplexBetHandBettingSystem>(), {"SelectHands", "BetPerHand", "BetMax"},
       {"BetOne", "SelectLines"}, {"BetPerHand", "BetPerHand"}, 6, "BET PER HAND", "BET ONE"},
      // Every hand at 1, then 2, then 3.
      {"direct", ModelKind<EveryHandBets>(), {"BetOne", "BetAllHands", "BetMax"}, {"SelectHands", "SelectLines"},
       {"BetOne", "BetOne"}, 9, "BET ONE", "BET PER HAND"},
  };
  return cases;
}

class KindTable {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit KindTable(const KindCase& kind) {
    backend.session = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    Poker::Table::TableDesign design;
    design.game = Common::Core::Game::QVGlendorDraw;
    design.title = "KINDS";
    design.hands = 3;
    design.paytables = {Poker::GameFamily::F0SF0};
    design.kinds.bets = kind.bets;
    engine.LoadScene("Kinds", [design](Engine::Scene& scene) { Poker::Table::BuildPokerTable(scene, design); });
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(1000);
  }

  bool StepUntil(GameStateType state) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, 3000);
  }

  // What the paytable pays the round: each bet hand at its bet, or each bet line of the line group at its bet.
  static int PaysOfTheRound() {
    Poker::Paytable* paytable = Manager::GetActivePaytable();
    BettingSystem* bets = BettingSystem::GetInstance();
    Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
    const auto pay = [&](Poker::HandResultType result, int bet) {
      return bet > 0 ? paytable->CalculateWinnings(result, bet, Poker::Paytable::PaytableType::Standard) : 0;
    };
    int total = 0;
    if (auto* line = dynamic_cast<Poker::LineGame*>(dealer->GetHand(0))) {
      for (int l = 0; l < bets->GetLinesBet(); ++l) total += pay(line->GetResult(l), bets->GetCurrentBet(0, l));
      return total;
    }
    for (int hand = 0; hand < bets->GetNumberOfHandsAvailable(); ++hand)
      total += pay(dealer->GetHand(hand)->GetResult(), bets->GetCurrentBet(hand));
    return total;
  }
};

TEST(TableKindsTest, EachBetModelGetsItsOwnPanelAndHelp) {
  for (const KindCase& kind : Cases()) {
    SCOPED_TRACE(kind.what);
    KindTable table(kind);
    for (const std::string& button : kind.panel) EXPECT_TRUE(table.engine.IsDrawn("Table/Bar/" + button)) << button;
    for (const std::string& button : kind.absent) EXPECT_EQ(table.engine.Find("Table/Bar/" + button), nullptr) << button;
    const std::string help = table.engine.TextOf("Table/Help/Page0/Text");
    EXPECT_NE(help.find(kind.helpWords), std::string::npos) << help;
    EXPECT_EQ(help.find(kind.helpAbsent), std::string::npos) << help;
  }
}

TEST(TableKindsTest, ARoundByMouseTakesTheBetAndPaysWhatThePaytablePays) {
  for (const KindCase& kind : Cases()) {
    SCOPED_TRACE(kind.what);
    KindTable table(kind);
    for (const std::string& press : kind.presses) ASSERT_TRUE(table.engine.Click("Table/Bar/" + press)) << press;
    EXPECT_EQ(table.engine.TextOf("Table/Bar/Bet"), Engine::Str("BET ", kind.totalBet));
    // A pair of jacks on the dealt hand, both held: every bet hand (every bet line through the middle row) pays.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
    ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(Manager::GetCash(), 1000 - kind.totalBet);
    ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
    ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings));
    const int pays = KindTable::PaysOfTheRound();
    EXPECT_GE(pays, kind.totalBet / 3);  // at least the jacks on one coin of every hand or line
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
    table.engine.Step(2);
    EXPECT_EQ(Manager::GetCash(), 1000 - kind.totalBet + pays);
    EXPECT_EQ(table.engine.TextOf("Table/Bar/Credits"), std::to_string(1000 - kind.totalBet + pays));
  }
}

}  // namespace

namespace {

// A table given no paytable has nothing to play: the builder says why in the log and leaves the scene empty, the
// draw table and the cabinet alike, rather than build parts that each expect one.
TEST(TableWithoutPaytablesTest, IsRefusedWithItsReasonAndNothingIsBuilt) {
  for (const bool cabinet : {false, true}) {
    SCOPED_TRACE(cabinet ? "cabinet" : "table");
    Engine::Testing::Harness engine;
    engine.LoadScene("Bare_3H_BPD", [cabinet](Engine::Scene& scene) {
      if (cabinet) {
        Poker::Table::CabinetDesign design;
        design.game = Common::Core::Game::QVGlendorDraw;
        Poker::Table::BuildCabinetTable(scene, design);
      } else {
        Poker::Table::TableDesign design;
        design.game = Common::Core::Game::QVGlendorDraw;
        Poker::Table::BuildPokerTable(scene, design);
      }
    });
    engine.Step(3);
    EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Table 'Bare_3H_BPD' has no paytable to play"));
    EXPECT_EQ(engine.Find(cabinet ? "Cabinet" : "Table"), nullptr);
    EXPECT_EQ(Manager::GetActivePaytable(), nullptr);
  }
}

}  // namespace
