#pragma once
// Luvenor_Hand: a hand of the mini-hands game, table hand or mini alike. With turbo on (or while a draw is
// jammed) each hand sounds once: the first hand once per deal, every hand once per draw, at its first replaced
// card or, with all five held, at its last place. A dealt royal always shows its pay at once, and the deal's win
// sound is the first hand's.
//
// Luvenor_HandInterfaceBehaviour: its view. A card touch during the copying show also completes the copying.
#include "poker/core/dealing/Hand.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Luvenor {

class Luvenor_Hand : public Hand {
 public:
  bool fastDealPlayed = false;  // this hand's fast deal or draw sound has played

  Card Deal(int slot, bool instant, bool draw) override;
  using Hand::Deal;
  void Draw(int slot, bool instant) override;
  void playDealCardSound(int slot, bool instant, bool draw) override;
  void HandleDealtRoyal(HandResultType result) override;
  // The play screen's jam of a running draw.
  bool isJammingDraw() const;

 protected:
  void ShowNoWin() override {}
  void PlayDealtWinSound(HandResultType result) override;
};

class Luvenor_HandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  bool ToggleHold(int slot, const Card& card) override;
};

}  // namespace Poker::Luvenor
