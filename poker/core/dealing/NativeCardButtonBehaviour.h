#pragma once
// NativeCardButtonBehaviour: a push button of the pick screen that knows its card: its place in the suit row
// (0 the Two .. 11 the King, 12 the Ace) and its suit, and the local position and scale it is put back to.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"

namespace Poker {

class NativeCardButtonBehaviour : public Engine::Behaviour {
 public:
  int CardPosition = 0;
  Card::Suit CardSuit = Card::Suit::Clubs;
  Engine::Vector3 Position{};
  Engine::Vector3 Scale{1, 1, 1};

  void SetCardPosition(int position) { CardPosition = position; }
  int GetCardPosition() const { return CardPosition; }
  void SetCardSuit(Card::Suit suit) { CardSuit = suit; }
  Card::Suit GetCardSuit() const { return CardSuit; }
  void StorePosition() {
    Position = gameObject()->transform.localPosition;
    Scale = gameObject()->transform.localScale;
  }
  void RestorePosition() {
    gameObject()->transform.localPosition = Position;
    gameObject()->transform.localScale = Scale;
  }
  Engine::Button* GetButton() const { return gameObject()->GetComponent<Engine::Button>(); }
  // The card's picture on the button's object.
  Engine::Image* GetImage() const { return gameObject()->GetComponent<Engine::Image>(); }
};

}  // namespace Poker
