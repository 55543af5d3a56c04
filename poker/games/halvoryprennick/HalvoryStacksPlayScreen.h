#pragma once
// HalvoryStacksPlayScreen: the stacks game's table screen. The bet label shows the bet model's total bet; leaving
// the table is refused while a round runs, but See Pays and Help stay usable; the Speed button's fourth level
// (level 3) is turbo, no time per card, and a speed restored at 3 starts in turbo too.
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr int kTurboLevel = 3;

  void SetTotalBet(const std::string& text) override;
  void DisableMoreGamesButtons(float ignored) override;
  void SetInitialSpeed() override;
  void SetSpeed(bool playClick) override;
};

}  // namespace Poker::HalvoryPrennick
