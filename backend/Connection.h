#pragma once
// Whether the backend is reachable, asked of the backend itself: a check (ServerPing, 5 attempts) counts it
// reachable only on a true success from the connection-test endpoint. Checks repeat on game time for the whole
// run, from one component on the backend facade's object:
//   after a success      the next check 20 s later (without login);
//   after a failure      0.5 s later once a check has ever succeeded, else 1 s later with login, so that the
//                        first success of the run may log the stored user in.
// A check asked for while one runs is dropped. Every finished check broadcasts InternetAccessible (in-game
// bus); onNetworkStateChange is raised only when the state flips, and on scene loads (below).
//
// The first success of a run starts the version check (APIInterface::OnInitialConnectionSuccess) and, when a
// user is stored, the login from the stored credentials unless that login is already active.
//
// A check finished from outside the schedule (the reconnect buttons, PollNetwork) schedules its own follow-up,
// which replaces a pending follow-up of the same kind: there is at most one pending check without login and
// one with, so repeated reconnects and game loads never multiply the pings.
//
// Scene loads other than the start-up (build index 0) and memory-flush (3) scenes repeat the current state to
// the new scene's listeners: onNetworkStateChange and InternetAccessible with (device network and IsConnected).
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"

namespace Common::Core::API {

class Connection : public Engine::Behaviour {
 public:
  using NetworkConnectHandler = Engine::Event<bool /*connected*/>;

  static constexpr int kAttemptsPerCheck = 5;
  static constexpr float kNextCheckAfterSuccess = 20.0f;
  static constexpr float kRetryOnceConnected = 0.5f;
  static constexpr float kRetryBeforeFirstConnection = 1.0f;
  static constexpr std::string_view kStartNetworkCheck = "StartNetworkCheck";
  static constexpr std::string_view kStartNetworkCheckWithLogin = "StartNetworkCheckWithLogin";

  static inline NetworkConnectHandler onNetworkStateChange;
  static inline bool isTestingConnection = false;
  static inline bool initialConnectionComplete = false;
  static inline bool _lastConnectionState = false;

  static Connection* Instance() { return Engine::InstanceSlot<Connection>::Get(); }

  // Makes the component and starts a check that may log in. Called once by APIInterface::Initialise.
  static void Initialise();
  static void CheckNetwork(bool attemptLoginOnSuccess);
  // Starts a routine on the component that ends once the backend's state is known: it runs one check of its
  // own when none is running (without login, and without raising isTestingConnection), else waits for the
  // running one. co_await the handle, then read IsConnected. An empty handle when nothing could be started.
  static Engine::RoutineHandle PollNetwork();

  // False while the device reports no network (and the last ping state is then forgotten); else the last
  // check's result.
  static bool IsConnected();
  static bool IsNetworkReachable();

  void StartNetworkCheck() { CheckNetwork(false); }
  void StartNetworkCheckWithLogin() { CheckNetwork(true); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The component, made on the facade's object when missing; nullptr (with "API Interface not found.") when
  // there is no facade.
  static Connection* Ensure();
  static void OnCheckSucceeded(bool attemptLogin);
  static void OnCheckFailed();
  void ScheduleCheck(bool withLogin, float delay);
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);
  Engine::Routine Poll();

  Engine::EventHandle sceneLoaded_;

  static inline const bool registered_ = Engine::Statics::Register([] {
    onNetworkStateChange.Clear();
    isTestingConnection = false;
    initialConnectionComplete = false;
    _lastConnectionState = false;
  });
};

}  // namespace Common::Core::API
