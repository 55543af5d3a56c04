#pragma once
// FendrixWinDisplay: the big win panel of a bonus win apart from the hands' wins (the progressive wheel's total,
// the multiplier wheels' win). PrepareToRollUp brings it up: it grows into view showing "0" in its digit places
// (or the jackpot picture and no digits); when the round's roll-up starts it counts the amount up over the
// announced roll-up time (a jam jumps to the end), holds it, and pulses (vanish, pause, grow, pause) until the
// next deal hides it. One panel per game scene, reached through Instance.
//
// Visible exactly while its canvas is enabled; running loops end at their next look at the canvas. A roll-up
// announced in a round without PrepareToRollUp counts on the hidden panel and its loop ends at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "poker/core/round/WinningsInfo.h"
#include "shell/effects/FrameAnimator.h"

namespace Poker::Sulvane {

class FendrixWinDisplay : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> Jackpot;                 // optional
  std::vector<Engine::Ref<Engine::Image>> Credits;    // the digit places, left to right
  std::array<std::string, 10> NumberImages;           // the sprites of 0 .. 9
  Engine::Ref<Common::Core::UI::FrameAnimator> WinFrameAnimator;  // optional
  float GrowTime = 0.4f;
  float DisplayLoopWaitTime = 0.6f;

  // ---- state
  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Vector3 _targetScale{1, 1, 1};
  int32_t _targetVal = 0;
  float _rollupDuration = 0;
  bool _isJackPot = false;
  bool jam = false;

  static FendrixWinDisplay* Instance();

  // A routine for the caller to start; it need not wait for it.
  Engine::Routine PrepareToRollUp(int32_t winVal, bool jackpot);
  void StartRollingUp(const WinningsInfo& info);
  void SetRollUpDuration(float seconds) { _rollupDuration = seconds; }
  void Hide(int ignored);
  void Jam(bool ignored);
  void SetText(int32_t amount) { SetText(std::to_string(amount)); }
  void SetText(const std::string& text);

  Engine::Routine Grow();
  Engine::Routine Rollup();
  Engine::Routine WaitThenStartDisplayLoop();
  Engine::Routine StartDisplayLoop();

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  bool Shown() const;
  Engine::RoutineHandle frameAnimation_;
};

}  // namespace Poker::Sulvane
