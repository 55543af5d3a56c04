/*
 * Adds sound, a faster draw and a record of held cards to the base dealing steps; the overridden
 * steps do their own work first and then hand on to the base class. One flag links the pace
 * methods: BeginDealing clears it, JamDraw sets it and GetTimePerCard reads it, so a jam lasts
 * until the next deal begins. Audio is optional throughout, and without an audio manager the steps
 * run silently.
 */
#include "poker/games/brunkeel/BrunkeelDealingSystem.h"

#include "foundation/Messenger.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/brunkeel/BrunkeelAudioManager.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

namespace {
using M = Common::Core::MessengerMessageType;
}  // namespace

BrunkeelDealingSystem* BrunkeelDealingSystem::GetInstance() {
  // Gives null when the active dealing system is of another type, so callers have to check the
  // result.
  return dynamic_cast<BrunkeelDealingSystem*>(DealingSystem::GetInstance());
}

void BrunkeelDealingSystem::BeginDealing() {
  _drawJammed = false;
  if (BrunkeelAudioManager* audio = BrunkeelAudioManager::Instance()) audio->NewHand();
  DealingSystem::BeginDealing();
}

void BrunkeelDealingSystem::BeginDrawing() {
  // The flags are rebuilt from false at each draw, so a missing hand 0 or an empty slot counts as
  // not held. With slots 0, 1 and 4 held the array reads true, true, false, false, true and
  // IsAllHeld is false.
  HeldArray.fill(false);
  if (Hand* hand0 = GetHand(0)) {
    for (int slot = 0; slot < 5; ++slot) {
      const std::optional<Card>& card = hand0->GetCard(slot);
      HeldArray[static_cast<size_t>(slot)] = card.has_value() && card->IsHeld();
    }
  }
  IsAllHeld = HeldArray[0] && HeldArray[1] && HeldArray[2] && HeldArray[3] && HeldArray[4];
  if (BrunkeelAudioManager* audio = BrunkeelAudioManager::Instance()) audio->SetAllHeld(IsAllHeld);
  Common::Core::MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
  DealingSystem::BeginDrawing();
}

// The flag is read on each call, so a jam in the middle of a draw changes the pace from the next
// call on.
float BrunkeelDealingSystem::GetTimePerCard() { return _drawJammed ? JamDrawTime : DealingSystem::GetTimePerCard(); }

void BrunkeelDealingSystem::JamDraw() {
  if (_drawJammed) return;
  _drawJammed = true;
  if (BrunkeelAudioManager* audio = BrunkeelAudioManager::Instance()) audio->PlayFastDraw();
}

void BrunkeelDealingSystem::SetStateCollectWinnings() {
  if (BrunkeelAudioManager* audio = BrunkeelAudioManager::Instance()) audio->StopFastDraw();
  DealingSystem::SetStateCollectWinnings();
}

void BrunkeelDealingSystem::PlayWinSound(int, HandResultType result) {
  if (BrunkeelAudioManager* audio = BrunkeelAudioManager::Instance()) audio->PlayWinSoundFromResult(result);
}

bool BrunkeelDealingSystem::ShouldAddCashOnRF() {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  // The base class can still refuse; the bonus check only turns a yes into a no.
  return DealingSystem::ShouldAddCashOnRF() && !(manager != nullptr && manager->InBonus);
}

}  // namespace Poker::Brunkeel
