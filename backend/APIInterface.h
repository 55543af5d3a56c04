#pragma once
// APIInterface: the front of the backend client, reached through static operations so that no other area needs to
// know which service class does the work.
//
// So far it holds what the poker round engine needs: the current user, the game session, the connection, and the
// posting of a finished round with the wait for its answer. The service classes behind it (logins, game sessions,
// the connection monitor) come with the backend client; until then their answers come from an installed Backend,
// and without one the facade answers as an app with nobody logged in, no game session and no connection, so no
// round is ever posted.
//
// The wait for a score answer: SendRoundDetails sets AwaitingScoreResponse; the answer's handling ends with
// FinishDrawDetailsUpdate, which clears it, enables the deal and bet buttons and raises onScoreUpdateFinished, on
// which the round engine lets its held waiting-for-deal state begin. Main thread only.
#include "backend/UserDetailsResponse.h"
#include "engine/core/Event.h"

namespace Common::Core::API {

class APIInterface {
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
  };

  // The caller keeps ownership; nullptr puts the built-in answers back. A statics reset uninstalls it.
  static void SetBackend(Backend* backend);

  // The current user record; never absent (an empty, anonymous record when nobody is stored).
  static UserDetailsResponse GetUser();
  // The user record has a non-zero user id (an anonymous device account has one too).
  static bool IsUserLoggedIn();
  static bool IsSessionValid();
  static bool IsConnected();

  // True from the posting of a round until its answer, success or failure, has been handled.
  static bool AwaitingScoreResponse();
  // With a valid session: sets AwaitingScoreResponse and posts the finished round. Without one: nothing.
  static void SendRoundDetails();
  // The score answer has been handled: the wait ends, EnableDealButton and ActivateAllBetButtons are broadcast on
  // the in-game bus, then onScoreUpdateFinished is raised.
  static void FinishDrawDetailsUpdate();

  // Raised at the end of FinishDrawDetailsUpdate; a statics reset drops its listeners.
  static Engine::Event<> onScoreUpdateFinished;
};

}  // namespace Common::Core::API
