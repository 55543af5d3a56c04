/*
 * Keeps the option buttons in step with the player's login and the strategy light, and runs the
 * window toggles. Enabling binds the clicks and starts the login watch; Start and each report of
 * that watch go through UpdateAvailableOptions, which a subclass can extend with its own buttons.
 * ToggleWindow closes through the virtual CloseAllWindows, so windows added by a subclass close
 * with the base's own.
 */
#include "shell/options/GameUIOptions.h"

#include "backend/APIInterface.h"
#include "engine/core/Statics.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/trainer/engine/StoplightBinding.h"
#include "poker/trainer/training/TrainingInterface.h"

namespace Common::Mother::Universal::Game {

using Common::Core::API::APIInterface;

std::function<void(bool)> GameUIOptions::LoadLoginInterface;

namespace {
// A statics reset empties the static hook, so no callback from before the reset can be called
// afterwards.
const bool registered = Engine::Statics::Register([] { GameUIOptions::LoadLoginInterface = {}; });
}  // namespace

GameUIOptions::UserAccessLevel GameUIOptions::CurrentAccessLevel() {
  return APIInterface::GetUser().IsAnon() ? UserAccessLevel::Anon : UserAccessLevel::Registered;
}

// The trainer knows which families and games have advice (the bonus family and the server's per-game setting).
// Its own StoplightAvailable also asks for an open training window, which only training play has: the button that
// opens the window must not hang on the window being open, or the user record's refresh after a round hides it.
bool GameUIOptions::StoplightAvailable() {
  using Common::Mother::Universal::Game::Training::TrainingInterface;
  return TrainingInterface::UseStoplight() && TrainingInterface::IsStoplightAvailableForActivePaytable();
}

const char* GameUIOptions::GameModeLabel(GameUIController::PlayMode mode) {
  return mode == GameUIController::PlayMode::Training ? kExitTraining : kEnterTraining;
}

void GameUIOptions::Start() {
  UpdateAvailableOptions(CurrentAccessLevel());
  // Runs second because UpdateAvailableOptions also sets the game-mode button, from
  // StoplightAvailable; the per-game setting decides what shows until the next update.
  SetGameModeToggleEnabled(APIInterface::UseStoplight(GameUIController::GameID));
}

void GameUIOptions::OnEnable() {
  clicks_.Bind(gameModeBtn, [this] { ToggleGameMode(); });
  clicks_.Bind(paytablesBtn, [this] { ToggleWindow(paytableInterface.Get()); });
  clicks_.Bind(signInBtn, [] {
    // Tested at the press, not when binding, so a hook filled after the panel was enabled still
    // works.
    if (LoadLoginInterface) LoadLoginInterface(false);
  });
  clicks_.Bind(signUpBtn, [] {
    if (LoadLoginInterface) LoadLoginInterface(true);
  });
  SetLabel(GameUIController::CurrentPlayMode);
  loginWatch_.Start([this] { UpdateAvailableOptions(CurrentAccessLevel()); });
  if (windowBackground) windowBackground->SetActive(false);
}

void GameUIOptions::OnDisable() {
  clicks_.Clear();
  loginWatch_.Stop();
}

void GameUIOptions::Show(const Engine::Ref<Engine::Button>& button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

void GameUIOptions::SetLabel(GameUIController::PlayMode mode) {
  if (gameModeBtnLabel) gameModeBtnLabel->text = GameModeLabel(mode);
}

void GameUIOptions::SetGameModeToggleEnabled(bool enabled) { Show(gameModeBtn, enabled); }

void GameUIOptions::ToggleGameMode() {
  GameUIController* frame = GameUIController::Instance();
  // With no frame to switch, the label is written again from the current mode, so it never
  // announces a change that did not happen.
  SetLabel(frame != nullptr ? frame->ToggleTrainingMode() : GameUIController::CurrentPlayMode);
}

void GameUIOptions::UpdateAvailableOptions(UserAccessLevel level) {
  Show(signInBtn, level == UserAccessLevel::Anon);
  Show(signUpBtn, level == UserAccessLevel::Anon);
  Show(gameModeBtn, StoplightAvailable());
  Show(paytablesBtn, true);
}

void GameUIOptions::CloseAllWindows() {
  if (paytableInterface) paytableInterface->SetActive(false);
  if (windowBackground) windowBackground->SetActive(false);
}

void GameUIOptions::ToggleWindow(Engine::GameObject* window) {
  // Read before CloseAllWindows, which deactivates the window: read afterwards it would be false
  // for a window that was open, and pressing its button would open it again instead of closing it.
  const bool wasOpen = window != nullptr && window->activeSelf();
  CloseAllWindows();
  if (window == nullptr || wasOpen) return;
  window->SetActive(true);
  if (windowBackground) windowBackground->SetActive(true);
}

}  // namespace Common::Mother::Universal::Game
