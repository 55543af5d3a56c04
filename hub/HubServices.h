#pragma once
// HubServices: what the hub needs of the backend client and the account screens that those areas do not offer
// yet (the e-mail confirmation and the user-record request go through the foundation's AppHooks::backend). Each slot names the operation that fills it; app/ wires them once the operation exists. An empty slot is
// a service that is not there: it does nothing and answers the value written beside it, chosen so that the hub
// still lists and launches games (no history, every address confirmed, no stored login name).
// The slots are cleared by a statics reset.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/HookList.h"
#include "foundation/catalogue/Game.h"

namespace Common::Mother {

class HubServices {
 public:
  // Persistence::GameHistory.GetHistory: the recently played games, most recently played first. Empty: none.
  static inline std::function<std::vector<Common::Core::Game>()> GameHistory;
  // Persistence::LoginCredentials.username: the e-mail address in use. Empty: "".
  static inline std::function<std::string()> StoredLoginName;
  // GameAPI::RequestGameInfo: asks for a game's description, which comes back through
  // MotherGameSetup::OnGameInfoReceived. Empty: nothing.
  static inline std::function<void(int serverGameId)> RequestGameInfo;
  // FirebaseDatabase::WaitForTaskCompletion: runs the callback once the cloud profile store is idle. Empty: at once.
  static inline std::function<void(std::function<void()>)> WaitForCloudStore;
  // UserAPI::PostNewLogin: posts the sign-in form's e-mail and password. Empty: nothing.
  static inline std::function<void(const std::string& user, const std::string& password)> PostNewLogin;
  // SingleSceneBehaviour::SetDefaultGameType: the active and previous poker game types become none. Empty: nothing.
  static inline std::function<void()> SetDefaultGameType;

  // Every slot by name, for the wiring check and the statics reset (engine/core/HookList.h).
  template <class Visitor>
  static void VisitHooks(Visitor&& visit) {
    Engine::HookList::VisitStatics(visit, "GameHistory", GameHistory, "StoredLoginName", StoredLoginName,
                                   "RequestGameInfo", RequestGameInfo, "WaitForCloudStore", WaitForCloudStore,
                                   "PostNewLogin", PostNewLogin, "SetDefaultGameType", SetDefaultGameType);
  }

  // UserDetailsResponse::UserConfirmedEmail through the foundation's backend hook; until the backend fills it,
  // every address counts as confirmed.
  static bool Confirmed();
  // UserAPI::PostUserDetailsRequest through the foundation's backend hook.
  static void RequestUserDetails();
  static std::vector<Common::Core::Game> History() { return GameHistory ? GameHistory() : std::vector<Common::Core::Game>{}; }
  static std::string LoginName() { return StoredLoginName ? StoredLoginName() : std::string(); }
  static void AfterCloudStore(std::function<void()> then) {
    if (WaitForCloudStore) {
      WaitForCloudStore(std::move(then));
    } else if (then) {
      then();
    }
  }
  static void ResetDefaultGameType() {
    if (SetDefaultGameType) SetDefaultGameType();
  }
};

}  // namespace Common::Mother
