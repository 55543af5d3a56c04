#pragma once
// KordessaPlayScreenInterface: the wheel-fill game's table screen: the wheel-bonus play screen with the wheel
// bonus shown after the total bet (" + 5") and the deal button left off while the wheel is in view (the wheel's
// own re-enable at the end of its show switches it on).
#include <string>

#include "poker/games/fendrix/FendrixPlayScreen.h"

namespace Poker::Kordessa {

class KordessaPlayScreenInterface : public Fendrix::FendrixPlayScreen {
 public:
  void SetTotalBet(const std::string& text) override;
  using FendrixPlayScreen::SetTotalBet;
  void SetDealButtonEnabled(float ignored) override;
  void EnableDealButton(float ignored) override;

  bool isWheelVisible() const;
};

}  // namespace Poker::Kordessa
