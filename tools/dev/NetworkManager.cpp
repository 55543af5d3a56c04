/*
 * Runs a repeating reachability poll and passes each result on through two static events. Awake
 * publishes the instance, Start hooks the application's focus event and begins polling, and
 * OnDestroy takes back both. The instance and the event subscribers are static state, emptied
 * together by the callback registered with Engine::Statics.
 */
#include "tools/dev/NetworkManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace Common::Testing {

Engine::Event<NetworkManager::Time> NetworkManager::OnNetworkBecameReachable;
Engine::Event<NetworkManager::Time> NetworkManager::OnNetworkBecameUnreachable;

namespace {

struct State {
  Engine::Ref<NetworkManager> instance;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Engine::Statics::Register([] {
  S() = State{};
  NetworkManager::OnNetworkBecameReachable.Clear();
  NetworkManager::OnNetworkBecameUnreachable.Clear();
});

constexpr const char* kPoll = "PollNetwork";

}  // namespace

NetworkManager* NetworkManager::Instance() { return S().instance.Get(); }

void NetworkManager::Awake() { S().instance = Engine::Ref<NetworkManager>(this); }

void NetworkManager::Start() {
  Engine::DontDestroyOnLoad(gameObject());
  Engine::Ref<NetworkManager> self(this);
  // The handler captures a Ref instead of this and tests it, so a focus change that finds no
  // poller does nothing.
  focusHandle_ = Engine::Application::focusChanged().Add([self](bool focused) {
    if (NetworkManager* poller = self.Get()) poller->OnFocusChanged(focused);
  });
  StartPolling();
}

void NetworkManager::OnDestroy() {
  Engine::Application::focusChanged().Remove(focusHandle_);
  // Only the published poller withdraws itself: if a newer one has run Awake since, destroying the
  // older leaves the newer in place.
  if (S().instance.Get() == this) S().instance = {};
}

void NetworkManager::StartPolling() {
  // Cancelling first lets a call made while polling is running replace the repeat.
  CancelInvoke(kPoll);
  InvokeRepeating(kPoll, [this] { PollNetwork(); }, 0, pollTime);
}

void NetworkManager::OnFocusChanged(bool focused) {
  if (!focused) {
    Engine::Log::Warning("Application lost focus, stopping PollNetwork.");
    CancelInvoke(kPoll);
    return;
  }
  Engine::Log::Warning("Application regained focus.");
  StartPolling();
}

void NetworkManager::PollNetwork() {
  const Time now = std::chrono::system_clock::now();
  const Engine::NetworkReachability reachability = Engine::Device::internetReachability();
  if (reachability == Engine::NetworkReachability::NotReachable) {
    // The flag is set before the event is raised, so a subscriber that reads InternetReachable()
    // sees this poll's result.
    internetReachable_ = false;
    OnNetworkBecameUnreachable.Raise(now);
  } else {
    internetReachable_ = true;
    OnNetworkBecameReachable.Raise(now);
  }
}

}  // namespace Common::Testing
