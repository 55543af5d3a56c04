#pragma once
// DevCanvasController: the version label that only debug builds keep. In any other build it removes its object
// when it wakes; in a debug build it shows the version with its build number and stays across scene loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Common::Testing {

class DevCanvasController : public Engine::Behaviour {
 public:
  static constexpr const char* kBuildNumber = "2712";

  // ---- set in the scene
  Engine::Ref<Engine::Text> label;

 protected:
  void Awake() override;
};

// Removes its own object when it starts, in every build: scaffolding that a scene keeps for its editors.
class ReleaseBuildDestroy : public Engine::Behaviour {
 protected:
  void Start() override;
};

// Logs "Enabled <object>" when enabled and "On Disable" when disabled: a watch on when an object comes and goes.
class EnableDebug : public Engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Testing
