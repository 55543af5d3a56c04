#pragma once
// MelquadeNoSplitHandInterfaceBehaviour: the hand view of the multiplier-offer game: the next-hand game's view with
// a bet box (grey with "0" while the hand sits out) and a win label that previews the offer, "8 x 40".
#include <string>

#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"

namespace Poker::Melquade {

class MelquadeNoSplitHandInterfaceBehaviour : public Vornic::VornicNoSplitHandInterfaceBehaviour {
 public:
  // "m x w" from 2 up, w alone below.
  static std::string OfferForm(int winnings, int multiplier);

  void HideHandIndicator() override;
  void Disable() override;
  void Enable() override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
  using HandInterfaceBehaviour::BaseShowProspectiveEvaluation;
  void BaseShowProspectiveEvaluation(int pretendWinnings, int multiplier);
  void ShowProspectiveEvaluation(int pretendWinnings, int multiplier) { BaseShowProspectiveEvaluation(pretendWinnings, multiplier); }
  using VornicNoSplitHandInterfaceBehaviour::ShowProspectiveEvaluation;
};

}  // namespace Poker::Melquade
