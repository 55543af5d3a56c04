/*
 * Runs the table screen's buttons, prompts and turbo around the calls of the base play screen.
 * Deal and Draw apply the turbo setting before they hand over to the base, and the Stop button
 * appears afterwards if the game state shows a deal or draw in progress. Stopping broadcasts a
 * message and sets spinStopped, which holds back the delayed Stop button and the Deal button while
 * the state is still Drawing; the next Deal clears it. Update reads the state each frame and
 * drives the alternating Deal buttons, the draw prompt and, while showGameOver is set, the
 * game-over text.
 */
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/yorrel/YorrelNesbroPayBoxes.h"

namespace Poker::Yorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using State = GameStateManagerBehaviour;

// Acts on the button's whole object, unlike Interactable, which leaves it visible but dead. A
// reference that is not set is skipped, so a scene may leave these parts out.
void Shown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}
void Shown(const Engine::Ref<Engine::Text>& text, bool shown) {
  if (Engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}
bool IsShown(const Engine::Ref<Engine::Text>& text) {
  const Engine::Text* t = text.Get();
  return t != nullptr && t->gameObject()->activeSelf();
}
void Interactable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->interactable = on;
}
bool InteractableOf(const Engine::Ref<Engine::Button>& button) { return button && button->interactable; }
void ButtonClick() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

// Gives nullptr when the current play screen is of another class, so callers must check the
// result.
YorrelPlayScreenInterface* YorrelPlayScreenInterface::Instance() {
  return dynamic_cast<YorrelPlayScreenInterface*>(PlayScreenInterfaceBehaviour::GetInstance());
}

// ---- set-up and turbo --------------------------------------------------------------------------------------------

void YorrelPlayScreenInterface::SetupButtons() {
  PlayScreenInterfaceBehaviour::SetupButtons();
  if (Engine::Button* stop = StopButton.Get()) {
    stop->onClick.AddListener([this] { SpinStop(); });
    Shown(StopButton, false);
  }
  // The lit twin starts the same deal, since either of the two may be the one showing when the
  // player presses.
  if (Engine::Button* lit = DealFlashButton.Get()) lit->onClick.AddListener([this] { Deal(); });
  PublicMessengerMessage<P::SpinLengthSet>::Broadcast(spinLength);
  GetInitialTurboStateFromSave();
  Shown(CenterMessage, false);
  Shown(GamePaysLabel, false);
  // Without a betting system the lines prompt keeps its default of 9.
  if (BettingSystem* bets = BettingSystem::GetInstance()) linesToPlay = bets->GetMaximumLinesPerHand();
}

void YorrelPlayScreenInterface::GetInitialTurboStateFromSave() {
  // The turbo button shows states 0 and 1 only: any other stored value is a turbo that is on.
  const int state = Engine::Prefs::GetInt(kTurboKey, 0) != 0 ? 1 : 0;
  if (CoreButtonState* button = buttonTurbo.Get()) button->SetState(state);
  bTurbo = state != 0;
  Engine::Log::Info("initial turbo ", bTurbo ? "True" : "False");
  SetTurboInterval(bTurbo);
  PublicMessengerMessage<P::SpinTurboSet>::Broadcast(bTurbo);
}

void YorrelPlayScreenInterface::ToggleTurbo() {
  ButtonClick();
  CoreButtonState* button = buttonTurbo.Get();
  // The button's own state decides, not bTurbo: 1 goes to 0, anything else goes to 1.
  const int state = button != nullptr && button->GetState() == 1 ? 0 : 1;
  if (button != nullptr) button->SetState(state);
  bTurbo = state != 0;
  Engine::Prefs::SetInt(kTurboKey, state);
  Engine::Prefs::Save();
  SetTurboInterval(bTurbo);
  PublicMessengerMessage<P::SpinTurboSet>::Broadcast(bTurbo);
}

// Changes turbo for the running screen without touching the stored setting or the turbo button's
// state; ToggleTurbo does both.
void YorrelPlayScreenInterface::SetSpinTurbo(bool on) {
  bTurbo = on;
  SetTurboInterval(on);
  PublicMessengerMessage<P::SpinTurboSet>::Broadcast(bTurbo);
}

void YorrelPlayScreenInterface::SetTurboInterval(bool on) {
  if (!on) return;  // the reels set the normal times per card when the next deal or draw begins
  // Sends the message directly instead of calling SpinStop(), so spinStopped stays as it was and
  // the Deal button is not held back by turbo.
  PublicMessengerMessage<P::SpinStop>::Broadcast(true);
  State::SetGameSpeed(1, 0);
}

// ---- deal, draw, stop ----------------------------------------------------------------------------------------------

void YorrelPlayScreenInterface::Deal() {
  Engine::Log::Warning("Deal");
  Shown(GamePaysLabel, false);
  if (Engine::Text* win = textWin.Get()) win->text.clear();
  // A pay-box display still waiting from the last round must not appear over the new deal.
  if (NesbroPayBoxes* boxes = NesbroPayBoxes::Instance()) boxes->StopPendingDisplay();
  SetTurboInterval(bTurbo);
  HideGameOver();
  // Stops Update from writing prompts into the game-over text until the next draw sets the flag
  // again.
  showGameOver = false;
  PlayScreenInterfaceBehaviour::Deal();
  ButtonClick();
  spinStopped = false;
  // Tested after the base call, so Stop appears if that call really brought the game into Dealing.
  // Turbo has no spin to stop.
  if (!bTurbo && State::GetState() == GameStateType::Dealing) Shown(StopButton, true);
}

void YorrelPlayScreenInterface::Draw() {
  SetTurboInterval(bTurbo);
  ButtonClick();
  PlayScreenInterfaceBehaviour::Draw();
}

void YorrelPlayScreenInterface::ReallyDraw(float ignored) {
  showGameOver = true;
  PlayScreenInterfaceBehaviour::ReallyDraw(ignored);
  Shown(CenterMessage, false);
  // The button comes a tenth of a second late, and EnableStopButton tests the state again because
  // the draw may have ended by then.
  if (!bTurbo) Invoke("EnableStopButton", [this] { EnableStopButton(); }, 0.1f);
}

void YorrelPlayScreenInterface::EnableStopButton() {
  // A draw that was over before the delay (all held, or Stop) has nothing left to stop.
  if (State::GetState() == GameStateType::Drawing && !spinStopped) Shown(StopButton, true);
}

void YorrelPlayScreenInterface::SpinStop() {
  PublicMessengerMessage<P::SpinStop>::Broadcast(true);
  // Remembered until the next Deal: it keeps the delayed EnableStopButton from bringing the button
  // back and makes EnableDealButton wait while the draw is finishing.
  spinStopped = true;
  Shown(StopButton, false);
}

void YorrelPlayScreenInterface::EnableDealButton(float ignored) {
  // After Stop in a draw, a call that comes while the state is still Drawing hides both buttons
  // and skips the base, so no new deal is offered yet. A call in another state goes through.
  if (State::GetState() == GameStateType::Drawing && spinStopped) {
    Engine::Log::Info("Enable Deal Button Stop");
    Shown(StopButton, false);
    Shown(DealFlashButton, false);
    return;
  }
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  Shown(StopButton, false);
  Shown(CenterMessage, false);
  // Makes the next text step a prompt instead of GAME OVER.
  bFlashDeal = true;
  Shown(DealFlashButton, false);
}

void YorrelPlayScreenInterface::EnableDrawButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDrawButton(ignored);
  Shown(DealFlashButton, false);
  Shown(StopButton, false);
  Shown(CenterMessage, false);
  // The flashing may have left a lines or bet prompt in the text, so the wording and colour are
  // put back for the next game over.
  if (Engine::Text* over = textGameOver.Get()) {
    over->text = "GAME OVER";
    over->color = ColorGameOver;
  }
}

// ---- the frame step and the game-over prompts ---------------------------------------------------------------------

void YorrelPlayScreenInterface::Update() {
  const GameStateType state = State::GetState();
  const float now = Engine::Time::time();
  if (state == GameStateType::WaitingForDeal) {
    // The text runs on flashDelay and the buttons below on a fixed second, each with its own
    // timer, so they can drift apart.
    if (showGameOver && now > NextFlashTime) {
      HandleGameOverText();
      NextFlashTime = now + flashDelay;
    }
    if (now > NextButtonFlashTime) {
      // Flips before showing: as buttonFlashDeal starts true, the lit twin has the first turn.
      buttonFlashDeal = !buttonFlashDeal;
      // The two Deal buttons take turns; only the one in turn shows.
      if (DealFlashButton) {
        Shown(buttonDeal, buttonFlashDeal);
        Shown(DealFlashButton, !buttonFlashDeal);
      }
      NextButtonFlashTime = now + 1.0f;
    }
  } else if (state == GameStateType::WaitingForDraw && !IsShown(CenterMessage)) {
    Shown(CenterMessage, true);
  }
}

// Each call moves one step on. From the initial values the order is PLAY 9 LINES, GAME OVER, BET
// 45 CREDITS, GAME OVER, and round again: bFlashDeal switches between prompt and GAME OVER,
// oddFlashState between the two prompts.
void YorrelPlayScreenInterface::HandleGameOverText() {
  Engine::Text* over = textGameOver.Get();
  if (over == nullptr) return;
  if (bFlashDeal) {
    bFlashDeal = false;
    if (oddFlashState != 0) {
      BettingSystem* bets = BettingSystem::GetInstance();
      const int perHand = bets != nullptr ? bets->GetMaximumBetPerHand(true) : 0;
      const int lines = bets != nullptr ? bets->GetMaximumLinesPerHand() : 0;
      const int grids = bets != nullptr ? bets->GetNumberOfHandsAvailable() : 0;
      // Maximum bet per hand times lines times grids: 5 x 9 x 1 gives 45, and three grids would
      // give 135. Without a betting system it reads 0.
      over->text = betTextPreface + " " + std::to_string(perHand * lines * grids) + " CREDITS";
      oddFlashState = 0;
    } else {
      over->text = "PLAY " + std::to_string(linesToPlay) + " LINES";
      oddFlashState = 1;
    }
    over->color = kPromptColor;
    return;
  }
  bFlashDeal = true;
  over->text = "GAME OVER";
  over->color = ColorGameOver;
}

// ---- wins --------------------------------------------------------------------------------------------------------

void YorrelPlayScreenInterface::ShowStartWin(int win) {
  if (Engine::Text* label = GamePaysLabel.Get()) {
    label->text = "Game Pays " + std::to_string(win);
    label->gameObject()->SetActive(true);
  }
}

Engine::Routine YorrelPlayScreenInterface::RollUpWinnings(WinningsInfo info, bool flag) {
  // This is a plain function that returns the base routine, so the Jam button is set at the call,
  // before the routine's result is handed back.
  SetJamButtonEnabled(0);
  return PlayScreenInterfaceBehaviour::RollUpWinnings(info, flag);
}

void YorrelPlayScreenInterface::HideWinnings(int) {
  showGameOver = false;
  if (Engine::Image* image = winImage.Get()) image->gameObject()->SetActive(false);
  if (Engine::Text* label = textWinLabel.Get()) label->text.clear();
  if (Engine::Text* win = textWin.Get()) win->text.clear();
  Engine::Log::Warning("Hide Game Over");
  HideGameOver();
  Shown(GamePaysLabel, false);
  HideWinMoneyLabel();
}

void YorrelPlayScreenInterface::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  ResetLastGame();
}

// Also run whenever a paytable is set, so nothing of the last round stays beside the new pays.
void YorrelPlayScreenInterface::ResetLastGame() {
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  MessengerMessage<M::HideStopLight>::Broadcast(0.0f);
  // The direct call clears this screen's own labels without relying on the message above; clearing
  // twice does no harm.
  HideWinnings(0);
}

// ---- controls ------------------------------------------------------------------------------------------------------

void YorrelPlayScreenInterface::DisableAllControls() {
  PlayScreenInterfaceBehaviour::DisableAllControls();
  Interactable(DealFlashButton, false);
  Interactable(StopButton, false);
}

// Pairs with RestoreAllControls. A missing button is stored as not interactable, and a restore
// with no store before it leaves both buttons off.
void YorrelPlayScreenInterface::StoreAllControls() {
  PlayScreenInterfaceBehaviour::StoreAllControls();
  DealFlashButtonState = InteractableOf(DealFlashButton);
  StopButtonState = InteractableOf(StopButton);
}

void YorrelPlayScreenInterface::RestoreAllControls() {
  PlayScreenInterfaceBehaviour::RestoreAllControls();
  Interactable(DealFlashButton, DealFlashButtonState);
  Interactable(StopButton, StopButtonState);
}

}  // namespace Poker::Yorrel
