#pragma once
// MorvaneWheelAnimationController: the bonus overlay's animation chains, each ending by calling the completion it
// was given (the round and the wheel phase go on from there):
//   - the intro when wheels are won: the blue circle grows and spins, the count of fours rises and falls, the
//     "feature triggered" message, the circle shrinks away (GrowBlueCircleAnimation);
//   - the swoop once the wheel is in: every row's multiplier flies to the wheel, then the boost (a swoop with no
//     row to fly goes straight on to the boost);
//   - the boost before a wheel whose multiplier is new: the multiplier message, then the segments sparkle while
//     they take the wheel's prizes;
//   - the frame of a prize's roll-up: the spinning roll-up circle with the prize's digits.
#include <functional>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelSideMultiplier;

class MorvaneWheelAnimationController : public Engine::Behaviour {
 public:
  using Completion = std::function<void()>;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> blueSparkleCircle, fourKindsMessage, triggeredMessage, multiplierBoostMessage,
      rollUpCircle;
  std::vector<Engine::Ref<Engine::Image>> yellowNumbers;  // the count of fours, units first
  std::vector<Engine::Ref<Engine::Image>> rollUpNumbers;  // the prize's digits, left to right
  std::vector<Engine::Sprite> multipliers;                // the boost message of multiplier v at v - 1
  std::vector<Engine::Sprite> numbers;                    // digits 0 to 9
  Engine::Ref<Engine::Image> playBar;
  std::vector<Engine::Sprite> playBarImages;              // 0: the bonus look, 1: the normal look
  // Where the row multipliers fly (canvas places of their parent): across to x, up through yMid to yEnd.
  float swoopX = -268, swoopYMid = 175, swoopYEnd = 395;

  static MorvaneWheelAnimationController* Instance();

  void GrowBlueCircleAnimation(Completion done);
  void StartBonusAnimation(Completion done) { GrowBlueCircleAnimation(std::move(done)); }
  void PlayFourKsAwardedAnimation(Completion done);
  void PlayFeatureTriggeredAnimation(Completion done);
  void StopBlueCircleAnimation(Completion done);
  void StartMultiplierSwoopAnimation(const std::vector<MorvaneWheelSideMultiplier*>& displays, Completion done);
  void MoveTargetedMultiplier(MorvaneWheelSideMultiplier& display, bool last, Completion done);
  void PlayBoostGoodLuckAnimation(Completion done);
  void BoostGoodLuckSelectionAnimation(Completion done);
  Engine::Routine PlayWheelSparklesAnimations(Completion done);
  void GrowRollUpCircleAnimation(Completion done);
  void FinishRollUpAnimation(Completion done);
  void SetYellowNumbers(int count);
  void SetRollUpNumbers(int amount);
  void SetPlayBar(bool isBonus);
  void SpinBlueCircle();

  // The multiplier of the wheel to spin next (1 when there is none).
  static int NextWheelMultiplier();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Vector3 ScaleOf(const Engine::Ref<Engine::GameObject>& object);
  static void Show(const Engine::Ref<Engine::GameObject>& object, bool shown);
  Engine::Vector3 circleScale_{1, 1, 1}, fourKindsScale_{1, 1, 1}, triggeredScale_{1, 1, 1}, boostScale_{1, 1, 1},
      digitScale_{1, 1, 1}, rollUpScale_{1, 1, 1};
  Engine::TweenHandle spinSequence_, rollUpSpin_;
};

}  // namespace Games::Poker::MorvaneWheel
