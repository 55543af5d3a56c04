/*
 * Turns a dealt result into ladder rises by writing straight into the records of the controller's
 * rows, then passes the raised rows' records and images to the animation manager. Which result
 * raises what comes from its own copy of the data set, renewed at each paytable set; before the
 * first one, no result raises anything. A rise changes data only, so the new number appears
 * through the upgrade show or the redraw at the next deal, draw or collect.
 */
#include "poker/games/vornicgold/VornicGoldSideCatMultiplierManager.h"

#include <algorithm>
#include <array>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAnimationManager.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"

namespace Poker::VornicGold {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Data = VornicGoldSideCatData;
}  // namespace

VornicGoldSideCatMultiplierManager* VornicGoldSideCatMultiplierManager::Instance() {
  return Engine::InstanceSlot<VornicGoldSideCatMultiplierManager>::Get();
}

void VornicGoldSideCatMultiplierManager::Awake() { Engine::InstanceSlot<VornicGoldSideCatMultiplierManager>::Set(this); }
void VornicGoldSideCatMultiplierManager::OnDestroy() {
  Engine::InstanceSlot<VornicGoldSideCatMultiplierManager>::Release(this);
}

GameStateType VornicGoldSideCatMultiplierManager::CurrentGameState() { return GameStateManagerBehaviour::GetState(); }

// The three listeners are added and removed together, so a disabled manager neither raises ladders
// nor renews its data set.
void VornicGoldSideCatMultiplierManager::Listen(bool add) {
  WirePublic<P::DealEvaluationReceived>(add, {this, [this](const HandResultType& r) { OnDealEvaluationReceived(r); }});
  WirePublic<P::AltFinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { OnFinalEvaluationReceived(r); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

bool VornicGoldSideCatMultiplierManager::AtFullBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the bet never counts as full, and dealt results raise nothing.
  return bets != nullptr && bets->GetBetPerHand() >= bets->GetMaximumBetPerHand(true);
}

void VornicGoldSideCatMultiplierManager::OnPaytableSet(Paytable* paytable) {
  // The message's own paytable is passed on; a null one falls back to the active paytable inside
  // the call.
  GameMultiplierSettings = VornicGoldSideCatController::GetActiveBonusDataSet(paytable);
}

void VornicGoldSideCatMultiplierManager::OnDealEvaluationReceived(HandResultType result) {
  if (AtFullBet()) CheckDealForMultiplierIncreases(result);
}

void VornicGoldSideCatMultiplierManager::CheckDealForMultiplierIncreases(HandResultType result) {
  const auto& entries = GameMultiplierSettings.activatingPaycats;
  const auto entry = std::ranges::find(entries, result, &Data::ActivatingPaycat::eval);
  // A result without an entry ends here, with no rise and no show.
  if (entry == entries.end()) return;
  const std::vector<HandResultType> raised = entry->activatingEvals;
  // All rises come before the records are read below, so the show gets the new multipliers and not
  // the old ones.
  IncreaseMultiplierValues(raised);

  VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance();
  if (ladders == nullptr) return;
  // The coins are read again where the rows stand now: rows built at a paytable set are laid out only after the
  // frame their positions were first taken in, and the tablet frame moves the left column.
  ladders->SetSideCatAnimPositions();
  // The show's order: one record slot and one image pair per raised category, empty when no row shows it.
  std::vector<VornicGoldAnimationManager::Record> records(raised.size());
  std::vector<VornicGoldAnimationManager::Pair> pairs(raised.size());
  // Slot j of both lists belongs to raised[j], so a missing row leaves its slot empty instead of
  // shifting the others. A category listed twice fills two slots with the same final state: from
  // rung 0 of {1, 2, 3} both hold 3.
  for (size_t j = 0; j < raised.size(); ++j) {
    if (VornicGoldSideCat* row = ladders->FindByEval(raised[j])) {
      records[j] = row->sideCatData;
      pairs[j] = {row->multiplierCoin, row->multiplierText};
    }
  }
  if (VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance()) {
    animations->PlayLogoUpgradeAnimation(std::move(pairs), records);
  }
}

void VornicGoldSideCatMultiplierManager::IncreaseMultiplierValues(const std::vector<HandResultType>& categories) {
  for (HandResultType category : categories) IncreaseMultiplierValue(category);
}

void VornicGoldSideCatMultiplierManager::IncreaseMultiplierValue(HandResultType category) {
  VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance();
  VornicGoldSideCat* row = ladders != nullptr ? ladders->FindByEval(category) : nullptr;
  if (row == nullptr) return;
  VornicGoldSideCat::SideCatData& data = row->sideCatData;
  const int32_t next = data.currentProgressionIndex + 1;
  // On {1, 2, 3, 5} the top rung is 3: rung 1 rises to 2, not maxed, and rung 2 rises to 3, maxed.
  // At rung 3 `next` is 4, so the rung stays at 3.
  const bool maxed = next >= data.maximumProgressionIndex;
  data.currentProgressionIndex = maxed ? data.maximumProgressionIndex : next;
  // This reads the rung just stored, so it must follow the line above. The multiplier comes from
  // this manager's copy of the data set, while the top rung was set by the controller.
  data.mult = VornicGoldSideCatController::GetMultiplierFromCurrentIndex(*row, GameMultiplierSettings);
  data.isMultMaxed = maxed;
  // A rise lights the ladder at once, unless the new multiplier is still 1, as it is for a row
  // without a ladder.
  data.active = data.mult > 1;
  Engine::Log::Info(ToString(category), " is at ", data.mult, " and is ", maxed ? "maxed." : "not maxed.");
}

void VornicGoldSideCatMultiplierManager::OnGameStateChange(GameStateType next) {
  switch (next) {
    case GameStateType::Dealing: OnDealBegin(); break;
    case GameStateType::Drawing: OnDrawBegin(); break;
    case GameStateType::CollectWinnings: OnCollectWinnings(); break;
    default: break;
  }
}

void VornicGoldSideCatMultiplierManager::OnDealBegin() {
  if (VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance()) {
    animations->DestroyAllMultiplierAnimations();
  }
  OnCollectWinnings();
}

void VornicGoldSideCatMultiplierManager::OnDrawBegin() {
  if (VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance()) {
    // Stopping the show loses no rise, since the records were raised before it started; the redraw
    // below puts the final numbers on the rows.
    animations->CancelLogoUpgradeAnimation();
  }
  OnCollectWinnings();
}

void VornicGoldSideCatMultiplierManager::OnCollectWinnings() {
  // Nothing is raised or reset here, so repeated calls do no harm.
  if (VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance()) ladders->UpdateAllSideCatGraphics();
}

}  // namespace Poker::VornicGold
