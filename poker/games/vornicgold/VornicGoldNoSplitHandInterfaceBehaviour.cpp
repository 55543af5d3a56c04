/*
 * Keeps a second set of indicators in step with the base view's win indicators.
 * SetCurrentHandIndicator chooses the current one without lighting it; the show and hide methods
 * then switch it through ShowMultiplied before the base does its own part. The hand's
 * multiplierWon mark must be set before a show method runs, or the indicator stays dark.
 */
#include "poker/games/vornicgold/VornicGoldNoSplitHandInterfaceBehaviour.h"

namespace Poker::VornicGold {

void VornicGoldNoSplitHandInterfaceBehaviour::Start() {
  for (const Engine::Ref<Engine::Button>& button : handIndicatorButtons) {
    if (Engine::Button* b = button.Get()) {
      b->gameObject()->SetActive(false);
      b->interactable = false;
    }
  }
  currentHandIndicatorButton = handIndicatorButtons.empty() ? Engine::Ref<Engine::Button>() : handIndicatorButtons[0];
  for (const Engine::Ref<Engine::GameObject>& indicator : multiplierHandIndicatorButtons) {
    if (Engine::GameObject* object = indicator.Get()) object->SetActive(false);
  }
  // Starting on the first entry gives GetMultiplierPosition a target before any result is chosen.
  currentMultiplierHandIndicatorButton =
      multiplierHandIndicatorButtons.empty() ? Engine::Ref<Engine::GameObject>() : multiplierHandIndicatorButtons[0];
  StartBase();
}

void VornicGoldNoSplitHandInterfaceBehaviour::SetCurrentHandIndicator(int position) {
  VornicNoSplitHandInterfaceBehaviour::SetCurrentHandIndicator(position);
  // Positions count from 1: position 3 takes entry 2. Zero or a position past the end keeps the
  // former indicator.
  if (position < 1 || position > static_cast<int>(multiplierHandIndicatorButtons.size())) return;
  const Engine::Ref<Engine::GameObject>& next = multiplierHandIndicatorButtons[static_cast<size_t>(position - 1)];
  // As with the win indicators, one result lights one multiplied indicator.
  if (Engine::GameObject* previous = currentMultiplierHandIndicatorButton.Get(); previous != nullptr && previous != next.Get()) {
    previous->SetActive(false);
  }
  currentMultiplierHandIndicatorButton = next;
}

void VornicGoldNoSplitHandInterfaceBehaviour::ShowMultiplied(bool shown) {
  // Hiding needs the mark as well, so a lit indicator has to be hidden before multiplierWon is
  // cleared.
  if (!multiplierWon) return;
  if (Engine::GameObject* indicator = currentMultiplierHandIndicatorButton.Get()) indicator->SetActive(shown);
}

void VornicGoldNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  ShowMultiplied(true);
  VornicNoSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
}

void VornicGoldNoSplitHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  ShowMultiplied(true);
  VornicNoSplitHandInterfaceBehaviour::ShowWinnings(result, amount);
}

void VornicGoldNoSplitHandInterfaceBehaviour::HideHandIndicator() {
  ShowMultiplied(false);
  VornicNoSplitHandInterfaceBehaviour::HideHandIndicator();
}

Engine::Vector3 VornicGoldNoSplitHandInterfaceBehaviour::GetMultiplierPosition() const {
  const Engine::GameObject* indicator = currentMultiplierHandIndicatorButton.Get();
  // Without an indicator the flight lands on the view itself.
  return indicator != nullptr ? indicator->position() : gameObject()->position();
}

}  // namespace Poker::VornicGold
