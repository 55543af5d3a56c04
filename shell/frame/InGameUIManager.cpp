/*
 * Runs the older in-game frame: it keeps the play mode, the open panel, the connection mode and
 * the header in step with the player and the round. Start wires the buttons and resets everything;
 * from then on button presses and the messages subscribed in OnEnable drive it. The start of a
 * round counts hands, points and bets, the return to waiting-for-deal checks the guest limit and
 * the review prompt, and a finished roll-up looks for a big hit. The training, paytables,
 * statistics and logo buttons ask CanChangeGameMode first and show the finish-hand notice when
 * refused. CurrentGameMode and currentMenuMode are read while leaving a mode or panel, so they are
 * overwritten after that step, not before.
 */
#include "shell/frame/InGameUIManager.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/FirebaseDatabase.h"
#include "backend/FirebaseListener.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/PublicConstants.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "foundation/ui/UserInfoInterface.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/DealingGameState.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/round/WaitingForDealGameState.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "poker/trainer/light/StopLightStatsBehaviour.h"
#include "shell/frame/BigHitAward.h"
#include "shell/frame/CloudDealTotal.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GlassManager.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Core::AppUI {

using Common::Core::Messenger;
using Common::Core::MessengerMessageType;
using Common::Core::PublicMessenger;
using Common::Core::PublicMessengerMessageType;
using Common::Core::API::APIInterface;
using Common::Mother::Universal::Game::BigHitAward;
using Common::Core::API::GameAPI;
using Common::Core::API::PlayerPointsAPI;
using Common::Core::Loading::New::Loader;
using Common::Core::UI::UserInfoInterface;
using Manager = Poker::GameStateManagerBehaviour;
using Light = Common::Stoplight::StopLightInterfaceBehaviour;

// Deals that must be waiting before OnGameRoundBegin posts the player's statistics.
int InGameUIManager::playerPointsUpdateCount = 5;

namespace {

// The same 5 as in the definition above; change both together, or the value will differ after a
// statics reset.
const bool registered = Engine::Statics::Register([] { InGameUIManager::playerPointsUpdateCount = 5; });

template <class T>
using Bus = Common::Core::Callback<T>;
template <class T>
using PublicBus = Common::Core::PublicCallback<T>;

// The payload type is part of the messenger chosen: panel messages go out as float and the ads
// messages as int, each with a payload of 0.
void SendPublic(PublicMessengerMessageType type) { PublicMessenger<float>::Broadcast(type, 0); }
void SendAds(PublicMessengerMessageType type) { PublicMessenger<int>::Broadcast(type, 0); }

UserInfoInterface* Panel() { return UserInfoInterface::Instance(); }
Poker::PlayScreenInterfaceBehaviour* PlayScreen() { return Poker::PlayScreenInterfaceBehaviour::GetInstance(); }

// With no controller the round counts as an ordinary one, so it earns points and deals.
bool PlayingBonusHands() {
  Poker::GameStateController* controller = Poker::GameStateController::GetInstance();
  return controller != nullptr && controller->IsPlayingBonusHands();
}

}  // namespace

// ---------------------------------------------------------------- instance

InGameUIManager* InGameUIManager::GetInstance() { return Engine::InstanceSlot<InGameUIManager>::Get(); }
void InGameUIManager::SetInstanceReference(InGameUIManager* frame) { Engine::InstanceSlot<InGameUIManager>::Set(frame); }
void InGameUIManager::RemoveInstanceReference(InGameUIManager* frame) {
  Engine::InstanceSlot<InGameUIManager>::Release(frame);
}

// ---------------------------------------------------------------- small helpers

void InGameUIManager::SetShown(const Engine::Component* component, bool shown) {
  // An unset scene reference is skipped here, so callers pass the result of Get() without testing
  // it, and a scene may leave parts out.
  if (component != nullptr) component->gameObject()->SetActive(shown);
}
void InGameUIManager::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void InGameUIManager::SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
void InGameUIManager::SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}
bool InGameUIManager::IsStandaloneScene() {
  const Common::Core::UI::StandaloneGameCreator* standalone = Common::Core::UI::StandaloneGameCreator::GetInstance();
  return standalone != nullptr && standalone->doSetStandalone;
}
bool InGameUIManager::UserIsDeveloper() { return APIInterface::GetUser().dev; }

// ---------------------------------------------------------------- start-up and reset

void InGameUIManager::Awake() {
  SetInstanceReference(this);
  // The badge stays hidden until SetGlass receives a sprite for it.
  SetShown(gameBadge.Get(), false);
  // The round may already be waiting when the frame wakes, before it listens for state messages.
  // Without this the first deal would find the flag unset and go uncounted.
  if (!App::IsVarnello() && Manager::GetState() == Poker::GameStateType::WaitingForDeal)
    lastStateWasWaitingForDeal = true;
}

void InGameUIManager::OnEnable() {
  // Each subscription below has its removal in OnDisable with the same payload type and method.
  // Keep them in pairs: the callbacks carry this pointer, and one left behind could be called
  // after the frame is gone.
  SetInstanceReference(this);
  Messenger<bool>::AddListener(MessengerMessageType::CreditsAreInsufficient, Bus<bool>(this, &InGameUIManager::InsufficientCredits));
  Messenger<bool>::AddListener(MessengerMessageType::InternetAccessible, Bus<bool>(this, &InGameUIManager::InternetAccessible));
  Messenger<float>::AddListener(MessengerMessageType::RollUpFinished, Bus<float>(this, &InGameUIManager::OnRollupFinished));
  Messenger<Poker::Paytable*>::AddListener(MessengerMessageType::OnPaytableSet,
                                           Bus<Poker::Paytable*>(this, &InGameUIManager::OnPaytableSet));
  PublicMessenger<Poker::GameState*>::AddListener(PublicMessengerMessageType::GameStateBegins,
                                                  PublicBus<Poker::GameState*>(this, &InGameUIManager::OnGameStateChanges));
  PublicMessenger<float>::AddListener(PublicMessengerMessageType::InGameMenuClosed,
                                      PublicBus<float>(this, &InGameUIManager::OnInGameMenuClosed));
  loginWatch_.Start([this] { OnLogin(); }, [this] { OnLogout(); });
}

void InGameUIManager::OnDisable() {
  RemoveInstanceReference(this);
  Messenger<bool>::RemoveListener(MessengerMessageType::CreditsAreInsufficient, Bus<bool>(this, &InGameUIManager::InsufficientCredits));
  Messenger<bool>::RemoveListener(MessengerMessageType::InternetAccessible, Bus<bool>(this, &InGameUIManager::InternetAccessible));
  Messenger<float>::RemoveListener(MessengerMessageType::RollUpFinished, Bus<float>(this, &InGameUIManager::OnRollupFinished));
  Messenger<Poker::Paytable*>::RemoveListener(MessengerMessageType::OnPaytableSet,
                                              Bus<Poker::Paytable*>(this, &InGameUIManager::OnPaytableSet));
  PublicMessenger<Poker::GameState*>::RemoveListener(PublicMessengerMessageType::GameStateBegins,
                                                     PublicBus<Poker::GameState*>(this, &InGameUIManager::OnGameStateChanges));
  PublicMessenger<float>::RemoveListener(PublicMessengerMessageType::InGameMenuClosed,
                                         PublicBus<float>(this, &InGameUIManager::OnInGameMenuClosed));
  loginWatch_.Stop();
}

void InGameUIManager::OnDestroy() { RemoveInstanceReference(this); }

void InGameUIManager::Start() {
  // The order matters. The connection and login baselines come first, and the button labels are
  // looked up before ResetUIElements, which clears their text. A standalone scene gets no click
  // handlers from this frame and no choice between the guest and member button groups.
  UpdateLoginSystemRefs();
  GetSharedScriptReferences();
  if (!IsStandaloneScene()) SetupButtons();
  SetButtonTexts();
  ResetUIElements();
}

void InGameUIManager::UpdateLoginSystemRefs() {
  // These are the values later reports are compared with: InternetAccessible drops a report equal
  // to the first, and UpdateLoginLevel rebuilds the signed-in header when the level differs from
  // the second.
  wasInternetAccessible = Common::Core::API::Connection::IsConnected();
  const auto user = APIInterface::GetUser();
  currentLoginLevel = user.IsAnon() ? kAnonLevel : user.accountLevel;
}

void InGameUIManager::GetSharedScriptReferences() {
  // The strategy-light panel and the leaderboard are reached through their instances and hooks when needed.
}

void InGameUIManager::SetButtonTexts() {
  if (trainingButton) trainingButtonText = trainingButton->gameObject()->GetComponentInChildren<Engine::Text>(true);
  if (paytablesButton) paytableButtonText = paytablesButton->gameObject()->GetComponentInChildren<Engine::Text>(true);
}

void InGameUIManager::SetupButtons() {
  // The handler is a member function pointer, so one helper serves every button; a button the
  // scene does not set is passed over.
  auto wire = [this](const Engine::Ref<Engine::Button>& button, void (InGameUIManager::*handler)()) {
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  wire(trainingButton, &InGameUIManager::OnTrainingModeButtonPressed);
  wire(paytablesButton, &InGameUIManager::OnPaytableButtonPressed);
  wire(resetStatsButton, &InGameUIManager::ResetStatsClicked);
  wire(qvLogoButton, &InGameUIManager::OnLogoButtonPressed);
  wire(fullScreenModeButton, &InGameUIManager::FullScreenModeButtonClicked);
  wire(fullScreenExitButton, &InGameUIManager::FullScreenExitClicked);
  wire(logInButton, &InGameUIManager::LogInButtonClicked);
  wire(registerButton, &InGameUIManager::RegisterButtonClicked);
  DetermineLogInButtonState();
}

void InGameUIManager::ResetUIElements() {
  // Variables are reset first because the later steps read them. The login level is forced so that
  // the header is rebuilt even for an unchanged account, and the network set-up comes last, when
  // the play mode it depends on is settled.
  ResetVariables();
  ForceCloseGameModes();
  UpdateLoginLevel(true);
  SetupFullScreenMode();
  SetShown(finishHandPrompt.Get(), false);
  if (screenshotDebugImage) {
    screenshotDebugImage->sprite = {};
    SetShown(screenshotDebugImage.Get(), false);
  }
  if (UserInfoInterface* panel = Panel()) panel->SetUserDetails();
  SetupUIFromNetworkState();
}

void InGameUIManager::SetupUIFromNetworkState() {
  if (Common::Core::API::Connection::IsConnected()) {
    SetOnlineGame();
  } else {
    SetOfflineGame();
  }
}

void InGameUIManager::ResetVariables() {
  // Offline first, so that the network set-up that follows always runs in full.
  currentConnectionMode = ConnectionMode::Offline;
  gameBadgeSet = false;
  gameSelectMenu = Common::Core::UI::GameMenu::GetInstance();
  // The override is applied first and the light panel is asked afterwards, so with a panel in the
  // scene its answer is the one useStoplight keeps.
  SetStoplightOverride();
  if (const Light* light = Light::GetInstance()) {
    useStoplight = light->UseStoplight();
    // A signed-in developer sees the training button even in a game that does not use the light.
    // For a signed-out player the button is left as it is.
    if (APIInterface::IsUserLoggedIn()) SetShown(trainingButton.Get(), useStoplight || UserIsDeveloper());
  }
}

void InGameUIManager::SetStoplightOverride() {
  if (App::IsVarnello()) return;
  const int id = Common::Core::GameData::GetGameId(GetGame());
  // With no override for this game, both the frame's and the play screen's setting stay untouched.
  if (!APIInterface::HasStoplightOverride(id)) return;
  useStoplight = APIInterface::UseStoplight(id);
  if (Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen()) screen->useStoplight = useStoplight;
  if (APIInterface::IsUserLoggedIn()) SetShown(trainingButton.Get(), useStoplight || UserIsDeveloper());
}

void InGameUIManager::ForceCloseGameModes() {
  // Tracked play is set directly here rather than through SetTrackingMode, so a reset neither
  // broadcasts TrackingModeSet nor shows the leaderboard.
  SetLabel(trainingButtonText, "");
  SetLabel(paytableButtonText, "");
  if (Light* light = Light::GetInstance()) light->DeactivateTrainingMode(true);
  if (Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen()) screen->SetTrainingMode(false);
  SetMenuMode(MenuMode::Closed);
  CurrentGameMode = GameMode::Tracking;
}

bool InGameUIManager::ShouldEnableFullScreenMode() {
  // Two conditions must hold: the player is not a guest and the game is not widescreen.
  // SetTrackingMode uses the same test when it brings the button back after training.
  return !APIInterface::GetUser().IsAnon() && GetGameSize() == GameSize::NonWidescreen;
}

void InGameUIManager::SetupFullScreenMode() {
  SetShown(fullScreenModeButton.Get(), ShouldEnableFullScreenMode());
  SetShown(fullScreenExitButton.Get(), false);
}

// ---------------------------------------------------------------- the round

void InGameUIManager::OnGameStateChanges(Poker::GameState* const& state) {
  // A state message without a state changes nothing, including the flag that marks the start of a
  // round.
  if (state == nullptr) return;
  if (dynamic_cast<Poker::WaitingForDealGameState*>(state) != nullptr) {
    // The first waiting state of a game has no state before it, so no hand has finished and the
    // end-of-hand work is skipped.
    if (Manager::GetPriorStateType() != Poker::GameStateType::None) OnIdleStateBegins();
    HideFinishHandPromptIfActive();
    lastStateWasWaitingForDeal = true;
  } else if (dynamic_cast<Poker::DealingGameState*>(state) != nullptr && lastStateWasWaitingForDeal) {
    OnGameRoundBegin();
    // Clearing the flag makes a round count once even if it deals again. Waiting, dealing, dealing
    // gives one OnGameRoundBegin; the next one needs another waiting state in between.
    lastStateWasWaitingForDeal = false;
  }
}

bool InGameUIManager::CanChangeGameMode() {
  // The round state has the first say; the controller can only refuse further, and without one the
  // waiting state is enough.
  if (Manager::GetState() != Poker::GameStateType::WaitingForDeal) return false;
  Poker::GameStateController* controller = Poker::GameStateController::GetInstance();
  return controller == nullptr || controller->CanChangeGameMode();
}

InGameUIManager::GameSize InGameUIManager::GetGameSize() {
  Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen();
  if (screen == nullptr) {
    Engine::Log::Error("PLAY SCREEN IS NULL");
    return GameSize::NonWidescreen;
  }
  // The cast relies on GameSize and the play screen's gameSize using the same numeric values, so a
  // change to one must be made in the other.
  return static_cast<GameSize>(screen->gameSize);
}

Common::Core::Game InGameUIManager::GetGame() {
  // The chooser's game, else the keno scene's.
  return Common::Core::UI::GlassManager::CurrentGame();
}

// ---------------------------------------------------------------- connection

void InGameUIManager::InternetAccessible(const bool& accessible) {
  // A repeated report of the same state ends here, so it does not start another wait.
  if (accessible == wasInternetAccessible) return;
  wasInternetAccessible = accessible;
  const bool online = accessible;
  // The switch changes the credits in use, so it is put off until no hand is under way. Each
  // accepted report starts its own wait and carries the value it arrived with; the copy is needed
  // because the parameter is a reference the wait may outlive.
  WaitUntilWaitingForDealAndCallback([this, online] {
    if (online) {
      SetOnlineGame();
    } else {
      SetOfflineGame();
    }
  });
}

void InGameUIManager::WaitUntilWaitingForDealAndCallback(std::function<void()> callback) {
  StartRoutine(PollUntilWaitingForDeal(std::move(callback), Common::Core::UI::GameMenu::GetInstance() == nullptr));
}

// The callback is taken by value so that the coroutine keeps its own copy across the waits.
Engine::Routine InGameUIManager::PollUntilWaitingForDeal(std::function<void()> callback, bool firstWait) {
  // Without a game menu one poll interval passes before the first check, even if the round is
  // already waiting. With a menu the callback can run without any wait.
  if (firstWait) co_await Engine::Seconds(kConnectionPollSeconds);
  while (!RoundWaitsForDeal()) co_await Engine::Seconds(kConnectionPollSeconds);
  callback();
}

bool InGameUIManager::RoundWaitsForDeal() { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }

// There is no early return as in SetOnlineGame, so a repeated call runs in full. SetOrvixUser
// relies on this to get offline credits while the connection is up.
void InGameUIManager::SetOfflineGame() {
  AppHooks::Call(InGameUIHooks::leaderboard.ShowOffline);
  if (UserInfoInterface* panel = Panel()) panel->SetOfflineGame();
  Manager::ActivateOfflineCredits();
  currentConnectionMode = ConnectionMode::Offline;
}

void InGameUIManager::SetOnlineGame() {
  // Once online, a further call must not request the leaderboard or post a session again.
  // SetOfflineGame and ResetVariables clear the way for the next full run.
  if (currentConnectionMode == ConnectionMode::Online) return;
  // In training play the offline credits stay in use although the connection is back; leaving
  // training is what returns the game's own credits.
  if (CurrentGameMode == GameMode::Tracking) Manager::DeactivateOfflineCredits();
  currentConnectionMode = ConnectionMode::Online;
  const Common::Core::Game game = GetGame();
  const int id = Common::Core::GameData::GetGameId(game);
  // A guest counts as online from here on, but gets the ads instead of a leaderboard and a session
  // post.
  if (APIInterface::GetUser().IsAnon()) {
    SendAds(PublicMessengerMessageType::SollarinShowAds);
    return;
  }
  AppHooks::Call(InGameUIHooks::leaderboard.SetGame, game);
  GameAPI::RequestLeaderboard(id);
  if (UserInfoInterface* panel = Panel()) panel->SetOnlineGame();
  GameAPI::PostSessionRequest(id);
}

// ---------------------------------------------------------------- the header for anonymous and signed-in players

void InGameUIManager::UpdateLoginLevel(bool forceUpdate) {
  // Any demonstration is taken down before the account is looked at, and set up again at the end
  // if the user still calls for it. The next user therefore never inherits the overlay.
  ResetOrvixUser();
  const auto user = APIInterface::GetUser();
  if (user.IsAnon()) {
    currentLoginLevel = kAnonLevel;
    SetAnonUI();
    return;
  }
  // An unchanged level leaves the header alone unless the caller forces it, as a reset and a login
  // do.
  if (user.accountLevel != currentLoginLevel || forceUpdate) {
    currentLoginLevel = user.accountLevel;
    SetSignedInUI();
  }
  if (user.IsOrvix()) SetOrvixUser();
}

void InGameUIManager::SetAnonUI() {
  if (UserInfoInterface* panel = Panel()) panel->ShowUserDetails(false);
  // This reads the mode being left, so it must run before the mode becomes Tracking. From training
  // it switches training off; otherwise it hides the leaderboard.
  CloseCurrentGameMode();
  CurrentGameMode = GameMode::Tracking;
  SendAds(PublicMessengerMessageType::SollarinShowAds);
  // Needed when the old mode was tracked play too: closing that mode hides the leaderboard but
  // leaves the light, the play screen's training flag and an open panel as they were.
  DeactivateTraining();
  AppHooks::Call(InGameUIHooks::leaderboard.Hide);
  SetShown(fullScreenModeButton.Get(), false);
}

void InGameUIManager::SetSignedInUI() {
  if (UserInfoInterface* panel = Panel()) panel->ShowUserDetails(true);
  SendAds(PublicMessengerMessageType::SollarinHideAds);
  SetShown(fullScreenModeButton.Get(), GetGameSize() == GameSize::NonWidescreen);
}

void InGameUIManager::DetermineLogInButtonState() {
  const bool loggedIn = APIInterface::IsUserLoggedIn();
  SetShown(anonBtnGroup, !loggedIn);
  SetShown(memberBtnGroup, loggedIn);
  // The paytables button is shown for a member whatever its state was; for a guest its own state
  // is kept.
  if (loggedIn) SetShown(paytablesButton.Get(), true);
}

void InGameUIManager::OnLogin() {
  DetermineLogInButtonState();
  EnableUIButtons();
  // A guest login refreshes the buttons and stops here, so the guest hand count survives it.
  if (APIInterface::GetUser().IsAnon()) return;
  // A real account starts the guest limit afresh, so hands played before signing in do not count
  // towards it after a later sign-out.
  ResetTotalHandsPlayedAnon();
  if (UserInfoInterface* panel = Panel()) panel->SetUserDetails();
  UpdateLoginLevel(true);
  // SetOnlineGame posts no session for a guest and returns at once when already online, so the
  // session for the new account is posted here.
  GameAPI::PostSessionRequest(Common::Core::GameData::GetGameId(GetGame()));
}

void InGameUIManager::OnLogout() {
  DetermineLogInButtonState();
  Loader::LoadMotherScene(App::Scenes::Mother, false);
}

// ---------------------------------------------------------------- play modes

void InGameUIManager::OnTrainingModeButtonPressed() {
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return;
  }
  // Both directions of the switch close the open panel, so the paytables button must not keep its
  // exit label.
  SetLabel(paytableButtonText, "");
  if (CurrentGameMode == GameMode::Tracking) {
    SetLabel(trainingButtonText, kExitLabel);
    SetTrainingMode();
  } else {
    SetLabel(trainingButtonText, "");
    SetTrackingMode();
  }
}

void InGameUIManager::SetTrainingMode() {
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return;
  }
  // Run while CurrentGameMode still names the mode being left: coming from tracked play, it hides
  // the leaderboard.
  CloseCurrentGameMode();
  CurrentGameMode = GameMode::Training;
  ActivateTraining();
  SetMenuMode(MenuMode::Closed);
  // Training play has no full-screen button; SetTrackingMode shows it again if the player and game
  // size allow it.
  if (fullScreenModeButton && fullScreenModeButton->gameObject()->activeSelf()) SetShown(fullScreenModeButton.Get(), false);
}

void InGameUIManager::ActivateTraining() {
  // The light panel's training mode also switches the round to offline credits; without a panel the frame does.
  if (Light* light = Light::GetInstance()) {
    light->ActivateTrainingMode();
    if (useStoplight) light->CheckIfStoplightEnabled();
  } else if (Manager::GetInstance() != nullptr) {
    Manager::ActivateOfflineCredits();
  }
  if (Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen()) screen->SetTrainingMode(true);
  // Sent last, so that listeners find the light, the credits and the play screen already in
  // training play.
  PublicMessenger<bool>::Broadcast(PublicMessengerMessageType::TrainingModeSet, true);
}

void InGameUIManager::DeactivateTraining() {
  // CurrentGameMode is left alone, so each caller must settle it. Nor does the frame touch the
  // credits here: without a light panel, SetTrackingMode returns them itself.
  if (Light* light = Light::GetInstance()) light->DeactivateTrainingMode(false);
  if (Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen()) screen->SetTrainingMode(false);
  SetMenuMode(MenuMode::Closed);
}

void InGameUIManager::SetTrackingMode() {
  SetShown(fullScreenModeButton.Get(), ShouldEnableFullScreenMode());
  // The old mode must be tested before it is overwritten below. Leaving training closes the pick
  // screen, drops the picked cards and returns the credits; a call made during tracked play skips
  // all that and refreshes the labels, panels and leaderboard.
  if (CurrentGameMode == GameMode::Training) {
    PublicMessenger<bool>::Broadcast(PublicMessengerMessageType::TrackingModeSet, true);
    Messenger<float>::Broadcast(MessengerMessageType::ClosePickScreen, 0);
    Messenger<float>::Broadcast(MessengerMessageType::ResetPickedCards, 0);
    SetMenuMode(MenuMode::Closed);
    // Tracked play goes back to the game's own credits (the light panel does it when it leaves training).
    if (Light::GetInstance() == nullptr && Manager::GetInstance() != nullptr) Manager::DeactivateOfflineCredits();
  }
  SetLabel(trainingButtonText, "");
  SetLabel(paytableButtonText, "");
  CurrentGameMode = GameMode::Tracking;
  DeactivateTraining();
  AttemptShowLeaderboard();
}

void InGameUIManager::AttemptShowLeaderboard() {
  if (APIInterface::GetUser().IsAnon()) return;
  // With the mode already Tracking, this hides the leaderboard so that Show below brings it up
  // anew. Guests have returned before either step.
  CloseCurrentGameMode();
  CurrentGameMode = GameMode::Tracking;
  AppHooks::Call(InGameUIHooks::leaderboard.Show);
  if (GetGameSize() == GameSize::NonWidescreen) SetShown(fullScreenModeButton.Get(), true);
}

void InGameUIManager::CloseCurrentGameMode() {
  // Undoes what the current mode shows but does not choose the next one; the caller assigns
  // CurrentGameMode afterwards.
  if (CurrentGameMode == GameMode::Training) {
    DeactivateTraining();
  } else {
    AppHooks::Call(InGameUIHooks::leaderboard.Hide);
  }
}

// ---------------------------------------------------------------- panels

void InGameUIManager::SetMenuMode(MenuMode mode) {
  // The panel being left is closed before the new mode is applied, which is why currentMenuMode is
  // assigned last. Going from Paytables to Closed sends the paytable close message, hides the
  // chooser, restores the canvas order and reports false to the hook. A second Closed sends no
  // close message but repeats the last two steps.
  if (currentMenuMode == MenuMode::GameInfo) SendPublic(PublicMessengerMessageType::SollarinAboutGameClose);
  if (currentMenuMode == MenuMode::Paytables) {
    SendPublic(PublicMessengerMessageType::SollarinPaytableClose);
    if (auto* chooser = Common::Core::UI::CustomPaysInterface::Instance()) chooser->ShowInterface(false);
  }
  if (mode == MenuMode::Closed) {
    if (backgroundCanvas) backgroundCanvas->sortingOrder = kBackgroundSortingOrder;
    AppHooks::Call(InGameUIHooks::panels.TrainingOrPaytablesOpened, false);
  } else {
    AppHooks::Call(InGameUIHooks::panels.TrainingOrPaytablesOpened, true);
  }
  currentMenuMode = mode;
}

void InGameUIManager::OnPaytableButtonPressed() {
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return;
  }
  if (currentMenuMode == MenuMode::Paytables) {
    ClosePaytablesMode();
  } else {
    SetPaytablesMode();
    SetLabel(paytableButtonText, kExitLabel);
  }
}

void InGameUIManager::SetPaytablesMode() {
  // Called before the open message, so that a panel still open has sent its close message by then.
  SetMenuMode(MenuMode::Paytables);
  SendPublic(PublicMessengerMessageType::SollarinPaytableOpen);
  if (auto* chooser = Common::Core::UI::CustomPaysInterface::Instance()) chooser->ShowInterface(true);
  // This order lasts while the paytables are open; the Closed branch of SetMenuMode puts the
  // background order back.
  if (backgroundCanvas) backgroundCanvas->sortingOrder = kMiscScreensSortingOrder;
}

void InGameUIManager::ClosePaytablesMode() {
  Engine::Log::Info("Close PT Mode");
  SetMenuMode(MenuMode::Closed);
  SetLabel(paytableButtonText, "");
}

// ---------------------------------------------------------------- buttons

void InGameUIManager::EnableUIButtons() {
  SetInteractable(paytablesButton, true);
  SetInteractable(resetStatsButton, true);
  SetInteractable(fullScreenModeButton, true);
}

void InGameUIManager::DisableUIButtons() {
  SetInteractable(paytablesButton, false);
  SetInteractable(resetStatsButton, false);
  SetInteractable(fullScreenModeButton, false);
}

void InGameUIManager::ResetStatsClicked() {
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return;
  }
  AlertPanel* alert = AlertPanel::Instance();
  // Leaving before DisableUIButtons matters: with no panel there would be no answer to enable the
  // buttons again.
  if (alert == nullptr) return;
  // The panel drops both handler lists after either button, so each opening adds its own pair.
  AlertPanel::OnAlertConfirmed.Add([this] {
    Common::Stoplight::StopLightStatsBehaviour::Reset();
    EnableUIButtons();
  });
  AlertPanel::OnAlertCancelled.Add([this] { EnableUIButtons(); });
  alert->OpenAlert(kResetStatsQuestion, true, true);
  // The buttons stay off while the question is open, and either answer turns them on again.
  DisableUIButtons();
}

void InGameUIManager::OnLogoButtonPressed() {
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return;
  }
  // A game opened by itself goes to the hub too: the loader starts the app on the way there (nothing in such a
  // scene would answer a request to open the login).
  Loader::LoadMotherScene(App::Scenes::Mother, false);
}

void InGameUIManager::LogInButtonClicked() { AlertPanel::SignInPressed(); }
void InGameUIManager::RegisterButtonClicked() { AlertPanel::SignUpPressed(); }

void InGameUIManager::PaytablesLinkButtonClicked() {
  AppHooks::Call(AppHooks::community.AttemptOpenURL,
                 Common::Core::API::PublicConstants::GetUrl(Common::Core::API::PublicConstants::URLType::Paytables), true);
}

void InGameUIManager::RequestStoplightOverrideStatus() {
  GameAPI::RequestStoplightStatus(Common::Core::GameData::GetGameId(GetGame()));
}

void InGameUIManager::AddBonusBet(int bet) {
  // Bonus bets join the posted total under the same terms as a round's bet: a signed-in player, a
  // valid session and tracked play. Training bets are left out.
  if (APIInterface::IsUserLoggedIn() && APIInterface::IsSessionValid() && CurrentGameMode == GameMode::Tracking)
    GameAPI::AddToTotalBet(bet);
}

void InGameUIManager::InsufficientCredits(const bool& insufficient) {
  // Reports that credits suffice, and reports that arrive during a hand, are ignored.
  if (!insufficient || !RoundWaitsForDeal()) return;
  if (IsStandaloneScene()) {
    Common::Core::UI::StandaloneGameCreator::ResetCredits();
  } else {
    SendAds(PublicMessengerMessageType::SollarinHideAds);
  }
}

// ---------------------------------------------------------------- the badge

void InGameUIManager::OnPaytableSet(Poker::Paytable* const&) { SetGlass(); }

void InGameUIManager::SetGlass() {
  const Common::Core::UI::GlassManager* glass = Common::Core::UI::GlassManager::instance();
  // If the glass manager is not there yet, the flag stays unset and the next paytable message
  // tries again. Once the request is made, the flag keeps later paytable changes from repeating
  // it.
  if (gameBadgeSet || !gameBadge || glass == nullptr) return;
  gameBadgeSet = true;
  // The callback holds its own reference to the badge instead of the frame, and tests it again,
  // because the sprite may arrive after the scene's objects are gone.
  Engine::Ref<Engine::Image> badge = gameBadge;
  glass->GetGameSprite([badge](Engine::Sprite sprite) {
    if (!badge) return;
    // No sprite for the game means no badge, rather than an empty image.
    badge->gameObject()->SetActive(static_cast<bool>(sprite));
    if (sprite) badge->sprite = sprite;
  });
}

// ---------------------------------------------------------------- full screen

void InGameUIManager::FullScreenModeButtonClicked() {
  if (isFullScreen) return;
  isFullScreen = true;
  StartFullScreen(true);
}

void InGameUIManager::OnInGameMenuClosed(const float&) {
  // Closing the menu while in full screen applies the zoom and shows the exit button again, this
  // time without the click sound.
  if (isFullScreen) StartFullScreen(false);
}

void InGameUIManager::StartFullScreen(bool withClick) {
  SetMenuMode(MenuMode::Closed);
  SetLabel(trainingButtonText, "");
  SetLabel(paytableButtonText, "");
  if (withClick) Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  Messenger<bool>::Broadcast(MessengerMessageType::SollarinCameraZoomIn, true);
  SetShown(fullScreenExitButton.Get(), true);
  // An exit leaves a hide pending for half a second. Going back to full screen within that time
  // would otherwise lose the exit button just shown.
  CancelInvoke("HideExitButton");
  // One fade at a time: two running together would lower the alpha twice per frame and end the
  // fade early.
  StopRoutine(fadeRoutine_);
  fadeRoutine_ = StartRoutine(FadeOutExitButton());
}

void InGameUIManager::FullScreenExitClicked() {
  if (!isFullScreen) return;
  isFullScreen = false;
  Messenger<bool>::Broadcast(MessengerMessageType::SollarinCameraZoomOut, true);
  // The fade, the repeating call and a flash it started can each still move the alpha. All three
  // stop before the button is made opaque, or it would dim again.
  StopRoutine(fadeRoutine_);
  CancelInvoke("FlashExitButton");
  StopRoutine(flashRoutine_);
  SetExitButtonAlpha(1);
  // The button stays visible for half a second after the press, then hides with its alpha at 1,
  // ready for the next time.
  Invoke("HideExitButton", [this] {
    SetShown(fullScreenExitButton.Get(), false);
    SetExitButtonAlpha(1);
  }, 0.5f);
}

float InGameUIManager::ExitButtonAlpha() const {
  const Engine::Image* image = fullScreenExitButton ? fullScreenExitButton->gameObject()->GetComponent<Engine::Image>() : nullptr;
  // A button without an image reads as fully transparent, which ends a fade at once.
  return image != nullptr ? image->color.a : 0;
}

void InGameUIManager::SetExitButtonAlpha(float alpha) {
  Engine::Image* image = fullScreenExitButton ? fullScreenExitButton->gameObject()->GetComponent<Engine::Image>() : nullptr;
  if (image == nullptr) return;
  // Opaque white is the exit button's resting colour; the fades only move its alpha.
  image->color = Engine::Color(1, 1, 1, alpha);
}

Engine::Routine InGameUIManager::FadeOutExitButton() {
  co_await Engine::Seconds(2);
  // Without an image the alpha would read 0 for ever and the flash could never reach 1, so the
  // routine ends before it sets up the repeating flash.
  if (!fullScreenExitButton || fullScreenExitButton->gameObject()->GetComponent<Engine::Image>() == nullptr) co_return;
  // The step is per frame, not per second: from 1 to 0 takes about 100 frames, or some 1.7 seconds
  // at 60 frames a second.
  while (ExitButtonAlpha() > 0) {
    SetExitButtonAlpha(ExitButtonAlpha() - 0.01f);
    co_await Engine::NextFrame();
  }
  // The first flash comes 20 seconds after the fade ends, and then one every 20 seconds until
  // FullScreenExitClicked cancels the call.
  InvokeRepeating("FlashExitButton", [this] {
    // A flash takes about 200 frames. Below 10 frames a second that is longer than the 20 second
    // interval, and two flashes would then pull the alpha in opposite directions.
    StopRoutine(flashRoutine_);
    flashRoutine_ = StartRoutine(FlashExitButton());
  }, 20, 20);
}

Engine::Routine InGameUIManager::FlashExitButton() {
  // Rises to opaque and falls back to transparent, so the player is reminded where the exit button
  // is without it staying on screen.
  while (ExitButtonAlpha() < 1) {
    SetExitButtonAlpha(ExitButtonAlpha() + 0.01f);
    co_await Engine::NextFrame();
  }
  while (ExitButtonAlpha() > 0) {
    SetExitButtonAlpha(ExitButtonAlpha() - 0.01f);
    co_await Engine::NextFrame();
  }
}

// ---------------------------------------------------------------- the finish-hand notice

void InGameUIManager::ShowFinishHandPrompt() {
  // Stopping the earlier wait gives a repeated press the full time again; otherwise the first wait
  // would hide the renewed notice early.
  StopRoutine(finishHandPromptCoroutine_);
  SetLabel(finishHandPrompt, kFinishHandNotice);
  finishHandPromptCoroutine_ = StartRoutine(HideFinishHandPromptAfterDelay());
}

Engine::Routine InGameUIManager::HideFinishHandPromptAfterDelay() {
  SetShown(finishHandPrompt.Get(), true);
  co_await Engine::Seconds(kFinishHandSeconds);
  SetShown(finishHandPrompt.Get(), false);
}

void InGameUIManager::HideFinishHandPromptIfActive() {
  // Stopping the routine also drops the hide at its end, so the notice has to be hidden here.
  StopRoutine(finishHandPromptCoroutine_);
  finishHandPromptCoroutine_ = {};
  if (finishHandPrompt && finishHandPrompt->gameObject()->activeSelf()) SetShown(finishHandPrompt.Get(), false);
}

// ---------------------------------------------------------------- the sales-staff demonstration

void InGameUIManager::MoveUnder(const Engine::Ref<Engine::GameObject>& parent) {
  // With no parent set, the parts stay where they are.
  if (!parent) return;
  // The casts give the list one element type, as the parts are of different classes. Each part is
  // moved to the end in turn, so the list order becomes their order under the parent, with the
  // logo last.
  for (Engine::Component* part : {static_cast<Engine::Component*>(finishHandPrompt.Get()),
                                  static_cast<Engine::Component*>(fullScreenModeButton.Get()),
                                  static_cast<Engine::Component*>(qvLogoButton.Get())}) {
    if (part == nullptr) continue;
    part->gameObject()->SetParent(parent.Get(), false);
    part->gameObject()->SetAsLastSibling();
  }
}

void InGameUIManager::SetOrvixUser() {
  // Without an overlay there is no demonstration, and the user keeps the ordinary signed-in
  // header.
  if (!orvixUserOverlay) return;
  orvixUserOverlay->SetActive(true);
  SetOfflineGame();
  CloseCurrentGameMode();
  // Set at once, although training itself starts 0.1 seconds later. In a reset the network set-up
  // follows directly, and SetOnlineGame leaves the offline credits in use because it already finds
  // training here.
  CurrentGameMode = GameMode::Training;
  if (Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen()) screen->useStoplight = false;
  Invoke("ActivateTraining", [this] { ActivateTraining(); }, 0.1f);
  SetMenuMode(MenuMode::Closed);
  MoveUnder(orvixUserOverlay);
  // The demonstration keeps the full-screen button in a non-widescreen game, unlike training
  // entered through SetTrainingMode, which hides it.
  if (GetGameSize() == GameSize::NonWidescreen) SetShown(fullScreenModeButton.Get(), true);
}

void InGameUIManager::ResetOrvixUser() {
  // The overlay's active state is the record of a running demonstration, so a call without one
  // does nothing.
  if (!orvixUserOverlay || !orvixUserOverlay->activeSelf()) return;
  if (Poker::PlayScreenInterfaceBehaviour* screen = PlayScreen()) screen->useStoplight = stoplightAvailable;
  // The shared parts must leave the overlay before it is switched off, or they would vanish with
  // it.
  MoveUnder(topBarHudParent);
  orvixUserOverlay->SetActive(false);
  DeactivateTraining();
}

// ---------------------------------------------------------------- hand counts, points, review prompt, big hits

int InGameUIManager::GetTotalHandsDealt() { return Engine::Prefs::GetInt(kTotalHandsKey, 0); }
int InGameUIManager::GetTotalHandsDealtAsAnon() { return Engine::Prefs::GetInt(kTotalHandsAnonKey, 0); }
// The same as reaching the limit: if it were 10, then 9 > 9 is false and 10 > 9 is true, so the
// tenth hand is the one that trips it.
bool InGameUIManager::MaxAnonHandsPlayed() { return GetTotalHandsDealtAsAnon() > MAX_ANON_HANDS - 1; }
void InGameUIManager::ResetTotalHandsPlayedAnon() { Engine::Prefs::DeleteKey(kTotalHandsAnonKey); }

void InGameUIManager::MaxAnonHandsReached() {
  // Clearing the count first means the sign-in notice returns after another full run of guest
  // hands, not after every hand.
  ResetTotalHandsPlayedAnon();
  AlertPanel::NotifySignInRequired(true);
}

void InGameUIManager::UpdateTotalHandsPlayed() {
  Engine::Prefs::SetInt(kTotalHandsKey, GetTotalHandsDealt() + 1);
  // Guest hands go into both counters; the second is the one measured against the limit.
  if (!IsSignedInLevel()) Engine::Prefs::SetInt(kTotalHandsAnonKey, GetTotalHandsDealtAsAnon() + 1);
}

void InGameUIManager::OnGameRoundBegin() {
  // Bonus hands still count as hands played and as tracked rounds, but they add no points or deals
  // and leave the daily score alone.
  const bool bonusHands = PlayingBonusHands();
  UpdateTotalHandsPlayed();
  if (Engine::Application::isDebugBuild())
    Engine::Log::Info("Update Player Points? Current: ", PlayerPointsAPI::GetPlayerPoints(),
                      " Max: ", PlayerPointsAPI::GetMaxPlayerPoints());
  // Points stop growing at the player's maximum, while deals below are counted regardless.
  if (PlayerPointsAPI::GetPlayerPoints() < PlayerPointsAPI::GetMaxPlayerPoints() && !bonusHands)
    PlayerPointsAPI::AddToPointsSinceLastPost(1);
  // Read before this round's deal is added. With 5 deals waiting, the post goes out as the next
  // round begins; with 4 it does not.
  const int pending = PlayerPointsAPI::GetDealsSinceLastPost();
  if (!bonusHands) {
    PlayerPointsAPI::AddToDealsSinceLastPost(1);
    if (UserInfoInterface* panel = Panel()) panel->UpdatePlayerPoints();
  }
  const bool tracked = APIInterface::IsSessionValid() && CurrentGameMode == GameMode::Tracking;
  // Counted before the login test, so a tracked round is included even for a signed-out player or
  // without a valid session.
  if (CurrentGameMode == GameMode::Tracking) GameAPI::CountTrackedRound();
  if (!APIInterface::IsUserLoggedIn()) return;
  if (pending >= playerPointsUpdateCount) {
    PlayerPointsAPI::PostStats();
    Common::Mother::Universal::Game::CloudDealTotal::Add(pending);
  }
  if (!tracked) return;
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  // Without a betting system the round manager's own total is used.
  const int bet = bets != nullptr ? bets->GetTotalBet() : Manager::GetTotalBet();
  GameAPI::totalBetOnRound = bet;
  if (!APIInterface::GetUser().IsAnon() && !bonusHands) {
    // The bet comes off as soon as the round begins: with a daily score of 120 and a bet of 25,
    // the panel is given 95.
    if (UserInfoInterface* panel = Panel()) panel->UpdateDailyScore(APIInterface::GetDailyScore() - bet);
  }
}

void InGameUIManager::OnIdleStateBegins() {
  Common::Firebase::FirebaseListener::OnGameHandFinished();
  // The limit is tested once the hand is over, so the sign-in notice does not cut into play.
  // Guests are not counted towards the review prompt.
  if (!IsSignedInLevel()) {
    if (MaxAnonHandsPlayed()) MaxAnonHandsReached();
    return;
  }
  CountTowardsReviewPrompt();
}

void InGameUIManager::CountTowardsReviewPrompt() {
  using Common::Core::API::Persistence;
  // An empty review hook answers false, so the player is taken as not having reviewed.
  if (!Persistence::reviewPromptEnabled || AppHooks::Call(InGameUIHooks::review.HasReviewed, false)) return;
  // Counted before the test for an earlier prompt, so the session count keeps rising even for a
  // player who has seen the pop-up.
  ++handsPlayedThisSession;
  if (AppHooks::Call(InGameUIHooks::review.HasPromptedForReview, false)) return;
  // With a frequency of 20, hands 1 to 19 stop here; hand 20 shows the pop-up and the count starts
  // again from 0.
  if (handsPlayedThisSession < Persistence::reviewPromptFrequency) return;
  AppHooks::Call(InGameUIHooks::review.Show);
  handsPlayedThisSession = 0;
}

void InGameUIManager::OnRollupFinished(const float&) {
  const int threshold = APIInterface::GetScreenTotal();
  // A total threshold below 1 turns off the whole check, including the one for a single hand.
  // Training wins are not considered.
  if (threshold < 1 || CurrentGameMode != GameMode::Tracking) return;
  Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
  // With no dealing system the total is 0, which cannot reach a threshold of at least 1.
  const int total = dealer != nullptr ? dealer->GetGameWinnings(true) : 0;
  const int perHand = APIInterface::GetScreenHand();
  const bool debug = Engine::Application::isDebugBuild();
  if (debug) Engine::Log::Info("Hand: ", perHand, " Total: ", threshold);
  // The total is tested first and returns after the award, so one roll-up gives at most one big
  // hit.
  if (total >= threshold) {
    if (debug) Engine::Log::Info("Big Hit! Total ", total, " is over the threshold of ", threshold);
    AwardBigHit(total);
    return;
  }
  if (dealer == nullptr || perHand < 1) return;
  // A negative index means no hand qualified. The award still carries the whole total: with a
  // threshold of 1000, a hand limit of 400 and a total of 600, a qualifying hand of 450 awards
  // 600.
  if (const int hand = dealer->FirstBetHandWinning(perHand); hand >= 0) {
    if (debug) Engine::Log::Info("Hand ", hand, " is big hit with winnings: ", dealer->GetHandWin(hand));
    AwardBigHit(total);
  }
}

void InGameUIManager::AwardBigHit(int winnings) {
  // Posting is handed over as a callback, so the game size in PostBigHit is read when the callback
  // runs, not when the award begins.
  BigHitAward::Award(winnings, UserIsDeveloper(), [this](const Common::UI::BigWinInfo& info) { PostBigHit(info); });
}

void InGameUIManager::PostBigHit(const Common::UI::BigWinInfo& winData) {
  BigHitAward::Post(winData, GetGameSize() == GameSize::Widescreen);
}

}  // namespace Common::Core::AppUI
