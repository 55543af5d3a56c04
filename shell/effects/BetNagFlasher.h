#pragma once
// BetNagFlasher: a hint that shows itself now and then (a reminder about the bet). Enabled, it starts hidden and,
// after timeDelayOnStart seconds, shows for timeOn, hides for timeOff, and so on; the direct children follow the
// image. Disabled, the pending calls and the cycle stop and the image keeps its last state.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common::Core::UI {

class BetNagFlasher : public Engine::Behaviour {
 public:
  // ---- set in the scene
  float timeDelayOnStart = 9;
  float timeOn = 2;
  float timeOff = 9;

  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> text;

  void SetText(const std::string& hint);
  void StartFlash();
  void FlashImage();
  bool IsShowing() const { return image && image->enabled(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Cycle();
  void SetChildren(bool shown);
  Engine::RoutineHandle cycle_;
};

}  // namespace Common::Core::UI
