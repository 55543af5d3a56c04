/*
 * Adds a sound, a log line and the mirroring of holds around the engine hand's own evaluation and
 * click, and gives typed access to the hand's view and its height on screen.
 */
#include "poker/games/halvoryprennick/HalvoryStacksHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"
#include "poker/games/halvoryprennick/HalvoryStacksHandInterface.h"

namespace Poker::HalvoryPrennick {

void HalvoryStacksHand::ReceiveEvaluation(HandResultType result) {
  if (result == HandResultType::Nothing) Common::Core::Audio::AudioManagerBehaviour::PlayMissSound();
  Hand::ReceiveEvaluation(result);
  Engine::Log::Info(Winnings, " credits won on hand ", HandIndex);
}

void HalvoryStacksHand::Click(int slot) {
  Hand::Click(slot);
  // Comes after the base click, so the mirroring works from the holds as this click left them.
  if (HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance()) dealer->HoldBonusHandCards(slot);
}

HalvoryStacksHandInterface* HalvoryStacksHand::Interface() {
  // Null when the view is missing or of another type.
  return dynamic_cast<HalvoryStacksHandInterface*>(GetInterface());
}

float HalvoryStacksHand::GetYPos() {
  // Looked up on first use and kept.
  if (!rect_) rect_ = &Engine::RectTransform::On(*gameObject());
  return rect_ ? rect_->anchoredPosition().y : 0;
}

}  // namespace Poker::HalvoryPrennick
