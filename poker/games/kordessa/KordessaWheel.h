#pragma once
// KordessaWheel: the wheel-fill game's eight-segment wheel. Segments 2 (4,000) and 6 (10,000) always hold their
// jackpots; the six normal segments fill, one by one or all at once, from dealt hands while the wheel bonus is
// bet. After such a round the panel slides down over the table, the new covers open, and the wheel slides back;
// once no normal segment is empty the wheel waits for the spin, pays the segment under the pointer and empties.
// The contents are stored ("sliceValue<i>") in tracking play; training play starts from an empty wheel and never
// touches the stored one.
//
// KordessaSegment shows a segment's value (one clip per amount, "<amount>" or "<amount>_jackpot") and pulses after
// a spin; KordessaAnimation is the cover over it ("<prefix>DoorInitial", "DoorOpen", "DoorEnd").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/core/round/RoundEnd.h"
#include "poker/games/wheels/YorrelWheel.h"
#include "shell/frame/GameUIController.h"

namespace Poker::Kordessa {

class KordessaPlayScreenInterface;

class KordessaSegment : public Engine::Behaviour {
 public:
  static constexpr const char* jackpotSuffixString = "_jackpot";
  static constexpr float scaleTime = 5;

  Engine::Ref<Engine::Animator> animator;  // optional
  Engine::Ref<Engine::Text> valueText;     // optional: the amount as text where no clip draws it
  bool isAnimating = false;
  float maxScale = 1.3f;
  float minScale = 1;
  Engine::Vector3 originalScale{1, 1, 1};
  int32_t value = 0;

  void SetAnimator(int32_t value, bool isJackpot);
  void StartAnimating();
  void StopAnimating();

 protected:
  void Start() override;
  void Update() override;

 private:
  float target_ = 0;
  bool started_ = false;
};

class KordessaAnimation : public Engine::Behaviour {
 public:
  static constexpr float animationTime = 1;
  static constexpr const char* animationNameInitialState = "DoorInitial";
  static constexpr const char* animationOpenName = "DoorOpen";
  static constexpr const char* animationNameEndState = "DoorEnd";

  std::string animationPrefix;
  bool canAnimate = true;
  bool isAnimating = false;
  bool isRevealed = false;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::GameObject> door;  // optional: hidden while revealed where no clip draws the cover

  void PlayInitialAnimation();
  void PlayOpenAnimation();
  void PlayEndAnimation();
  bool IsRevealed() const { return isRevealed; }
  bool IsAnimating() const { return isAnimating; }
  float GetAnimationTime() const { return canAnimate ? animationTime : 0; }

 protected:
  void Awake() override;

 private:
  void Play(const char* name, bool revealed);
};

class KordessaWheel : public Yorrel::YorrelWheel {
 public:
  using PlayMode = Common::Mother::Universal::Game::GameUIController::PlayMode;
  static constexpr int kSegments = 8;
  static constexpr int kSmallJackpotSegment = 2, kSmallJackpot = 4000;
  static constexpr int kBigJackpotSegment = 6, kBigJackpot = 10000;
  static constexpr std::array<int, 6> kNormalSegments = {0, 1, 3, 4, 5, 7};
  static constexpr int kSpinRolls = 302;

  enum class State : int {
    offline = 0,
    waitingForRollupToFinish,
    showingSign,
    movingDown,
    movingSignUp,
    fillNextSegment,
    fillingSegment,
    waitingForButtonPress,
    spinning,
    blinkAfterSpin,
    showCongrats,
    delayBeforeMovingUp,
    movingUp,
    rollup,
    finishRollingUp,
    reEnableGui,
  };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> background, pointer, kordessaSign, alternateSign, wheelPrompt, wheelPromptAll;
  Engine::Ref<Engine::Button> spinButton, wheelButton;
  Engine::Ref<Engine::GameObject> congratsBackground, congratsTextLabel;
  Engine::Ref<Engine::Text> congratsText;
  Engine::Ref<Engine::GameObject> previousWinBackground, previousTextLabel;
  Engine::Ref<Engine::Text> previousWinText;
  Engine::AudioClip dropSound, openSegmentSound, coinSound, stopSound, wheelDropStopSound;
  std::vector<Engine::Ref<KordessaSegment>> segments;
  std::vector<Engine::Ref<KordessaAnimation>> wheelCovers;
  Engine::Ref<Engine::GameObject> bonusContainerTransform, bonusOverlayTransform;
  Engine::Ref<BettingSystemInterfaceBehaviour> betPanel;  // its bet buttons are off while the wheel shows
  Engine::Vector3 targetPosition{-100, -771, 0};
  Engine::Vector3 signPosition{100, 940, 0};
  float signDisplayDuration = 1, inDuration = 2, signUpTime = 3, scaleNumberDuration = 3, congratsDuration = 3,
        wheelDisplayDuration = 2, outDuration = 1;

  // ---- state
  std::vector<int32_t> wheelValues;
  bool addedSegment = false;
  bool revealingMultiple = false;
  bool isWaitingForRollupEnd = false;
  bool isEmpty = true;
  int32_t spinSegment = 0, spinWinnings = 0, previousAmount = 0;
  State state = State::offline;
  Engine::Vector3 originalPosition{}, originalOverlayPosition{}, originalSignPosition{};
  float startTime = 0, delayTime = 0, rollupTime = 0;
  bool extraDelay = false, moveSign = false, isSpinning = false, lastAlternateState = false, rollupContinued = false;
  Engine::Ref<KordessaPlayScreenInterface> playScreenInterface;
  static KordessaWheel* instance;

  bool preRotate() override { return true; }
  bool RunWheelSlow() override { return true; }
  std::string getEasing() override { return "easeInOutQuad"; }
  // Hides both prompts, whatever the flag.
  void hide(bool isHidden);

  void addSegment(int32_t val, bool isRed, bool fillRemaining, bool showImmediate);
  void doWheelAction(int32_t winnings);
  void showWheel();
  void spinButtonPressed();
  void goUpPressed();
  void resetWheelValues(bool unused = false);
  void GetSavedWheelStats();
  void SaveWheelStats(bool overrideTrainingMode);
  static void DumpPrefs();
  void OnPlayModeChanged(PlayMode mode);
  int32_t GetRandomSpinSegment();
  // The segment of a roll r in 0 .. 301.
  static int32_t SegmentForRoll(int32_t roll);
  State GetWheelState() const { return state; }
  bool AnyNormalFilled() const;
  bool AnyNormalEmpty() const;
  static std::string SliceKey(int segment) { return "sliceValue" + std::to_string(segment); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Enter(State next);
  bool Passed(float length) const;
  float Fraction(float length) const;
  void MovePanel(Engine::Vector3 panelFrom, Engine::Vector3 panelTo, float t);
  void MoveSign(Engine::Vector3 from, Engine::Vector3 to, float t);
  void ContinueNormalRollup();
  void NormalRollupFinished();
  void OnSpinRollupComplete();
  void DisableControls();
  void Listen(bool add);

  Engine::Vector3 overlayTarget_{};
  bool movedUp_ = false;
  bool spinRequested_ = false;
  Engine::EventHandle playModeHandle_{};
  RoundEnd roundEnd_;
  // Which count-up the wheel waits on: 0 none, 1 the round's deferred win, 2 the spin's pay.
  int rollupWait_ = 0;
  void ListenRollup(int wait);
  // The one listener ListenRollup adds and removes: a bus tells listeners apart by method, so both must name it.
  void RollupFinished(float);
};

}  // namespace Poker::Kordessa
