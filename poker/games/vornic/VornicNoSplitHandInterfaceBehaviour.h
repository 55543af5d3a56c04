#pragma once
// VornicNoSplitHandInterfaceBehaviour: the view of one hand of the next-hand multiplier game. It lights one of its
// sixteen win-indicator buttons for the hand's result (the controller picks the number in answer to the
// SelectWinIndicator the view sends first) and writes the hand's win with its multiplier, "3 x 10 = 30". It keeps
// the plain hand view's bet handling: no bet text, HandActivated and HandDeactivated as the bet rises and drops to
// 0, which the controller greys the hand's pending multiplier by. A view without a win label shows no result or
// win but still sends its messages.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Vornic {

class VornicNoSplitHandInterfaceBehaviour : public StandardNoSplitHandInterfaceBehaviour {
 public:
  static constexpr int kWinIndicators = 16;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> handIndicatorButtons;  // number k is entry k - 1

  // ---- state
  Engine::Ref<Engine::Button> currentHandIndicatorButton;

  // "a x b = c".
  static std::string MultiplierForm(int a, int b, int c);

  void HideHandIndicator() override;
  void Disable() override { BaseDisable(); }
  void Enable() override { BaseEnable(); }
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override { BaseSetCurrentBet(bet); }
  using HandInterfaceBehaviour::SetCurrentBet;
  void SetCurrentHandIndicator(int number) override;

 protected:
  void Start() override;
  // The hand's multiplier when the bet model lets hands carry one, else 1.
  int PermittedMultiplier();
  void SelectIndicatorFor(HandResultType result);
  void ShowWinLabelAndButton();
};

}  // namespace Poker::Vornic
