#pragma once
// AppHooks: the calls that the start-up, the loader and the catalogue make into the areas built on top of the
// foundation (backend client, card atlases, in-game shell, hub, adverts). Those areas depend on the foundation,
// so the foundation cannot call them by name; each fills its hooks when the app is wired (app/), and tests fill
// them with stand-ins. Every hook names the operation that fills it.
//
// An empty hook is a service that is not there: it does nothing and answers the neutral value (0, false, no
// object), and a load hook that is empty counts as done at once, so a bare start-up scene still boots and loads.
// The hooks are cleared by a statics reset.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/HookList.h"
#include "engine/core/Routine.h"
#include "engine/ui/Rect.h"
#include "foundation/catalogue/Game.h"

namespace Engine {
class Component;
}
namespace Poker {
class GameState;
}
namespace Common::Theme {
struct Theme;
}
namespace Common::UI {
struct BigWinInfo;
}
namespace Engine {
class Texture2D;
}
namespace Common::Mother::Redesign::App {
class GameConfig;
}

namespace Common::Core {

class AppHooks {
 public:
  struct Backend {
    // APIInterface::Initialise: builds the request transport and starts the connection check.
    std::function<void()> Initialise;
    // Connection::PollNetwork: starts (or joins) a connection check and hands back its routine to wait for.
    std::function<Engine::RoutineHandle()> PollNetwork;
    // PlayerPointsAPI::GetPointsSinceLastPost and PlayerPointsAPI::PostStats (true when a post was started).
    std::function<int()> GetPointsSinceLastPost;
    std::function<bool()> PostStats;
    // Persistence::GameHistory.PushGame: the game goes to the front of the stored game history.
    std::function<void(Game)> PushGame;
    // FirebaseListener::SetActiveScene: the scene name for analytics.
    std::function<void(const std::string&)> SetActiveScene;
    // UserAPI::onLogin and UserAPI::onLogout: the backend's login-state events, for listeners below it.
    std::function<Engine::Event<>*()> OnLoginEvent;
    std::function<Engine::Event<>*()> OnLogoutEvent;
    // UserAPI::PostUserDetailsRequest: asks for a fresh user record.
    std::function<void()> PostUserDetailsRequest;
    // UserAPI::LogOut.
    std::function<void()> LogOut;
    // UserDetailsResponse::UserConfirmedEmail of APIInterface::GetUser.
    std::function<bool()> UserConfirmedEmail;
    // UserAPI::GetVkey: the device key.
    std::function<std::string()> GetVkey;
    // Persistence::BigHitValidation: the held answer of the last successful big-hit upload, if any.
    struct BigHitShare {
      bool success = false;
      std::string shareUrl;
      std::string url;
    };
    std::function<std::optional<BigHitShare>()> BigHitValidation;
    // APIInterface: IsUserLoggedIn, GetUser().formattedName, GetPlayerPoints, GetDailyScore (of the current
    // game), AttemptLogout.
    std::function<bool()> IsUserLoggedIn;
    std::function<std::string()> UserFormattedName;
    std::function<int()> GetPlayerPoints;
    std::function<int()> GetDailyScore;
    std::function<void()> AttemptLogout;
    // Connection::CheckNetwork without a login on success.
    std::function<void()> CheckNetwork;
    // PublicConstants::GetUrl(URLType::Stats): the players-club statistics page.
    std::function<std::string()> StatsUrl;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Backend>(visit,
          "Initialise", Initialise, "PollNetwork", PollNetwork, "GetPointsSinceLastPost", GetPointsSinceLastPost,
          "PostStats", PostStats, "PushGame", PushGame, "SetActiveScene", SetActiveScene,
          "OnLoginEvent", OnLoginEvent, "OnLogoutEvent", OnLogoutEvent,
          "PostUserDetailsRequest", PostUserDetailsRequest, "LogOut", LogOut,
          "UserConfirmedEmail", UserConfirmedEmail, "GetVkey", GetVkey, "BigHitValidation", BigHitValidation,
          "IsUserLoggedIn", IsUserLoggedIn, "UserFormattedName", UserFormattedName,
          "GetPlayerPoints", GetPlayerPoints, "GetDailyScore", GetDailyScore, "AttemptLogout", AttemptLogout,
          "CheckNetwork", CheckNetwork, "StatsUrl", StatsUrl);
    }
  };

  struct Ads {
    std::function<void()> Initialise;                 // AdManager::Initialise
    std::function<void()> LoadInterstitialAdIfReady;  // AdManager::LoadInterstitialAdIfReady

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Ads>(visit,
          "Initialise", Initialise, "LoadInterstitialAdIfReady", LoadInterstitialAdIfReady);
    }
  };

  // CardSpriteAtlasBinding: each load runs its callback once its atlas is loaded (at once when it already is).
  struct CardAtlases {
    using Load = std::function<void(std::function<void()> done)>;
    Load LoadSpinCards;
    Load LoadMainCards;
    Load LoadMiniCards;
    Load LoadWildsCards;
    std::function<void()> UnloadCards;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<CardAtlases>(visit,
          "LoadSpinCards", LoadSpinCards, "LoadMainCards", LoadMainCards, "LoadMiniCards", LoadMiniCards,
          "LoadWildsCards", LoadWildsCards, "UnloadCards", UnloadCards);
    }
  };

  struct Shell {
    // GameUIController::Instance: the in-game frame of the loaded game, or nullptr.
    std::function<Engine::Component*()> GameUIController;
    // GameUIController::CurrentPlayMode is Training.
    std::function<bool()> IsTrainingMode;
    // GameMenu::GetInstance()->IsInitialising; nullopt when no in-game menu exists.
    std::function<std::optional<bool>()> GameMenuIsInitialising;
    // GameMenu::Close: closes the in-game menu (a single scene that loads its preset game type at start).
    std::function<void()> CloseGameMenu;
    // The play camera's CameraZoom::isZoomed.
    std::function<bool()> IsCameraZoomed;
    // CaptureScreenshot::instance: the play area's rectangle on the screen (pixels, y up); nullopt without one.
    std::function<std::optional<Engine::Rect>()> PlayAreaOnScreen;
    // CaptureScreenshot::instance: captures the play area at the end of the frame and then calls back with the
    // picture and its Base64 JPEG text. Empty: the scene has no capturer.
    std::function<void(std::function<void(const Engine::Texture2D& picture, const std::string& base64)>)>
        CaptureScreen;
    // GameUIController::Instance->PostBigHit: posts the big hit to the backend.
    std::function<void(const Common::UI::BigWinInfo&)> PostBigHit;
    // UIManagerState::OnGameLoaded: raised once a game scene has finished loading.
    std::function<Engine::Event<>*()> OnGameLoadedEvent;
    // InGameUIManager::instance: UpdateLoginLevel(force), DisableUIButtons, EnableUIButtons, CanChangeGameMode
    // (nullopt without a manager) and ShowFinishHandPrompt.
    std::function<void(bool forceUpdate)> UpdateLoginLevel;
    std::function<void()> DisableUIButtons;
    std::function<void()> EnableUIButtons;
    std::function<std::optional<bool>()> CanChangeGameMode;
    std::function<void()> ShowFinishHandPrompt;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Shell>(visit,
          "GameUIController", GameUIController, "IsTrainingMode", IsTrainingMode,
          "GameMenuIsInitialising", GameMenuIsInitialising, "CloseGameMenu", CloseGameMenu,
          "IsCameraZoomed", IsCameraZoomed, "PlayAreaOnScreen", PlayAreaOnScreen, "CaptureScreen", CaptureScreen,
          "PostBigHit", PostBigHit,
          "OnGameLoadedEvent", OnGameLoadedEvent, "UpdateLoginLevel", UpdateLoginLevel,
          "DisableUIButtons", DisableUIButtons, "EnableUIButtons", EnableUIButtons,
          "CanChangeGameMode", CanChangeGameMode, "ShowFinishHandPrompt", ShowFinishHandPrompt);
    }
  };

  // The community area (subsystem of the players club, social sharing, adverts).
  struct Community {
    // SocialManager::ShareFacebook: shares the hit and calls back with any result.
    std::function<void(const std::string& shareURL, const std::string& imageURL, std::function<void()> onResult)>
        ShareFacebook;
    // OpenURLHandler::AttemptOpenURL: opens a page (of the app's own website when ownSite), asking first.
    std::function<void(const std::string& url, bool ownSite)> AttemptOpenURL;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Community>(visit,
          "ShareFacebook", ShareFacebook, "AttemptOpenURL", AttemptOpenURL);
    }
  };

  struct Hub {
    // AppConfig::FindGame: the hub's configuration of the game, or nullptr (also without a hub configuration).
    std::function<Mother::Redesign::App::GameConfig*(Game)> FindGame;
    // The universal hub root (Mother::Instance) is still building its game items; nullopt when no root exists.
    std::function<std::optional<bool>()> MotherIsSettingUp;
    // GameLoader::IsGameFullyCached: whether nothing of the scene address remains to download.
    std::function<void(const std::string& address, std::function<void(bool)> answer)> IsGameFullyCached;
    // The rewritten hub root's OpenLoginInterface(SignUp), when that root exists.
    std::function<void()> OpenSignUpForm;
    // ProfilePhotoPicker::Instance->Open(), when a picker exists.
    std::function<void()> OpenProfilePhotoPicker;
    // The rewritten hub root's OpenLoginInterface(Login) and OpenLoginInterface(UpdateEmail), when it exists.
    std::function<void()> OpenLoginForm;
    std::function<void()> OpenUpdateEmailForm;
    // The rewritten hub root's OpenSignInSelection, when it exists.
    std::function<void()> OpenSignInSelection;
    // ThemeInterface::OnThemeApplied: the theme chooser's applied-theme event.
    std::function<Engine::Event<const Common::Theme::Theme&>*()> OnThemeAppliedEvent;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Hub>(visit,
          "FindGame", FindGame, "MotherIsSettingUp", MotherIsSettingUp, "IsGameFullyCached", IsGameFullyCached,
          "OpenSignUpForm", OpenSignUpForm, "OpenProfilePhotoPicker", OpenProfilePhotoPicker,
          "OpenLoginForm", OpenLoginForm, "OpenUpdateEmailForm", OpenUpdateEmailForm,
          "OpenSignInSelection", OpenSignInSelection, "OnThemeAppliedEvent", OnThemeAppliedEvent);
    }
  };

  // The poker round engine (GameStateManagerBehaviour and its states).
  struct Round {
    // GameStateManagerBehaviour::GetInstance exists.
    std::function<bool()> HasGameStateManager;
    // The state is a WaitingForDealGameState or of a class derived from it.
    std::function<bool(Poker::GameState*)> IsWaitingForDeal;
    // GameStateManagerBehaviour::Pause and Unpause (Unpause does nothing unless the game is paused).
    std::function<void()> Pause;
    std::function<void()> Unpause;
    // GameStateManagerBehaviour::IsFastestSpeed: the turbo dealing is on.
    std::function<bool()> IsTurboDealing;
    // The three-hand bonus game's state: hand i earned a draw bonus; the deal earned the bonus.
    std::function<bool(int)> HandHasDrawBonus;
    std::function<bool()> DealEarnedBonus;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Round>(visit,
          "HasGameStateManager", HasGameStateManager, "IsWaitingForDeal", IsWaitingForDeal, "Pause", Pause,
          "Unpause", Unpause, "IsTurboDealing", IsTurboDealing, "HandHasDrawBonus", HandHasDrawBonus,
          "DealEarnedBonus", DealEarnedBonus);
    }
  };

  // The keno engine's KenoGameStateManager, for the editions other than the poker app.
  struct Keno {
    struct StateBegins {
      bool machineExists = false;  // a keno game-state machine exists
      bool isPick = false;
      bool isDraw = false;  // the draw begins: what the leaderboard strip counts as a deal
      bool playingAdditionalRounds = false;
      bool playingBonusRound = false;
    };
    // KenoGameStateManager::OnGameStateBegins: adds a listener and hands back its handle, and removes it.
    std::function<Engine::EventHandle(std::function<void(const StateBegins&)>)> AddGameStateListener;
    std::function<void(Engine::EventHandle)> RemoveGameStateListener;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Keno>(visit,
          "AddGameStateListener", AddGameStateListener, "RemoveGameStateListener", RemoveGameStateListener);
    }
  };

  static Backend backend;
  static Round round;
  static Community community;
  static Keno keno;
  static Ads ads;
  static CardAtlases cardAtlases;
  static Shell shell;
  static Hub hub;

  // Every hook of every group, named "group.Hook" (engine/core/HookList.h).
  template <class Visitor>
  static void VisitHooks(Visitor&& visit) {
    Engine::HookList::VisitGroup("backend", backend, visit);
    Engine::HookList::VisitGroup("round", round, visit);
    Engine::HookList::VisitGroup("community", community, visit);
    Engine::HookList::VisitGroup("keno", keno, visit);
    Engine::HookList::VisitGroup("ads", ads, visit);
    Engine::HookList::VisitGroup("cardAtlases", cardAtlases, visit);
    Engine::HookList::VisitGroup("shell", shell, visit);
    Engine::HookList::VisitGroup("hub", hub, visit);
  }

  // Runs a hook when it is filled; answers fallback otherwise.
  template <class R, class... Params, class... Args>
  static R Call(const std::function<R(Params...)>& hook, R fallback, Args&&... args) {
    return hook ? hook(std::forward<Args>(args)...) : fallback;
  }
  template <class... Params, class... Args>
  static void Call(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }
};

}  // namespace Common::Core
