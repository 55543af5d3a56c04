#pragma once
// MorvaneWheelWheelController: the wheel phase, while the round's collect is held. The wheel slides in, the rows'
// multipliers fly to it and the first wheel's prizes are laid out; then, for every wheel won: the player swipes
// the wheel (or after two minutes it spins by itself, in the last swipe's direction), the bonus manager draws the
// prize, the wheel turns to its segment, and the prizes so far roll up on the win label (they are the round's
// game-specific winnings). A wheel of a new multiplier is announced by the boost first. After the last spin the
// wheel slides away, the applause plays and the round is released.
#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "shell/effects/FrameAnimator.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelWheel;
class MorvaneWheelRotateController;

class MorvaneWheelWheelController : public Engine::Behaviour {
 public:
  static constexpr float kSwipeWaitSeconds = 120;
  static constexpr float kRollUpSeconds = 2.5f;
  using OnSpinCompleteHandler = Engine::Event<>;

  // ---- set in the scene
  Engine::Ref<MorvaneWheelWheel> wheel;
  Engine::Ref<Engine::RectTransform> moveToPos;  // its anchored y is the wheel's shown place
  Engine::Ref<MorvaneWheelRotateController> rotateController;
  Engine::Ref<Common::Core::UI::FrameAnimator> swipeToSpin, goodLuckIn, goodLuckRepeat;

  // ---- state
  std::map<int32_t, int32_t> segmentMap = {{200, 5},  {300, 3},  {400, 2},  {500, 10},  {600, 8}, {700, 6},
                                           {800, 0},  {1000, 4}, {2000, 1}, {3000, 7}, {4000, 9}};
  float startPosY = 0;
  int direction = 0;
  OnSpinCompleteHandler OnSpinComplete;  // the whole phase has ended
  int32_t currentWheelSpins = 0, latestWin = 0, cumulativeWheelWin = 0;
  bool WheelClickActive = false;

  static MorvaneWheelWheelController* Instance();

  void ShowWheel();
  Engine::Routine ListenForSwipe();
  void SpinComplete();
  void CompleteWheelPhase();
  void HideWheel(std::function<void()> done);
  void SetSegmentMap();
  bool IsPreviousWheelMultiplierDifferent() const;
  int GetCurrentWheelSpins() const { return currentWheelSpins; }
  int GetLatestWin() const { return latestWin; }
  int GetCumulativeWin() const { return cumulativeWheelWin; }
  void StartAnimator(Common::Core::UI::FrameAnimator* animator);
  void StopAnimator(Common::Core::UI::FrameAnimator* animator);
  Engine::Routine LoopGoodLuck();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void NextWheel();
  Engine::EventHandle spinListener_;
};

}  // namespace Games::Poker::MorvaneWheel
