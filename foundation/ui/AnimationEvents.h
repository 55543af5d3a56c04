#pragma once
// Relays from animation clips to code:
// - AnimationEventEmitter: named handlers that clips trigger by name; On adds a lasting handler, OnOnce a one-shot
//   one. Trigger runs the lasting handlers of the name, then the one-shot ones, then forgets every one-shot
//   handler of the name, including any added while they ran.
// - OnAnimationCompleteListener: a clip's end calls AnimationComplete, which raises OnAnimationComplete with the
//   object that finished.
// - UIPointerDownListener: a pointer going down on its object raises the static OnPointerDownFired.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace Common::Core::Animation {

class AnimationEventEmitter : public Engine::Behaviour {
 public:
  void On(const std::string& name, std::function<void()> action);
  void OnOnce(const std::string& name, std::function<void()> action);
  void Trigger(const std::string& name);

 private:
  std::unordered_map<std::string, std::vector<std::function<void()>>> _events;
  std::unordered_map<std::string, std::vector<std::function<void()>>> _onceEvents;
};

class OnAnimationCompleteListener : public Engine::Behaviour {
 public:
  using OnAnimationCompleteDelegate = std::function<void(Engine::GameObject*)>;
  Engine::Event<Engine::GameObject*> OnAnimationComplete;

  void AnimationComplete() { OnAnimationComplete.Raise(gameObject()); }
  void UnsubscribeAllHandlers() { OnAnimationComplete.Clear(); }
};

}  // namespace Common::Core::Animation

namespace Common::Core {

class UIPointerDownListener : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  static Engine::Event<> OnPointerDownFired;
  void OnPointerDown(Engine::PointerEventData& data) override;
};

}  // namespace Common::Core
