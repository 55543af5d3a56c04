#pragma once
// RuddevalHandInterfaceBehaviour: the view of every hand of the stacked-bonus game: the next-hand game's
// multi-hand view with a background behind the win label in the result's colour and one highlight mark per card
// slot (the sticky cards of a bonus hand).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"

namespace Poker::Ruddeval {

class RuddevalHandInterfaceBehaviour : public Vornic::VornicNoSplitHandInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Image> winIndicatorBG;
  std::vector<Engine::Ref<Engine::GameObject>> highlights;  // one per card slot

  void HideHandIndicator() override;
  // The result plate lies over a small hand's cards: it shows only while it carries a win.
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void Disable() override;
  void Enable() override;
  std::string SetHandIndicatorLabel(HandResultType result) override;
  void SetCurrentBet(int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;
  virtual void SetButtonStates(bool active);

  void HighlightCard(int slot);
  void HideHighlight(int slot);
  void HideAllHighlights();
  bool IsHighlighted(int slot) const;
  void ShowProspectiveEvaluation(int winnings, int multiplier);
  void BaseShowProspectiveEvaluation(int winnings, int multiplier);

 private:
  void KeepPlateFor(bool win);
};

}  // namespace Poker::Ruddeval
