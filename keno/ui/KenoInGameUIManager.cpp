/*
 * Ties the standard keno frame to the round, the connection, the login and training play.
 * State-machine events arrive while the frame is enabled and are turned into the frame's
 * round-begin, roll-up and idle hooks, whose keno work is done in KenoFrameSteps. Login and
 * training both lead to SetTrackingMode, which restores the tracked look and ends training through
 * DeactivateTraining. Calls to the user strip and the state machine are guarded, as either may be
 * absent.
 */
#include "keno/ui/KenoInGameUIManager.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/GameAPI.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"
#include "foundation/ui/UserInfoInterface.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/ui/KenoFrameSteps.h"
#include "keno/ui/KenoPickScreen.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/menu/GlassManager.h"

namespace Common::Keno::Core::AppUI {

using Common::Core::AppHooks;
using Common::Core::AppUI::InGameUIHooks;
using Common::Core::API::APIInterface;
using Common::Core::API::GameAPI;
using Common::Core::PublicMessenger;
using Common::Core::PublicMessengerMessageType;
using Common::Core::UI::UserInfoInterface;
using KenoState = ::Keno::KenoGameStateManager::GameState;

namespace {

void SendAds(PublicMessengerMessageType type) { PublicMessenger<int>::Broadcast(type, 0); }
// Asks for the user on each call, so a login or logout shows at the next check.
bool Registered() { return !APIInterface::GetUser().IsAnon(); }

}  // namespace

bool KenoInGameUIManager::UseTrainingMode() { return APIInterface::GetUser().dev; }

// ---------------------------------------------------------------- start-up

void KenoInGameUIManager::Start() {
  UpdateLoginSystemRefs();
  SetShown(trainingModePanel, false);
  // A stand-alone scene gets no button listeners from here, and the visibility rules in
  // SetupButtons are not applied to it either.
  if (!IsStandaloneScene()) SetupButtons();
  // A keno scene carries its frame itself, without the poker shell's scene watcher that resets the leaderboard
  // strip on a game load: the frame does it here, before its own reset hides the strip from an anonymous player.
  AppHooks::Call(InGameUIHooks::leaderboard.Reset);
  ResetUIElements();
}

void KenoInGameUIManager::OnEnable() {
  // The base subscriptions come first; the two keno handles are kept so that OnDisable can remove
  // exactly these.
  InGameUIManager::OnEnable();
  kenoStateHandle_ = ::Keno::KenoGameStateManager::OnGameStateBegins.Add(
      [this](KenoState state) { OnKenoGameStateChanges(static_cast<int>(state)); });
  // The keno machine tells of a refused round through its own event rather than the in-game bus.
  kenoCreditsHandle_ = ::Keno::KenoGameStateManager::OnCreditsInsufficient.Add([this](int) { InsufficientCredits(true); });
}

void KenoInGameUIManager::OnDisable() {
  InGameUIManager::OnDisable();
  ::Keno::KenoGameStateManager::OnGameStateBegins.Remove(kenoStateHandle_);
  ::Keno::KenoGameStateManager::OnCreditsInsufficient.Remove(kenoCreditsHandle_);
}

void KenoInGameUIManager::ResetUIElements() {
  // The base reset runs first, and the badge and login button are then settled on top of it.
  InGameUIManager::ResetUIElements();
  SetGlass();
  DetermineLogInButtonState();
}

void KenoInGameUIManager::SetupButtons() {
  if (qvLogoButton) qvLogoButton->onClick.AddListener([this] { OnLogoButtonPressed(); });
  if (fullScreenModeButton) fullScreenModeButton->onClick.AddListener([this] { FullScreenModeButtonClicked(); });
  if (fullScreenExitButton) fullScreenExitButton->onClick.AddListener([this] { FullScreenExitClicked(); });
  // Full screen is offered to registered players only, and its exit button starts hidden because
  // the frame does not start out in that mode.
  SetShown(fullScreenModeButton.Get(), Registered());
  SetShown(fullScreenExitButton.Get(), false);
  SetupKenoTrainingModeAccess();
  if (logInButton) logInButton->onClick.AddListener([this] { LogInButtonClicked(); });
  if (registerButton) registerButton->onClick.AddListener([this] { RegisterButtonClicked(); });
}

void KenoInGameUIManager::SetupKenoTrainingModeAccess() {
  // For other accounts the button is hidden and no training listener is attached, so neither
  // training button leads to the toggle from here.
  if (!UseTrainingMode()) {
    SetShown(trainingButton.Get(), false);
    return;
  }
  if (trainingButton) trainingButton->onClick.AddListener([this] { OnTrainingModeButtonPressed(); });
  // Both buttons share one handler; the current play mode, not the button, decides whether the
  // press enters or leaves training.
  if (exitTrainingModeButton) exitTrainingModeButton->onClick.AddListener([this] { OnTrainingModeButtonPressed(); });
  if (trainingButton) trainingButtonText = trainingButton->gameObject()->GetComponentInChildren<Engine::Text>(true);
}

// ---------------------------------------------------------------- the keno round

void KenoInGameUIManager::OnKenoGameStateChanges(int state) {
  // The state passed in is not enough by itself: the round is asked as well, and outside the main
  // round neither the prompt nor the counters are touched.
  if (!KenoFrameSteps::InMainRound()) return;
  const auto keno = static_cast<KenoState>(state);
  if (keno == KenoState::Draw) {
    OnGameRoundBegin();
  } else if (keno == KenoState::Pick) {
    HideFinishHandPromptIfActive();
    // A prior state of None means the machine has only just reached its first Pick, so no round
    // has ended. None to Pick just hides the prompt; any other state to Pick also checks the win
    // and then goes idle, in that order.
    if (::Keno::KenoGameStateManager::GetPrior() != KenoState::None) {
      OnRollupFinished(0);
      OnIdleStateBegins();
    }
  }
}

// Passes true for the deal number, where the phone frame passes false; the rest of the counting is
// the same shared step.
void KenoInGameUIManager::OnGameRoundBegin() { KenoFrameSteps::CountRoundBegin(*this, true); }

// The amount is ignored, hence the 0 passed at the return to Pick; CheckBigHit reads the totals
// itself.
void KenoInGameUIManager::OnRollupFinished(const float&) { KenoFrameSteps::CheckBigHit(*this); }

void KenoInGameUIManager::InsufficientCredits(const bool& insufficient) { KenoFrameSteps::InsufficientCredits(insufficient); }

// ---------------------------------------------------------------- connection

void KenoInGameUIManager::SetOnlineGame() {
  // The session is asked for only once GoOnline reports success; otherwise nothing further happens
  // here.
  if (GoOnline()) KenoFrameSteps::OpenOnlineSession();
}

void KenoInGameUIManager::SetOfflineGame() {
  AppHooks::Call(InGameUIHooks::leaderboard.ShowOffline);
  if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->SetOfflineGame();
  // The switch to offline credits does not depend on the play mode, so a tracked game that loses
  // its connection also plays on them.
  if (auto* manager = ::Keno::KenoGameStateManager::Instance()) manager->ActivateOfflineCredits();
  currentConnectionMode = ConnectionMode::Offline;
}

// ---------------------------------------------------------------- login looks

void KenoInGameUIManager::SetAnonUI() {
  if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->ShowUserDetails(false);
  // The mode is set directly because SetTrackingMode would also try to show the leaderboard, which
  // an anonymous player has hidden just below.
  CurrentGameMode = GameMode::Tracking;
  SendAds(PublicMessengerMessageType::SollarinShowAds);
  AppHooks::Call(InGameUIHooks::leaderboard.Hide);
  SetShown(trainingButton.Get(), false);
  SetShown(fullScreenModeButton.Get(), false);
}

void KenoInGameUIManager::SetSignedInUI() {
  if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->ShowUserDetails(true);
  // Shown again for developer accounts only, undoing what SetAnonUI hid. SetTrackingMode comes
  // last and brings back the full-screen button, so a sign-in always ends in tracked play with
  // training switched off.
  SetShown(trainingButton.Get(), UseTrainingMode());
  SendAds(PublicMessengerMessageType::SollarinHideAds);
  SetTrackingMode();
}

void KenoInGameUIManager::OnLogin() {
  // These two steps run for an anonymous login too; the user details, level and session below are
  // for registered players.
  DetermineLogInButtonState();
  EnableUIButtons();
  if (!Registered()) return;
  if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->SetUserDetails();
  UpdateLoginLevel(true);
  // Needs a keno game to name: without a state machine Game() is Null and no session is requested.
  // The id sent is -1 for keno games.
  if (KenoFrameSteps::Game() != Common::Core::Game::Null) GameAPI::PostKenoSessionRequest(KenoFrameSteps::GameId());
}

void KenoInGameUIManager::EnableUIButtons() { SetInteractable(fullScreenModeButton, true); }
void KenoInGameUIManager::DisableUIButtons() { SetInteractable(fullScreenModeButton, false); }

// ---------------------------------------------------------------- training

void KenoInGameUIManager::OnTrainingModeButtonPressed() {
  // A refused press changes neither mode nor label. The player is asked to finish the hand, and
  // the prompt goes away at the next Pick of a main round.
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return;
  }
  if (CurrentGameMode == GameMode::Tracking) {
    SetLabel(trainingButtonText, kExitTraining);
    SetTrainingMode();
  } else {
    ::Keno::KenoPickScreen::Close();
    ::Keno::KenoPickScreen::ClearPicks();
    // By now the pick screen is closed and its picks are cleared, so picks made in training do not
    // carry over into tracked play.
    SetLabel(trainingButtonText, kTrainingMode);
    SetTrackingMode();
  }
}

void KenoInGameUIManager::ActivateTraining() {
  // The credits are switched before the broadcast, so listeners to TrainingModeSet already find
  // the keno game on its training credits.
  KenoFrameSteps::SetKenoTraining(true);
  PublicMessenger<bool>::Broadcast(PublicMessengerMessageType::TrainingModeSet, true);
  SetShown(trainingModePanel, true);
}

void KenoInGameUIManager::DeactivateTraining() {
  // Also reached at every sign-in through SetTrackingMode, so it runs when no training was in
  // progress and must stay harmless then.
  KenoFrameSteps::SetKenoTraining(false);
  SetMenuMode(MenuMode::Closed);
  SetShown(trainingModePanel, false);
}

void KenoInGameUIManager::SetTrackingMode() {
  SetShown(fullScreenModeButton.Get(), Registered());
  CurrentGameMode = GameMode::Tracking;
  AttemptShowLeaderboard();
  DeactivateTraining();
}

// ---------------------------------------------------------------- the badge

void KenoInGameUIManager::SetGlass() {
  const bool glass = Common::Core::UI::GlassManager::instance() != nullptr;
  // The badge is placed only when the glass manager and the badge both exist and it has not been
  // set before. Otherwise the three conditions are logged, so a repeated call with gameBadgeSet
  // already true ends in the log too.
  if (glass && gameBadge && !gameBadgeSet) {
    InGameUIManager::SetGlass();
    return;
  }
  Engine::Log::Error(Engine::Str("BadgeIsSet: ", gameBadgeSet ? "True" : "False", ", BadgeIsNull: ",
                                 gameBadge ? "false" : "true", ", GlassIsNull: ", glass ? "false" : "true"));
}

}  // namespace Common::Keno::Core::AppUI
