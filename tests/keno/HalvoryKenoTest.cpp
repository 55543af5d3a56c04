// Random-multiplier keno played by mouse: the weighted multiplier and its return, the forced multiplier of training
// play, the reel that pauses the draw, jam, the round's multiplied pays and charge, and the pay panels' resets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytable.h"
#include "keno/games/halvory/HalvoryKeno.h"
#include "keno/games/halvory/HalvoryKenoScene.h"
#include "keno/games/halvory/HalvoryKenoViews.h"
#include "tests/keno/YendrickKenoTable.h"

namespace KenoTest {
namespace {

using namespace Keno::Halvory;

constexpr const char* kBoards = "Canvas/Draw/Boards";
constexpr const char* kMultiplierButton = "Canvas/PickScreen/Container/Panel/Multiplier";

struct HalvoryTable : SeveralCards {
  template <class Before>
  explicit HalvoryTable(Before before) : SeveralCards(HalvoryKenoScene::kName, HalvoryKenoScene::Build, before) {}
  HalvoryTable() : HalvoryTable([](Table&) {}) {}

  HalvoryKenoGame& halvory() const { return *HalvoryKenoGame::GetInstance(); }
  HalvoryKenoPaytableBoardManager& panels() const { return *HalvoryKenoPaytableBoardManager::GetInstance(); }
  HalvoryKenoDrawAnimation& animation() const { return static_cast<HalvoryKenoDrawAnimation&>(*Keno::KenoDrawAnimation::Instance()); }
  int Level() const { return Keno::Vornic::VornicKenoBettingSystem::GetInstance()->GetCurrentBet_Internal(); }

  // Level `level`, QUICK PICK of every card, until START lights.
  void Ready(int level) {
    for (int i = 0; i < 5 && Level() != level; ++i) engine.Click(kBetOne);
    engine.Click(kQuickPick);
    engine.StepUntil([this] { return engine.IsInteractable(kStart); }, 600);
  }
  // Every draw reveals `value` (1: none).
  void Always(int value) { halvory().SetMultiplierWeights({{.Weight = 1, .Val = value}}); }
  bool RestingPanels() const {
    return panels().cgBling->alpha == 1 && panels().cgSuper->alpha == 1 && panels().cgReel->alpha == 1 &&
           panels().cgLastpaid->alpha == 0 && panels().cgPaid->alpha == 0 && panels().cgWins->alpha == 0;
  }
};

// ---------------------------------------------------------------- the weighted choice

// 10^5 seeded choices land on each value in proportion to its weight (within five standard deviations), a value
// of weight 0 never comes, and no list (or a total of 0) keeps the value it had.
TEST(HalvoryKenoTest, TheChoiceFollowsTheWeightsAndAZeroWeightNeverComes) {
  Engine::Random::InitState(20261228);
  std::vector<HalvoryMultiplierWeight> weights = HalvoryKenoScene::Weights();
  weights.insert(weights.begin() + 2, HalvoryMultiplierWeight{.Weight = 0, .Val = 7});
  int total = 0;
  for (const auto& w : weights) total += w.Weight;
  constexpr int kDraws = 100000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[HalvoryKenoGame::ChooseWeighted(weights, total, -1)];
  EXPECT_EQ(counts.count(7), 0u);
  EXPECT_EQ(counts.count(-1), 0u);
  for (const auto& w : weights) {
    if (w.Weight == 0) continue;
    const double p = static_cast<double>(w.Weight) / total, expected = p * kDraws;
    EXPECT_NEAR(counts[w.Val], expected, 5 * std::sqrt(expected * (1 - p))) << "x" << w.Val;
  }
  EXPECT_EQ(HalvoryKenoGame::ChooseWeighted({}, 0, 4), 4);
  EXPECT_EQ(HalvoryKenoGame::ChooseWeighted({{.Weight = 0, .Val = 5}}, 0, 1), 1);
}

// The return of the four cards at level x 5 with the scene's weights: every pick count between 85 and 95 %.
TEST(HalvoryKenoTest, TheWeightsBringTheReturnNearNinetyPercent) {
  HalvoryTable table;
  const Keno::KenoPaytable* pays = table.manager().GetPaytable();
  ASSERT_NE(pays, nullptr);
  double mean = 0;
  int total = 0;
  for (const auto& w : HalvoryKenoScene::Weights()) {
    mean += static_cast<double>(w.Weight) * w.Val;
    total += w.Weight;
  }
  mean /= total;
  const auto choose = [](int n, int k) {
    double r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  };
  for (int picks = 2; picks <= 8; ++picks) {
    double perLevel = 0;  // credits a card pays per level, on average
    for (int hits = 1; hits <= picks; ++hits) {
      const double p = choose(picks, hits) * choose(80 - picks, 20 - hits) / choose(80, 20);
      perLevel += p * pays->PayFor(picks, hits);
    }
    const double plain = perLevel * 4 / kCreditsPerLevel, multiplied = plain * mean;
    std::printf("HalvoryKeno %d spots: %.1f %% plain, %.1f %% at a mean multiplier of %.3f\n", picks, 100 * plain,
                100 * multiplied, mean);
    EXPECT_GT(multiplied, 0.85) << picks << " spots";
    EXPECT_LT(multiplied, 0.95) << picks << " spots";
  }
}

TEST(HalvoryKenoTest, AMultiplierOfOneOrNoWeightsRevealsNothing) {
  HalvoryTable table;
  const std::vector<std::vector<HalvoryMultiplierWeight>> lists = {{}, {{.Weight = 0, .Val = 5}}, {{.Weight = 3, .Val = 1}}};
  for (const auto& list : lists) {
    table.halvory().SetMultiplierWeights(list);
    for (int i = 0; i < 200; ++i) {
      table.halvory().SetBonusEligibility({});
      ASSERT_FALSE(table.halvory().isEligibileForBonus);
      ASSERT_EQ(table.halvory().NextMultiplier(), 1);
    }
  }
}

// ---------------------------------------------------------------- the reveal

// A forced x3 in training: the round reveals 3 and pays every card times 3; the screen is back at 1 when the next
// Pick begins, and tracked play ignores a forced value.
TEST(HalvoryKenoTest, AForcedThreeInTrainingIsTheRoundsMultiplierAndTheScreenGoesBackToOne) {
  HalvoryTable table;
  table.Ready(2);
  table.Always(1);
  table.playBar().SetTrainingMode(true);
  table.engine.Click(kPick);
  table.engine.Step();
  table.engine.Click(kMultiplierButton);
  table.engine.Click(kMultiplierButton);
  auto& screen = *HalvoryKenoPickScreen::GetInstance();
  EXPECT_EQ(screen.HalvoryMultiplier, 3);
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/PickScreen/Container/Panel/MultiplierGroup/IMG_Multiplier"));
  table.engine.Click(Engine::Str(kPickPanel, "/Close"));
  table.engine.Click(kStart);
  EXPECT_TRUE(table.halvory().isEligibileForBonus);
  ASSERT_TRUE(table.engine.StepUntil([&] { return table.state() == Keno::GameState::CollectWinnings || table.state() == Keno::GameState::Pick; }, 4000));
  EXPECT_EQ(table.halvory().HalvoryMultiplier, 3);
  int payouts = 0;
  for (int n = 1; n <= 4; ++n) payouts += table.card(n).GetPayout();
  EXPECT_EQ(table.game().Winnings(), 3 * payouts);
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(screen.HalvoryMultiplier, 1);
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PickScreen/Container/Panel/MultiplierGroup/IMG_Multiplier"));

  // In tracked play the screen's value is not used.
  table.services.tracking = true;
  screen.IncrementMultiplier();
  screen.IncrementMultiplier();
  table.halvory().SetBonusEligibility({});
  EXPECT_FALSE(table.halvory().isEligibileForBonus);
}

// The reel starts on the ball after bonusStartValue released ones (the 2nd to the 11th), pauses the draw for its
// 17 flips, 2.798 s, and the next ball falls only after it stops; then the revealed picture shows.
TEST(HalvoryKenoTest, TheReelPausesTheDrawForItsFlipsAfterTheSecondToEleventhBall) {
  HalvoryTable table;
  table.Ready(1);
  table.Always(8);
  static std::vector<float> times;
  times.clear();
  const Engine::EventHandle drawn = Keno::KenoDrawAnimation::OnChosenDrawn.Add([](int) { times.push_back(Engine::Time::time()); });
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return times.size() == 20; }, 6000));
  Keno::KenoDrawAnimation::OnChosenDrawn.Remove(drawn);
  const int start = table.halvory().bonusStartValue;
  ASSERT_GE(start, 1);
  ASSERT_LE(start, 10);
  const size_t reveal = static_cast<size_t>(start);  // the (start + 1)th ball
  const float step = times[1] - times[0];
  EXPECT_NEAR(times[reveal + 1] - times[reveal], kFlipTimes[kReelFlips - 1], 0.05f);
  for (size_t ball = 1; ball < times.size(); ++ball) {
    if (ball != reveal + 1) {
      EXPECT_NEAR(times[ball] - times[ball - 1], step, 0.05f) << "ball " << ball + 1;
    }
  }
  EXPECT_EQ(table.halvory().HalvoryMultiplier, 8);
  EXPECT_EQ(table.panels().cgWins->alpha, 1);
  EXPECT_EQ(table.panels().cgReel->alpha, 0);
  EXPECT_EQ(table.panels().imageWins->sprite.name, "hkeno_x8");
  EXPECT_EQ(Engine::AudioLog::PlayCount("hkeno_bonus_roll"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("hkeno_bonus_stop"), 1);
}

TEST(HalvoryKenoTest, JamSpeedsUpTheCurrentDrawOnly) {
  HalvoryTable table;
  table.Ready(1);
  table.Always(1);
  static std::vector<float> times;
  times.clear();
  const Engine::EventHandle drawn = Keno::KenoDrawAnimation::OnChosenDrawn.Add([](int) { times.push_back(Engine::Time::time()); });
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return times.size() == 3; }, 2000));
  EXPECT_TRUE(table.engine.IsDrawn(kJam));
  const float step = times[2] - times[1];
  table.engine.Click(kJam);
  ASSERT_TRUE(table.engine.StepUntil([&] { return times.size() == 20; }, 2000));
  EXPECT_NEAR(times[10] - times[9], step / 4, 0.04f);
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_FALSE(table.engine.IsDrawn(kJam));
  times.clear();
  table.engine.Click(kStart);
  ASSERT_TRUE(table.engine.StepUntil([&] { return times.size() == 3; }, 2000));
  Keno::KenoDrawAnimation::OnChosenDrawn.Remove(drawn);
  EXPECT_EQ(table.animation().SpeedMultiplier(), 1);
  EXPECT_NEAR(times[2] - times[1], step, 0.04f);
}

// ---------------------------------------------------------------- rounds and panels

// A round by clicks with every draw at x2: level 3 takes 15 credits and pays twice the cards' sum; the panels show
// last paid and paid, and go back to rest on the next change.
TEST(HalvoryKenoTest, ARoundByClicksTakesFiveALevelAndPaysTheMultipliedSum) {
  HalvoryTable table;
  table.Ready(3);
  table.Always(2);
  EXPECT_EQ(table.betting().GetTotalBet(), 15);
  EXPECT_EQ(table.engine.TextOf("Canvas/PlayBar/Bet"), "BET 15");
  const int before = table.manager().Credits();
  table.engine.Click(kStart);
  EXPECT_EQ(table.manager().Credits(), before - 15);
  ASSERT_TRUE(table.PlayUntilPick());
  int payouts = 0;
  for (int n = 1; n <= 4; ++n) payouts += table.card(n).GetPayout();
  EXPECT_EQ(table.game().Winnings(), 2 * payouts);
  EXPECT_EQ(table.manager().Credits(), before - 15 + 2 * payouts);
  if (payouts > 0) {
    EXPECT_EQ(table.panels().cgLastpaid->alpha, 1);
    EXPECT_EQ(table.panels().cgPaid->alpha, 1);
    EXPECT_EQ(table.panels().cgBling->alpha, 0);
  }
  // A bet change ends the round's multiplier.
  table.engine.Click(kBetOne);
  EXPECT_EQ(table.halvory().HalvoryMultiplier, 1);
  EXPECT_TRUE(table.RestingPanels());
}

TEST(HalvoryKenoTest, TheFieldsShowTheRoundsMultiplierAndThePanelsRestOnEveryChange) {
  HalvoryTable table;
  table.Ready(1);
  table.halvory().HalvoryMultiplier = 5;
  table.panels().RefreshField(0, 1, 6, 3, 12);
  const auto& field = table.panels().cardFields[0];
  EXPECT_EQ(field.textPays->text, "PAYS: 12 x 5 = 60");
  EXPECT_TRUE(field.imageNewMultiplier->gameObject()->activeSelf());
  table.panels().RefreshField(0, 1, 6, 1, 0);
  EXPECT_FALSE(field.imageNewMultiplier->gameObject()->activeSelf());

  struct Case {
    const char* what;
    std::function<void(HalvoryTable&)> act;
  };
  const Case cases[] = {
      {"a pick", [](HalvoryTable& t) {
         t.engine.Click(CardButton(1));
         t.engine.Click(CardValue(1, t.card(1).MarkedNumbers().front()));
       }},
      {"the bet", [](HalvoryTable& t) { t.engine.Click(kBetOne); }},
      {"quick pick", [](HalvoryTable& t) { t.engine.Click(kQuickPick); }},
      {"erase", [](HalvoryTable& t) { t.engine.Click(kErase); }},
      {"start", [](HalvoryTable& t) { t.panels().OnStartPressed(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table.panels().Show_LastPaid(true);
    table.panels().Show_Paid(true);
    table.panels().Show_Bling(false);
    table.panels().Show_Wins(true);
    c.act(table);
    EXPECT_TRUE(table.RestingPanels());
    table.engine.Advance(1.2);
  }
}

}  // namespace
}  // namespace KenoTest
