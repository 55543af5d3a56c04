#include "app/returns/FeatureHolds.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/returns/BonusCoinHolds.h"
#include "app/returns/GameReturns.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/Pack.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/SuperGastrelBurn.h"
#include "poker/games/gastrel/SuperGastrelGameStateController.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace GameReturns {

namespace {

using Common::Stoplight::HoldValues;
using Common::Stoplight::PaytableReturn;

// The values of the active paytable's family, built once a process (about a
// second each): a worker plays one table, so it builds one or two.
const HoldValues* ActiveValues() {
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) return nullptr;
  static std::map<Poker::GameFamily, std::optional<HoldValues>> built;
  auto found = built.find(paytable->family);
  if (found == built.end()) found = built.emplace(paytable->family, PaytableReturn::ValuesOf(paytable->family)).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<std::array<int, 5>> Dealt(Poker::Hand& hand) {
  std::array<int, 5> dealt{};
  for (int i = 0; i < 5; ++i) {
    const auto& card = hand.GetCard(i);
    if (!card) return std::nullopt;
    dealt[static_cast<size_t>(i)] = card->ToEval();
  }
  return dealt;
}

int BestOf(const std::array<double, HoldValues::kPatterns>& ev) {
  return static_cast<int>(std::ranges::max_element(ev) - ev.begin());
}

bool PeekRound() {
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

// The peek game shows the top card of hand 0's pack, which is the hand's first
// replacement card: hold for it.
std::optional<int> PeekHold(Poker::Hand& hand0) {
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  const Poker::Pack* pack = hand0.GetPack();
  if (!PeekRound() || values == nullptr || !dealt || pack == nullptr || pack->Cards.empty()) return std::nullopt;
  return BestOf(values->HoldsKnowing(*dealt, pack->Cards.front().ToEval(), true));
}

// The super peek game takes the card out of the packs and lets the player keep
// it as the first replacement or burn it: both are valued, and the better one
// is chosen on the burn control before the hold.
std::optional<int> SuperPeekHold(Poker::Hand& hand0) {
  using Poker::SuperGastrel::SuperGastrelBurn;
  auto* controller =
      dynamic_cast<Poker::SuperGastrel::SuperGastrelGameStateController*>(Poker::GameStateController::GetInstance());
  SuperGastrelBurn* burn = SuperGastrelBurn::Instance();
  const HoldValues* values = ActiveValues();
  const auto dealt = Dealt(hand0);
  if (!PeekRound() || controller == nullptr || !controller->peekCard || burn == nullptr || values == nullptr || !dealt)
    return std::nullopt;
  const int peek = controller->peekCard->ToEval();
  const auto keep = values->HoldsKnowing(*dealt, peek, true);
  const auto burned = values->HoldsKnowing(*dealt, peek, false);
  const int keepBest = BestOf(keep);
  const int burnBest = BestOf(burned);
  const bool burnIt = burned[static_cast<size_t>(burnBest)] > keep[static_cast<size_t>(keepBest)];
  if (burn->BurnCard() != burnIt) burn->SetBurnCard(burnIt);
  return burnIt ? burnBest : keepBest;
}

}  // namespace

void AddFeatureHolds() {
  static const bool added = [] {
    AddHoldHook("SuperGastrel", SuperPeekHold);
    AddHoldHook("Gastrel", PeekHold);
    AddHoldHook("SuperGlendor", BonusCoinHold);  // and SuperGlendorJackpots
    return true;
  }();
  (void)added;
}

}  // namespace GameReturns
