// The returns tool's hold for the hands no strategy table classifies, the feature's jokers beside the pack's cards
// (Tirwell's face-down jokers, Skarnet's jokers in the packs), against a count of every draw: for sampled deals with
// no joker and one, two and three jokers (Skarnet's with jokers left in the pack wherever it can hold them), each
// of the holds a player can make is valued over every draw the game can deal it, every final hand paid as the
// game's own scene pays it (its evaluator with the jokers wild; Tirwell's jokers then turned into cards by its
// mappers and the hand evaluated again, as its draw does), and the tool's hold has the highest of those values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "app/returns/GameReturns.h"
#include "engine/core/GameObject.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/skarnet/SkarnetDealingSystem.h"
#include "poker/games/tirwell/mapper/MapperTable.h"

namespace {

using Poker::GameFamily;
using Poker::HandResultType;
constexpr int kJoker = Poker::Card::JokerCode;

long long Choose(int n, int k) { return Poker::HandCategoryTable::Binomial[static_cast<size_t>(k)][static_cast<size_t>(n)]; }

// The colex rank of a set of pack cards (bit c for card c), its cards taken in rising order.
size_t RankOf(std::uint64_t cards) {
  long long rank = 0;
  for (int i = 1; cards != 0; ++i, cards &= cards - 1) rank += Choose(__builtin_ctzll(cards), i);
  return static_cast<size_t>(rank);
}

// A game's scene, opened as the hub opens it, on the paytable of one family: what it pays for a final hand.
class GameTable {
 public:
  GameTable(const std::string& scene, GameFamily family, bool mapsJokers) : scene_(scene), mapsJokers_(mapsJokers) {
    SceneRegistry::RegisterAll();
    engine_.LoadScene(scene);
    engine_.Step(6);
    for (Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>(true))
      if (paytable->family == family) paytable->SetAsActivePaytable();
    engine_.Step(3);
    paytable_ = Poker::GameStateManagerBehaviour::GetActivePaytable();
    const auto evaluators = Engine::GameObject::FindObjectsOfType<Poker::EvalManagerBehaviour>();
    evaluator_ = evaluators.empty() ? nullptr : evaluators.front();
    if (const auto* bets = Poker::BettingSystem::GetInstance()) stake_ = bets->GetMaximumBetPerHand(true);
  }
  bool Ready() const {
    return paytable_ != nullptr && evaluator_ != nullptr && stake_ > 0 && Poker::DealingSystem::GetInstance() != nullptr;
  }

  // The hold the returns tool plays when hand 0 is dealt these cards (with `won` jokers won this round, in a game
  // that shuffles them into the packs).
  int ToolHold(const std::array<int, 5>& dealt, int won = 0) {
    Poker::Hand& hand0 = *Poker::DealingSystem::GetInstance()->GetHand(0);
    for (size_t i = 0; i < 5; ++i) hand0.Cards[i] = Poker::Card(dealt[i]);
    if (auto* skarnet = Poker::Skarnet::SkarnetDealingSystem::Instance()) skarnet->wildsWon = won;
    return GameReturns::HoldOf(scene_, hand0);
  }

  // The table of the first row each hand without a joker meets, as the game's evaluator builds it of the paytable's
  // rows, and what each row pays at the full bet.
  Poker::HandCategoryTable CategoryTable() {
    const int wilds[] = {kJoker};
    return evaluator_->CreateCategoryTable(paytable_->GetValues(Poker::Paytable::PaytableType::Standard), wilds, false);
  }
  std::vector<double> RowPays() {
    std::vector<double> pays;
    for (const Poker::PaytableValue& row : paytable_->GetValues(Poker::Paytable::PaytableType::Standard))
      pays.push_back(paytable_->CalculateWinnings(row.eval, stake_, Poker::Paytable::PaytableType::Standard, false));
    return pays;
  }
  const Poker::Paytable& paytable() const { return *paytable_; }

  // The game's category for five codes, the jokers (52) wild.
  HandResultType Evaluate(const std::array<int, 5>& codes) {
    HandResultType result = HandResultType::Nothing;
    const int wilds[] = {kJoker};
    request_.SetHand(codes, wilds, [&result](HandResultType r) { result = r; }, 0);
    evaluator_->Evaluate(request_);
    return result;
  }

  // What the game pays at the full bet for a final hand (the jokers last).
  double Pay(std::array<int, 5> codes) {
    HandResultType result = Evaluate(codes);
    if (mapsJokers_ && std::count(codes.begin(), codes.end(), kJoker) > 0) {
      // Tirwell's draw: the hand's mapper turns the jokers into the cards of the category, and the hand is then
      // evaluated as dealt. A category without a mapper leaves the jokers to the pack's next cards, which no such
      // category (nothing, two pairs under a wild card) can make pay more.
      if (Poker::Tirwell::Mapper::AbstractWinTypeMapper* mapper = mappers_.Find(result)) {
        Poker::Tirwell::Mapper::MapperHand hand;
        for (size_t i = 0; i < 5; ++i) hand[i] = Poker::Card(codes[i]);
        mapper->Map(hand, result);
        for (size_t i = 0; i < 5; ++i) codes[i] = hand[i].ToEval();
        result = Evaluate(codes);
      }
    }
    return paytable_->CalculateWinnings(result, stake_, Poker::Paytable::PaytableType::Standard, false);
  }

 private:
  Engine::Testing::Harness engine_;
  Engine::ScopedDataFolder data_;
  std::string scene_;
  bool mapsJokers_;
  Poker::Paytable* paytable_ = nullptr;
  Poker::EvalManagerBehaviour* evaluator_ = nullptr;
  int stake_ = 0;
  Poker::EvaluationHand request_;
  Poker::Tirwell::Mapper::MapperTable mappers_{[] { return false; }};
};

// Every final hand's pay, by its count of jokers and the colex rank of its other cards. Hands without a joker are
// classified by the table the game's evaluator builds of its own rows (what its evaluation answers, hand by hand).
struct FinalPays {
  std::array<std::vector<double>, 4> byJokers;

  FinalPays(GameTable& game, int fewestJokers, int mostJokers) {
    for (int jokers = fewestJokers; jokers <= mostJokers; ++jokers) {
      const int cards = 5 - jokers;
      std::vector<double>& pays = byJokers[static_cast<size_t>(jokers)];
      pays.assign(static_cast<size_t>(Choose(52, cards)), 0.0);
      if (jokers == 0) {
        const std::vector<double> rows = game.RowPays();
        const Poker::HandCategoryTable table = game.CategoryTable();
        for (uint32_t rank = 0; rank < table.HandCount(); ++rank) {
          const int row = table.FirstRowOfRank(rank);
          pays[rank] = row == Poker::HandCategoryTable::NoRow ? 0 : rows[static_cast<size_t>(row)];
        }
        continue;
      }
      std::array<int, 5> c{};
      for (int i = 0; i < cards; ++i) c[static_cast<size_t>(i)] = i;
      while (true) {
        std::array<int, 5> codes{};
        std::uint64_t set = 0;
        for (int i = 0; i < 5; ++i) codes[static_cast<size_t>(i)] = i < cards ? c[static_cast<size_t>(i)] : kJoker;
        for (int i = 0; i < cards; ++i) set |= 1ull << c[static_cast<size_t>(i)];
        pays[RankOf(set)] = game.Pay(codes);
        // The next set in colex order.
        int i = 0;
        while (i < cards && c[static_cast<size_t>(i)] + 1 == (i + 1 < cards ? c[static_cast<size_t>(i + 1)] : 52)) ++i;
        if (i == cards) break;
        ++c[static_cast<size_t>(i)];
        for (int j = 0; j < i; ++j) c[static_cast<size_t>(j)] = j;
      }
    }
  }
};

// The mean pay of keeping the `held` pack cards (a bit each) and `heldJokers` jokers and drawing the rest of five
// from `rest`, whose first `restJokers` entries are jokers, over every draw.
double OverEveryDraw(const FinalPays& pays, std::uint64_t held, int heldJokers, const std::vector<int>& rest,
                     int restJokers) {
  const int draw = 5 - __builtin_popcountll(held) - heldJokers;
  const int n = static_cast<int>(rest.size());
  double total = 0;
  long long draws = 0;
  std::array<int, 5> pick{};
  for (int i = 0; i < draw; ++i) pick[static_cast<size_t>(i)] = i;
  while (true) {
    std::uint64_t cards = held;
    int jokers = heldJokers;
    for (int i = 0; i < draw; ++i) {
      const int at = pick[static_cast<size_t>(i)];
      if (at < restJokers) ++jokers;
      else cards |= 1ull << rest[static_cast<size_t>(at)];
    }
    total += pays.byJokers[static_cast<size_t>(jokers)][RankOf(cards)];
    ++draws;
    int i = draw - 1;
    while (i >= 0 && pick[static_cast<size_t>(i)] == n - draw + i) --i;
    if (i < 0) break;
    ++pick[static_cast<size_t>(i)];
    for (int j = i + 1; j < draw; ++j) pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
  }
  return total / static_cast<double>(draws);
}

std::string Describe(const std::array<int, 5>& dealt) {
  std::string text;
  for (const int code : dealt) text += (code == kJoker ? std::string("JK") : Poker::Card(code).ToString()) + " ";
  return text;
}

// The 52 pack cards in a random order.
std::vector<int> ShuffledPack(std::mt19937& random) {
  std::vector<int> pack(52);
  std::iota(pack.begin(), pack.end(), 0);
  std::shuffle(pack.begin(), pack.end(), random);
  return pack;
}

constexpr int kSkarnetDeals = 20;

struct Checked {
  int deals = 0;
  int notBest = 0;
  double lost = 0;  // credits a round, summed over the deals where the tool's hold is not the best
  std::string first;

  // One deal: each hold's value, the tool's among them.
  void Add(const std::array<int, 5>& dealt, const std::vector<double>& values, int tool, const std::string& more = {}) {
    const auto best = std::max_element(values.begin(), values.end());
    ++deals;
    if (values[static_cast<size_t>(tool)] >= *best - 1e-9) return;
    ++notBest;
    lost += *best - values[static_cast<size_t>(tool)];
    if (first.empty())
      first = Describe(dealt) + more + "held as " + std::to_string(tool) + " for " +
              std::to_string(values[static_cast<size_t>(tool)]) + " against " + std::to_string(*best) + " held as " +
              std::to_string(best - values.begin());
  }
};

// Tirwell: the jokers lie face down in the last places, come from no pack and are never held or thrown: each turns
// into a card at the draw (a deal without one is the plain game's). A hold is of the other cards; the draw comes from the 52 cards less those dealt.
Checked CheckTirwell(GameFamily family, int deals, std::mt19937& random) {
  GameTable game("Tirwell_ROOT", family, true);
  Checked checked;
  if (!game.Ready()) return checked;
  const FinalPays pays(game, 0, 3);
  for (int jokers = 0; jokers <= 3; ++jokers) {
    for (int d = 0; d < deals; ++d) {
      const std::vector<int> pack = ShuffledPack(random);
      const int cards = 5 - jokers;
      std::array<int, 5> dealt{};
      for (int i = 0; i < 5; ++i) dealt[static_cast<size_t>(i)] = i < cards ? pack[static_cast<size_t>(i)] : kJoker;
      const std::vector<int> rest(pack.begin() + cards, pack.end());
      std::vector<double> values(static_cast<size_t>(1 << cards));
      for (int hold = 0; hold < (1 << cards); ++hold) {
        std::uint64_t held = 0;
        for (int i = 0; i < cards; ++i)
          if (hold & (1 << i)) held |= 1ull << dealt[static_cast<size_t>(i)];
        values[static_cast<size_t>(hold)] = OverEveryDraw(pays, held, jokers, rest, 0);
      }
      const int pattern = game.ToolHold(dealt);
      int tool = 0;
      for (int i = 0; i < cards; ++i)
        if (pattern & (16 >> i)) tool |= 1 << i;
      checked.Add(dealt, values, tool);
    }
  }
  return checked;
}

// Skarnet: the jokers won are shuffled into the pack, so a deal may hold some and the draw bring others; a joker
// is held or thrown like any card. A deal of d jokers (none to three) comes from a pack that won more than d where
// it can (the jokers left in it are what the draw may bring), three for a deal of three.
Checked CheckSkarnet(GameFamily family, int deals, std::mt19937& random) {
  GameTable game("Skarnet_3H", family, false);
  Checked checked;
  if (!game.Ready()) return checked;
  const FinalPays pays(game, 0, 3);
  for (int jokers = 0; jokers <= 3; ++jokers) {
    for (int d = 0; d < deals; ++d) {
      const int won = jokers == 3 ? 3 : std::uniform_int_distribution<int>(jokers + 1, 3)(random);
      const std::vector<int> pack = ShuffledPack(random);
      std::array<int, 5> dealt{};
      for (int i = 0; i < 5; ++i) dealt[static_cast<size_t>(i)] = i < jokers ? kJoker : pack[static_cast<size_t>(i - jokers)];
      std::shuffle(dealt.begin(), dealt.end(), random);
      std::vector<int> rest(static_cast<size_t>(won - jokers), kJoker);
      rest.insert(rest.end(), pack.begin() + (5 - jokers), pack.end());
      std::vector<double> values(32);
      for (int hold = 0; hold < 32; ++hold) {
        std::uint64_t held = 0;
        int heldJokers = 0;
        for (int i = 0; i < 5; ++i) {
          if (!(hold & (16 >> i))) continue;
          if (dealt[static_cast<size_t>(i)] == kJoker) ++heldJokers;
          else held |= 1ull << dealt[static_cast<size_t>(i)];
        }
        values[static_cast<size_t>(hold)] = OverEveryDraw(pays, held, heldJokers, rest, won - jokers);
      }
      checked.Add(dealt, values, game.ToolHold(dealt, won), "(" + std::to_string(won) + " won) ");
    }
  }
  return checked;
}

// Enough deals of each joker count that a hold which leaves out the game's own pays for the jokers' hands, or the
// jokers still in the pack, is met on every paytable (each was seen failing 8 or more of the 80 deals of each).
TEST(JokerHoldCheckTest, SkarnetsJokersAreHeldForTheBestOfEveryDraw) {
  std::mt19937 random(1660);
  for (const GameFamily family : {GameFamily::F0SF0, GameFamily::F1SF0, GameFamily::F4SF0}) {
    SCOPED_TRACE(Poker::ToString(family));
    const Checked checked = CheckSkarnet(family, kSkarnetDeals, random);
    ASSERT_EQ(checked.deals, 4 * kSkarnetDeals);
    EXPECT_EQ(checked.notBest, 0) << checked.first << "; " << checked.lost / checked.deals << " credits a deal lost";
  }
}

TEST(JokerHoldCheckTest, TirwellsFaceDownJokersAreHeldForTheBestOfEveryDraw) {
  std::mt19937 random(166);
  for (const GameFamily family : {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3}) {
    SCOPED_TRACE(Poker::ToString(family));
    const Checked checked = CheckTirwell(family, 30, random);
    ASSERT_EQ(checked.deals, 120);
    EXPECT_EQ(checked.notBest, 0) << checked.first << "; " << checked.lost / checked.deals << " credits a deal lost";
  }
}

}  // namespace
