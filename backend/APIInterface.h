#pragma once
// APIInterface: the front of the backend client, reached through static operations so that no other area needs to
// know which service class does the work. It is also a component of the start-up scene that stays for the whole
// run and carries the request transport and the connection check on its object.
//
// So far it holds what the poker round engine and the wire layer need: the current user, the game session, the
// connection, the posting of a finished round with the wait for its answer, start-up (Initialise) and what the
// first successful connection check starts. The service classes behind it (logins, game sessions, the version
// check) come with the backend client; until then their answers come from an installed Backend, and without one
// the facade answers as an app with nobody logged in and no game session, whose connection is the connection
// check's, so no round is ever posted and the checks start no login.
//
// The wait for a score answer: SendRoundDetails sets AwaitingScoreResponse; the answer's handling ends with
// FinishDrawDetailsUpdate, which clears it, enables the deal and bet buttons and raises onScoreUpdateFinished, on
// which the round engine lets its held waiting-for-deal state begin. Main thread only.
#include <functional>
#include <vector>

#include "backend/UserDetailsResponse.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"

namespace Common::Core::API {

class APIInterface : public Engine::Behaviour {
 public:
  // The services behind the facade. The backend client installs its own; tests install a stand-in.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual UserDetailsResponse GetUser() = 0;
    virtual bool IsSessionValid() = 0;
    // The connection monitor's state: false without network reachability, else the result of the last ping.
    virtual bool IsConnected() = 0;
    // Posts the finished round as a score update (session id, deal number, day, the round's total bet and win,
    // the integrity digest). Called only with a valid session; the answer ends in FinishDrawDetailsUpdate.
    virtual void PostDrawDetails() = 0;

    // What the connection check starts; by default nothing, until the services that do it exist.
    // A login reply succeeded in this run and no failure or logout came after it (UserAPI).
    virtual bool IsActivelyLoggedIn() { return false; }
    // Signs in again from the stored credentials (UserAPI::PostLoginFromStoredCredentials).
    virtual void PostLoginFromStoredCredentials() {}
    // Asks for the version details: the update prompt and the hidden games (MotherAPI::RequestVersionDetails).
    virtual void RequestVersionDetails() {}
    // Uploads a big-hit screenshot stored by an earlier run (GameAPI).
    virtual void RetryStoredBigHitUpload() {}
  };

  // The caller keeps ownership; nullptr puts the built-in answers back. A statics reset uninstalls it.
  static void SetBackend(Backend* backend);

  // The live component, set when it wakes.
  static APIInterface* Instance();
  // The live component's object, which carries the transport and the connection check; nullptr (with the error
  // "API Interface not found.") when there is no facade.
  static Engine::GameObject* FacadeObject();
  // Builds the transport, then starts the connection check (whose first success may log in). Called once by the
  // start-up sequence after the facade has woken.
  static void Initialise();

  // The current user record; never absent (an empty, anonymous record when nobody is stored).
  static UserDetailsResponse GetUser();
  // The user record has a non-zero user id (an anonymous device account has one too).
  static bool IsUserLoggedIn();
  static bool IsSessionValid();
  // The installed Backend's answer, else the connection check's (Connection::IsConnected).
  static bool IsConnected();

  // True from the posting of a round until its answer, success or failure, has been handled.
  static bool AwaitingScoreResponse();
  // With a valid session: sets AwaitingScoreResponse and posts the finished round. Without one: nothing.
  static void SendRoundDetails();
  // The score answer has been handled: the wait ends, EnableDealButton and ActivateAllBetButtons are broadcast on
  // the in-game bus, then onScoreUpdateFinished is raised.
  static void FinishDrawDetailsUpdate();

  // The first successful connection check of the run: the version details are asked for now when a scene past
  // the start-up scene is active, else queued for the hub's load.
  static void OnInitialConnectionSuccess();
  // The stored-login step of a successful check (through the installed Backend; nothing without one).
  static bool IsActivelyLoggedIn();
  static void PostLoginFromStoredCredentials();
  static void RetryStoredBigHitUpload();

  // Raised at the end of FinishDrawDetailsUpdate; a statics reset drops its listeners.
  static Engine::Event<> onScoreUpdateFinished;
  // Actions for the next load of the hub (build index 1), run in the order queued and then dropped.
  static std::vector<std::function<void()>> queuedActionsOnMotherLoad;

 protected:
  // Keeps its object across scene loads.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);

  Engine::EventHandle sceneLoaded_;
};

}  // namespace Common::Core::API
