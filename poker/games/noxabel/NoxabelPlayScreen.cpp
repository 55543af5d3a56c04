/*
 * Keeps the table's prompts and win text in step with the round. Listen connects bet, roll-up and
 * deal messages to the handlers, and maxBet, worked out when a paytable is set, is the total
 * against which the full-bet reminder is judged. Dealing hides the reminder and clears the win
 * text; the final win fills the text and starts the flashing. ReallyDraw either moves straight to
 * drawing or leaves that step to a routine that waits for a sound.
 */
#include "poker/games/noxabel/NoxabelPlayScreen.h"

#include "engine/ui/Button.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelAudioManager.h"
#include "poker/games/noxabel/NoxabelBetSystem.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"
#include "poker/games/noxabel/NoxabelHandGuides.h"

namespace Poker::Noxabel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void Click() { Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick(); }
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->interactable = on;
}
using Engine::Show;
}  // namespace

NoxabelPlayScreen* NoxabelPlayScreen::GetInstance() {
  return dynamic_cast<NoxabelPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void NoxabelPlayScreen::Listen(bool add) {
  // The same flag connects and disconnects, so a handler added here is also removed by the
  // matching call with false.
  PlayScreenInterfaceBehaviour::Listen(add);
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
  WirePublic<P::SollarinDeal>(add, {this, [this](const float& f) { OnDeal(f); }});
}

void NoxabelPlayScreen::OnStart() {
  PlayScreenInterfaceBehaviour::OnStart();
  SetBonusActive(false);
}

void NoxabelPlayScreen::SetBonusActive(bool on) {
  NoxabelBetSystem* bets = NoxabelBetSystem::GetInstance();
  // The first entry of BonusBets stands for the whole table. Exactly one of the three signs is
  // lit: off gives the first, and on without a betting system gives the second.
  const bool second = on && bets != nullptr && bets->BonusBets.size() > 0 && bets->BonusBets[0] == bets->secondBonusBet;
  Show(betUpNag[0], !on);
  Show(betUpNag[1], on && !second);
  Show(betUpNag[2], second);
}

void NoxabelPlayScreen::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  // Five hands at 5 plus a second bonus of 5 give 5 x (5 + 5) = 50. Without a betting system the
  // former value stays.
  if (NoxabelBetSystem* bets = NoxabelBetSystem::GetInstance())
    maxBet = bets->GetNumberOfHandsAvailable() * (bets->GetMaximumBetPerHand(false) + bets->secondBonusBet);
  if (Engine::Text* text = handBetNagText.Get()) text->text = "PLAY " + std::to_string(maxBet) + " CREDITS";
  ResetPersistentWin();
}

void NoxabelPlayScreen::ShowNag(bool shown) { Show(handBetNag, shown); }

void NoxabelPlayScreen::SetTotalBet(int total) {
  // The state test keeps a bet message that arrives during a round from bringing the reminder
  // back.
  ShowNag(Manager::GetState() == GameStateType::WaitingForDeal && total != maxBet);
}

// Compares the totals without looking at the state, so it belongs where betting opens again: when
// the deal button is enabled or the roll-up has ended.
void NoxabelPlayScreen::CheckOnBetMaxNag() { ShowNag(maxBet != Manager::GetTotalBet()); }

void NoxabelPlayScreen::SetTotalBet(const std::string& text) {
  if (Engine::Text* label = betLabel.Get()) label->text = "BET " + text;
}

void NoxabelPlayScreen::EnableDealButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  CheckOnBetMaxNag();
}

void NoxabelPlayScreen::OnDeal(float) { ShowNag(false); }

void NoxabelPlayScreen::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  ShowNag(false);
  ResetPersistentWin();
}

void NoxabelPlayScreen::RollUpWinnings(const WinningsInfo& info) {
  // A roll-up of 0 leaves the reminder as it is.
  if (info.Win > 0) ShowNag(false);
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

void NoxabelPlayScreen::ShowFinalWin(int win) {
  // Only starts the blinking; the categories were marked earlier, when the hand views showed their
  // evaluations.
  if (NoxabelBonusCatsInterface* cats = NoxabelBonusCatsInterface::Instance()) cats->StartFlashing();
  if (NoxabelHandGuideInterface* guides = NoxabelHandGuideInterface::GetInstance()) guides->StartFlashing();
  PlayScreenInterfaceBehaviour::ShowFinalWin(win);
  if (Engine::Text* text = persistentWinText.Get()) text->text = "WIN " + std::to_string(win);
}

void NoxabelPlayScreen::RollUpFinished(float) { CheckOnBetMaxNag(); }

void NoxabelPlayScreen::ResetPersistentWin() {
  if (Engine::Text* text = persistentWinText.Get()) text->text = "WIN";
}

void NoxabelPlayScreen::ReallyDraw(float) {
  Click();
  // Disabled at once, so a second press cannot start another draw while the clip is still playing.
  SetInteractable(buttonDraw, false);
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  // Waits only if hand 0 is a winner with every card held and there is an audio manager to play
  // the clip; all other draws start immediately.
  if (hand != nullptr && hand->GetResult() != HandResultType::Nothing && hand->AreAllCardsHeld() &&
      NoxabelAudioManager::Instance() != nullptr) {
    StartRoutine(WaitForDealtWinnerSoundAndDraw());
    // The routine sets the Drawing state itself, so falling through would start the draw before
    // the clip ends.
    return;
  }
  Manager::SetState(GameStateType::Drawing);
}

Engine::Routine NoxabelPlayScreen::WaitForDealtWinnerSoundAndDraw() {
  if (NoxabelAudioManager* audio = NoxabelAudioManager::Instance()) audio->PlayDealtWinAllHeld();
  // The manager is looked up again on every frame because it may disappear while the routine is
  // suspended; the wait then ends and the draw goes ahead.
  while (NoxabelAudioManager::Instance() != nullptr && NoxabelAudioManager::Instance()->IsPlayingDealtWin()) {
    co_await Engine::NextFrame();
  }
  Manager::SetState(GameStateType::Drawing);
}

}  // namespace Poker::Noxabel
