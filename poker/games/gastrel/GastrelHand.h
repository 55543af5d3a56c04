#pragma once
// GastrelHand: a hand of the peek game. In a peek round hand 0's dealt cards fly in (their slots stay empty until
// they land), and on the draw the peek card (nextPeekCard) becomes the hand's first replacement card: hand 0's
// flies into its first unheld slot, the other hands show theirs at once with the peek indicator. A dealt royal
// of hand 0 announces GastrelTopAward before the engine pays it. The deal of a peek round sounds once, for hand
// 0's first card; the cards then fly in silently.
//
// SuperGastrel's hand extends Draw, Deal and ReceiveEvaluation; they keep their names.
#include <optional>

#include "poker/core/dealing/Hand.h"

namespace Poker::Gastrel {

class GastrelHandInterface;

class GastrelHand : public Hand {
 public:
  std::optional<Card> nextPeekCard;

  GastrelHandInterface* peekInterface();

  void Draw(int slot, bool instant) override;
  Card DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) override;
  Card Deal(int slot, bool instant, bool draw) override;
  void ReceiveEvaluation(HandResultType result) override;
  void playDealCardSound(int slot, bool instant, bool draw) override;
  using Hand::Deal;
  using Hand::DealSpecific;

 protected:
  static bool IsPeekRound();
  // The slot's face and button hidden while its card is in the air.
  void HideSlot(int slot);
  // What hand 0 of a peek round does after a card went into a slot by Deal: fly it in, or hide the slot while
  // the draw gate is closed.
  void AfterPeekDeal(int slot, const Card& card, bool draw);
};

}  // namespace Poker::Gastrel
