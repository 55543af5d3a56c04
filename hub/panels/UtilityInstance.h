#pragma once
// UtilityInstance: a component that runs end-of-frame callbacks for code that is not a component itself (the keno
// engine's statics). Instance makes an object named "UtilityInstance" in the active scene on first use, and again
// once the previous one went with its scene.
#include <functional>

#include "engine/core/Behaviour.h"

namespace Common::Core {

class UtilityInstance : public Engine::Behaviour {
 public:
  // The live utility instance, made when there is none; nullptr only when no scene is active.
  static UtilityInstance* Instance();
  // Waits for the end of the current frame on the utility instance, then runs the callback if there is one.
  static void Utility_WaitForEndOfFrame(std::function<void()> callback);

  Engine::Routine WaitForEndOfFrame(std::function<void()> callback);

 protected:
  void OnDestroy() override;
};

}  // namespace Common::Core
