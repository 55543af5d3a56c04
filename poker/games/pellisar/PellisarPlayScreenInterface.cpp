/*
 * Switches two notices from the betting messages and starts the draw. Each new total bet is
 * compared with the full bet and the result kept in maxBet. The show message reads that flag
 * again, while the hide message blanks both notices without touching it, so the right notice can
 * return without a new bet.
 */
#include "poker/games/pellisar/PellisarPlayScreenInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pellisar/PellisarAudioManagerBehaviour.h"

namespace Poker::Pellisar {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void PellisarPlayScreenInterface::OnStart() {
  if (Engine::GameObject* notice = betMaxMultiplierActivated.Get()) notice->SetActive(false);
}

void PellisarPlayScreenInterface::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  // The lambdas hold a bare this, so Listen(false) has to run before the object is destroyed.
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
  WirePublic<P::ShowMaxBetMultiplier>(add, {this, [this](const bool& b) { ShowMaxBetMultiplier(b); }});
  WirePublic<P::HideMaxBetMultiplier>(add, {this, [this](const bool& b) { HideMaxBetMultiplier(b); }});
}

void PellisarPlayScreenInterface::ShowNotices(bool activated, bool prompt) {
  if (Engine::GameObject* notice = betMaxMultiplierActivated.Get()) notice->SetActive(activated);
  if (Engine::GameObject* notice = betMaxForMultiplier.Get()) notice->SetActive(prompt);
}

void PellisarPlayScreenInterface::SetTotalBet(int total) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // With 5 + 5 coins on three hands full is 30, so a total of 25 brings the prompt. Without a
  // betting system full is -1, which no real bet equals.
  const int full = bets != nullptr ? bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable() : -1;
  maxBet = total == full;
  ShowNotices(maxBet, !maxBet);
}

void PellisarPlayScreenInterface::ShowMaxBetMultiplier(bool) {
  Engine::Log::Warning("Show Max Bet Multiplier");
  ShowNotices(maxBet, !maxBet);
}

void PellisarPlayScreenInterface::HideMaxBetMultiplier(bool) {
  Engine::Log::Warning("Hide Max Bet Multiplier");
  ShowNotices(false, false);
}

void PellisarPlayScreenInterface::ReallyDraw(float) {
  if (Manager::IsFastestSpeed()) {
    PellisarAudioManagerBehaviour::PlayDrawMaxSpeedSound();
  } else {
    Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  }
  // Off before the state changes, so code that runs inside SetState already finds the button
  // disabled.
  if (Engine::Button* draw = buttonDraw.Get()) draw->interactable = false;
  Manager::SetState(GameStateType::Drawing);
}

}  // namespace Poker::Pellisar
