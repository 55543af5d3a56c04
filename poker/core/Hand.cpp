/*
 * Reads a hand's card slots, any of which may be empty.
 */
#include "poker/core/Hand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Poker {

bool Hand::AreAllCardsHeld() const {
  for (const std::optional<Card>& card : Cards) {
    // An empty slot counts as not held.
    if (!card || !card->IsHeld()) return false;
  }
  return true;
}

const HandSlots& Hand::GetCards() const {
  for (const std::optional<Card>& card : Cards) {
    // An empty slot is only logged, so callers must still test each slot.
    if (!card) Engine::Log::Info("Cards is null", gameObject() != nullptr ? gameObject()->name() : std::string());
  }
  return Cards;
}

}  // namespace Poker
