#pragma once
// Hand: one poker hand of a game scene, a component next to its view. So far only its five card slots, which the
// round engine reads for its timing and its developer record; the hand model (dealing, drawing, evaluation,
// winnings, packs) fills in the rest.
#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "poker/core/Card.h"

namespace Poker {

// The five card slots of a hand, slot 0 on the left; a slot is empty until the first deal.
using HandSlots = std::array<std::optional<Card>, 5>;

class Hand : public Engine::Behaviour {
 public:
  HandSlots Cards;

  // True when all five slots hold a card and every one is held; an empty slot answers false.
  virtual bool AreAllCardsHeld() const;
  // The five slots; logs "Cards is null" followed by the scene object's name once for every empty slot.
  const HandSlots& GetCards() const;
};

}  // namespace Poker
