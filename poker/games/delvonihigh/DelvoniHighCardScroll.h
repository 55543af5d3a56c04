#pragma once
// DelvoniHighCardScroll: moves the column of hands (the main hands at the bottom, the stack above them) so that
// the hand being stacked or drawn is on screen, and lets the player look through the stack with one button.
//
// Scroll position: the anchored y of scrollRect; 0 shows the main hands, a negative value moves the view up the
// stack. A target hand above the main hands is brought in with NUM_HANDS_SHIFT hands of margin under it; the top
// of the stack (hand index BonusHands, the position just above its last hand) is at least MIN_SCROLL_Y away.
// A move replaced by a newer one is stopped without its callback (the newer move's callback runs instead).
#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Poker::DelvoniHigh {

class DelvoniHighCardScroll : public Engine::Behaviour {
 public:
  static constexpr float DURATION = 0.3f;
  static constexpr float Y_TOP = 23.4f;
  static constexpr float Y_BOT = -31.3f;
  static constexpr float HAND_HEIGHT = 75;
  static constexpr int NUM_HANDS_SHIFT = 5;
  static constexpr float MIN_SCROLL_Y = -374;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> scrollRect;
  Engine::Ref<Engine::Button> scrollBtn;
  Engine::Ref<Engine::GameObject> rectangle;
  Engine::Ref<Engine::GameObject> bonusLabel, mainLabel;

  // ---- state
  int BonusHands = 0;
  int normalHands = 5;

  static DelvoniHighCardScroll* Instance();

  float ScrollPosition() const;
  bool IsBottom() const { return ScrollPosition() == 0; }
  void AllowUserScrolling();
  void StopUserScrolling();
  void UpdateTargetHand(int handIndex, std::function<void()> completionCallback = {});
  float CalculateHandYPos(int handIndex, int handShift) const;
  void MoveMachineRectangle(float yTarget);
  void ScrollPressed();
  void SetBonusHands(int numHands);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::TweenHandle contentMove_, frameMove_;
};

}  // namespace Poker::DelvoniHigh
