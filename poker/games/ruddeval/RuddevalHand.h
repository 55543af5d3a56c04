#pragma once
// RuddevalHand: a hand of the stacked-bonus game, base or bonus. A press on a card also clears the sticky warning;
// the hold reaches the other hands (bonus hands included) through the dealing system.
#include "poker/core/cards/Card.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Ruddeval {

class RuddevalHandInterfaceBehaviour;

class RuddevalHand : public Hand {
 public:
  RuddevalHandInterfaceBehaviour* Interface();
  void Click(int slot) override;
  int CountCards(Card::Value rank) const;
  bool CheckBonusAvailable() const;
};

// A bonus hand, built at run time from a template; its cards sit in cardContainer, which the layout scales.
class RuddevalBonusHand : public RuddevalHand {
 public:
  Engine::Ref<Engine::GameObject> cardContainer;
  void SetHandScale(float scale);
};

}  // namespace Poker::Ruddeval
