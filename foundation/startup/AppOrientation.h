#pragma once
// AppOrientation: the screen orientation per scene. The hub keeps whatever orientation it has; every other scene
// is landscape, except that a load while the start-up scene is still the active one (an additive load at
// start-up) turns the screen to portrait. A connection poll turns it landscape. Reacts only while enabled.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Core {

class AppOrientation : public Engine::Behaviour {
 public:
  static AppOrientation* Instance();

  void SetOrientationBasedOnScene(const std::string& sceneName);
  void SetLandscapeOrientation();
  void SetPortraitOrientation();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::EventHandle sceneLoadedListener_;
  Engine::EventHandle pollListener_;
};

}  // namespace Common::Core
