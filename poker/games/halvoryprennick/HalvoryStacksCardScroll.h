#pragma once
// HalvoryStacksCardScroll: the hand area's three screens, one over the other: the base hands ("bottom", anchored
// y 0), the first screen of bonus hands ("middle", minus the content's height) and the second ("top", minus twice
// it). The player moves it with two buttons, the dealer with the hand it is showing.
//
// secondScreenHandAmount is the number of bonus hands the middle screen holds (15 with 10 base hands, 8 with 5,
// 5 otherwise); the dealer sets it at every paytable set.
#include <functional>
#include <string_view>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksCardScroll : public Engine::Behaviour {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> scrollRect;
  Engine::Ref<Engine::Button> scrollUpBtn, scrollDownBtn;

  // ---- state
  bool isBottom = true;
  bool isTop = false;
  int secondScreenHandAmount = 5;

  static HalvoryStacksCardScroll* Instance();

  // "bottom", "middle" or "top" (any other name: bottom's y).
  float TargetY(std::string_view position) const;
  void UpdateScrollPosition(std::string_view position, std::function<void()> callback = {});
  void UpdateTargetHand(int handIndex, std::function<void()> callback = {});
  void ScrollUpPressed();
  void ScrollDownPressed();
  void SetScrollUpButtonActive(bool active);
  void SetScrollDownButtonActive(bool active);
  void SetScrollButtonsActive(bool active);
  void SetSecondScreenHandAmount();
  static int SecondScreenHandAmountFor(int baseHands);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::TweenHandle move_;
};

}  // namespace Poker::HalvoryPrennick
