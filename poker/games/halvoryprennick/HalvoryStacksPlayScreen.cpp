/*
 * Adds bet text, menu locking and turbo to the base table screen. Both speed methods let the base
 * class act first, then test the speedLevel it leaves behind and ask for turbo on top.
 */
#include "poker/games/halvoryprennick/HalvoryStacksPlayScreen.h"

#include <string>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::HalvoryPrennick {

namespace {
using Manager = GameStateManagerBehaviour;
// Turbo is asked for with a tiny time: the turbo flag, not the time, makes the deal instant.
constexpr float kTurboRequestSeconds = 0.001f;

void NotInteractable(const Engine::Ref<Engine::Button>& button) {
  if (Engine::Button* b = button.Get()) b->interactable = false;
}
}  // namespace

// The text passed in is ignored: the label is built from the betting system, or reads 0 when there
// is none.
void HalvoryStacksPlayScreen::SetTotalBet(const std::string&) {
  BettingSystem* bets = BettingSystem::GetInstance();
  PlayScreenInterfaceBehaviour::SetTotalBet(std::to_string(bets != nullptr ? bets->GetTotalBet() : 0));
}

void HalvoryStacksPlayScreen::DisableMoreGamesButtons(float) {
  NotInteractable(buttonMoreGames);
  NotInteractable(buttonBigMoreGames);
}

void HalvoryStacksPlayScreen::SetInitialSpeed() {
  PlayScreenInterfaceBehaviour::SetInitialSpeed();
  if (speedLevel == kTurboLevel) Manager::SetGameSpeed(1, kTurboRequestSeconds);
}

void HalvoryStacksPlayScreen::SetSpeed(bool playClick) {
  // Until the initial speed has been set, the call ends here and the base class does not see it.
  if (!initialSpeedSet) return;
  PlayScreenInterfaceBehaviour::SetSpeed(playClick);
  if (speedLevel == kTurboLevel) Manager::SetGameSpeed(1, kTurboRequestSeconds);
}

}  // namespace Poker::HalvoryPrennick
