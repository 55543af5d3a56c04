#pragma once
// DelvoniHighHand: a hand of the sticky trigger-card game. Hand 0 carries the hold rule of the bonus: with the
// bonus available, a valid bonus hold is all of the dealt trigger cards (two or three) and nothing else. A card
// press is ignored while the stack is being built and plays the hold sounds of the bonus instead of the plain card
// click. Every pay is taken at the hand's bet including the bonus bet.
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/Hand.h"

namespace Engine {
class RectTransform;
}

namespace Poker::DelvoniHigh {

class DelvoniHighHandInterface;

class DelvoniHighHand : public Hand {
 public:
  void Click(int slot) override;

  bool IsBonusHandValid() const;
  int CountCards(Card::Value rank) const;
  // The bonus's answer to a hold press; false when the bonus is not available this round.
  bool CheckHeldBonusCards(int cardIndex, bool held);
  // The hand's anchored y in the stack (its rectangle is looked up once).
  float GetYPos();
  DelvoniHighHandInterface* Interface();

 protected:
  int ProspectiveWin(HandResultType result) const override;

 private:
  Engine::RectTransform* rect_ = nullptr;
};

}  // namespace Poker::DelvoniHigh
