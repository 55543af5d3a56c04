#pragma once
// BackendHooks: the calls that the backend client makes into the areas built on top of it (the poker round
// engine, the in-game shell, the hub, the players club and adverts, support). Those areas depend on the backend,
// so it cannot call them by name; each fills its hooks when the app is wired (app/), and tests fill them with
// stand-ins. Every hook names the operation that fills it.
//
// An empty hook is a service that is not there (no game running, no hub loaded): it does nothing and answers the
// neutral value given at the call (AppHooks::Call). The hooks are cleared by a statics reset.
#include <functional>
#include <string>
#include <vector>

#include "backend/FacebookUser.h"
#include "engine/core/HookList.h"

namespace Common::Core::API {

class BackendHooks {
 public:
  struct Round {
    // DealingSystem::GetGameWinnings(false) of the poker game (KenoGame::Winnings in the keno app).
    std::function<int()> GetGameWinnings;
    // GameStateManagerBehaviour::SetTrackedCash (KenoGameStateManager::SetTrackedCredits in the keno app).
    std::function<void(int)> SetTrackedCash;
    // GameStateManagerBehaviour::GetCash (KenoGameStateManager::Credits in a keno game): the credits shown.
    std::function<int()> GetCash;
    // GameStateManagerBehaviour::ActivateOfflineCredits.
    std::function<void()> ActivateOfflineCredits;
    // GameStateManagerBehaviour::GetPendingStateType() is WaitingForDeal.
    std::function<bool()> IsWaitingForDealPending;
    // GameStateManagerBehaviour::FinishCustomState.
    std::function<void()> FinishCustomState;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Round>(visit,
          "GetGameWinnings", GetGameWinnings, "SetTrackedCash", SetTrackedCash, "GetCash", GetCash,
          "ActivateOfflineCredits", ActivateOfflineCredits,
          "IsWaitingForDealPending", IsWaitingForDealPending, "FinishCustomState", FinishCustomState);
    }
  };

  struct Shell {
    // GameData::GetGameId of GameMenu::GetInstance()->gameType; empty (-1) without a game menu.
    std::function<int()> GetActiveGameId;
    // GameUIController::SetStoplightOverride; false when no game frame exists.
    std::function<bool()> SetStoplightOverride;
    // UserInfoInterface::UpdateDailyScore, when the user-info panel exists.
    std::function<void(int)> UpdateDailyScore;
    // GameInfoManager::SaveDescription then SetDescription.
    std::function<void(const std::string&)> OnGameDescription;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Shell>(visit,
          "GetActiveGameId", GetActiveGameId, "SetStoplightOverride", SetStoplightOverride,
          "UpdateDailyScore", UpdateDailyScore, "OnGameDescription", OnGameDescription);
    }
  };

  struct Hub {
    // Mother::RegisterFacebookAccount: the hub's sign-up form, filled from the Facebook user.
    std::function<void(const FacebookUser&)> OpenFacebookRegistration;
    // Mother::LogoutMenuReset: the hub's menu back to the signed-out view.
    std::function<void()> LogoutMenuReset;
    // AppConfig::SetHiddenGames with server game ids.
    std::function<void(const std::vector<int>&)> SetHiddenGames;
    // MotherGameSetup::OnGameInfoReceived.
    std::function<void(int gameId, const std::string& description)> OnGameInfoReceived;
    // MotherUserInfoHeading::CallUpdateUserInfo, when the heading exists.
    std::function<void()> UpdateUserInfo;
    // SideBarInterface::SettingsResponse_ShowExternalLinks, when the side bar exists.
    std::function<void()> ShowExternalLinks;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Hub>(visit,
          "OpenFacebookRegistration", OpenFacebookRegistration, "LogoutMenuReset", LogoutMenuReset,
          "SetHiddenGames", SetHiddenGames, "OnGameInfoReceived", OnGameInfoReceived,
          "UpdateUserInfo", UpdateUserInfo, "ShowExternalLinks", ShowExternalLinks);
    }
  };

  struct Community {
    // AdManager::OnUserUpdatedPrivacySetting.
    std::function<void()> OnUserUpdatedPrivacySetting;
    // AdManager::SetInterstitialFrequency (start, delta).
    std::function<void(int, int)> SetInterstitialFrequency;
    // PlayersClubActionsListener::OnUserImageUploaded.
    std::function<void(bool)> OnUserImageUploaded;
    // RewardInterface::Show in the players-club reward pop-up, once it has opened.
    std::function<void(const std::string& reward, const std::string& reason, const std::string& imageUrl)> ShowReward;
    // SupportManager::GetAdditionalInfo: the device and version lines of a support message.
    std::function<std::string()> GetSupportInfo;

    // Every hook by name, for the wiring check (engine/core/HookList.h).
    template <class Visitor>
    void VisitHooks(Visitor&& visit) {
      Engine::HookList::Visit<Community>(visit,
          "OnUserUpdatedPrivacySetting", OnUserUpdatedPrivacySetting,
          "SetInterstitialFrequency", SetInterstitialFrequency, "OnUserImageUploaded", OnUserImageUploaded,
          "ShowReward", ShowReward, "GetSupportInfo", GetSupportInfo);
    }
  };

  static Round round;
  static Shell shell;
  static Hub hub;
  static Community community;

  // Every hook of every group, named "group.Hook" (engine/core/HookList.h).
  template <class Visitor>
  static void VisitHooks(Visitor&& visit) {
    Engine::HookList::VisitGroup("round", round, visit);
    Engine::HookList::VisitGroup("shell", shell, visit);
    Engine::HookList::VisitGroup("hub", hub, visit);
    Engine::HookList::VisitGroup("community", community, visit);
  }
  // Calls go through AppHooks::Call: an empty hook answers the fallback given there.
};

}  // namespace Common::Core::API
