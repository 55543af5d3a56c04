#pragma once
// The cabinet's round pieces in place of the engine's defaults:
//   SH_DealingSystem                  the deal always shows its cards one by one (at least 0.01 s apart, so a 0 s
//                                     turbo still deals a card per step) and goes on while the game is paused;
//                                     the deal-win sound plays for any hand.
//   SH_PlayScreenInterfaceBehaviour   the cabinet's button set; without a Jam button in the scene, a visible copy
//                                     of Draw named "ButtonJam" lies over Draw and stops the count-up.
//   SH_SplitHandInterfaceBehaviour    the hand view that starts the pays table's row blinking when it shows a
//                                     paying result and stops it when it hides its result.
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Ostrel {

class SH_DealingSystem : public DealingSystem {
 public:
  static constexpr float kMinimumSecondsPerCard = 0.01f;

  void UpdateDeal() override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  // The manager's seconds per card without the held-cards override, never 0.
  static float CabinetTimePerCard();
};

class SH_PlayScreenInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  void SetupButtons() override;
};

class SH_SplitHandInterfaceBehaviour : public StandardSplitHandInterfaceBehaviour {
 public:
  void HideHandIndicator() override;
  void ShowStandardEvaluation(HandResultType result) override;
};

}  // namespace Poker::Ostrel
