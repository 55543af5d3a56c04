#pragma once
// DelvoniHighHandInterface: the view of every hand of the sticky trigger-card game, main or bonus. One highlight
// per card position marks a trigger card (held, stacked or copied); every pay it shows is taken at the hand's bet
// including the bonus bet, and its bet chip reads the maximum plus the bonus (10) while the bonus bet is on.
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::DelvoniHigh {

class DelvoniHighHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> highlights;  // one per card position

  void StartBase() override;
  void BaseShowFinalEvaluation(HandResultType result) override;
  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;

  void HighlightCard(int i);
  void HideHighlight(int i);
  void HideAllHighlights();
  // One flag per highlight: whether it is shown.
  std::vector<bool> GetHighlightedCards() const;
};

}  // namespace Poker::DelvoniHigh
