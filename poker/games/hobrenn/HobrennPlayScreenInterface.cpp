/*
 * Shows the credit reminder whenever a state that waits for a deal begins, hides it when another
 * state begins, and steps the speed button. The reminder is driven by GameStateBegins, wired in
 * Listen; the speed is kept in speedLevel and saved after each step.
 */
#include "poker/games/hobrenn/HobrennPlayScreenInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Hobrenn {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void HobrennPlayScreenInterface::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { GameStateBegins(state); }});
}

std::string HobrennPlayScreenInterface::NagText() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  const DealingSystem* dealer = DealingSystem::GetInstance();
  const int top = bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0;
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  // A top bet of 5 on 10 hands reads "Play 50 Credits"; if either system is absent the figure is
  // 0.
  return "Play " + std::to_string(top * hands) + " Credits";
}

void HobrennPlayScreenInterface::GameStateBegins(GameState* state) {
  Engine::Text* nag = betNagText.Get();
  if (nag == nullptr || state == nullptr) return;
  const bool waiting = state->GetState() == GameStateType::WaitingForDeal;
  if (waiting) nag->text = NagText();
  nag->gameObject()->SetActive(waiting);
}

void HobrennPlayScreenInterface::SetSpeed(bool playClick) {
  ++speedLevel;
  // With three graphics the level runs 0, 1, 2 and back to 0.
  if (speedLevel >= static_cast<int>(speedGraphics.size())) speedLevel = 0;
  ShowGraphics(speedGraphics, speedLevel);
  if (playClick) RoundServices::Get().PlayButtonClick();
  // Turbo is not passed on as level 2: the game gets speed 1 with NonTurboSpeed, while the saved
  // level stays 2.
  if (speedLevel == kTurboLevel) {
    Manager::SetGameSpeed(1, NonTurboSpeed);
  } else {
    Manager::SetGameSpeed(speedLevel);
  }
  SetSavedSpeedLevel(speedLevel);
}

}  // namespace Poker::Hobrenn
