/*
 * Keeps the credits prompt and the game-over text in step with the player's presses. A bet press
 * shows the prompt and takes the game-over text down, and Deal hides the prompt before the base
 * class deals. The bus delivers presses between Enable and Disable, which wire and unwire the same
 * listener.
 */
#include "poker/games/morvane/Morvane_PlayScreenBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Games::Poker::Morvane {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Manager = ::Poker::GameStateManagerBehaviour;
}  // namespace

void Morvane_PlayScreenBehaviour::ListenForBets(bool add) {
  ::Poker::WirePublic<P::AnyBetButtonPressed>(add, {this, [this](const bool& b) { BetButtonPressed(b); }});
}

void Morvane_PlayScreenBehaviour::OnStart() {
  // Without a turbo button the screen starts as if turbo were off.
  const bool turbo = buttonTurbo && buttonTurbo->GetState() == 1;
  Manager::SetGameSpeed(turbo ? 1 : 0, NonTurboSpeed);
  if (textWin) textWin->text.clear();
}

void Morvane_PlayScreenBehaviour::Deal() {
  if (Play500CreditsLabel) Play500CreditsLabel->gameObject()->SetActive(false);
  PlayScreenInterfaceBehaviour::Deal();
}

void Morvane_PlayScreenBehaviour::BetButtonPressed(bool) {
  Engine::Log::Info("Bet Button Pressed ");
  if (Play500CreditsLabel) Play500CreditsLabel->gameObject()->SetActive(true);
  if (textGameOver) textGameOver->gameObject()->SetActive(false);
  showGameOver = false;
}

}  // namespace Games::Poker::Morvane
