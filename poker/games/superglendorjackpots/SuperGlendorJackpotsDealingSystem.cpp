/*
 * Adapts dealing and drawing to the jackpot game: a hurried draw, and a wait for the all-held
 * sound before winnings are collected. An instantly finished draw goes through
 * DrawFinishedInstantly, which moves to collecting at once or by way of CollectAfterAllHeldSound.
 * While that routine waits, waitingForAllHeldSound makes ShouldDraw refuse every card.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotsDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotPlayScreen.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

SuperGlendorJackpotsDealingSystem* SuperGlendorJackpotsDealingSystem::Get() {
  return dynamic_cast<SuperGlendorJackpotsDealingSystem*>(DealingSystem::GetInstance());
}

// False when the current play screen is not the jackpot game's.
bool SuperGlendorJackpotsDealingSystem::IsJammingDraw() const {
  const auto* screen = dynamic_cast<SuperGlendorJackpotPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
  return screen != nullptr && screen->isJammingDraw;
}

// An empty slot counts as one to draw; only a held card stays. Slots past 4 are refused, as a hand
// has five.
bool SuperGlendorJackpotsDealingSystem::ShouldDraw(int hand, int slot) {
  if (slot > 4 || waitingForAllHeldSound) return false;
  Hand* h = GetHand(hand);
  if (h == nullptr) return false;
  const std::optional<Card>& card = h->GetCard(slot);
  return !card || !card->IsHeld();
}

// The hurried pace applies only in the Drawing state, so the deal keeps its usual speed even if
// the flag is set.
float SuperGlendorJackpotsDealingSystem::GetTimePerCard() {
  if (GameStateManagerBehaviour::GetState() == GameStateType::Drawing && IsJammingDraw()) return kHurriedSecondsPerCard;
  return DealingSystem::GetTimePerCard();
}

void SuperGlendorJackpotsDealingSystem::SetStateCollectWinnings() {
  if (SuperGlendorJackpotAudioManager* audio = SuperGlendorJackpotAudioManager::Get()) audio->StopFastDeal();
  // The Draw button stayed live to hurry the draw; with the draw over it goes.
  if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) {
    if (Engine::Button* draw = screen->buttonDraw.Get()) draw->interactable = false;
  }
  DealingSystem::SetStateCollectWinnings();
}

void SuperGlendorJackpotsDealingSystem::FinishDrawingInstantly() {
  Engine::Log::Info("Finish Drawing Instantly");
  DealingSystem::FinishDrawingInstantly();
}

// The final card is announced before collecting starts, whether or not the sound delays it.
void SuperGlendorJackpotsDealingSystem::DrawFinishedInstantly() {
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  if (AllHeldSoundPlaying()) {
    StartRoutine(CollectAfterAllHeldSound());
  } else {
    SetStateCollectWinnings();
  }
}

Engine::Routine SuperGlendorJackpotsDealingSystem::CollectAfterAllHeldSound() {
  waitingForAllHeldSound = true;
  while (AllHeldSoundPlaying()) co_await Engine::NextFrame();
  SetStateCollectWinnings();
  // Cleared only after the state change, so no card can be drawn between the end of the sound and
  // collecting.
  waitingForAllHeldSound = false;
}

void SuperGlendorJackpotsDealingSystem::PlayDealWinSound(int, HandResultType result) {
  if (SuperGlendorJackpotAudioManager* audio = SuperGlendorJackpotAudioManager::Get()) audio->PlayWinSoundFromResult(result);
}

// True only while the bonus bet is on and at least one spin is still owed; without a bonus manager
// nothing is pending.
bool SuperGlendorJackpotsDealingSystem::SpinsPending() const {
  const SuperGlendorJackpotBonusManager* bonus = SuperGlendorJackpotBonusManager::GetInstance();
  return bonus != nullptr && SuperGlendorJackpotBonusManager::IsBonusBet() && bonus->GetSpinsRemaining() >= 1;
}

}  // namespace Poker::SuperGlendorJackpots
