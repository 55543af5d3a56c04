/*
 * Shows which bonus stage the bet has reached and answers lookups on exempt hands, unbeatable
 * hands and bonus pays. A bet preview message leads to UpdateBetPreviews, which reads hand 0's bet
 * and passes a stage to SetStage. The lookups don't depend on that stage; HandIsUnbeatable reads
 * the bet afresh.
 */
#include "poker/games/corlissa/CorlissaBonus.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Corlissa {

namespace {
using M = Common::Core::MessengerMessageType;

bool Holds(const std::vector<HandResultType>& list, HandResultType result) {
  return std::ranges::find(list, result) != list.end();
}

void Fade(Engine::GameObject* group, float alpha) {
  if (group == nullptr) return;
  Engine::CanvasGroup* canvasGroup = group->GetComponent<Engine::CanvasGroup>();
  // The canvas group is added on first use, so a stage object need not carry one.
  if (canvasGroup == nullptr) canvasGroup = group->AddComponent<Engine::CanvasGroup>();
  canvasGroup->alpha = alpha;
}
}  // namespace

int HandZeroBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetCurrentBet(0) : 0;
}

CorlissaBonusBehaviour* CorlissaBonusBehaviour::Instance() { return Engine::InstanceSlot<CorlissaBonusBehaviour>::Get(); }

void CorlissaBonusBehaviour::Awake() {
  Engine::InstanceSlot<CorlissaBonusBehaviour>::Set(this);
  // Gives the display a defined stage before the first preview message.
  SetStage(0);
}

void CorlissaBonusBehaviour::OnDestroy() { Engine::InstanceSlot<CorlissaBonusBehaviour>::Release(this); }

void CorlissaBonusBehaviour::Listen(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float& f) { UpdateBetPreviews(f); }});
}

void CorlissaBonusBehaviour::UpdateBetPreviews(float) {
  const bool atMaximum = HandZeroBet() == Paytable::MaximumBetPerHand();
  // With four stages, the maximum bet selects 3 and every other bet 0. The empty check keeps the
  // index from becoming -1.
  SetStage(atMaximum && !indicatorStages.empty() ? static_cast<int>(indicatorStages.size()) - 1 : 0);
}

void CorlissaBonusBehaviour::SetStage(int stageIndex) {
  stage = stageIndex;
  if (Engine::RectTransform* rect = transformStages.Get()) {
    // The pulse grows to 1.075 and then returns to 1. The callback keeps the reference and looks
    // it up again, since the object may be gone when the first tween ends.
    Engine::Tweens::Scale(rect->gameObject(), 1.075f, 0.125f).OnComplete([ref = transformStages] {
      if (Engine::RectTransform* r = ref.Get()) Engine::Tweens::Scale(r->gameObject(), 1.f, 0.125f);
    });
  }
  for (size_t i = 0; i < indicatorStages.size(); ++i) {
    Fade(indicatorStages[i].Get(), static_cast<int>(i) == stageIndex ? 1.f : 0.f);
  }
}

bool CorlissaBonusBehaviour::HandIsExempt(HandResultType result) { return Holds(exemptHands, result); }

bool CorlissaBonusBehaviour::HandIsUnbeatable(HandResultType result) {
  // A bet of 6 or more uses unbeatableHands; 5 or less, including 0 when there is no betting
  // system, uses unbeatableHandsNormal.
  return Holds(HandZeroBet() > 5 ? unbeatableHands : unbeatableHandsNormal, result);
}

BetValues CorlissaBonusBehaviour::GetBonusHandResultEntryForHand(HandResultType result) {
  if (bonusPaytable) {
    // The first entry for the result wins; with no match or no paytable the caller gets default
    // BetValues.
    const auto entry = std::ranges::find(bonusPaytable->Entries, result, &CorlissaBonusTableEntry::handResultType);
    if (entry != bonusPaytable->Entries.end()) return entry->entryValues;
  }
  return BetValues{};
}

std::optional<std::vector<CorlissaBonusStageEntry>> CorlissaBonusBehaviour::GetBonusStageEntries() {
  // An empty optional means no stage table is set, which differs from a table with no entries.
  if (!bonusStages) return std::nullopt;
  return bonusStages->Entries;
}

}  // namespace Poker::Corlissa
