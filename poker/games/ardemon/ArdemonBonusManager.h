#pragma once
// ArdemonBonusManager: the three-wheel bonus from the win of a wheel to the end of its roll-up. While the full bet
// is placed (SetBetMax) the dealt category can win Bronze, Silver or Gold (ArdemonActivation); the round goes on,
// and once its pay has been counted up (at once when it paid nothing) the background with the wheels comes down,
// the carousel brings the won wheel to the front, and the player swipes it. The prize, drawn before the swipe from
// the wheel's weighted segments, shows on the congratulations sign, becomes the round's game-specific winnings
// and is counted onto the credits by the play screen's bonus roll-up, whose RollUpFinished ends the round.
//
// Phases: idle (armed or not) -> wheel won (isWaitingToSpin) -> wheels coming in (ShowWheel) -> waiting for the
// swipe (ReadyToSpin) -> spinning -> ending (WaitAndHideWheel, isRaisingBonusBackground) -> sign blinking until
// the next bet press, paytable change or deal. Without a swipe the bonus waits without end (two prompts).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ardemon {

class ArdemonActivation;
class ArdemonWheel;

class ArdemonBonusManager : public Engine::Behaviour {
 public:
  enum class WheelType : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

  static constexpr float kPromptSeconds[2] = {10, 20};

  // ---- set in the scene
  std::array<Engine::Ref<ArdemonWheel>, 3> wheels;  // index = wheel type - 1
  Engine::Ref<Engine::GameObject> congratulationsGraphic;
  Engine::Ref<Engine::GameObject> ardemonLogo;
  Engine::Ref<Engine::GameObject> spinForLuvenorLogo;
  std::array<Engine::Ref<Engine::Animator>, 3> wheelInitiatedAnimators;
  Engine::Ref<Engine::GameObject> wheelsBackground;
  std::array<Engine::Ref<Engine::GameObject>, 10> congratulationsScreenNumbers;  // digit templates 0 .. 9

  // ---- state
  int32_t bonusMode = 0;
  int32_t currentWheelIndex = 0;
  int32_t wheelWinnings = 0;
  float wheelsBackgroundLowerY = -23;
  float wheelsBackgroundUpperY = 700;
  float wheelsBackgroundMoveSpeed = 250;
  bool bonusModeActive = false;
  bool isRaisingBonusBackground = false;
  bool isWaitingToSpin = false;
  bool congratulationsVisible = false;
  WheelType currentActiveWheel = WheelType::None;
  std::vector<Engine::Ref<Engine::GameObject>> congratulationsScreenNumberInstances;

  static ArdemonBonusManager* GetInstance();

  void SetBetMax(bool hasBetMax) { bonusModeActive = hasBetMax; }
  void DealEvaluationReceived(HandResultType result);
  void ActivateWheel();
  void InterceptDeal();
  Engine::Routine ShowWheel();
  void RevealWheel() { StartRoutine(ShowWheel()); }
  void ReadyToSpin();
  void SpinComplete();
  void SwipedWheel(int32_t prize, bool clockwise);
  // True for clockwise: right of the face's centre a downward swipe, left of it an upward one; any other swipe
  // (no vertical movement, or a start exactly at the centre) is clockwise too.
  bool GetSwipeDirection(Engine::Vector3 start, Engine::Vector3 end) const;
  void ShowCongratulations();
  void CreateCongratulationsScreenNumbers(int32_t win);
  void HideCongratulations();
  void SideMenuOpened(int ignored);
  void SideMenuClosed(int ignored);
  void ContinueGame() {}

  bool isWaitingToEnterBonusRound() const { return isWaitingToSpin; }
  bool IsWheelSliding() const { return isRaisingBonusBackground; }
  WheelType GetCurrentWheel() const { return currentActiveWheel; }
  ArdemonWheel* WonWheel() const;

  static int DetermineDigitCount(int32_t value);
  static std::vector<int> ConvertToArrayOfDigits(int32_t value);
  // The local x of each digit on the sign, left to right, for a prize of `count` digits.
  static std::vector<float> DigitPlaces(int count);
  // The start of the wait for the swipe has passed `elapsed` seconds untouched with `played` prompts played:
  // the prompt to play now (0 or 1), -1 for none.
  static int PromptDue(float elapsed, int played);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  Engine::Routine LowerWheelBackground();
  Engine::Routine RaiseWheelBackground();
  Engine::Routine WaitForSwipe();
  Engine::Routine WaitAndHideWheel();
  Engine::Routine FadeOutBonusLogos();
  Engine::Routine FlashCongratulationsText();
  Engine::Vector3 PointerWorld() const;
};

}  // namespace Poker::Ardemon
