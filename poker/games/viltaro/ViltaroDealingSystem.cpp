/*
 * Fits the split into the round's order of play. BeginDealing has ViltaroBonus choose the split
 * before the base class deals, and BeginDrawing decides whether a split on the deal survives
 * before the base class draws. The attached cards themselves are kept by the hands, so dropping a
 * split means clearing it in each ViltaroHand.
 */
#include "poker/games/viltaro/ViltaroDealingSystem.h"

#include "engine/core/Log.h"
#include "poker/games/viltaro/ViltaroAudioManager.h"
#include "poker/games/viltaro/ViltaroBonus.h"
#include "poker/games/viltaro/ViltaroHand.h"

namespace Poker::Viltaro {

bool ViltaroDealingSystem::IsBonusActive() const { return bonusManager && bonusManager->IsBonusActive(); }

void ViltaroDealingSystem::OnStart() {
  WinClipDealingSystem::OnStart();
  if (ViltaroAudioManager::SplitAMInstance == nullptr) {
    Engine::Log::Error("ViltaroDealingSystem: the scene's sound manager is not a ViltaroAudioManager");
  }
}

void ViltaroDealingSystem::ClearAttachedCards() {
  for (const Engine::Ref<Hand>& hand : Hands) {
    // The cast passes over empty entries and hands of another type.
    if (auto* split = dynamic_cast<ViltaroHand*>(hand.Get())) split->SetAttachedCard(std::nullopt);
  }
}

void ViltaroDealingSystem::BeginDealing() {
  if (IsBonusActive()) {
    // SetupSplit clears the round's shared card and the next call the hands' own copies. Both must
    // come before the base deal, during which the hands take their new ones.
    bonusManager->SetupSplit();
    ClearAttachedCards();
  }
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (hand) hand->SetResult(HandResultType::Nothing);
  }
  SetRoyalFlushesDealt(false);
  WinClipDealingSystem::BeginDealing();
}

void ViltaroDealingSystem::BeginDrawing() {
  if (IsBonusActive() && bonusManager->IsSplitOnDeal()) {
    const Hand* hand0 = GetHand(0);
    const int slot = bonusManager->splitOnDealCardHandIndex;
    const std::optional<Card>& splitting = hand0 != nullptr ? hand0->GetCard(slot) : std::optional<Card>{};
    // An empty slot counts as not held, so the split is dropped then too.
    if (!splitting || !splitting->IsHeld()) ClearAttachedCards();
  }
  WinClipDealingSystem::BeginDrawing();
}

bool ViltaroDealingSystem::HoldsDraw() {
  return bFinishingEarly || (audioManager != nullptr && audioManager->IsWinSourcePlaying());
}

}  // namespace Poker::Viltaro
