#pragma once
// NetworkManager: a poller of the device's internet reachability. From its start (its object then stays across
// scene loads) it polls at once and every pollTime seconds, raising OnNetworkBecameReachable or
// OnNetworkBecameUnreachable with the local time of the poll on every poll, not only on a change. Losing the
// app's focus stops the polling; regaining it polls at once and goes on.
#include <chrono>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Testing {

class NetworkManager : public Engine::Behaviour {
 public:
  using Time = std::chrono::system_clock::time_point;

  // ---- set in the scene
  float pollTime = 5;

  static NetworkManager* Instance();
  static Engine::Event<Time> OnNetworkBecameReachable;
  static Engine::Event<Time> OnNetworkBecameUnreachable;

  bool InternetReachable() const { return internetReachable_; }
  void PollNetwork();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartPolling();
  void OnFocusChanged(bool focused);

  bool internetReachable_ = false;
  Engine::EventHandle focusHandle_;
};

}  // namespace Common::Testing
