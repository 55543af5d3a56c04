/*
 * Picks hand 0's hold while the rack is on. The manager's displays are read into a rack of awards,
 * that rack is looked up among the value tables already built, and the table found or newly made
 * gives the dealt cards' hold values, of which the best is taken. The tables are kept in a
 * function static between calls, so they outlive the round. Whatever is lacking on the way ends in
 * nullopt.
 */
#include "app/returns/HobrennHolds.h"

#include <algorithm>
#include <memory>

#include "app/returns/FeatureHolds.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennBonusDisplay.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennRackValues.h"

namespace GameReturns {

namespace {

using Poker::Hobrenn::HobrennBonusManager;
using Poker::Hobrenn::RackHolds;

// Two racks match when the same slots are filled and each filled pair agrees in result and award;
// no other field of an entry is compared.
bool SameRack(const RackHolds::Rack& a, const RackHolds::Rack& b) {
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].has_value() != b[k].has_value()) return false;
    if (a[k] && (a[k]->handResult != b[k]->handResult || a[k]->BonusAwarded != b[k]->BonusAwarded)) return false;
  }
  return true;
}

}  // namespace

std::optional<int> RackHold(Poker::Hand& hand0) {
  HobrennBonusManager* manager = HobrennBonusManager::instance;
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  if (!HobrennBonusManager::BonusAvailable() || manager == nullptr || paytable == nullptr || bets == nullptr)
    return std::nullopt;
  // The scene's own awards, on the first display of each category as the rack counts them.
  RackHolds::Rack rack;
  const auto& categories = RackHolds::CategoriesOf(manager->deucesFlag());
  for (size_t k = 0; k < categories.size(); ++k)
    for (const auto& shown : manager->display)
      if (shown && shown->handResult == categories[k]) {
        if (shown->HasAwards()) rack[k] = *shown->handResultData;
        // The first display of a category settles its slot even without awards, so the slot then
        // stays empty whatever later displays hold.
        break;
      }
  std::array<int, 5> dealt{};
  for (int i = 0; i < 5; ++i) {
    const auto& card = hand0.GetCard(i);
    if (!card) return std::nullopt;
    dealt[static_cast<size_t>(i)] = card->ToEval();
  }
  // A worker plays one table, so it builds one or two of these (a few seconds each).
  struct Built {
    Poker::GameFamily family;
    int hands;
    RackHolds::Rack rack;
    std::optional<RackHolds> holds;
  };
  static std::vector<std::unique_ptr<Built>> built;
  const int hands = bets->GetHandsBet();
  auto found = std::ranges::find_if(built, [&](const auto& b) {
    return b->family == paytable->family && b->hands == hands && SameRack(b->rack, rack);
  });
  if (found == built.end()) {
    // A build that yields nothing is stored as well, so the same family, hands and rack are not
    // tried again.
    built.push_back(
        std::make_unique<Built>(Built{paytable->family, hands, rack, RackHolds::Of(paytable->family, rack, hands)}));
    // The push may have moved the vector's storage, so the earlier iterator cannot be used.
    found = built.end() - 1;
  }
  const std::optional<RackHolds>& holds = (*found)->holds;
  if (!holds) return std::nullopt;
  return BestOf(holds->Holds(dealt));
}

}  // namespace GameReturns
