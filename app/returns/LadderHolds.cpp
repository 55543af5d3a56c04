/*
 * Values each hold as a sum over the paying categories: the chance of ending in the category,
 * times its pay, times the multiplier the controller gives at that moment. The chances and pays
 * depend on the family alone and are built once for each, while the multipliers are read anew on
 * every call. LadderHold then takes the best of the summed patterns.
 */
#include "app/returns/LadderHolds.h"

#include <map>
#include <utility>
#include <vector>

#include "app/returns/FeatureHolds.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "poker/trainer/returns/ClassifiedFamilies.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace GameReturns {

namespace {

using Common::Stoplight::HoldValues;

// A category of the family's rows, with its pay and, for every hand, whether the hand is of it: a hold's chance of
// ending in the category. The holds of pays times any multipliers are sums of these.
struct Category {
  Poker::HandResultType result;
  double pay;
  HoldValues chances;
};

// The returned reference stays good because a map does not move its entries when others are added.
// A family that cannot be valued is kept as an empty list, so it is not tried again.
const std::vector<Category>& CategoriesOf(Poker::GameFamily family) {
  static Common::Stoplight::ClassifiedFamilies classified;
  static std::map<Poker::GameFamily, std::vector<Category>> built;
  auto found = built.find(family);
  if (found != built.end()) return found->second;
  std::vector<Category> categories;
  if (const std::optional<Common::Stoplight::GameStake> stake = Common::Stoplight::GameStake::Of(family)) {
    for (const Poker::PaytableValue& row : stake->rows) {
      const Poker::HandResultType result = row.eval;
      bool seen = false;
      for (const Category& category : categories) seen = seen || category.result == result;
      // Several rows may share a result; a second entry would count its pay twice.
      if (seen) continue;
      // Paying 1 for this result and 0 for the rest makes a hold's expected value the chance of
      // the result.
      std::optional<HoldValues> chances =
          classified.ValuesOf(family, [result](Poker::HandResultType r) { return r == result ? 1.0 : 0.0; });
      // One category without chances empties the whole list, since a partial sum would rank the
      // holds wrongly.
      if (!chances) {
        categories.clear();
        break;
      }
      categories.push_back({result, Common::Stoplight::PaytableReturn::PlainPay(family, result), std::move(*chances)});
    }
  }
  return built.emplace(family, std::move(categories)).first->second;
}

}  // namespace

std::optional<int> LadderHold(Poker::Hand& hand0) {
  const auto* controller = Poker::VornicGold::VornicGoldSideCatController::Instance();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  const auto dealt = Dealt(hand0);
  if (controller == nullptr || paytable == nullptr || bets == nullptr || !dealt ||
      bets->GetBetPerHand() < bets->GetMaximumBetPerHand(true))
    return std::nullopt;
  const std::vector<Category>& categories = CategoriesOf(paytable->family);
  // Without categories every pattern would stay at 0 and the choice would mean nothing.
  if (categories.empty()) return std::nullopt;
  std::array<double, HoldValues::kPatterns> ev{};
  for (const Category& category : categories) {
    // For example, a pay of 4 under a multiplier of 3 is worth 12, so a hold reaching it with
    // chance 0.25 gains 3.
    const double worth = category.pay * controller->GetMultiplierFromEval(category.result);
    if (worth == 0) continue;
    const auto chances = category.chances.Holds(*dealt);
    for (size_t p = 0; p < ev.size(); ++p) ev[p] += worth * chances[p];
  }
  return BestOf(ev);
}

}  // namespace GameReturns
