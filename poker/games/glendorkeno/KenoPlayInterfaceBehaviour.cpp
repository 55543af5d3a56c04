/*
 * Keeps the play screen's buttons, bet label and deal step in line with the keno game, which it
 * follows through public messages. The keno bet, the spot count and the open state are cached as
 * the messages arrive, and Deal and the button updates read those copies. Presses of Erase and
 * Quick Pick go out as messages too, so this class never calls the keno screen directly.
 */
#include "poker/games/glendorkeno/KenoPlayInterfaceBehaviour.h"

#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/glendorkeno/KenoShowPart.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void Usable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (Engine::Button* b = button.Get()) b->interactable = usable;
}
}  // namespace

void KenoPlayInterfaceBehaviour::SetupButtons() {
  PlayScreenInterfaceBehaviour::SetupButtons();
  if (Engine::Button* erase = buttonErase.Get()) {
    erase->onClick.AddListener([] {
      RoundServices::Get().PlayButtonClick();
      PublicMessengerMessage<P::KenoErasePick>::Broadcast(0.0f);
    });
  }
  if (Engine::Button* quick = buttonQuickPick.Get()) {
    quick->onClick.AddListener([] {
      RoundServices::Get().PlayButtonClick();
      PublicMessengerMessage<P::KenoQuickPick>::Broadcast(0.0f);
    });
  }
  // Both start hidden because they belong to the open keno screen; KenoScreenOpened and
  // KenoSpotsMarked bring them back.
  ShowPart(buttonErase, false);
  ShowPart(buttonQuickPick, false);
}

// One list serves both adding and removing, so Enable and Disable stay matched when a message is
// added here.
void KenoPlayInterfaceBehaviour::ListenKeno(bool add) {
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) { KenoScreenOpened(); }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) { KenoScreenClosed(); }});
  WirePublic<P::KenoSetBet>(add, {this, [this](const int& credits) { SetKenoBet(credits); }});
  WirePublic<P::KenoNumberSpotsMarked>(add, {this, [this](const int& count) { KenoSpotsMarked(count); }});
}

void KenoPlayInterfaceBehaviour::SetTotalBet(const std::string& text) {
  // Kept without the keno part, so that SetKenoBet can rebuild the label from it. Storing the
  // finished label instead would append the keno bet again on each change.
  totalBetDisplay = text;
  Engine::Text* label = betLabel.Get();
  if (label == nullptr) return;
  if (!PrefaceBetWithBetWord) {
    label->text = text;
    return;
  }
  label->text = "BET " + text + (kenoBet > 0 ? " + " + std::to_string(kenoBet) : "");
}

void KenoPlayInterfaceBehaviour::SetKenoBet(int credits) {
  kenoBet = credits;
  // With "15" stored, 10 credits give "BET 15 + 10", and going back to 0 gives "BET 15".
  SetTotalBet(totalBetDisplay);
}

bool KenoPlayInterfaceBehaviour::CanAffordDeal() const { return Manager::GetCash() >= kenoBet + Manager::GetTotalBet(); }

void KenoPlayInterfaceBehaviour::Deal() {
  if (!bInitialized || Manager::GetState() != GameStateType::WaitingForDeal) {
    PlayScreenInterfaceBehaviour::Deal();  // says why nothing happens
    return;
  }
  if (kenoScreenOpen) PublicMessengerMessage<P::KenoScreenClose>::Broadcast(0.0f);
  PublicMessengerMessage<P::KenoClearBoard>::Broadcast(0.0f);
  // A keno bet of 10 with one marked spot opens the keno screen and returns without dealing. With
  // no keno bet the number of marks doesn't matter.
  if (kenoBet > 0 && kenoSpotsMarked < 2) {
    RoundServices::Get().PlayButtonClick();
    PublicMessengerMessage<P::KenoScreenOpen>::Broadcast(0.0f);
    return;
  }
  PlayScreenInterfaceBehaviour::Deal();
}

void KenoPlayInterfaceBehaviour::KenoScreenOpened() {
  Engine::Log::Warning("KenoScreen open");
  Usable(buttonMoreGames, false);
  ShowPart(buttonQuickPick, true);
  Engine::Log::Info("Spots marked ", kenoSpotsMarked);
  // Below two spots Deal is locked and the speed button is left alone; from two spots on, Erase is
  // shown in place of the speed button.
  if (kenoSpotsMarked < 2) {
    Usable(buttonDeal, false);
  } else {
    ShowPart(buttonSpeed, false);
    ShowPart(buttonErase, true);
  }
  if (Manager::GetState() == GameStateType::WaitingForDraw) Usable(buttonDraw, false);
  kenoScreenOpen = true;
}

void KenoPlayInterfaceBehaviour::KenoScreenClosed() {
  ShowPart(buttonMoreGames, true);
  Usable(buttonMoreGames, true);
  ShowPart(buttonQuickPick, false);
  ShowPart(buttonSpeed, true);
  ShowPart(buttonErase, false);
  kenoScreenOpen = false;
  // Deal and Draw are each unlocked only in the state that waits for them; in other states they
  // keep the setting they had.
  const GameStateType state = Manager::GetState();
  if (state == GameStateType::WaitingForDeal) Usable(buttonDeal, true);
  if (state == GameStateType::WaitingForDraw) Usable(buttonDraw, true);
}

void KenoPlayInterfaceBehaviour::KenoSpotsMarked(int count) {
  kenoSpotsMarked = count;
  // The count is stored before this exit because Deal and KenoScreenOpened read it later. Only the
  // button changes depend on the screen being open.
  if (!kenoScreenOpen) return;
  const bool enough = count >= 2;
  Usable(buttonDeal, enough);
  ShowPart(buttonErase, enough);
  ShowPart(buttonSpeed, !enough);
}

}  // namespace Poker::GlendorKeno
