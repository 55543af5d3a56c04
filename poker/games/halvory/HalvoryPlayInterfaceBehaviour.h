#pragma once
// HalvoryPlayInterfaceBehaviour: the free game's table screen. Four speeds: the engine's three times per card and
// turbo (no wait between cards) as the fourth level; the help button follows the round (usable while the player
// may leave the table or hold cards, not while cards are dealt or drawn); Deal plays the dealing clip when the
// round really starts. See Pays is the engine's.
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Games::Poker::Halvory {

class HalvoryPlayInterfaceBehaviour : public ::Poker::PlayScreenInterfaceBehaviour {
 public:
  static constexpr int kTurboLevel = 3;

  void EnableMoreGamesButtons(float ignored) override;
  void DisableMoreGamesButtons(float ignored) override;
  void EnableDrawButton(float ignored) override;
  void SetInitialSpeed() override;
  void SetSpeed(bool playClick) override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

 protected:
  void SetHelpUsable(bool usable);
  // The engine's timing for a speed level (0..3).
  static void ApplySpeed(int level);
};

}  // namespace Games::Poker::Halvory
