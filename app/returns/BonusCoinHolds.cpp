/*
 * Picks the hold with the highest average pay for hand 0 while the bonus bet is on. The pays come
 * from the active paytable at the current bet, plus the wheel's mean on a qualifying four.
 * HoldValues turns them into one value per hold pattern, and BestOf takes the largest. The value
 * tables outlive the call in a static map, so later deals with the same key only look up.
 */
#include "app/returns/BonusCoinHolds.h"

#include <map>
#include <numeric>
#include <tuple>

#include "app/returns/FeatureHolds.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace GameReturns {

namespace {

using Common::Stoplight::HoldValues;
using Common::Stoplight::PaytableReturn;
using Poker::SuperGlendorJackpots::SuperGlendorJackpotBonusManager;

// What a spin of hand 0's wheel is worth on average: every hand's wheel draws from the same weights. Zero outside
// the jackpot game.
double WheelMean(Poker::Hand& hand0) {
  if (SuperGlendorJackpotBonusManager::GetInstance() == nullptr) return 0;
  auto* view = dynamic_cast<Poker::SuperGlendorJackpots::SuperGlendorJackpotSplitHandInterface*>(hand0.GetInterface());
  const auto* wheel = view != nullptr ? view->wheel.Get() : nullptr;
  if (wheel == nullptr || wheel->weightedWinList.empty()) return 0;
  const auto& list = wheel->weightedWinList;
  // A plain average, so a prize listed twice counts twice: 100, 100, 400 gives 200. The empty list
  // was turned away above, which keeps the divisor above zero.
  return std::accumulate(list.begin(), list.end(), 0.0) / static_cast<double>(list.size());
}

}  // namespace

std::optional<int> BonusCoinHold(Poker::Hand& hand0) {
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  if (bets == nullptr || paytable == nullptr || !bets->IsBonusBetActive(0)) return std::nullopt;
  std::array<int, 5> dealt{};
  for (int i = 0; i < 5; ++i) {
    const auto& card = hand0.GetCard(i);
    if (!card) return std::nullopt;
    dealt[static_cast<size_t>(i)] = card->ToEval();
  }
  const int stake = bets->GetCurrentBet(0);
  const double wheel = WheelMean(hand0);
  // Built once a process for each paytable and stake (about a second): a worker plays one table at one bet.
  using Key = std::tuple<Poker::GameFamily, int, double>;
  static std::map<Key, std::optional<HoldValues>> built;
  // The wheel's mean is part of the key because the pays built below include it.
  const Key key{paytable->family, stake, wheel};
  auto found = built.find(key);
  if (found == built.end()) {
    const auto pay = [&](Poker::HandResultType category) {
      const double paid = paytable->CalculateWinnings(category, stake, Poker::Paytable::PaytableType::Standard);
      // With a wheel mean of 200, a four paying 400 counts as 600; without a wheel the mean is 0
      // and the pay stands.
      return SuperGlendorJackpotBonusManager::IsFourOfAKind(category) ? paid + wheel : paid;
    };
    found = built.emplace(key, PaytableReturn::ValuesOf(paytable->family, pay)).first;
  }
  // A family without values is stored as an empty entry, so it is not tried again.
  if (!found->second) return std::nullopt;
  return BestOf(found->second->Holds(dealt));
}

}  // namespace GameReturns
