/*
 * Keeps the reachability check going as a loop: CheckNetwork starts a ping routine, its result
 * arrives in OnCheckSucceeded or OnCheckFailed, and either one schedules the next CheckNetwork
 * through a named Invoke. The flags that steer the loop are static, while routines and timers run
 * on the component that Ensure finds or makes. CheckNetwork raises isTestingConnection and both
 * outcomes lower it before they schedule, because a check that finds it raised returns without a
 * follow-up.
 */
#include "backend/Connection.h"

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/ServerPing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "foundation/Messenger.h"
#include "foundation/startup/App.h"

namespace Common::Core::API {

namespace {
constexpr int kStartupSceneIndex = static_cast<int>(App::Scenes::Init);
constexpr int kMemoryFlushSceneIndex = static_cast<int>(App::Scenes::MemoryFlush);

void BroadcastInternetAccessible(bool accessible) {
  MessengerMessage<MessengerMessageType::InternetAccessible>::Broadcast(accessible);
}
}  // namespace

void Connection::Awake() { Engine::InstanceSlot<Connection>::Set(this); }

void Connection::OnEnable() {
  // The lambda captures this, so the handle is kept for OnDisable to remove the subscription
  // before the component goes away.
  sceneLoaded_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void Connection::OnDisable() { Engine::SceneManager::sceneLoaded().Remove(sceneLoaded_); }

void Connection::OnDestroy() { Engine::InstanceSlot<Connection>::Release(this); }

Connection* Connection::Ensure() {
  if (Connection* existing = Instance()) return existing;
  Engine::GameObject* facade = APIInterface::FacadeObject();
  return facade ? facade->AddComponent<Connection>() : nullptr;
}

void Connection::Initialise() {
  if (!Ensure()) return;
  CheckNetwork(true);
}

bool Connection::IsNetworkReachable() {
  return Engine::Device::internetReachability() != Engine::NetworkReachability::NotReachable;
}

bool Connection::IsConnected() {
  if (!IsNetworkReachable()) {
    // Forgetting the last result means that a returning device network still reads as not
    // connected until a later ping succeeds.
    ServerPing::lastPingState = false;
    return false;
  }
  return ServerPing::lastPingState;
}

void Connection::CheckNetwork(bool attemptLoginOnSuccess) {
  Connection* connection = Ensure();
  if (!connection || isTestingConnection) return;
  // Neither case can be pinged, so the failure path runs at once, with the flag never raised; it
  // still schedules a retry, which keeps the loop alive.
  if (!IsNetworkReachable() || !APIEndpoints::HasBackend()) {
    ServerPing::lastPingState = false;
    OnCheckFailed();
    return;
  }
  isTestingConnection = true;
  const Engine::RoutineHandle check = connection->StartRoutine(
      ServerPing::PingServer(attemptLoginOnSuccess, &OnCheckSucceeded, &OnCheckFailed, kAttemptsPerCheck));
  // A routine the engine refused to start (an inactive object) would hold the flag for good and block every
  // later check.
  if (!check) isTestingConnection = false;
}

Engine::RoutineHandle Connection::PollNetwork() {
  Connection* connection = Ensure();
  if (!connection) return {};
  return connection->StartRoutine(connection->Poll());
}

Engine::Routine Connection::Poll() {
  // Named awaitables: GCC 12 destroys temporaries of a co_await expression twice.
  if (isTestingConnection) {
    auto checkEnded = Engine::While([] { return isTestingConnection; });
    co_await checkEnded;
  } else {
    Engine::Routine check = ServerPing::PingServer(false, &OnCheckSucceeded, &OnCheckFailed, kAttemptsPerCheck);
    co_await check;
  }
}

void Connection::OnCheckSucceeded(bool attemptLogin) {
  Connection* connection = Ensure();
  if (!initialConnectionComplete) {
    initialConnectionComplete = true;
    APIInterface::OnInitialConnectionSuccess();
  }
  if (APIInterface::IsUserLoggedIn() && attemptLogin && !APIInterface::IsActivelyLoggedIn())
    APIInterface::PostLoginFromStoredCredentials();
  BroadcastInternetAccessible(true);
  // Compared before it is overwritten: two successes in a row broadcast twice but raise the event
  // once.
  if (!_lastConnectionState) onNetworkStateChange.Raise(true);
  _lastConnectionState = true;
  isTestingConnection = false;
  if (connection) connection->ScheduleCheck(false, kNextCheckAfterSuccess);
  APIInterface::RetryStoredBigHitUpload();
}

void Connection::OnCheckFailed() {
  BroadcastInternetAccessible(false);
  // The state starts out false, so failures before the first success broadcast without raising the
  // event.
  if (_lastConnectionState) {
    onNetworkStateChange.Raise(false);
    _lastConnectionState = false;
  }
  isTestingConnection = false;
  Connection* connection = Ensure();
  if (!connection) return;
  if (initialConnectionComplete)
    connection->ScheduleCheck(false, kRetryOnceConnected);
  else
    connection->ScheduleCheck(true, kRetryBeforeFirstConnection);
}

void Connection::ScheduleCheck(bool withLogin, float delay) {
  const std::string_view name = withLogin ? kStartNetworkCheckWithLogin : kStartNetworkCheck;
  // Cancels by name, so a pending check of the other kind stays: a login retry due in 1 s still
  // runs after a PollNetwork success has scheduled its own check in 20 s.
  CancelInvoke(name);
  Invoke(name, [this, withLogin] { withLogin ? StartNetworkCheckWithLogin() : StartNetworkCheck(); }, delay);
}

void Connection::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  if (!scene || scene->buildIndex() == kStartupSceneIndex || scene->buildIndex() == kMemoryFlushSceneIndex) return;
  const bool connected = IsConnected();  // false without device network, whatever the last check said
  // Raised without touching _lastConnectionState, so the next finished check is still compared
  // with the one before it.
  onNetworkStateChange.Raise(connected);
  BroadcastInternetAccessible(connected);
}

}  // namespace Common::Core::API
