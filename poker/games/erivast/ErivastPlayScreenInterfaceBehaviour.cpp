/*
 * Decides when Deal may be pressed and keeps it flashing while it waits. An accepted Deal clears
 * the last hunt and moves the state machine to Dealing; EnableDrawButton ends the flashing and
 * EnableDealButton starts it again. While waitToEnableDealButton is set, EnableDealButton hands
 * over to a polling routine, which goes on once RollupFinished clears the flag.
 */
#include "poker/games/erivast/ErivastPlayScreenInterfaceBehaviour.h"

#include "backend/APIInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastAudioManager.h"
#include "poker/games/erivast/ErivastDealingSystem.h"

namespace Poker::Erivast {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void ErivastPlayScreenInterfaceBehaviour::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollupFinished(f); }});
}

void ErivastPlayScreenInterfaceBehaviour::OnStart() {
  DisablePickButton(0);
  StartFlashing();
}

void ErivastPlayScreenInterfaceBehaviour::StartFlashing() {
  // Stopping the earlier routine keeps a single loop writing the button's colour.
  StopRoutine(flash_);
  flash_ = StartRoutine(FlashDealButton());
}

Engine::Routine ErivastPlayScreenInterfaceBehaviour::FlashDealButton() {
  flashDealButton = true;
  if (buttonJam) {
    buttonJam->interactable = false;
    buttonJam->gameObject()->SetActive(false);
  }
  if (buttonDraw) buttonDraw->gameObject()->SetActive(false);
  bool lit = true;
  while (flashDealButton) {
    // The button is checked again on each pass because it may have gone during the wait. Its alpha
    // alternates between 1 and 0, so a whole blink takes 2 s.
    if (buttonDeal && buttonDeal->image() != nullptr) buttonDeal->image()->color = Engine::Color{1, 1, 1, lit ? 1.0f : 0.0f};
    co_await Engine::Seconds(kFlashSeconds);
    lit = !lit;
  }
}

void ErivastPlayScreenInterfaceBehaviour::Deal() {
  if (!bInitialized) return;
  const GameStateType state = Manager::GetState();
  if (state != GameStateType::WaitingForDeal) {
    Engine::Log::Info("GameMode is :", NameOf(state));
    return;
  }
  // Cash equal to the bet is enough: 30 credits cover a bet of 30. A refusal here comes before the
  // reset, so the last hunt stays on the table.
  if (Manager::GetCash() < Manager::GetTotalBet()) return;
  // The reset comes before the change to Dealing, so the new deal starts without the last hunt's
  // state.
  if (ErivastDealingSystem* dealer = ErivastDealingSystem::GetInstance()) dealer->ResetBonusRound(false);
  if (buttonDeal) buttonDeal->interactable = false;
  Engine::Log::Info("Deal Button Clicked");
  Manager::SetState(GameStateType::Dealing);
  PublicMessengerMessage<P::SollarinDeal>::Broadcast(0.0f);
}

void ErivastPlayScreenInterfaceBehaviour::SetTotalBet(const std::string& text) {
  if (betLabel) betLabel->text = "Bet " + text;
}

Engine::Routine ErivastPlayScreenInterfaceBehaviour::RollUpWinnings(WinningsInfo info, bool ignored) {
  SetJamButtonEnabled(0);
  const int start = Manager::GetCash();
  Engine::Log::Info("Start credits - ", start);
  // The base routine does the counting; awaiting it makes the log below read the cash after the
  // roll-up.
  co_await PlayScreenInterfaceBehaviour::RollUpWinnings(info, ignored);
  Engine::Log::Info("End credits = ", Manager::GetCash());
}

void ErivastPlayScreenInterfaceBehaviour::EnableDealButton(float ignored) {
  // No retry is started here, so Deal stays as it is until a later call.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  if (waitToEnableDealButton) {
    StartRoutine(WaitToEnableDealButton());
    return;
  }
  Engine::Log::Info("Enable Deal Button");
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  StartFlashing();
}

Engine::Routine ErivastPlayScreenInterfaceBehaviour::WaitToEnableDealButton() {
  while (waitToEnableDealButton) co_await Engine::NextFrame();
  // A round may have begun during the wait, and Deal must then stay off. Otherwise the call below
  // repeats the score check too.
  if (RoundInPlay()) co_return;
  EnableDealButton(0);
}

void ErivastPlayScreenInterfaceBehaviour::EnableDrawButton(float ignored) {
  flashDealButton = false;
  StopRoutine(flash_);
  // The flashing may have stopped in its dark half with alpha 0, so the colour is put back to keep
  // the button visible.
  if (buttonDeal && buttonDeal->image() != nullptr) buttonDeal->image()->color = Engine::Color::white();
  PlayScreenInterfaceBehaviour::EnableDrawButton(ignored);
}

void ErivastPlayScreenInterfaceBehaviour::Jam() {
  PlayScreenInterfaceBehaviour::Jam();
  if (ErivastAudioManager* audio = ErivastAudioManager::GetInstance()) audio->StopCheering();
}

void ErivastPlayScreenInterfaceBehaviour::SetDealButtonEnabled(float ignored) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // While the dealer reports royal flushes dealt, the request is dropped.
  if (dealer != nullptr && dealer->GetRoyalFlushesDealt()) return;
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
}

void ErivastPlayScreenInterfaceBehaviour::RollupFinished(float) { waitToEnableDealButton = false; }

}  // namespace Poker::Erivast
