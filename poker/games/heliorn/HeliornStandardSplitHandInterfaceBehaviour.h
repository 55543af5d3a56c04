#pragma once
// HeliornStandardSplitHandInterfaceBehaviour: a split-bet hand view whose fifth card can be exchanged in place
// (SwapCard, as the feature card is stepped) and that tells the feature when its fifth card is held or released.
#include "engine/core/Event.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Heliorn {

class HeliornStandardSplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  Engine::Event<bool> OnHeliornHeld;

  void SetCurrentBet(int bet) override;
  using StandardSplitHandInterfaceBehaviour::SetCurrentBet;
  bool ToggleHold(int slot, const Card& card) override;
  void SetGold(bool gold) override;
  // The slot's card becomes the given one, taken from the hand's active pack; a held slot stays held.
  void SwapCard(int slot, const Card& card);
};

}  // namespace Poker::Heliorn
