/*
 * Flashes the Deal button from a coroutine and adjusts the other buttons' order and
 * interactability. Enabling the Deal button starts the flash, and a press that can really deal
 * ends it. The loop never finishes by itself, so flashing_ keeps the handle that StopFlashing
 * needs to cancel it.
 */
#include "poker/games/quibben/QuibbenPlayScreen.h"

#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Quibben {

namespace {
using Manager = GameStateManagerBehaviour;

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->interactable = on;
}
}  // namespace

void QuibbenPlayScreen::LayerJamButton() {
  if (buttonDeal) buttonDeal->gameObject()->SetSiblingIndex(1);
  if (buttonDraw) buttonDraw->gameObject()->SetSiblingIndex(2);
  if (buttonJam) buttonJam->gameObject()->SetSiblingIndex(3);
}

void QuibbenPlayScreen::SetDealAlpha(float alpha) {
  if (Engine::Button* deal = buttonDeal.Get()) {
    // Just the image's alpha changes; the button's interactable flag is left alone, even in the
    // dark second.
    if (Engine::Image* image = deal->image()) image->color = Engine::Color(1, 1, 1, alpha);
  }
}

void QuibbenPlayScreen::StopFlashing() {
  if (flashing_) StopRoutine(flashing_);
  flashing_ = {};
}

Engine::Routine QuibbenPlayScreen::FlashDealButton() {
  while (true) {
    SetDealAlpha(1);
    co_await Engine::Seconds(kFlashSeconds);
    SetDealAlpha(0);
    co_await Engine::Seconds(kFlashSeconds);
  }
}

void QuibbenPlayScreen::SetDealButtonEnabled(float ignored) {
  // A loop left over from an earlier call is cancelled first. Otherwise two loops would write the
  // alpha against each other, and flashing_ could stop only the newer one.
  StopFlashing();
  flashing_ = StartRoutine(FlashDealButton());
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
}

void QuibbenPlayScreen::Deal() {
  // Tested before the base Deal, which may change the state being read. A press that fails the
  // test leaves the flash running and still goes to the base class.
  const bool dealing = bInitialized && Manager::GetState() == GameStateType::WaitingForDeal && CanAffordDeal();
  if (dealing) {
    StopFlashing();
    // The loop may have been cancelled in its dark second, so the image is made opaque again.
    SetDealAlpha(1);
  }
  PlayScreenInterfaceBehaviour::Deal();
}

void QuibbenPlayScreen::EnableMoreGamesButtons(float) {
  for (auto* b : {&buttonMoreGames, &buttonBigMoreGames, &buttonHelp}) SetInteractable(*b, true);
}

void QuibbenPlayScreen::DisableMoreGamesButtons(float) {
  for (auto* b : {&buttonMoreGames, &buttonBigMoreGames, &buttonHelp}) SetInteractable(*b, false);
}

}  // namespace Poker::Quibben
