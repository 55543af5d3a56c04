/*
 * Runs the frame from events: OnEnable subscribes to the connection, the round state, the game
 * menu and the loader, and the handlers do the rest. A finished load or a closed menu starts
 * ShowGameWhenReady, which waits for the dealing system, shows the frame, applies the connection
 * as it stands and then runs the step it was given. The static play mode is the shared switch: the
 * two mode setters change it together with credits, table screen and trainer, and the round
 * handlers read it to decide what is counted, reported or awarded.
 */
#include "shell/frame/GameUIController.h"

#include <string>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/FirebaseDatabase.h"
#include "backend/GameAPI.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "foundation/Messenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "shell/frame/BigHitAward.h"
#include "shell/frame/CloudDealTotal.h"
#include "shell/frame/HeaderFinishGameToggle.h"
#include "shell/menu/GameMenu.h"
#include "shell/options/GameUIOptions.h"

namespace Common::Mother::Universal::Game {

using Common::Core::API::APIInterface;
using Common::Core::API::Connection;
using Common::Core::API::GameAPI;
using Common::Core::API::PlayerPointsAPI;
using Common::Core::Loading::New::Loader;
using Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

Engine::Event<GameUIController::PlayMode> GameUIController::OnPlayModeChanged;
Engine::Event<bool> GameUIController::OnBecameVisible;
Common::Core::Game GameUIController::ActiveGame = Common::Core::Game::Null;
int GameUIController::GameID = -1;
GameUIController::PlayMode GameUIController::CurrentPlayMode = PlayMode::Tracking;
bool GameUIController::IsOnlineMode = false;

namespace {

// Holds the game size once it has been looked up; empty means no lookup has succeeded for the
// running game yet.
struct ClassWide {
  std::optional<GameUIController::GameSize> gameSize;
};
ClassWide classWide;

// Puts every class-wide value back to its starting state. A static added to this class needs a
// line here too, or it keeps its old value through a reset.
const bool registered = Engine::Statics::Register([] {
  classWide = {};
  GameUIController::OnPlayModeChanged.Clear();
  GameUIController::OnBecameVisible.Clear();
  GameUIController::ActiveGame = Common::Core::Game::Null;
  GameUIController::GameID = -1;
  GameUIController::CurrentPlayMode = GameUIController::PlayMode::Tracking;
  GameUIController::IsOnlineMode = false;
});

const char* NameOf(GameUIController::PlayMode mode) {
  return mode == GameUIController::PlayMode::Training ? "Training" : "Tracking";
}

bool IsDeveloper() { return APIInterface::GetUser().dev; }

// A table without a state controller counts as not playing bonus hands.
bool PlayingBonusHands() {
  Poker::GameStateController* controller = Poker::GameStateController::GetInstance();
  return controller != nullptr && controller->IsPlayingBonusHands();
}

// The frame's SetTrackingMode does not touch the options' own mode display, so both are set here
// to keep them in agreement.
void ResetToTracking(GameUIController& frame) {
  frame.SetTrackingMode();
  if (frame.optionsController) frame.optionsController->SetTrackingMode();
}

// ShowGameWhenReady takes a plain function pointer, so this wraps the virtual SizeGame for it.
void SizeTheGame(GameUIController& frame) { frame.SizeGame(); }

}  // namespace

// ---------------------------------------------------------------- class-wide

GameUIController* GameUIController::Instance() { return Engine::InstanceSlot<GameUIController>::Get(); }

// Only a catalogue answer is cached. The Standard given for a Null game is not, so a call made too
// early does not fix the size for the game that follows, and a tablet frame's Wide is worked out
// again on each call.
GameUIController::GameSize GameUIController::Size() {
  if (classWide.gameSize) return *classWide.gameSize;
  if (ActiveGame == Common::Core::Game::Null) {
    Engine::Log::Error("Game is NULL");
    return GameSize::Standard;
  }
  GameUIController* frame = Instance();
  if (frame != nullptr && frame->GetUIMode() == UIMode::Tablet) return GameSize::Wide;
  classWide.gameSize = Common::Core::GameData::GetGameSize(ActiveGame);
  return *classWide.gameSize;
}

Engine::Vector2 GameUIController::Scale() {
  GameUIController* frame = Instance();
  if (frame == nullptr) return {};
  // The frame's rectangle is its canvas: its scale is already the canvas's factor, canvas units to pixels (once;
  // times the factor again a 1080-high screen asked for a 1620-pixel game).
  Engine::RectTransform* rect = frame->FrameRect();
  if (rect != nullptr) rect->Sync();
  const Engine::Vector3 lossy = frame->gameObject()->lossyScale();
  return {lossy.x, lossy.y};
}

bool GameUIController::CanChangeGameMode() {
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal) return false;
  Poker::GameStateController* controller = Poker::GameStateController::GetInstance();
  return controller == nullptr || controller->CanChangeGameMode();
}

void GameUIController::ShowFinishHandPrompt() { HeaderFinishGameToggle::ShowFinishHandPrompt(); }

// ---------------------------------------------------------------- lifecycle

void GameUIController::Awake() {
  Engine::InstanceSlot<GameUIController>::Set(this);
  if (const Common::Core::UI::GameMenu* menu = Common::Core::UI::GameMenu::GetInstance()) {
    ActiveGame = menu->gameType;
  } else {
    // The frame expects the scene's game menu; without one it frames an unknown game, whose id is -1.
    Engine::Log::Warning("GameUIController: no game menu in the scene");
    ActiveGame = Common::Core::Game::Null;
  }
  GameID = Common::Core::GameData::GetGameId(ActiveGame);
}

// Hiding needs the canvas group that OnEnable fetched. Until Initialised is set,
// OnNetworkStateChanged ignores its calls, so no session is asked for before this point.
void GameUIController::Start() {
  SetVisible(false);
  Initialised = true;
}

void GameUIController::OnEnable() {
  // Fetched before the handlers are added, since they show and hide the frame through it. The
  // handlers capture this object, so each one added here needs its removal in OnDisable.
  canvas_ = gameObject()->GetComponent<Engine::CanvasGroup>();
  networkHandle_ = Connection::onNetworkStateChange.Add([this](bool connected) { OnNetworkStateChanged(connected); });
  stateHandle_ = GameStateManagerBehaviour::onStateChanged.Add([this](GameStateType state) { OnStateChanged(state); });
  menuHandle_ = Common::Core::UI::GameMenu::onGameMenuStateChanged.Add([this](bool open) { OnGameMenuStateChanged(open); });
  loadHandle_ = Loader::OnLoadingComplete.Add([this] { OnLoadingComplete(); });
}

void GameUIController::OnDisable() {
  Connection::onNetworkStateChange.Remove(networkHandle_);
  GameStateManagerBehaviour::onStateChanged.Remove(stateHandle_);
  Common::Core::UI::GameMenu::onGameMenuStateChanged.Remove(menuHandle_);
  Loader::OnLoadingComplete.Remove(loadHandle_);
  // Written directly and not through SetTrackingMode, so no OnPlayModeChanged is raised and the
  // table is not called while the frame goes away. The options are told separately.
  CurrentPlayMode = PlayMode::Tracking;
  if (optionsController) optionsController->SetTrackingMode();
  ActiveGame = Common::Core::Game::Null;
  // The cached size belongs to the game just left; kept, it would be handed to the next one.
  classWide.gameSize.reset();
  Engine::InstanceSlot<GameUIController>::Release(this);
}

// Also gives up the instance when the object is destroyed without having passed through OnDisable,
// as Awake has already set it.
void GameUIController::OnDestroy() { Engine::InstanceSlot<GameUIController>::Release(this); }

// Looked up on first use and kept. The result can be null, which Scale checks for.
Engine::RectTransform* GameUIController::FrameRect() {
  if (!rectTransform_) rectTransform_ = gameObject()->GetComponent<Engine::RectTransform>();
  return rectTransform_.Get();
}

// Means visible, not active: it reads the alpha that SetVisible writes, and is false without a
// canvas group.
bool GameUIController::Enabled() const { return canvas_ && canvas_->alpha > 0; }

// ---------------------------------------------------------------- visibility and the wait for the game

void GameUIController::SetVisible(bool visible) {
  // Without a canvas group nothing changes on screen, yet OnBecameVisible is still raised.
  if (canvas_) {
    canvas_->alpha = visible ? 1.0f : 0.0f;
    // A hidden frame's buttons must not catch the presses meant for the game menu or the table under them.
    canvas_->interactable = visible;
    canvas_->blocksRaycasts = visible;
  }
  OnBecameVisible.Raise(visible);
}

// The order matters. OnNetworkStateChanged ignores a hidden frame, so the frame is shown first and
// the current connection is then passed in, which makes up for changes missed while it was hidden.
// The developer check comes last so that it sees the play mode the completion left: after
// ResetToTracking it does nothing.
Engine::Routine GameUIController::ShowGameWhenReady(void (*completion)(GameUIController&)) {
  while (Poker::DealingSystem::GetInstance() == nullptr) co_await Engine::NextFrame();
  SetVisible(true);
  OnNetworkStateChanged(Connection::IsConnected());
  completion(*this);
  CheckDeveloperPicks();
}

void GameUIController::OnLoadingComplete() {
  // The server says per game whether training play is open to the player; its answer, stored, shows or hides the
  // options' game-mode button (SetStoplightOverride).
  if (Common::Core::App::IsQuendral()) GameAPI::RequestStoplightStatus(GameID);
  // A load always ends in tracking play, whereas closing the menu only sizes the game and leaves
  // the play mode as it was.
  StartRoutine(ShowGameWhenReady(&ResetToTracking));
}

void GameUIController::OnGameMenuStateChanged(bool open) {
  if (!open) StartRoutine(ShowGameWhenReady(&SizeTheGame));
  SetVisible(!open);
}

// ---------------------------------------------------------------- connection

void GameUIController::OnNetworkStateChanged(bool connected) {
  if (!Enabled() || !Initialised) return;
  if (connected) {
    // Training play runs on offline credits even while connected, so a restored connection must
    // not switch them off there.
    if (CurrentPlayMode == PlayMode::Tracking) GameStateManagerBehaviour::DeactivateOfflineCredits();
    // One session for each stretch online. The game is shown again (the chooser closed, or the load finished just
    // after the chooser's own close) with the connection as it was: the valid session it holds stays. A new one
    // would open a second session for one load, and mid-hand (the chooser opens over a dealt hand) its answer
    // would put the tracked credits back over the bet already taken and the round's post on another session.
    const bool holdsSession = IsOnlineMode && GameAPI::IsSessionValid();
    if (!APIInterface::GetUser().IsAnon() && !holdsSession) GameAPI::PostSessionRequest(GameID);
    // Set after holdsSession has read the old value. On a way back online that value is false, so
    // a new session is requested even if the earlier one still reads as valid.
    IsOnlineMode = true;
  } else {
    GameStateManagerBehaviour::ActivateOfflineCredits();
    IsOnlineMode = false;
  }
}

// ---------------------------------------------------------------- play modes

void GameUIController::SetTrainingMode() {
  // Changed before the calls below, so anything they reach that reads the play mode finds the new
  // one.
  CurrentPlayMode = PlayMode::Training;
  GameStateManagerBehaviour::ActivateOfflineCredits();
  if (Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance())
    screen->SetTrainingMode(true);
  // The trainer's panel shows in training play only. Below the full bet its nag stands over the small cards, so
  // the panel's cover goes behind it at once, as the older frame does; later bet changes keep it up to date.
  if (auto* trainer = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance()) {
    trainer->ActivateTrainingMode();
    if (trainer->UseStoplight()) trainer->CheckIfStoplightEnabled();
  }
  // Raised last, when credits, screen and trainer have been switched: the column layout follows
  // this event and depends on whether the trainer's panel is shown.
  OnPlayModeChanged.Raise(PlayMode::Training);
}

void GameUIController::SetTrackingMode() {
  CurrentPlayMode = PlayMode::Tracking;
  // The frame can be put back to tracking when no state manager exists; the credits are then left
  // alone.
  if (GameStateManagerBehaviour::GetInstance() != nullptr) GameStateManagerBehaviour::DeactivateOfflineCredits();
  if (Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance())
    screen->SetTrainingMode(false);
  if (auto* trainer = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance()) trainer->DeactivateTrainingMode(false);
  using Common::Core::Messenger;
  using Common::Core::MessengerMessageType;
  // Card picks belong to training play, so leaving it closes the pick screen and resets what was
  // picked before the next tracked deal.
  Messenger<float>::Broadcast(MessengerMessageType::ClosePickScreen, 0);
  Messenger<float>::Broadcast(MessengerMessageType::ResetPickedCards, 0);
  OnPlayModeChanged.Raise(PlayMode::Tracking);
}

// Returns the mode in force afterwards. A refused change returns the old mode and shows the
// finish-hand notice, so a caller can set its button from the result either way.
GameUIController::PlayMode GameUIController::ToggleTrainingMode() {
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
    return CurrentPlayMode;
  }
  if (CurrentPlayMode == PlayMode::Tracking) {
    SetTrainingMode();
  } else {
    SetTrackingMode();
  }
  return CurrentPlayMode;
}

// Runs each time the table starts waiting for a deal and after the frame is shown, repeating the
// screen call that SetTrainingMode makes once, so the offer is renewed for every hand.
void GameUIController::CheckDeveloperPicks() {
  if (!IsDeveloper() || CurrentPlayMode != PlayMode::Training) return;
  if (Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance())
    screen->SetTrainingMode(true);
}

void GameUIController::SetStoplightOverride() {
  // With no stored answer for this game the screen and the options button keep their present
  // settings.
  if (Common::Core::App::IsVarnello() || !APIInterface::HasStoplightOverride(GameID)) return;
  const bool use = APIInterface::UseStoplight(GameID);
  if (Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance())
    screen->useStoplight = use;
  Engine::Log::Info("Use Stoplight for ", Common::Core::NameOf(ActiveGame), "? ", use ? "True" : "False");
  if (optionsController) optionsController->SetGameModeToggleEnabled(use);
}

// ---------------------------------------------------------------- the round

void GameUIController::OnStateChanged(GameStateType state) {
  if (state == GameStateType::WaitingForDeal) {
    // A prior state of None means the table has just started waiting for the first time, so no
    // hand has been completed.
    if (GameStateManagerBehaviour::GetPriorStateType() != GameStateType::None) OnHandComplete();
    CheckDeveloperPicks();
    return;
  }
  HeaderFinishGameToggle::HideFinishHandPrompt();
  if (state == GameStateType::Dealing) OnHandBegin();
}

void GameUIController::OnHandBegin() {
  const bool anonymous = APIInterface::GetUser().IsAnon();
  // The local hand totals include training and bonus hands, and are kept without a login.
  Engine::Prefs::SetInt(kTotalHandsKey, Engine::Prefs::GetInt(kTotalHandsKey, 0) + 1);
  if (anonymous) Engine::Prefs::SetInt(kTotalHandsAnonKey, Engine::Prefs::GetInt(kTotalHandsAnonKey, 0) + 1);

  // Read before this deal is added. Counting from 0, the first five deals read 0 to 4 and the
  // sixth reads 5, which reaches the interval and posts. Bonus hands add neither points nor deals.
  const int dealsBefore = PlayerPointsAPI::GetDealsSinceLastPost();
  const bool bonusHands = PlayingBonusHands();
  if (!bonusHands) {
    PlayerPointsAPI::AddToPlayerPointsIfAllowed(1);
    PlayerPointsAPI::AddToDealsSinceLastPost(1);
  }

  const bool tracked = APIInterface::IsSessionValid() && CurrentPlayMode == PlayMode::Tracking;
  // Needs tracking play only, not a valid session or a login, so it stands before the login check.
  if (CurrentPlayMode == PlayMode::Tracking) GameAPI::CountTrackedRound();
  if (!APIInterface::IsUserLoggedIn()) return;

  if (dealsBefore >= PlayerPointsUpdateInterval) {
    PlayerPointsAPI::PostStats();
    CloudDealTotal::Add(dealsBefore);
  }
  if (!tracked) return;

  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetTotalBet() : GameStateManagerBehaviour::GetTotalBet();
  // Stored for developers and bonus hands as well; only the daily score below leaves them out.
  GameAPI::totalBetOnRound = bet;
  if (IsDeveloper() || bonusHands) return;
  // The bet is taken from the local daily score at the deal: a score of 1000 and a bet of 25 give
  // 975.
  const int score = APIInterface::GetDailyScore() - bet;
  GameAPI::SetLocalDailyScore(score);
}

void GameUIController::OnHandComplete() {
  // OnHandBegin has already counted this hand, so the 100th reads 100 and passes, and the 101st
  // brings the alert. Deleting the key starts the count again from zero, and the return skips the
  // big-hit and review steps.
  if (APIInterface::GetUser().IsAnon() && Engine::Prefs::GetInt(kTotalHandsAnonKey, 0) > MaxAnonHands) {
    Engine::Prefs::DeleteKey(kTotalHandsAnonKey);
    using Common::Core::AppUI::Universal::UserAlert;
    UserAlert::Show(
        "Max Hands Reached",
        Engine::Str("You have played ", MaxAnonHands,
                    " without being signed in. Please sign in or register a new account."),
        true, false, [] { Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false); }, {}, "Dismiss",
        "Cancel");
    return;
  }

  const int threshold = APIInterface::GetScreenTotal();
  Engine::Log::Info(NameOf(CurrentPlayMode), " : ", threshold);
  // A threshold of zero or less turns big hits off. Leaving here also skips the review count
  // below, so training hands do not add to it.
  if (CurrentPlayMode == PlayMode::Training || threshold <= 0) return;

  Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
  const int total = dealer != nullptr ? dealer->GetGameWinnings(false) : 0;
  // The round's total is tried first, then single hands. With a threshold of 1000, a total of 1200
  // is awarded at once; a total of 600 is awarded only if one hand meets the per-hand limit, which
  // counts from 1 up.
  if (total >= threshold) {
    if (Engine::Application::isDebugBuild())
      Engine::Log::Info("Big Hit! Total ", total, " is over the threshold of ", threshold);
    AwardBigHit(total);
  } else if (dealer != nullptr && APIInterface::GetScreenHand() >= 1) {
    // Hand 0 is a valid result and a negative one means no hand qualified. The award is still
    // given the round's total, not that hand's win.
    if (const int hand = dealer->FirstBetHandWinning(APIInterface::GetScreenHand()); hand >= 0) {
      if (Engine::Application::isDebugBuild())
        Engine::Log::Info("Hand ", hand, " is big hit with winnings: ", dealer->GetHandWin(hand));
      AwardBigHit(total);
    }
  }

  if (Engine::Prefs::GetInt(kReviewPromptedKey, 0) == 1) return;
  // The hand that brings the count from 99 to 100 opens the prompt, and the count starts over.
  if (++handsPlayedThisSession >= kReviewPromptHands) {
    Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Review, false, {});
    handsPlayedThisSession = 0;
  }
}

void GameUIController::AwardBigHit(int total) {
  BigHitAward::Award(total, IsDeveloper(), [this](const Common::UI::BigWinInfo& info) { PostBigHit(info); });
}

void GameUIController::PostBigHit(const Common::UI::BigWinInfo& info) {
  // Size() gives Wide for any game in a tablet frame unless a size is already cached, so the flag
  // follows the frame as well as the game.
  BigHitAward::Post(info, Size() == GameSize::Wide);
}

// Applies the conditions under which OnHandBegin records a tracked bet, so a bonus bet is added
// only to a round that is being reported.
void GameUIController::AddBonusBet(int bet) {
  if (APIInterface::IsUserLoggedIn() && APIInterface::IsSessionValid() && CurrentPlayMode == PlayMode::Tracking)
    GameAPI::AddToTotalBet(bet);
}

}  // namespace Common::Mother::Universal::Game
