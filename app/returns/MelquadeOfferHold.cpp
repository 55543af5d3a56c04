#include "app/returns/MelquadeOfferHold.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "app/returns/FeatureHolds.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/melquade/MelquadeBonusBoxManager.h"
#include "poker/games/melquade/MelquadeBonusManager.h"
#include "poker/trainer/returns/HoldValues.h"

namespace GameReturns {

namespace {

using Common::Stoplight::HoldValues;
using Poker::Melquade::MelquadeBonusBoxManager;
using Poker::Melquade::MelquadeBonusManager;

constexpr int kLast = MelquadeBonusManager::kLastIndex;
// Enough dealt hands that the cut-offs sit within a fraction of a credit of the exact ones.
constexpr int kSamples = 40000;

std::vector<double> BestValuesOfDealtHands(const HoldValues& values) {
  std::mt19937 random(147);
  std::vector<int> pack(static_cast<size_t>(values.packSize()));
  std::iota(pack.begin(), pack.end(), 0);
  std::vector<double> best;
  best.reserve(kSamples);
  for (int n = 0; n < kSamples; ++n) {
    for (size_t i = 0; i < 5; ++i) {
      std::uniform_int_distribution<size_t> pick(i, pack.size() - 1);
      std::swap(pack[i], pack[pick(random)]);
    }
    best.push_back(values.Best({pack[0], pack[1], pack[2], pack[3], pack[4]}));
  }
  return best;
}

double Mean(const std::vector<double>& xs, double factor, double floor) {
  double sum = 0;
  for (double x : xs) sum += std::max(factor * x, floor);
  return sum / static_cast<double>(xs.size());
}

// For a gain g a round: going on from step i is worth C_i = E[V_(i+1)] - g, where V_last(x) = (12 - 1) x and
// V_i(x) = max((m_i - 1) x, C_i); a cycle is worth E[V_1] - g / p (its rounds before the award and the award's own
// cost g each). The best g leaves it at nothing; bisection finds it, as the worth falls with g.
std::array<double, kLast> CutOffs(const std::vector<double>& best, double awardRate) {
  const auto& ladder = MelquadeBonusManager::availableMultiplierList;
  std::array<double, kLast> cut{};
  auto cycleWorth = [&](double gain) {
    double next = Mean(best, ladder[kLast] - 1, 0);
    for (int step = kLast - 1; step >= 1; --step) {
      const double goOn = next - gain;
      const double lift = ladder[static_cast<size_t>(step)] - 1;
      cut[static_cast<size_t>(step)] = goOn / lift;
      next = Mean(best, lift, goOn);
    }
    return next - gain / awardRate;
  };
  double low = 0, high = (ladder[kLast] - 1) * *std::ranges::max_element(best);
  for (int i = 0; i < 60; ++i) {
    const double mid = (low + high) / 2;
    (cycleWorth(mid) > 0 ? low : high) = mid;
  }
  cycleWorth(low);
  return cut;
}

const std::array<double, kLast>& CutOffsOf(const HoldValues& values, Poker::GameFamily family, float rate) {
  static std::map<std::pair<Poker::GameFamily, float>, std::array<double, kLast>> made;
  auto found = made.find({family, rate});
  if (found == made.end()) found = made.emplace(std::pair{family, rate}, CutOffs(BestValuesOfDealtHands(values), rate)).first;
  return found->second;
}

}  // namespace

std::optional<int> MelquadeOfferHold(Poker::Hand& hand0) {
  MelquadeBonusManager* offer = MelquadeBonusManager::Instance();
  MelquadeBonusBoxManager* box = MelquadeBonusBoxManager::Instance();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  if (offer == nullptr || box == nullptr || paytable == nullptr || values == nullptr || !dealt) return std::nullopt;
  const int step = offer->currentMultiplierIndex;
  if (!offer->bonusBetActive || offer->currentOfferedMultiplier == 0 || step >= kLast) return std::nullopt;
  const auto holds = values->Holds(*dealt);
  const auto best = std::ranges::max_element(holds);
  const bool apply = *best >= CutOffsOf(*values, paytable->family, offer->multiplierWinRate)[static_cast<size_t>(step)];
  // The hold can be asked twice in a round (a refused draw): tap only to change what the box says.
  if (offer->wasMultiplierUsed != apply) box->OnBonusBoxClicked();
  return static_cast<int>(best - holds.begin());
}

}  // namespace GameReturns
