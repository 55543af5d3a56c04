/*
 * Runs the phone frame's side of the keno round, training and connection. The state machine's
 * events start a round and the play bar's roll-up event ends it, so the win is checked when the
 * counting finishes rather than at the return to Pick. A flag set in Pick and cleared in Draw
 * keeps a round from being counted twice. The keno work itself is done in KenoFrameSteps, after
 * this frame's own conditions have been met.
 */
#include "keno/ui/KenoMobileInGameUIManager.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/UserAPI.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FullGameResponder.h"
#include "foundation/ui/UserInfoInterface.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/ui/KenoFrameSteps.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPlayBar.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Mobile::Core::AppUI {

using Common::Core::AppHooks;
using Common::Core::AppUI::InGameUIHooks;
using Common::Core::API::APIInterface;
using Common::Core::API::GameAPI;
using Common::Core::Callback;
using Common::Core::Messenger;
using Common::Core::MessengerMessageType;
using Common::Core::PublicCallback;
using Common::Core::PublicMessenger;
using Common::Core::PublicMessengerMessageType;
using Common::Core::UI::UserInfoInterface;
using Common::Keno::Core::AppUI::KenoFrameSteps;
using KenoManager = ::Keno::KenoGameStateManager;
using KenoState = KenoManager::GameState;

// ---------------------------------------------------------------- subscriptions

void KenoMobileInGameUIManager::OnEnable() {
  // The frame makes its subscriptions itself here, and OnDisable undoes them one for one; a
  // subscription added to one needs its counterpart in the other.
  SetInstanceReference(this);
  loginHandle_ = Common::Core::API::UserAPI::onLogin.Add([this] { OnLogin(); });
  Messenger<bool>::AddListener(MessengerMessageType::CreditsAreInsufficient,
                               Callback<bool>(this, &KenoMobileInGameUIManager::InsufficientCredits));
  Messenger<bool>::AddListener(MessengerMessageType::InternetAccessible,
                               Callback<bool>(this, &KenoMobileInGameUIManager::InternetAccessible));
  // The keno machine tells of a refused round through its own event rather than the in-game bus.
  creditsHandle_ = KenoManager::OnCreditsInsufficient.Add([this](int) { InsufficientCredits(true); });
  // The amount is passed as 0 because OnRollupFinished does not use it.
  rollupHandle_ = ::Keno::KenoPlayBar::OnRollupComplete.Add([this] { OnRollupFinished(0); });
  stateHandle_ = KenoManager::OnGameStateBegins.Add([this](KenoState state) { OnGameStateChanges(static_cast<int>(state)); });
  paytableHandle_ = KenoManager::OnUpdatePaytable.Add([this](const ::Keno::KenoPaytable* table) { OnUpdatePaytable(table); });
  PublicMessenger<float>::AddListener(PublicMessengerMessageType::InGameMenuClosed,
                                      PublicCallback<float>(this, &KenoMobileInGameUIManager::OnInGameMenuClosed));
}

void KenoMobileInGameUIManager::OnDisable() {
  RemoveInstanceReference(this);
  Common::Core::API::UserAPI::onLogin.Remove(loginHandle_);
  // Bus listeners have no handle: they are removed by naming the same object and method as in
  // OnEnable, so the two places have to change together.
  Messenger<bool>::RemoveListener(MessengerMessageType::CreditsAreInsufficient,
                                  Callback<bool>(this, &KenoMobileInGameUIManager::InsufficientCredits));
  Messenger<bool>::RemoveListener(MessengerMessageType::InternetAccessible,
                                  Callback<bool>(this, &KenoMobileInGameUIManager::InternetAccessible));
  KenoManager::OnCreditsInsufficient.Remove(creditsHandle_);
  ::Keno::KenoPlayBar::OnRollupComplete.Remove(rollupHandle_);
  KenoManager::OnGameStateBegins.Remove(stateHandle_);
  KenoManager::OnUpdatePaytable.Remove(paytableHandle_);
  PublicMessenger<float>::RemoveListener(PublicMessengerMessageType::InGameMenuClosed,
                                         PublicCallback<float>(this, &KenoMobileInGameUIManager::OnInGameMenuClosed));
}

// ---------------------------------------------------------------- the keno round

void KenoMobileInGameUIManager::OnGameStateChanges(int state) {
  // Leaving early also keeps lastStateWasWaitingForDeal as it was, so additional and bonus rounds
  // neither arm nor use up the next count.
  if (!KenoFrameSteps::InMainRound()) return;
  const auto keno = static_cast<KenoState>(state);
  // Only the first Draw after a Pick begins a round: Pick, Draw, Draw counts once, and the next
  // Pick arms the flag again. A Draw with no main-round Pick before it depends on the flag's
  // starting value.
  if (keno == KenoState::Draw && lastStateWasWaitingForDeal) {
    lastStateWasWaitingForDeal = false;
    OnGameRoundBegin();
  } else if (keno == KenoState::Pick) {
    HideFinishHandPromptIfActive();
    lastStateWasWaitingForDeal = true;
  }
}

void KenoMobileInGameUIManager::OnGameRoundBegin() { KenoFrameSteps::CountRoundBegin(*this, false); }

void KenoMobileInGameUIManager::OnRollupFinished(const float&) {
  // The play bar's event carries no round type, so a roll-up inside an additional or bonus round
  // is dropped here.
  if (!KenoFrameSteps::InMainRound()) return;
  if (!IsSignedInLevel()) {
    // Anonymous players get the hand limit and nothing else. The comparison is strict: with a
    // limit of 10, the tenth hand passes and the eleventh brings the limit step.
    if (GetTotalHandsDealtAsAnon() > MAX_ANON_HANDS) MaxAnonHandsReached();
    return;
  }
  // Training rounds and rounds with a screen total of 0 stop here, so they count neither as a big
  // hit nor towards the review prompt.
  if (CurrentGameMode != GameMode::Tracking || APIInterface::GetScreenTotal() <= 0) return;
  KenoFrameSteps::CheckBigHit(*this);
  CountTowardsReviewPrompt();
}

void KenoMobileInGameUIManager::InsufficientCredits(const bool& insufficient) {
  // Both the in-game bus and the keno machine's own event arrive here.
  KenoFrameSteps::InsufficientCredits(insufficient);
}

// The table is not read; its arrival serves as the signal to set the badge.
void KenoMobileInGameUIManager::OnUpdatePaytable(const ::Keno::KenoPaytable*) { SetGlass(); }

void KenoMobileInGameUIManager::SetGameScalerPositionAndScale() {
  const Common::Core::Game game = GetGame();
  // With no keno game to name, the scaler keeps its present place and size.
  if (game != Common::Core::Game::Null) PlaceScaler(game);
}

// ---------------------------------------------------------------- training

void KenoMobileInGameUIManager::ActivateTraining() {
  // The shared phone steps run first, then the keno credits and the forced-draw button are
  // switched.
  MobileInGameUIManager::ActivateTraining();
  KenoFrameSteps::SetKenoTraining(true);
}

void KenoMobileInGameUIManager::DeactivateTraining() {
  // The picks are cleared before SetKenoTraining(false) brings back the stored credits, so a
  // training selection is gone by the time tracked credits are in play.
  MobileInGameUIManager::DeactivateTraining();
  ::Keno::KenoPickScreen::Close();
  ::Keno::KenoPickScreen::ClearPicks();
  KenoFrameSteps::SetKenoTraining(false);
}

// ---------------------------------------------------------------- connection

void KenoMobileInGameUIManager::SetOnlineGame() {
  // A failed GoOnline ends the call before the keno game is looked at.
  if (!GoOnline()) return;
  // The phone frame opens a session only for a keno game that is there to name.
  if (KenoManager::Instance() == nullptr || GetGame() == Common::Core::Game::Null) return;
  KenoFrameSteps::OpenOnlineSession();
}

void KenoMobileInGameUIManager::SetOfflineGame() {
  if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->SetOfflineGame();
  // Unlike the standard frame, the switch to offline credits is made only under this app check;
  // elsewhere the credits stay as they are.
  if (Common::Core::App::IsVarnello()) {
    if (KenoManager* manager = KenoManager::Instance()) manager->ActivateOfflineCredits();
  }
  // The mode is recorded whether or not the credits were switched, and only the full game tells
  // the player with a notice.
  currentConnectionMode = ConnectionMode::Offline;
  if (Common::Init::FullGameResponder::IsFullGame()) ShowNotice(kOfflineNotice);
}

}  // namespace Common::Mobile::Core::AppUI
