#pragma once
// The multiplier reveal on a dealt card's place: the digit display (HalvoryDigitAnimation), the controller that
// cycles passing digits, settles on the drawn multiplier, flies it to the multiplier spot and off again
// (HalvoryBonusCardAnimationController), and the table's three-state background (HalvoryBackgroundAnimation).
//
// The controller's two messages drive the round: HalvorySetMultiplier when the digit reaches the spot (the hands
// take the multiplier), HalvoryStartPimsell when the X has flown out (the stopped deal goes on).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Engine {
class GameObject;
}

namespace Games::Poker::Halvory {

class HalvoryDigitAnimation : public Engine::Behaviour {
 public:
  // 0 = 2, 1 = 3, 2 = 4, 3 = 5, 4 = 8, 5 = 10.
  std::vector<Engine::Ref<Engine::GameObject>> frames;
  Engine::Ref<Engine::GameObject> XFrame;
  Engine::Ref<Engine::GameObject> twentyFrame;

  void SetFrame(int frame);
  void SetX();
  void SetFrame20();

 protected:
  void Start() override;

 private:
  void HideFrames();
};

class HalvoryBonusCardAnimationController : public Engine::Behaviour {
 public:
  enum class AnimationState { None = 0, MultiplySpin = 1, Moving = 2 };

  Engine::Ref<HalvoryDigitAnimation> digitAnimation;
  float initialTime = 1;
  float timeSlowdown = 1.2f;
  int32_t numFrames = 6;
  float secondsBeforeMoving = 1;
  int32_t flyingXOffest = -50;
  int32_t numberOfFramesShownBeforeSlowing = 12;
  Engine::Vector3 staticXPosition{};
  int32_t frame = 0;
  int32_t targetFrame = 0;
  float frameTime = 0;
  float nextFrameTime = 0;
  int32_t numFramesShown = 0;
  bool targetSet = false;
  bool multiplyHitPlayed = false;
  int32_t multiply = 1;
  AnimationState animationState = AnimationState::None;

  // Every digit frame shown, in order (the first is the target's opening frame); tests and the shots read it.
  std::vector<int32_t> shownFrames;

  // The digit frame of a multiplier; -1 for a value without one.
  static int32_t FrameOf(int multiplier);

  virtual void ChooseMultiply(int m);
  virtual void OnDigitFlyComplete();
  void OnDigitOffScreen();

 protected:
  void Update() override;

 private:
  void Show(int32_t f);
};

class HalvoryBackgroundAnimation : public Engine::Behaviour {
 public:
  static constexpr int kStatic = 0, kBonus = 1, kPaid = 2;
  Engine::Ref<Engine::GameObject> staticImage;
  Engine::Ref<Engine::GameObject> bonusAnimation;
  Engine::Ref<Engine::GameObject> paidAnimation;
  int state = kStatic;

  void PlayAnim(int newState);

 protected:
  void Start() override { PlayAnim(kStatic); }
};

}  // namespace Games::Poker::Halvory
