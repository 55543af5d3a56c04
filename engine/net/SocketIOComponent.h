#pragma once
// SocketIOComponent: a scene object's Socket.IO client with its settings (the protocol version, reconnection),
// which the scene sets. The client closes when the object is destroyed, so no socket outlives its scene.
#include "engine/core/Behaviour.h"
#include "engine/net/SocketIOClient.h"

namespace Engine {

class SocketIOComponent : public Behaviour {
 public:
  SocketIOComponent() = default;
  // A copy is a new component with the same settings and a client of its own.
  SocketIOComponent(const SocketIOComponent& other) : Behaviour(other), settings(other.settings) {}

  // ---- set in the scene
  SocketIOSettings settings;

  SocketIOClient& Client() { return client_; }

 protected:
  void OnDestroy() override { client_.Close(); }

 private:
  SocketIOClient client_;
};

}  // namespace Engine
