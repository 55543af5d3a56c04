/*
 * Switches three notices from one stored flag, MaxBet, which each total-bet message recomputes.
 * The show message only reapplies that flag, and the hide message clears the notices without
 * changing it, so a later show restores the right ones. The draw press is handled apart from them.
 */
#include "poker/games/zindrel/ZindrelPlayInterface.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"

namespace Poker::Zindrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// A reference that yields no object is skipped, so a notice may be left unset.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void ZindrelPlayInterface::OnStart() {
  SetShown(BetMaxForMultiplier, false);
  SetShown(TouchPayBox, false);
}

void ZindrelPlayInterface::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
  WirePublic<P::ShowMaxBetMultiplier>(add, {this, [this](const bool& b) { ShowMaxBetMultiplier(b); }});
  WirePublic<P::HideMaxBetMultiplier>(add, {this, [this](const bool& b) { HideMaxBetMultiplier(b); }});
}

void ZindrelPlayInterface::ShowByBet() {
  SetShown(BetMaxMultiplierActivated, MaxBet);
  SetShown(TouchPayBox, MaxBet);
  SetShown(BetMaxForMultiplier, !MaxBet);
}

void ZindrelPlayInterface::SetTotalBet(int total) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Only an exact match counts: with three hands at 5 + 1 the total must be 18, and 17 keeps the
  // hint up. Without a betting system the bet counts as not full.
  MaxBet = bets != nullptr && total == bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable();
  ShowByBet();
}

void ZindrelPlayInterface::ShowMaxBetMultiplier(bool) {
  Engine::Log::Warning("Show Max Bet Multiplier");
  ShowByBet();
}

void ZindrelPlayInterface::HideMaxBetMultiplier(bool) {
  Engine::Log::Warning("Hide Max Bet Multiplier");
  SetShown(BetMaxMultiplierActivated, false);
  SetShown(TouchPayBox, false);
  SetShown(BetMaxForMultiplier, false);
}

void ZindrelPlayInterface::ReallyDraw(float) {
  Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  if (Manager::IsFastestSpeed()) ZindrelAudioManagerBehaviour::PlayFastDrawSound(kFastDrawDelay);
  // Disabled before the state change, so the button takes no second press once drawing begins.
  if (Engine::Button* draw = buttonDraw.Get()) draw->interactable = false;
  Manager::SetState(GameStateType::Drawing);
}

}  // namespace Poker::Zindrel
