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
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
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
#include "poker/core/round/BusWiring.h"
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
    EXPECT_EQ(table.engine.IsDrawn("Cabinet/Bar/BetMax/BetMaxNag"), !bonus);
    EXPECT_EQ(Table::Bets().GetCurrentBet(0), 5);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
}

// Bet One reaches the bonus bet too: the round it deals plays for the free games, or the bonus coins would be
// taken for nothing.
TEST(BrunkeelTableTest, BetOneUpToTheBonusBetMakesTheRoundPlayForTheFreeGames) {
  Table table;
  for (int press = 0; press < 12 && Table::Bets().GetCurrentBetIncludingBonus(0) != 10; ++press) {
    ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetOne"));
  }
  ASSERT_EQ(Table::Bets().GetCurrentBetIncludingBonus(0), 10);
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);  // the cabinet's Bet One never deals
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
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
  // The win sound of a round with all five held is the all-held clip.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal, 600));
  EXPECT_EQ(Engine::AudioLog::PlayCount("brunkeel_all_held"), 1);
}

// A jam during the draw: the cards still to come fall at the fast pace with the fast-draw sound, which stops at
// the collect step; a jam in a free game's count jumps the win label to the whole win and ends the count at once.
TEST(BrunkeelTableTest, AJamSpeedsTheDrawAndEndsAFreeGamesCount) {
  Table table;
  table.NoRetriggers();
  Table::Bonus().SetGaff(true);
  Table::Bonus().SetFreeGamesGaff(3);
  Table::Bonus().SetMultGaff(4);
  ASSERT_TRUE(table.Play(kStraight, "Cabinet/Bar/BetMax"));
  ASSERT_TRUE(table.Ready());
  table.DealNext(kFullHouse);
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(table.engine.Click(Engine::Str("Cabinet/Hand/Card", slot)));  // the kings
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Draw"));
  BrunkeelDealingSystem& dealer = *BrunkeelDealingSystem::GetInstance();
  ASSERT_EQ(Manager::GetState(), GameStateType::Drawing);
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Jam"));
  EXPECT_TRUE(dealer.IsDrawJammed());
  EXPECT_FLOAT_EQ(dealer.GetTimePerCard(), kJamDrawTime);
  EXPECT_TRUE(BrunkeelAudioManager::Instance()->FastDrawSource->isPlaying());
  ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 120));
  EXPECT_FALSE(BrunkeelAudioManager::Instance()->FastDrawSource->isPlaying());
  // A won free game counts on the win label only; a jam ends the count with the whole win.
  const int win = Poker::DealingSystem::GetInstance()->GetGameWinnings(false);
  ASSERT_GE(win, 15 * 4);  // three kings at least, at x4
  table.engine.Step(1);
  ASSERT_TRUE(Table::Screen().RollingUp);
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Jam"));
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/Win"), std::to_string(win));
  EXPECT_FALSE(Table::Screen().RollingUp);
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/Credits"), "990");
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
  EXPECT_TRUE(table.engine.StepUntil([&] { return table.engine.TextOf("Cabinet/Bonus/Elements/Origin/FreeGames") == "0  of  3"; }, 300));
  for (int image = 1; image <= 3; ++image) EXPECT_EQ(table.engine.SpriteOf(Engine::Str("Cabinet/Bonus/Elements/Origin/Mults/Mult", image)), "brunkeel_mult_2");
  EXPECT_FALSE(table.engine.IsDrawn("Cabinet/Bonus/Elements/Origin/Mults/Mult0"));  // the game in play has none yet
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
  // The round stays held through the end display and the credit roll-up.
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.engine.IsDrawn("Cabinet/Bonus/Exit/Count"); }, 600));
  EXPECT_EQ(Manager::GetPendingStateType(), GameStateType::WaitingForDeal);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 990);
  ASSERT_TRUE(table.Ready());
  EXPECT_EQ(Manager::GetCash(), 990 + 170);
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/Credits"), "1160");
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/WinCaption"), "WIN 170");
  EXPECT_FALSE(Table::Screen().IsInFreeGames());
  // The triggering straight is back on the table, all five held.
  const Poker::Hand* hand = Poker::DealingSystem::GetInstance()->GetHand(0);
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(hand->GetCard(slot)->GetValue(), kStraight[static_cast<size_t>(slot)].GetValue());
    EXPECT_TRUE(table.engine.IsDrawn(Engine::Str("Cabinet/Hand/Held", slot)));
  }
  // Paid once: nothing more reaches the credits afterwards.
  table.engine.Step(120);
  EXPECT_EQ(Manager::GetCash(), 1160);
  // A bonus triggered in the very next round waits for that round's own hold before its black screen, though
  // the last bonus ended at a hold of its own.
  Table::Bonus().SetGaff(true);
  ASSERT_TRUE(table.Play(kStraight, "Cabinet/Bar/BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.engine.IsDrawn("Cabinet/Bonus/Entering"); }, 2000));
  EXPECT_EQ(Manager::GetPendingStateType(), GameStateType::WaitingForDeal);
  EXPECT_NE(Manager::GetState(), GameStateType::CollectWinnings);
}

// A royal flush dealt in the triggering round goes on the credits at once (the engine pays a dealt royal): the
// end of the bonus shows it in the total but does not pay it a second time. After it the round waits 2.0 s, and the
// royal is restored at the end with all five held.
TEST(BrunkeelTableTest, ARoyalDealtInTheTriggeringRoundIsPaidOnce) {
  Table table;
  table.NoRetriggers();
  Table::Bonus().SetGaff(true);
  Table::Bonus().SetFreeGamesGaff(3);
  Table::Bonus().SetMultGaff(2);
  table.DealNext({{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}});
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Bonus().InBonus; }, 2000));
  const int royal = 4000;
  EXPECT_EQ(Manager::GetCash(), 1000 - 10 + royal);
  EXPECT_EQ(Table::Bonus().PreviousGameWin, royal);
  ASSERT_TRUE(table.Ready());
  for (int game = 0; game < 3; ++game) {
    ASSERT_TRUE(table.Play(kNothing));
    ASSERT_TRUE(table.Ready());
  }
  EXPECT_FALSE(Table::Bonus().InBonus);
  EXPECT_EQ(Manager::GetCash(), 1000 - 10 + royal);
  EXPECT_EQ(table.engine.TextOf("Cabinet/Bar/WinCaption"), "WIN 4000");
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(table.engine.IsDrawn(Engine::Str("Cabinet/Hand/Held", slot)));
}

// The free games are dealt whatever the credits, and never reported as short of credits (a game run alone would
// top its credits up then, mid-bonus).
TEST(BrunkeelTableTest, FreeGamesDealWithNoCreditsLeft) {
  Table table(10);
  table.NoRetriggers();
  Table::Bonus().SetGaff(true);
  Table::Bonus().SetFreeGamesGaff(3);
  Table::Bonus().SetMultGaff(2);
  ASSERT_TRUE(table.Play(kNothing, "Cabinet/Bar/BetMax"));
  ASSERT_EQ(Manager::GetCash(), 0);
  struct Reports {
    bool shortOfCredits = false;
    void Listen(bool add) {
      Poker::Wire<Common::Core::MessengerMessageType::CreditsAreInsufficient>(add, {this, [this](const bool& shortOf) {
                                                                                 if (Table::Bonus().InBonus) shortOfCredits |= shortOf;
                                                                               }});
    }
  } reports;
  reports.Listen(true);
  ASSERT_TRUE(table.Ready());
  ASSERT_TRUE(Table::Bonus().InBonus);
  for (int game = 0; game < 3; ++game) {
    ASSERT_TRUE(table.Play(kFlush));
    ASSERT_TRUE(table.Ready());
  }
  reports.Listen(false);
  EXPECT_FALSE(reports.shortOfCredits);
  EXPECT_EQ(Table::Bonus().TotalFreeGamesPlayed, 3);
  EXPECT_EQ(Manager::GetCash(), 3 * 30 * 2);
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


// ---- the display ---------------------------------------------------------------------------------------------------

TEST(BrunkeelDisplayTest, TheWinLevelAndTheCountOfTheBonusWin) {
  struct Level {
    int credits, totalBet, level;
  };
  // Levels by the win in half total bets: below 6, 6 to 10, above 10; no win is level 0.
  const Level levels[] = {{30, 10, 2}, {0, 10, 0}, {25, 10, 1}, {50, 10, 2}, {55, 10, 3}, {30, 0, 1}, {7, 1, 1}};
  for (const Level& l : levels) EXPECT_EQ(BrunkeelBonusDisplay::GetBonusLevelFor(l.credits, l.totalBet), l.level) << l.credits;
  struct Steps {
    float time, interval;
    int credits, steps;
  };
  // At most one step per interval and one per credit; a zero or over-long interval still counts in a step.
  const Steps steps[] = {{2.0f, 0.1f, 7, 7}, {2.0f, 0.1f, 100, 20}, {2.0f, 0.0f, 7, 7}, {2.0f, 5.0f, 7, 1}, {0.0f, 0.1f, 9, 1}};
  for (const Steps& c : steps) EXPECT_EQ(BrunkeelBonusDisplay::RollUpSteps(c.time, c.interval, c.credits), c.steps) << c.interval;
}

TEST(BrunkeelDisplayTest, AnEndWithoutWinShowsTheNoWinLookForItsPause) {
  Table table;
  BrunkeelBonusDisplay& display = Table::Display();
  display.ExitTransitionIntroTime = 0;
  display.ExitTransitionExitTime = 0;
  bool done = false;
  int ends = 0;
  const Engine::EventHandle end = display.OnEndTransition.Add([&ends] { ++ends; });
  const double start = Engine::Time::time();
  display.StartRoutine(display.EndBonusRound(0, [&done] { done = true; }));
  table.engine.Step(3);
  EXPECT_TRUE(display.ExitAnimation->GetBool("noWin"));
  EXPECT_TRUE(table.engine.IsDrawn("Cabinet/Bonus/Exit"));
  EXPECT_FALSE(table.engine.IsDrawn("Cabinet/Bonus/Exit/Count"));
  ASSERT_TRUE(table.engine.StepUntil([&done] { return done; }, 600));
  // The pause and a frame or two for each of the instant fades.
  EXPECT_NEAR(Engine::Time::time() - start, display.NoWinBonusWaitTime, 0.15);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(display.ExitAnimation->GetBool("noWin"));
  EXPECT_FALSE(table.engine.IsDrawn("Cabinet/Bonus/Black"));
  display.OnEndTransition.Remove(end);
}

TEST(BrunkeelDisplayTest, TheTextsAndTheCapNotice) {
  Table table;
  BrunkeelBonusDisplay& display = Table::Display();
  display.SetFreeGamesText(2, 5);
  EXPECT_EQ(table.engine.RichTextOf("Cabinet/Bonus/Elements/Origin/FreeGames"), "<i>2</i> <size=17> of </size> <i>5</i>");
  const std::pair<int, bool> caps[] = {{24, false}, {25, true}, {12, false}};
  for (const auto& [total, notice] : caps) {
    display.SetFreeGamesText(3, total);
    EXPECT_EQ(display.CapReachedText->enabled(), notice) << total;
  }
  display.SetBonusWinText(0);
  EXPECT_FALSE(display.BonusWinText->gameObject()->activeSelf());
  display.SetBonusWinText(150);
  EXPECT_EQ(display.BonusWinText->text, "150");
  EXPECT_TRUE(display.BonusWinText->gameObject()->activeSelf());
}

// The queue on the real table, in free-games look.
class Queue : public Table {
 public:
  Queue() { Table::Display().SetBonusDisplay(true); }
  bool granted = false;
  void Grant(int num, std::array<int, 5> values) {
    granted = false;
    Table::Display().SetInitialMultipliers(num, values, [this] { granted = true; });
  }
  std::string Sprite(int image) const { return engine.SpriteOf(Engine::Str("Cabinet/Bonus/Elements/Origin/Mults/Mult", image)); }
  bool Shown(int image) const { return engine.IsDrawn(Engine::Str("Cabinet/Bonus/Elements/Origin/Mults/Mult", image)); }
};

TEST(BrunkeelQueueTest, ATriggerOfFourAtThreeFiresAtLevelFourAndFillsSlotsOneToFour) {
  Queue queue;
  queue.Grant(4, {3, 3, 3, 3, 0});
  queue.engine.Step(2);
  EXPECT_EQ(Table::Display().FireAnimator->currentState(), "Lvl4");
  for (int image = 0; image < 6; ++image) EXPECT_FALSE(queue.Shown(image)) << image;  // until the fire shows them
  ASSERT_TRUE(queue.engine.StepUntil([&] { return queue.granted; }, 300));
  for (int image = 1; image <= 4; ++image) {
    EXPECT_TRUE(queue.Shown(image)) << image;
    EXPECT_EQ(queue.Sprite(image), "brunkeel_mult_3");
  }
  EXPECT_FALSE(queue.Shown(0));  // slot 0, the game in play, stays empty until the first free deal
  EXPECT_FALSE(queue.Shown(5));
  // Three games fire at level 3 as well; a multiplier below 2 shows no picture.
  EXPECT_EQ(BrunkeelBonusDisplay::FireLevelFor(3), 3);
  EXPECT_EQ(BrunkeelBonusDisplay::FireLevelFor(0), 3);
  EXPECT_EQ(BrunkeelBonusDisplay::FireLevelFor(5), 5);
  EXPECT_EQ(Table::Display().GetMultiplierSpriteFor(1), nullptr);
  EXPECT_EQ(Table::Display().GetMultiplierSpriteFor(13), nullptr);
}

TEST(BrunkeelQueueTest, ARetriggerCountsUpOneStepASoundAndADealJumpsToTheTargets) {
  for (const bool dealMidway : {false, true}) {
    SCOPED_TRACE(dealMidway);
    Queue queue;
    queue.Grant(2, {3, 5, 0, 0, 0});
    ASSERT_TRUE(queue.engine.StepUntil([&] { return queue.granted; }, 300));
    Engine::AudioLog::Clear();
    bool retriggered = false;
    Table::Display().ReTrigger(2, {7, 6, 0, 0, 0}, [&retriggered] { retriggered = true; });
    ASSERT_TRUE(queue.engine.StepUntil([&] { return retriggered; }, 300));
    if (dealMidway) {
      queue.engine.Advance(Table::Display().MultiplierCountUpTime * 1.5);
      Table::Display().StopFireAnimation();
      queue.engine.Advance(Table::Display().MultiplierCountUpTime * 1.1);
      EXPECT_EQ(Table::Display().ShownValue(1), 7);
      EXPECT_EQ(Table::Display().ShownValue(2), 6);
      EXPECT_LT(Engine::AudioLog::PlayCount("brunkeel_count_3"), 1);
      continue;
    }
    queue.engine.Advance(Table::Display().MultiplierCountUpTime * 8);
    EXPECT_EQ(queue.Sprite(1), "brunkeel_mult_7");
    EXPECT_EQ(queue.Sprite(2), "brunkeel_mult_6");
    // 3 -> 7 takes four steps (5 -> 6 rides along the first): the clips 0 to 3, once each, in turn.
    std::vector<std::string> counts;
    for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
      if (entry.clip.rfind("brunkeel_count_", 0) == 0) counts.push_back(entry.clip);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"brunkeel_count_1", "brunkeel_count_2", "brunkeel_count_3", "brunkeel_count_4"}));
  }
}

TEST(BrunkeelQueueTest, TheColumnMovesDownAtADealAndARetriggerWaitsForTheMove) {
  Queue queue;
  queue.Grant(3, {4, 4, 4, 0, 0});
  ASSERT_TRUE(queue.engine.StepUntil([&] { return queue.granted; }, 300));
  BrunkeelBonusDisplay& display = Table::Display();
  display.StartRoutine(display.MoveMultipliersDown());
  queue.engine.Step(2);
  EXPECT_TRUE(display.IsAnimatingMultipliers());
  display.ReTrigger(1, {4, 4, 0, 0, 0}, {});
  queue.engine.Step(2);
  EXPECT_FALSE(display.FireAnimatorRoot->activeSelf());  // the retrigger waits while the column moves
  ASSERT_TRUE(queue.engine.StepUntil([&] { return !display.IsAnimatingMultipliers(); }, 300));
  queue.engine.Step(3);
  EXPECT_TRUE(display.FireAnimatorRoot->activeSelf());
  // Image 1 now stands in slot 0, the game in play; image 0 went round to the far end.
  EXPECT_EQ(display.SlotOf(1), 0);
  EXPECT_EQ(display.SlotOf(0), 5);
}

// ---- the pays tables -----------------------------------------------------------------------------------------------

TEST(BrunkeelPaysTest, TheBonusColumnsRowsFollowItsMaskAndEachPaytableOnce) {
  const BrunkeelBonusColumn::Layout layout = BrunkeelBonusColumn::LayoutFor(270, 9, 2);
  EXPECT_FLOAT_EQ(layout.rowHeight, 28);
  EXPECT_EQ(layout.fontSize, 26);
  Table table;
  BrunkeelSingleHandTable& pays = *BrunkeelSingleHandTable::Instance();
  ASSERT_EQ(pays.BonusColumn().evalCol.size(), 9u);
  EXPECT_EQ(pays.BonusColumn().payCol.front()->text, "4000");  // the royal at five coins
  EXPECT_EQ(pays.BonusColumn().payCol.back()->text, "5");
  // A later paytable rebuilds the column: its rows once, the old cells gone.
  for (int set = 0; set < 2; ++set) pays.OnPaytableSet(Manager::GetActivePaytable());
  table.engine.Step(1);
  EXPECT_EQ(table.engine.Find("Cabinet/Pays/BonusColumn/Names")->children().size(), 9u);
  EXPECT_EQ(table.engine.Find("Cabinet/Pays/BonusColumn/Pays")->children().size(), 9u);
}

TEST(BrunkeelPaysTest, TheMarkerWalksUpAColumnAtATimeAndJumpsBack) {
  Table table;
  BrunkeelSingleHandTable& pays = *BrunkeelSingleHandTable::Instance();
  const auto betOne = [] {
    Table::Bets().Bets[0] = 1;
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::UpdateBetNumbers>::Broadcast(true);
  };
  betOne();
  table.engine.Advance(pays.ColumnAnimTime * 2);
  ASSERT_EQ(pays.ShownBet(), 1);
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetFive"));
  std::vector<int> shown{pays.ShownBet()};
  for (int step = 0; step < 4; ++step) {
    table.engine.Advance(pays.ColumnAnimTime);
    if (shown.back() != pays.ShownBet()) shown.push_back(pays.ShownBet());
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_TRUE(table.engine.IsDrawn("Cabinet/Pays/Normal/Marker5"));
  betOne();
  EXPECT_EQ(pays.ShownBet(), 1);
  EXPECT_TRUE(table.engine.IsDrawn("Cabinet/Pays/Normal/Marker1"));
}

TEST(BrunkeelPaysTest, DuringFreeGamesTheBonusRowBlinksWhite) {
  Table table;
  BrunkeelSingleHandTable& pays = *BrunkeelSingleHandTable::Instance();
  Table::Display().SetBonusDisplay(true);
  EXPECT_TRUE(table.engine.IsDrawn("Cabinet/Pays/BonusColumn/Names/bonusEvalName3"));
  EXPECT_FALSE(table.engine.IsDrawn("Cabinet/Pays/Normal"));
  using P = Common::Core::PublicMessengerMessageType;
  Common::Core::PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(true);
  Common::Core::PublicMessengerMessage<P::SH_WinningRow>::Broadcast(HandResultType::FullHouse);
  Engine::Text* name = pays.BonusColumn().evalCol[3].Get();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color, (Engine::Color{1, 1, 1, 1}));
  table.engine.Advance(0.75);
  EXPECT_EQ(name->color, pays.rowTextColor);
  table.engine.Advance(0.7);
  EXPECT_EQ(name->color, (Engine::Color{1, 1, 1, 1}));
  Common::Core::PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
  Common::Core::PublicMessengerMessage<P::SH_WinningRow>::Broadcast(HandResultType::Nothing);
  EXPECT_EQ(name->color, pays.rowTextColor);
}

// ---- the bet-max nag and the test hooks ------------------------------------------------------------------------------

TEST(BrunkeelNagTest, ADealWithoutTheBonusBetPulsesUntilTheBonusBetComesOn) {
  Table table;
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/BetFive"));
  table.DealNext(kNothing);
  ASSERT_TRUE(table.engine.Click("Cabinet/Bar/Deal"));
  table.engine.Step(2);
  EXPECT_TRUE(Table::Display().IsPulsing());
  EXPECT_TRUE(table.engine.IsDrawn("Cabinet/Bar/BetMax/BetMaxNag"));
  Table::Display().SetBonusBoxActive(true);
  EXPECT_FALSE(Table::Display().IsPulsing());
  EXPECT_FALSE(table.engine.IsDrawn("Cabinet/Bar/BetMax/BetMaxNag"));
}

TEST(BrunkeelGaffTest, TheHooksCycleAndForceOnlyWhereAllowed) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    Table table;
    if (!allowed) table.engine.Find("Cabinet")->AddComponent<Common::Init::FullGameResponder>();
    table.engine.Find("PickBoard")->SetActive(true);  // the board of training play, where the hooks stand
    table.engine.Step(2);
    ASSERT_NE(table.engine.Find("PickBoard/Forcing/TriggerGaff")->GetComponent<BrunkeelTriggerGaff>(), nullptr);
    const char* texts[] = {"3 Free Games", "4 Free Games", "5 Free Games", "Enable Trigger Gaff"};
    const bool armed[] = {true, true, true, false};
    for (int click = 0; click < 4; ++click) {
      ASSERT_TRUE(table.engine.Click("PickBoard/Forcing/TriggerGaff"));
      EXPECT_EQ(table.engine.TextOf("PickBoard/Forcing/TriggerGaff"), texts[click]);
      EXPECT_EQ(Table::Bonus().GaffArmed(), armed[click] && allowed) << click;
      if (allowed && click < 3) {
        EXPECT_EQ(Table::Bonus().GaffFreeGamesValue(), 3 + click);
      }
    }
    BrunkeelGaffMultiplier& mult = *table.engine.Find("PickBoard/Forcing/MultiplierGaff")->GetComponent<BrunkeelGaffMultiplier>();
    ASSERT_TRUE(table.engine.Click("PickBoard/Forcing/MultiplierGaff"));
    ASSERT_TRUE(table.engine.Click("PickBoard/Forcing/MultiplierGaff"));
    EXPECT_EQ(mult.CurrentImageIndex(), 2);
    EXPECT_EQ(table.engine.SpriteOf("PickBoard/Forcing/MultiplierGaff"), "brunkeel_mult_4");
    EXPECT_EQ(Table::Bonus().GaffMultValue(), allowed ? 4 : 0);
  }
}

// ---- the three-hand table --------------------------------------------------------------------------------------------

// Three hands in the free games: each hand's result on its bonus banner, the see-pays window on its bonus column
// without bet buttons, the credits frozen and the whole bonus (all hands) paid once at the end.
TEST(BrunkeelThreeHandTest, FreeGamesOnThreeHandsShowTheirBannersAndPayOnce) {
  RoundTest::SceneGame table(kBrunkeelThreeHands, [](Engine::Scene& scene) { BuildBrunkeelTable(scene, 3); }, 1000);
  Engine::Testing::Harness& engine = table.engine;
  for (const auto& child : engine.Find("Table/Paytables")->children()) {
    if (auto* paytable = child->GetComponent<BrunkeelCustomPaytable>()) paytable->RetriggerPercentage = 0;
  }
  BrunkeelBonusManager& bonus = *BrunkeelBonusManager::Instance();
  bonus.OnPaytableSet(Manager::GetActivePaytable());
  bonus.SetGaff(true);
  bonus.SetFreeGamesGaff(3);
  bonus.SetMultGaff(2);
  const auto ready = [&] {
    return engine.StepUntil([&] {
      return Manager::GetState() == GameStateType::WaitingForDeal && engine.IsInteractable("Table/Bar/Deal") &&
             engine.IsDrawn("Table/Bar/Deal");
    }, 20000);
  };
  const auto play = [&](const std::vector<Card>& cards, const char* press) {
    Table::DealNext(cards);
    if (!engine.Click(press) || !table.StepUntil(GameStateType::WaitingForDraw)) return false;
    for (int slot = 0; slot < 5; ++slot) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return engine.Click("Table/Bar/Draw");
  };
  ASSERT_TRUE(play(kStraight, "Table/Bar/BetMax"));  // 3 hands of 5 coins and the bonus: 30
  ASSERT_TRUE(ready());
  ASSERT_TRUE(bonus.InBonus);
  EXPECT_EQ(Manager::GetCash(), 970);
  EXPECT_FALSE(engine.IsDrawn("Table/Pays"));  // the pays panel makes room for the multipliers
  ASSERT_TRUE(play(kFullHouse, "Table/Bar/Deal"));
  ASSERT_TRUE(engine.StepUntil([&] { return engine.IsDrawn("Table/Hands/Hand1/BonusBanner"); }, 600));
  EXPECT_EQ(engine.TextOf("Table/Hands/Hand1/BonusBanner/Win"), "45 x 2 = 90");
  EXPECT_FALSE(engine.IsDrawn("Table/Hands/Hand1/Banner"));
  ASSERT_TRUE(ready());
  EXPECT_EQ(bonus.TotalBonusWin, 3 * 90);
  // See Pays in the free games: the five-coin column, no bet buttons.
  ASSERT_TRUE(engine.Click("Table/Top/SeePays"));
  engine.Step(2);
  EXPECT_TRUE(engine.IsDrawn("Table/SeePays/Window/Panel/BonusColumn/Pays/bonusEvalPay3"));
  EXPECT_EQ(engine.TextOf("Table/SeePays/Window/Panel/BonusColumn/Pays/bonusEvalPay3"), "45");
  EXPECT_FALSE(engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
  EXPECT_FALSE(engine.IsDrawn("Table/SeePays/Window/Panel/BetDown"));
  EXPECT_FALSE(engine.IsDrawn("Table/SeePays/Window/Panel/Normal"));
  ASSERT_TRUE(engine.Click("Table/SeePays/Window/Panel/Exit"));
  engine.Step(2);
  for (int game = 1; game < 3; ++game) {
    ASSERT_TRUE(ready());
    ASSERT_TRUE(play(kNothing, "Table/Bar/Deal"));
  }
  ASSERT_TRUE(engine.StepUntil([&] { return !bonus.InBonus; }, 2000));
  ASSERT_TRUE(ready());
  EXPECT_EQ(Manager::GetCash(), 970 + 3 * 20 + 3 * 90);
  EXPECT_EQ(engine.TextOf("Table/Bar/WinCaption"), "WIN 330");
  EXPECT_TRUE(engine.IsDrawn("Table/Pays"));
  EXPECT_TRUE(engine.IsDrawn("Table/Hands/Hand1/Banner"));  // the triggering straight, on the base banners
  EXPECT_EQ(engine.TextOf("Table/Hands/Hand1/Banner/Win"), "20");
}

}  // namespace
