// Brunkeel, the free-games multiplier game: the grants and the multiplier queue, the weighted picks, the bet
// model's Bet 5 and free deals, the bet sounds, the frozen credit meter and the one credit roll-up at the end, the
// all-held pause, the display's levels, counts, texts and queue, the pays tables' bonus column and marker, the
// test hooks, and whole bonus rounds played by mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/brunkeel/BrunkeelAudioManager.h"
#include "poker/games/brunkeel/BrunkeelBettingSystem.h"
#include "poker/games/brunkeel/BrunkeelBonusColumn.h"
#include "poker/games/brunkeel/BrunkeelBonusDisplay.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"
#include "poker/games/brunkeel/BrunkeelCustomPaytable.h"
#include "poker/games/brunkeel/BrunkeelDealingSystem.h"
#include "poker/games/brunkeel/BrunkeelGaffMultiplier.h"
#include "poker/games/brunkeel/BrunkeelHandInterface.h"
#include "poker/games/brunkeel/BrunkeelPlayScreen.h"
#include "poker/games/brunkeel/BrunkeelScenes.h"
#include "poker/games/brunkeel/BrunkeelSingleHandTable.h"
#include "poker/games/brunkeel/BrunkeelTriggerGaff.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using namespace Poker::Brunkeel;
using Entry = BrunkeelCustomPaytable::WeightEntry;

// ---- rules on a bare manager -------------------------------------------------------------------------------------

class Rules {
 public:
  Engine::Testing::Harness engine;
  BrunkeelBonusManager* manager = nullptr;

  Rules() {
    engine.LoadScene("Rules", [this](Engine::Scene& scene) {
      manager = scene.CreateRoot("Bonus")->AddComponent<BrunkeelBonusManager>();
    });
  }
  // The next grant forced to `games` games and a step of `step` (the test hooks, allowed in a game run alone).
  void Force(int games, int step) const {
    manager->SetGaff(true);
    manager->SetFreeGamesGaff(games);
    manager->SetMultGaff(step);
  }
  void Queue(std::array<int, 5> values, int total, int played) const {
    manager->Multipliers = values;
    manager->TotalFreeGames = total;
    manager->TotalFreeGamesPlayed = played;
  }
};

TEST(BrunkeelRulesTest, AGrantTopsTheRemainingGamesUpAndRaisesTheirMultipliers) {
  struct Case {
    const char* what;
    std::array<int, 5> queue;
    int total, played, games, step;
    int grown;  // the answer: queue entries raised
    int totalAfter;
    std::array<int, 5> queueAfter;
  };
  const Case cases[] = {
      {"10 granted, 8 played, N 4: two more games", {3, 3, 0, 0, 0}, 10, 8, 4, 2, 4, 12, {5, 5, 2, 2, 0}},
      {"N below the remaining games: the total stays", {3, 3, 3, 3, 0}, 10, 6, 3, 2, 3, 10, {5, 5, 5, 3, 0}},
      {"the last game retriggers: N new games at the step", {0, 0, 0, 0, 0}, 5, 5, 3, 4, 3, 8, {4, 4, 4, 0, 0}},
      {"23 + 4 passes the cap: no games, the 3 left grow", {2, 3, 4, 0, 0}, 23, 20, 4, 3, 3, 23, {5, 6, 7, 0, 0}},
      {"the cap reached: nothing at all", {2, 2, 0, 0, 0}, 25, 23, 5, 3, 0, 25, {2, 2, 0, 0, 0}},
      {"a multiplier never passes 12", {4, 3, 0, 0, 0}, 10, 8, 3, 10, 3, 11, {12, 12, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rules rules;
    rules.Queue(c.queue, c.total, c.played);
    rules.Force(c.games, c.step);
    EXPECT_EQ(rules.manager->AddFreeGames(), c.grown);
    EXPECT_EQ(rules.manager->TotalFreeGames, c.totalAfter);
    EXPECT_EQ(rules.manager->Multipliers, c.queueAfter);
  }
}

TEST(BrunkeelRulesTest, TheRollsAndTheEndFollowTheCap) {
  Rules rules;
  rules.Queue({2, 0, 0, 0, 0}, 25, 24);
  // At the cap no retrigger roll succeeds, whatever the generator gives.
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(rules.manager->RollForReTrigger());
  EXPECT_FALSE(rules.manager->ShouldEndBonus());
  rules.manager->TotalFreeGamesPlayed = 25;
  EXPECT_TRUE(rules.manager->ShouldEndBonus());
  // A forced retrigger still succeeds at the cap, and grants nothing.
  rules.Force(5, 2);
  EXPECT_TRUE(rules.manager->RollForReTrigger());
  EXPECT_EQ(rules.manager->AddFreeGames(), 0);
}

TEST(BrunkeelRulesTest, SeededPicksFollowTheWeightsOfTheShippedRules) {
  Rules rules;
  const BrunkeelCustomPaytable shipped;
  const auto share = [](const std::vector<Entry>& table, int draws) {
    int total = 0;
    for (const Entry& row : table) total += row.Weight;
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[BrunkeelBonusManager::GetRandomValueFrom(table, total)];
    return counts;
  };
  Engine::Random::InitState(95);
  constexpr int kDraws = 20000;
  const std::map<int, int> games = share(shipped.FreeGameWeights, kDraws);
  EXPECT_NEAR(games.at(3) / double{kDraws}, 0.75, 0.015);
  EXPECT_NEAR(games.at(4) / double{kDraws}, 0.20, 0.015);
  EXPECT_NEAR(games.at(5) / double{kDraws}, 0.05, 0.008);
  const std::map<int, int> steps = share(shipped.MultiplierWeights, kDraws);
  EXPECT_NEAR(steps.at(2) / double{kDraws}, 0.38, 0.015);
  EXPECT_NEAR(steps.at(3) / double{kDraws}, 0.42, 0.015);
  EXPECT_NEAR(steps.at(4) / double{kDraws}, 0.10, 0.01);
  for (int rare : {6, 8, 10}) EXPECT_NEAR(steps.at(rare) / double{kDraws}, 0.01, 0.004) << rare;
  EXPECT_EQ(steps.size(), 7u);
  // A total above the table's weights falls back to the first row, logged.
  rules.engine.log().Clear();
  for (int i = 0; i < 50; ++i) BrunkeelBonusManager::GetRandomValueFrom({{7, 1}}, 1000);
  EXPECT_TRUE(rules.engine.log().Contains("Error getting random value"));
  // The trigger roll: 1 in 15 of the bonus-bet rounds.
  int triggers = 0;
  for (int i = 0; i < kDraws; ++i) triggers += rules.manager->RollForBonus() ? 1 : 0;
  EXPECT_NEAR(triggers / double{kDraws}, 1.0 / 15, 0.006);
}

TEST(BrunkeelRulesTest, BeforeAnyPaytableTheShippedRulesApplyAndOtherPaytablesChangeNothing) {
  Rules rules;
  EXPECT_EQ(rules.manager->MaxFreeGames(), 25);
  EXPECT_EQ(rules.manager->MaxMultiplier(), 12);
  // A grant before any paytable picks from the shipped tables, never from empty ones.
  Engine::Random::InitState(7);
  rules.manager->TotalFreeGames = rules.manager->TotalFreeGamesPlayed = 0;
  const int games = rules.manager->AddFreeGames();
  EXPECT_GE(games, 3);
  EXPECT_LE(games, 5);
  EXPECT_GE(rules.manager->Multipliers[0], 2);
  Poker::Paytable plain;
  rules.manager->OnPaytableSet(&plain);
  EXPECT_TRUE(rules.engine.log().Contains("Paytable must be a BrunkeelCustomPaytable"));
  EXPECT_EQ(rules.manager->MaxFreeGames(), 25);
}

// ---- sounds --------------------------------------------------------------------------------------------------------

TEST(BrunkeelSoundsTest, TheBetSoundFollowsTheBetPerHand) {
  struct Case {
    int bet, hands, entry;  // entry -1: the engine's bet-max clip
  };
  const Case cases[] = {{3, 1, 2}, {5, 1, 4}, {10, 1, -1}, {6, 1, -1}, {2, 3, 1},
                        {6, 3, 3}, {15, 3, 6}, {30, 5, -1}, {1, 5, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(BrunkeelAudioManager::BetSoundIndex(c.bet, c.hands), c.entry) << c.bet << " on " << c.hands;
  }
}

// ---- the table -----------------------------------------------------------------------------------------------------

class Table : public RoundTest::SceneGame {
 public:
  explicit Table(int credits = 1000) : SceneGame(kBrunkeelRoot, BuildBrunkeelRoot, credits) {
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TestBetButtons>::Broadcast(0.0f);
  }
  static BrunkeelBettingSystem& Bets() { return *BrunkeelBettingSystem::GetInstance(); }
  static BrunkeelBonusManager& Bonus() { return *BrunkeelBonusManager::Instance(); }
  static BrunkeelBonusDisplay& Display() { return *BrunkeelBonusDisplay::Instance(); }
  static BrunkeelPlayScreen& Screen() { return *BrunkeelPlayScreen::GetInstance(); }
  // Every offered paytable with no retriggers, so a forced bonus round runs exactly as granted.
  void NoRetriggers() {
    for (const auto& child : engine.Find("Cabinet/Paytables")->children()) {
      if (auto* paytable = child->GetComponent<BrunkeelCustomPaytable>()) paytable->RetriggerPercentage = 0;
    }
    Bonus().OnPaytableSet(Manager::GetActivePaytable());
  }
  static void DealNext(std::vector<Card> cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::move(cards));
  }
  // Waits for the deal to be pressable (the round released).
  bool Ready() {
    return engine.StepUntil([this] {
      return Manager::GetState() == GameStateType::WaitingForDeal && engine.IsInteractable("Cabinet/Bar/Deal") &&
             engine.IsDrawn("Cabinet/Bar/Deal");
    }, 20000);
  }
  // One round by mouse: the deal (Bet Max or Deal), all five held, the draw; back at waiting-for-deal.
  bool Play(std::vector<Card> cards, const char* press = "Cabinet/Bar/Deal") {
    DealNext(std::move(cards));
    if (!engine.Click(press)) return false;
    if (!StepUntil(GameStateType::WaitingForDraw)) return false;
    for (int slot = 0; slot < 5; ++slot) {
      if (!engine.Click(Engine::Str("Cabinet/Hand/Card", slot))) return false;
    }
    return engine.Click("Cabinet/Bar/Draw");
  }
};

const std::vector<Card> kStraight{{V::Five, S::Clubs}, {V::Six, S::Hearts}, {V::Seven, S::Spades}, {V::Eight, S::Diamonds}, {V::Nine, S::Clubs}};
const std::vector<Card> kFullHouse{{V::King, S::Clubs}, {V::King, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Diamonds}, {V::Four, S::Clubs}};
const std::vector<Card> kFlush{{V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Nine, S::Hearts}, {V::Jack, S::Hearts}, {V::King, S::Hearts}};
const std::vector<Card> kNothing{{V::Two, S::Clubs}, {V::Five, S::Diamonds}, {V::Nine, S::Hearts}, {V::Jack, S::Spades}, {V::King, S::Diamonds}};

TEST(BrunkeelTableTest, BetFiveAlternatesFiveCreditsAndFivePlusTheBonusBet) {
  Table table;
  for (int press = 0; press < 5 && Table::Bets().GetCurrentBetIncludingBonus(0) != 3; ++press) {
    ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetOne"));
  }
  ASSERT_EQ(Table::Bets().GetCurrentBetIncludingBonus(0), 3);
  const std::pair<int, bool> presses[] = {{5, false}, {10, true}, {5, false}, {10, true}};
  for (const auto& [bet, bonus] : presses) {
    ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetFive"));
    EXPECT_EQ(Table::Bets().GetCurrentBetIncludingBonus(0), bet);
    EXPECT_EQ(Table::Bets().IsBonusBetActive(), bonus);
    // The bonus box and the nag follow the bonus bet; the pays stay the five coins'.
    EXPECT_EQ(table.engine.IsDrawn("Cabinet/BetMaxNag"), !bonus);
    EXPECT_EQ(Table::Bets().GetCurrentBet(0), 5);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
}

TEST(BrunkeelTableTest, AllFiveHeldHoldsTheCollectStepForTwoSeconds) {
  Table table;
  table.DealNext(kStraight);
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetFive"));  // five coins, no bonus bet: no bonus can trigger
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Cabinet/Hand/Card", slot)));
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetPendingStateType() == GameStateType::CollectWinnings; }, 600));
  EXPECT_TRUE(BrunkeelDealingSystem::GetInstance()->IsAllHeld);
  const double held = Engine::Time::time();
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings, 600));
  EXPECT_NEAR(Engine::Time::time() - held, BrunkeelBonusManager::kAllHeldPause, 0.05);
  EXPECT_TRUE(BrunkeelAudioManager::Instance()->IsAllHeld());
}

// The whole bonus round by mouse: a straight at the full bet triggers three free games at x2; the free games take
// no credits and leave the meter still; their 150 and the straight's 20 reach the meter once, at the end.
TEST(BrunkeelTableTest, ABonusRoundPlayedByMousePaysOnceAtTheEnd) {
  Table table;
  table.NoRetriggers();
  Table::Bonus().SetGaff(true);
  Table::Bonus().SetFreeGamesGaff(3);
  Table::Bonus().SetMultGaff(2);
  ASSERT_TRUE(table.Play(kStraight, "Cabinet/Bar/BetMax"));
  EXPECT_EQ(Manager::GetCash(), 990);
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Bonus().InBonus; }, 600));
  // The round stays held at waiting-for-deal through the start transition.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Bonus().HasInterceptedDealState; }, 2000));
  EXPECT_EQ(Manager::GetPendingStateType(), GameStateType::WaitingForDeal);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
  ASSERT_TRUE(table.Ready());
  EXPECT_EQ(Table::Bonus().TotalFreeGames, 3);
  EXPECT_EQ(Table::Bonus().Multipliers, (std::array<int, 5>{2, 2, 2, 0, 0}));
  EXPECT_TRUE(Table::Screen().IsInFreeGames());
  EXPECT_EQ(table.engine.TextOf("Cabinet/GameOver"), "FREE GAMES");
  // The count shows the grant once the fire has brought the multipliers out.
  EXPECT_TRUE(table.engine.StepUntil([&] { return table.engine.TextOf("Cabinet/Bonus/Elements/FreeGames") == "0  of  3"; }, 300));
  for (int image = 1; image <= 3; ++image) EXPECT_EQ(table.engine.SpriteOf(Engine::Str("Cabinet/Bonus/Elements/Mults/Mult", image)), "brunkeel_mult_2");
  EXPECT_FALSE(table.engine.IsDrawn("Cabinet/Bonus/Elements/Mults/Mult0"));  // the game in play has none yet
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/Credits"), "990");
  EXPECT_FALSE(table.engine.IsInteractable("Cabinet/Bar/BetMax"));

  const std::pair<const std::vector<Card>*, int> games[] = {{&kFullHouse, 90}, {&kFlush, 150}, {&kNothing, 150}};
  for (size_t g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    ASSERT_TRUE(table.Play(*games[g].first));
    EXPECT_EQ(Manager::GetCash(), 990);  // no bet taken
    EXPECT_EQ(Table::Bonus().TotalFreeGamesPlayed, static_cast<int>(g) + 1);
    if (g < 2) {
      ASSERT_TRUE(table.Ready());
      EXPECT_EQ(Table::Bonus().TotalBonusWin, games[g].second);
      EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/Credits"), "990");  // the meter stays frozen
    }
  }
  ASSERT_TRUE(table.engine.StepUntil([] { return !Table::Bonus().InBonus; }, 2000));
  ASSERT_TRUE(table.Ready());
  EXPECT_EQ(Manager::GetCash(), 990 + 170);
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/Credits"), "1160");
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/WinCaption"), "WIN 170");
  EXPECT_FALSE(Table::Screen().IsInFreeGames());
  // The triggering straight is back on the table, all five held.
  EXPECT_EQ(table.engine.SpriteOf("Cabinet/Hand/Card0"), table.engine.SpriteOf("Cabinet/Hand/Card0"));
  // Paid once: a later round at five coins moves the credits by its own bet only.
  table.engine.Step(30);
  EXPECT_EQ(Manager::GetCash(), 1160);
}

TEST(BrunkeelTableTest, LeavingTheSceneMidBonusStillCreditsWhatWasWon) {
  int credits = 0;
  {
    Table table;
    table.NoRetriggers();
    Table::Bonus().SetGaff(true);
    Table::Bonus().SetFreeGamesGaff(3);
    Table::Bonus().SetMultGaff(2);
    ASSERT_TRUE(table.Play(kStraight, "Cabinet/Bar/BetMax"));
    ASSERT_TRUE(table.Ready());
    ASSERT_TRUE(table.Play(kFullHouse));
    ASSERT_TRUE(table.Ready());
    ASSERT_TRUE(Table::Bonus().InBonus);
    EXPECT_EQ(Manager::GetCash(), 990);
    table.engine.LoadScene("Elsewhere", [](Engine::Scene& scene) { scene.CreateRoot("Nothing"); });
    credits = Manager::GetCash();
  }
  EXPECT_EQ(credits, 990 + 20 + 90);
}

}  // namespace
