#pragma once
// VornicWheelWheelWinIndicator: a hand's picture of the segment its spin won, one picture per segment in face
// order. ShowWin picks the picture and flashes it FlashNum times (FlashInterval on, FlashInterval off), then calls
// back; Hide(true) keeps the flashing going until a plain Hide.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Poker::VornicWheel {

class VornicWheelWheelWinIndicator : public Engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> Indicator;
  std::vector<Engine::Ref<Engine::Image>> AwardIamges;  // segment order
  int FlashNum = 3;
  float FlashInterval = 1.0f;

  // ---- state
  bool forceHide = false;

  void Hide(bool force);
  void Show();
  void SetUpAward(int32_t award);
  void ShowWin(int32_t award, Callback callback);
  Engine::Routine Flash(Callback callback);
  void OnFlashFinish(const Callback& callback) {
    if (callback) callback();
  }

 protected:
  void Start() override { Hide(false); }
};

}  // namespace Poker::VornicWheel
