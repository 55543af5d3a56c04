#pragma once
// SuperGlendorJackpotWheel: the wheel of one hand of the jackpot game. It slides into view when its hand earns a
// spin; a spin draws a win value from the weighted list, turns to a segment showing that value (turning the wheel
// to i x 6 degrees brings segment i under the arrow), adds the value to the round's game winnings, sends a copy
// of the value to the hand's win segment and, in tracked play, stores the result.
//
// The draw list holds win value i weights[i] times (F0SF2's 1, 5, 10, ... make 3,256 entries); a forced jackpot
// takes its first entry once. The segment search looks at segments from index n/2 - 1 down to 1 first (the half the
// arrow shows best), then at any segment; the wheel always pays the value it drew.
//
// Stored settings, per paytable family and hand: "<family><hand>_angle" (the final angle, degrees 0..360) and
// "<family><hand>_wheelSegment" (the segment). A stored pair out of range (an angle not finite, a segment the wheel
// does not have) is deleted, never shown.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheelSegment.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotSplitHandInterface;

class SuperGlendorJackpotWheel : public Engine::Behaviour {
 public:
  static constexpr float kDegreesPerSegment = 6;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kValueFlySeconds = 0.6f;
  static constexpr float kOvershoot = 0.5f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> arrow;
  Engine::Ref<Engine::GameObject> sparkle;  // template shown over a jackpot
  Engine::Ref<Engine::GameObject> face;     // what turns (the segments ride on it)
  float spinTime = 5;
  std::vector<Engine::Ref<SuperGlendorJackpotWheelSegment>> wheelSegments;
  static constexpr std::array<int, SuperGlendorJackpotBonusManager::kWinValues> kDefaultWinVals = {
      20000, 4000, 2000, 1000, 800, 600, 500, 400, 300, 250, 125};
  std::array<int, SuperGlendorJackpotBonusManager::kWinValues> winVals = kDefaultWinVals;
  Engine::Vector2 localHandRightPosCredits{681, 25.2f};
  // Local heights of the wheel and its arrow, hidden and revealed.
  float hiddenY = -1400, revealedY = -1250, arrowHiddenY = 132.2f, arrowRevealedY = 48.5f;

  // ---- state
  bool forceJackpot = false;
  bool isWheelReset = false;
  Engine::RoutineHandle hideWheelDelayCoroutine, fadeSparkleCoroutine;
  std::vector<int> weightedWinList;
  int chosenWheelSegmentIndex = 0;
  int chosenValue = 0;  // the value the last spin drew, which it pays
  Engine::Ref<Engine::GameObject> sparkleInstance;
  Engine::Ref<SuperGlendorJackpotSplitHandInterface> handInterface;

  bool IsWheelRevealed() const { return revealed_; }
  void SetJackpotValue();
  void HideWheelInstantly();
  void SetHandInterface(SuperGlendorJackpotSplitHandInterface* view);
  void SetWheelVals(const SuperGlendorJackpotBonusManager::Weights& weights);
  int GetWinValue();
  int GetSegmentIndex(int value) const;
  static float CalculateRotationAngle(int segment) { return static_cast<float>(segment) * kDegreesPerSegment; }
  void Spin(int value);
  void WheelSpinComplete();
  void SaveWheelWin();
  void GetLastWheelWinIfExists();
  void DeleteLastWheelWinIfExists();
  void SlideWheel(bool reveal, bool manageIndicator);
  void StartHideWheelAfterDelayCoroutine(float seconds);
  void ResetWheelRotation();
  void CreateSparkleAnimation();

  // The stored keys' prefix: the active paytable's family and the owning view's hand.
  std::string KeyPrefix() const;

 protected:
  void Start() override;

 private:
  Engine::Routine HideAfter(float seconds);
  Engine::Routine FadeSparkle(bool in);
  // A copy of the segment's value picture under the wheel's grandparent, at its place on screen.
  Engine::GameObject* CopyValueImage(const SuperGlendorJackpotWheelSegment& segment);
  SuperGlendorJackpotWheelSegment* SegmentAt(int index) const;
  float FaceAngle() const;
  void SetFaceAngle(float degrees);

  bool revealed_ = false;
  // Only a wheel on its way up or in view takes taps: one sliding away still lies over the bet bar for a moment,
  // and a Bet Max pressed then must reach the bar.
  void TakeTaps(bool on);
};

}  // namespace Poker::SuperGlendorJackpots
