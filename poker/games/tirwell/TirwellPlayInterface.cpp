/*
 * Drives the joker game's buttons, bet hint and persistent win text on top of the engine's play
 * screen. State changes switch the pays and jam buttons, while the overrides mostly run the
 * engine's step and then adjust the hint or the win text. EnableDrawButton is the exception: it
 * may hold the engine's step back until TirwellManager reports its covers landed. A jam during the
 * draw also picks a sound by the number of cards still to come.
 */
#include "poker/games/tirwell/TirwellPlayInterface.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "shell/effects/BetNagFlasher.h"

namespace Poker::Tirwell {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

// A bare WIN stands while there is no amount to show; Deal and HideWinnings put it back.
void TirwellPlayInterface::OnStart() { SetPersistentWin("WIN"); }

void TirwellPlayInterface::Enable() { ListenOwn(true); }

void TirwellPlayInterface::Disable() { ListenOwn(false); }

void TirwellPlayInterface::ListenOwn(bool add) {
  Wire<M::AnnouncePayTable>(add, {this, [this](const float& f) { AnnouncePayTable(f); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) {
                                         if (state != nullptr) OnGameStateBegins(state->GetState());
                                       }});
}

void TirwellPlayInterface::SetPersistentWin(const std::string& text) {
  if (persistentWinText) persistentWinText->text = text;
}

void TirwellPlayInterface::ShowHint(bool shown) {
  if (betMaxNag) betMaxNag->gameObject()->SetActive(shown);
}

void TirwellPlayInterface::AnnouncePayTable(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return;
  // A maximum of 5 credits a hand over 3 hands gives 15, shown as PLAY 15 CREDITS.
  MaxTotalBet = bets->GetMaximumBetPerHand(true) * bets->GetNumberOfHandsAvailable();
  if (betMaxNag) betMaxNag->SetText("PLAY " + std::to_string(MaxTotalBet) + " CREDITS");
}

void TirwellPlayInterface::OnGameStateBegins(GameStateType state) {
  Engine::Log::Info("GAME STATE: ", NameOf(state));
  // Set on every state change, so the button goes off by itself on leaving the two waiting states.
  SetInteractable(buttonSeePays, state == GameStateType::WaitingForDeal || state == GameStateType::WaitingForDraw);
  if (state == GameStateType::Drawing || state == GameStateType::CollectWinnings) SetJamButtonEnabled(0);
}

void TirwellPlayInterface::SetTotalBet(const std::string& text) {
  if (betLabel) betLabel->text = PrefaceBetWithBetWord ? "Bet " + text : text;
}

void TirwellPlayInterface::EnableMoreGamesButtons(float) {
  for (auto* button : {&buttonMoreGames, &buttonBigMoreGames, &buttonHelp}) SetInteractable(*button, true);
}

void TirwellPlayInterface::DisableMoreGamesButtons(float) {
  for (auto* button : {&buttonMoreGames, &buttonBigMoreGames, &buttonHelp}) SetInteractable(*button, false);
}

void TirwellPlayInterface::EnableDealButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  ShowHint(true);
}

void TirwellPlayInterface::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  ShowHint(false);
  SetPersistentWin("WIN");
}

void TirwellPlayInterface::EnableDrawButton(float source) {
  if (!buttonDraw) return;
  // Deal goes off even when Draw has to wait, so a new deal cannot start while the covers fly.
  SetInteractable(buttonDeal, false);
  // Any source but 1.0 comes before the landing; the broadcast in OnFinalCardComplete brings the
  // call that passes.
  if (TirwellManager::NumberOfMagicCards() > 0 && source != 1.0f) {
    // The covers are still to fly in: Draw comes when they have landed.
    SetShown(buttonJam, false);
    return;
  }
  PlayScreenInterfaceBehaviour::EnableDrawButton(source);
}

void TirwellPlayInterface::Jam() {
  // The whole press is dropped while the all-held sound plays, not just its turbo sound.
  if (TirwellAudioManager* audio = TirwellAudioManager::GetInstance(); audio != nullptr && audio->IsPlayingAllHeld()) return;
  // The sound depends on the cards still to come, so they are counted before the engine's Jam
  // acts.
  if (Manager::GetState() == GameStateType::Drawing) PlayTurboDrawSound();
  PlayScreenInterfaceBehaviour::Jam();
}

int TirwellPlayInterface::CardsToDraw() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  if (dealer == nullptr || bets == nullptr) return 0;
  int count = 0;
  const int next = dealer->GetNextCard();
  // The current hand adds what is left of it and each later hand adds five: next card 3 in hand 0
  // with three hands gives 2 + 10 = 12. A next card past 4 adds nothing for the current hand.
  if (next <= 4) count += 5 - next;
  for (int hand = dealer->NextHandToDealTo() + 1; hand < bets->GetHandsToDrawTo(); ++hand) count += 5;
  return count;
}

void TirwellPlayInterface::PlayTurboDrawSound() {
  const int cards = CardsToDraw();
  Engine::Log::Info("Cards to draw: ", cards);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (TirwellAudioManager* audio = TirwellAudioManager::GetInstance()) {
    audio->PlayTurboDraw(cards, bets != nullptr ? bets->GetNumberOfHandsAvailable() : 1);
  }
}

void TirwellPlayInterface::ShowFinalWin(int win) { SetPersistentWin("WIN " + std::to_string(win)); }

void TirwellPlayInterface::SetNoWin() { SetPersistentWin("WIN 0"); }

void TirwellPlayInterface::HideWinnings(int ignored) {
  PlayScreenInterfaceBehaviour::HideWinnings(ignored);
  SetPersistentWin("WIN");
}

void TirwellPlayInterface::RoyalFlushDealt() {
  // Both buttons go off so that neither a jam nor a new deal can be pressed while the royal is
  // handled.
  SetJamButtonEnabled(0);
  SetDealButtonDisabled(0);
}

}  // namespace Poker::Tirwell
