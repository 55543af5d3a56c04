// The games whose designer values were chosen for their return: each one's bets, played with good play through the
// returns tool's own rounds from a fixed seed, return between 90% and 100%: the measurement's 95% interval must meet
// the band, and be no wider than these rounds give a game inside it, so that a game paying half or half again as
// much fails. The tool's long runs (quendral-game-returns) pin the figures down to a few tenths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/returns/GameFigures.h"
#include "app/returns/GameReturns.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fennoch/FennochMultiplier.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "poker/trainer/returns/OptimalReturn.h"

namespace {

using Poker::GameFamily;

// Enough full-bet rounds of Fennoch to tell the banks' long run to a point or so of the return.
constexpr int kFennochRounds = 12000;

struct Case {
  const char* scene;
  const char* bet;  // the tool's label: "min", "max", "bet 20"
  int rounds;
  double widest;  // the widest half interval that still tells the band apart
};

class GameReturnsBand : public testing::TestWithParam<Case> {};

TEST_P(GameReturnsBand, ReturnsBetweenNinetyAndAHundredPercent) {
  const Case& c = GetParam();
  // "max@FAMILY" names Bet Max on one of the game's other paytables.
  const std::vector<GameReturns::Bet> bets = GameReturns::BetsOf(c.scene, std::string(c.bet).starts_with("max@"));
  const auto bet = std::find_if(bets.begin(), bets.end(), [&](const GameReturns::Bet& b) { return b.label == c.bet; });
  ASSERT_NE(bet, bets.end()) << c.scene << " offers no bet " << c.bet;
  const GameReturns::Tally tally = GameReturns::Play(c.scene, *bet, c.rounds, 7);
  ASSERT_EQ(tally.stuck, 0);
  ASSERT_EQ(tally.rounds, c.rounds);
  const double percent = tally.Percent(), half = tally.HalfWidth();
  EXPECT_LE(half, c.widest);
  EXPECT_GE(percent + half, 90.0) << percent << "% +- " << half;
  EXPECT_LE(percent - half, 100.0) << percent << "% +- " << half;
}

// "Scene_bet_20", "Scene_max_F0SF0".
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name = std::string(info.param.scene) + "_" + info.param.bet;
  std::replace_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '@'; }, '_');
  return name;
}

// The jokers, stacks and ladders pay rarely and much, so those games need more rounds for the same width.
INSTANTIATE_TEST_SUITE_P(
    ChosenValues, GameReturnsBand,
    testing::Values(Case{"Tirwell_ROOT", "max", 16000, 11}, Case{"Corlissa_ROOT", "max", 8000, 9},
                    Case{"DelvoniHigh_5H", "max", 16000, 18}, Case{"Noxabel_ROOT", "bet 30", 8000, 7},
                    Case{"Noxabel_ROOT", "max", 16000, 9}, Case{"VornicGold_3H", "max", 16000, 12},
                    Case{"Luvenor_ROOT", "bet 20", 10000, 10}, Case{"Luvenor_ROOT", "max", 10000, 7},
                    Case{"Skarnet_3H", "max", 8000, 13},
                    Case{"Quoravel_ROOT", "max@F0SF1", 10000, 5}, Case{"HalvoryWheel_3H", "max", 12000, 10},
                    Case{"Viltaro_ROOT", "max", 16000, 14},
                    // The best of three dealt hands, held as the featured hand (the one copied into all three) says.
                    Case{"Crandish_ROOT", "max", 16000, 8},
                    Case{"Pimsell_ROOT", "max", 8000, 5},
                    // The columns held for: the rows' values against the columns a hold leaves open.
                    Case{"Delvoni_ROOT", "max", 16000, 14},
                    // The peek bets, held for the card the peek shows: a royal is a few times likelier than without it.
                    Case{"Gastrel_ROOT", "max", 16000, 12}, Case{"SuperGastrel_ROOT", "max", 16000, 12},
                    // The rack, held for its awards and the ten hands' pays together; a wild game beside the natural.
                    Case{"Hobrenn_ROOT", "max", 8000, 4}, Case{"Hobrenn_10H_DW", "max", 8000, 6},
                    // The bonus coin's fours at their full-bet pays (and the jackpot game's wheel), held for; four deuces
                    // pay as much as a natural royal at the full bet.
                    Case{"SuperGlendor_ROOT", "max", 16000, 10}, Case{"SuperGlendor_3H_DW", "max", 16000, 12},
                    Case{"SuperGlendorJackpots_ROOT", "max", 16000, 10},
                    // The drawn column's multipliers, shown before the hold, held for.
                    Case{"Zindrel_ROOT", "max", 8000, 9}),
    CaseName);

// The animal banks' multipliers, fixed before the deal and carried from round to round: a blown bank's points pay
// a round many times over.
INSTANTIATE_TEST_SUITE_P(BankMultipliers, GameReturnsBand, testing::Values(Case{"Fennoch_ROOT", "max", 12000, 6}), CaseName);

// The next-hand multipliers' Double Bonus on 9/7/5, on ten hands: its flush earns x10, which lifted 10/7/5 to 103%.
INSTANTIATE_TEST_SUITE_P(NextHandMultipliers, GameReturnsBand, testing::Values(Case{"Vornic_10H_DB", "max", 8000, 9}), CaseName);

// The wheels that wait on the player's swipe, played through: Ardemon's prizes (the Deuces Wild table's wheels
// their own, smaller ones: at the natural game's it returned 104%), Sulvane's meters.
INSTANTIATE_TEST_SUITE_P(
    WheelFeatures, GameReturnsBand,
    testing::Values(Case{"Ardemon_ROOT", "max", 8000, 7}, Case{"Ardemon_3H_DW", "max", 12000, 7},
                    Case{"Sulvane_5H", "max", 16000, 14}),
    CaseName);

// Melquade's offer applied where good play applies it (the tool's cut-offs), and Wendrak's Jacks or Better
// table, whose own five of a kind rows were raised. A 12x royal or a five of a kind decides a short run's width.
INSTANTIATE_TEST_SUITE_P(
    BonusPays, GameReturnsBand,
    testing::Values(Case{"Melquade_3H", "max", 12000, 16}, Case{"Wendrak_ROOT", "max@F0SF0", 16000, 11}),
    CaseName);

// A table whose family has no strategy table of its own (Pellisar's Deuces Wild tables) is held by the
// family's exact values: the plainest game's strategy held it to 62%.
INSTANTIATE_TEST_SUITE_P(ExactHolds, GameReturnsBand, testing::Values(Case{"Pellisar_3H_DW", "min", 8000, 12}), CaseName);

// A bonus that buys a feature of the whole round (a multiplier or extra hands for every hand, free games) goes on
// every hand in one press, so Bet One passes no level with it on some hands only: there its coins bought nothing
// (Pellisar, Brunkeel, Zindrel: 56-89%) or the whole feature at a fraction of its price (Melquade 132%, Morkesh
// 110%).
class WholeRoundBonus : public testing::TestWithParam<const char*> {};

TEST_P(WholeRoundBonus, HasOnlyTheSmallestBetAndTheFullOne) {
  std::vector<std::string> labels;
  for (const GameReturns::Bet& bet : GameReturns::BetsOf(GetParam())) labels.push_back(bet.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"min", "max"}));
}

INSTANTIATE_TEST_SUITE_P(Games, WholeRoundBonus,
                         testing::Values("Pellisar_ROOT", "Brunkeel_3H", "Melquade_3H", "Morkesh_ROOT", "Zindrel_ROOT"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Tirwell's face-down jokers are no cards of its Jacks or Better pack: no strategy table classifies those hands,
// so the family's exact values hold them (the jokers wild), and the tool counts the rounds held so. About one
// armed round in five deals a joker.
TEST(GameReturnsHolds, JokersNoStrategyTableKnowsAreHeldByTheExactValuesAndCounted) {
  const std::vector<GameReturns::Bet> bets = GameReturns::BetsOf("Tirwell_ROOT");
  ASSERT_FALSE(bets.empty());
  const GameReturns::Tally tally = GameReturns::Play("Tirwell_ROOT", bets.back(), 600, 7);
  ASSERT_EQ(tally.rounds, 600);
  EXPECT_GT(tally.heldByValues, 60);
  EXPECT_LT(tally.heldByValues, 180);
  // Without the bonus coins no joker comes.
  EXPECT_EQ(GameReturns::Play("Tirwell_ROOT", bets.front(), 200, 7).heldByValues, 0);
}

// The rounds `play` plays (given what to do after each round) with `change` made once, after the first round.
GameReturns::Tally ChangedAfterTheFirstRound(
    const std::function<GameReturns::Tally(const std::function<void()>&)>& play, const std::function<void()>& change) {
  bool changed = false;
  return play([&] {
    if (!std::exchange(changed, true)) change();
  });
}

// The active paytable's top row (the royal) or lowest row pays one more per coin; a flat pay of the full bet, five
// more.
void RaisePay(bool top) {
  Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  auto rows = std::make_shared<std::vector<Poker::PaytableValue>>(*paytable->paytableValues);
  Poker::PaytableValue& row = top ? rows->front() : rows->back();
  row.betFactor += 1;
  if (row.maxBonus > 0) row.maxBonus += 5;
  paytable->paytableValues = rows;
}

// A played row's replay (GameFigures.h: ReplayDigest) tells a change that leaves the play as it was from one that
// changes it: from one seed every round's stake and win come again, however the table is laid out and coloured, and
// a pay raised between rounds changes them.
TEST(GameReturnsReplay, OneSeedPlaysAlikeWhateverTheLayoutAndOtherwiseWhereAPayChanges) {
  const std::vector<GameReturns::Bet> bets = GameReturns::BetsOf("Glendor_ROOT");
  ASSERT_FALSE(bets.empty());
  const auto played = [&bets](const std::function<void()>& change) {
    const GameReturns::Tally tally = ChangedAfterTheFirstRound(
        [&](const std::function<void()>& after) {
          return GameReturns::Play("Glendor_ROOT", bets.back(), 300, GameReturns::ReplaySeed(0), after);
        },
        change);
    EXPECT_EQ(tally.rounds, 300);
    return tally.played;
  };
  const std::uint64_t asItIs = played([] {});
  EXPECT_EQ(played([] {}), asItIs);
  EXPECT_EQ(played([] {
              for (Engine::Text* text : Engine::GameObject::FindObjectsOfType<Engine::Text>()) {
                text->color = Engine::Color::black();
                if (auto* rect = text->gameObject()->GetComponent<Engine::RectTransform>())
                  rect->SetAnchoredPosition(rect->anchoredPosition() + Engine::Vector2{3, -2});
              }
            }),
            asItIs);
  EXPECT_NE(played([] { RaisePay(false); }), asItIs);  // the lowest row (a high pair) pays one more
}

// The replay's rare prizes: hand 0 is dealt each pay row's hand in turn, so every row the paytable pays comes (the
// royal flush among them), and a change to the top pay, which the seeded rounds never reach, changes the rounds.
TEST(GameReturnsReplay, TheRarePrizesRoundsPayEveryRowSoAChangeToTheTopPayShows) {
  const std::vector<GameReturns::Bet> bets = GameReturns::BetsOf("Glendor_ROOT");
  ASSERT_FALSE(bets.empty());
  std::vector<Poker::HandResultType> rows, met;
  const GameReturns::Tally asItIs = GameReturns::PlayRarePrizes("Glendor_ROOT", bets.back(), 2, GameReturns::ReplaySeed(4), [&] {
    if (rows.empty())
      for (const Poker::PaytableValue& row : *Poker::GameStateManagerBehaviour::GetActivePaytable()->paytableValues)
        rows.push_back(row.eval);
    met.push_back(Poker::DealingSystem::GetInstance()->GetHand(0)->GetResult());
  });
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(asItIs.stuck, 0);
  EXPECT_EQ(asItIs.rounds, 2 * static_cast<std::int64_t>(rows.size()));
  for (const Poker::HandResultType row : rows)
    EXPECT_NE(std::ranges::find(met, row), met.end()) << Poker::ToString(row) << " never came";

  const auto royalPaysMore = [] { RaisePay(true); };
  // Raised after the first round: the first round is the top row's hand dealt again (a royal at the first pass).
  EXPECT_NE(ChangedAfterTheFirstRound(
                [&](const std::function<void()>& after) {
                  return GameReturns::PlayRarePrizes("Glendor_ROOT", bets.back(), 2, GameReturns::ReplaySeed(4), after);
                },
                royalPaysMore)
                .played,
            asItIs.played);
  const GameReturns::Tally seeded = GameReturns::Play("Glendor_ROOT", bets.back(), 300, GameReturns::ReplaySeed(0));
  EXPECT_EQ(ChangedAfterTheFirstRound(
                [&](const std::function<void()>& after) {
                  return GameReturns::Play("Glendor_ROOT", bets.back(), 300, GameReturns::ReplaySeed(0), after);
                },
                royalPaysMore)
                .played,
            seeded.played)
      << "the seeded rounds met a royal flush: the rare prizes would not be needed to show the change";
}

// Each bet is labelled by what its round takes from the credits, not by the bar's count of a line's or a hand's
// coins: a reel game's nine lines at 5 take 45, the fifty-line game's 600. Levels that take the same are one bet
// (Fendrix Deluxe's last Bet One press and Bet Max both take 16).
struct Labelled {
  const char* scene;
  std::vector<std::pair<std::string, int>> bets;
};

class BetLabels : public testing::TestWithParam<Labelled> {};

TEST_P(BetLabels, AreWhatTheRoundTakes) {
  std::vector<std::pair<std::string, int>> bets;
  for (const GameReturns::Bet& bet : GameReturns::BetsOf(GetParam().scene)) bets.emplace_back(bet.label, bet.credits);
  EXPECT_EQ(bets, GetParam().bets);
}

INSTANTIATE_TEST_SUITE_P(
    Games, BetLabels,
    testing::Values(Labelled{"Yorrel_ROOT", {{"min", 1}, {"max", 45}}}, Labelled{"Halvory100_ROOT", {{"min", 1}, {"max", 600}}},
                    Labelled{"Dohven_ROOT", {{"min", 1}, {"max", 21}}},
                    Labelled{"FendrixDeluxe_ROOT", {{"min", 1}, {"max", 16}}},
                    Labelled{"Luvenor_ROOT", {{"min", 1}, {"bet 20", 20}, {"bet 25", 25}, {"max", 30}}}),
    [](const testing::TestParamInfo<Labelled>& info) { return std::string(info.param.scene); });

// The travelling multipliers' bonus coins: a royal under a x12 pays 48,000 of the 320,000 credits these rounds stake,
// so a short run's interval is wide.
INSTANTIATE_TEST_SUITE_P(
    TravellingMultipliers, GameReturnsBand,
    testing::Values(Case{"Astravel_ROOT", "max", 8000, 9}, Case{"Quibben_ROOT", "max", 8000, 9}),
    CaseName);

// The bonus coins: BlackJack's, paid like the other five (the hands with and without one), and Grevasse's, which
// arm the card turn (held for the turned card or, turned back, the dealt one: whichever draws to more).
INSTANTIATE_TEST_SUITE_P(
    BonusCoins, GameReturnsBand,
    testing::Values(Case{"BlackJack_ROOT", "bet 17", 16000, 9}, Case{"BlackJack_ROOT", "max", 16000, 9},
                    Case{"Grevasse_ROOT", "max", 12000, 6}),
    CaseName);

// Fennoch's figures are its paytables' times the banks' long-run multiplier over the hands (MeanRoundMultiplier, fed
// by the points the dealt hands add: PointChances). Played through the scene at the full bet, the round's summed
// hand multipliers average what that model says, within four standard errors of the mean of batches of rounds (the
// banks carry from round to round). A model that forgets the bonus restart lies outside them.
TEST(GameReturnsFennoch, TheBanksPlayedAtTheFullBetPayTheLongRunMultiplierTheFiguresRestOn) {
  const std::vector<GameReturns::Bet> bets = GameReturns::BetsOf("Fennoch_ROOT");
  ASSERT_FALSE(bets.empty());
  const GameReturns::Bet& max = bets.back();
  ASSERT_EQ(max.label, "max");
  std::vector<int> sums;
  const GameReturns::Tally tally = GameReturns::Play("Fennoch_ROOT", max, kFennochRounds, 7, [&sums] {
    int sum = 0;
    for (int hand = 0; hand < Poker::Fennoch::kHands; ++hand) sum += Poker::DealingSystem::GetInstance()->GetHandMultiplier(hand);
    sums.push_back(sum);
  });
  ASSERT_EQ(tally.stuck, 0);
  ASSERT_EQ(sums.size(), static_cast<size_t>(kFennochRounds));
  double mean = 0;
  for (int sum : sums) mean += sum;
  mean /= static_cast<double>(sums.size());
  constexpr size_t kBatch = 250;
  std::vector<double> batches;
  for (size_t at = 0; at + kBatch <= sums.size(); at += kBatch) {
    double batch = 0;
    for (size_t i = at; i < at + kBatch; ++i) batch += sums[i];
    batches.push_back(batch / kBatch);
  }
  double spread = 0;
  for (double batch : batches) spread += (batch - mean) * (batch - mean);
  const double error = std::sqrt(spread / static_cast<double>(batches.size() - 1) / static_cast<double>(batches.size()));

  GameFamily family{};
  for (int f = 0; f < Poker::kGameFamilyCount; ++f)
    if (Poker::ToString(static_cast<GameFamily>(f)) == max.family) family = static_cast<GameFamily>(f);
  const auto tables = Poker::Fennoch::FennochMultiplierTables();
  const Poker::Fennoch::FennochMultiplier& rules = tables.at(static_cast<int>(family));
  Common::Stoplight::OptimalReturn returns;
  const std::vector<double> chances = Poker::Fennoch::PointChances(family, rules, returns);
  const double model = Poker::Fennoch::MeanRoundMultiplier(rules, chances, Poker::Fennoch::kHands);
  EXPECT_NEAR(mean, model, 4 * error) << "over " << sums.size() << " rounds";
  // Models a few points off: one that forgets the bonus restart (9% under), one whose low pairs add nothing (5%).
  Poker::Fennoch::FennochMultiplier noBonusRestart = rules;
  noBonusRestart.resetMultiplierWeights = {1, 0};
  std::vector<double> noLowPairs = chances;
  noLowPairs[0] += noLowPairs[2] + noLowPairs[3];
  noLowPairs[2] = noLowPairs[3] = 0;
  for (const double wrong : {Poker::Fennoch::MeanRoundMultiplier(noBonusRestart, chances, Poker::Fennoch::kHands),
                             Poker::Fennoch::MeanRoundMultiplier(rules, noLowPairs, Poker::Fennoch::kHands)})
    EXPECT_GT(std::abs(wrong - mean), 4 * error) << "the rounds cannot tell a model of " << wrong << " apart";
}

}  // namespace
