#pragma once
// RuddevalScreenScroll: moves the game screen's scrolled content between the bottom (base hands in view, y 0) and
// the top (bonus hands in view, topScreenPosition). It scrolls by itself three times in a bonus round, pausing
// the draw meanwhile: up after the award (the hands light up during the stay) and back down, up when the draw
// reaches the first bonus hand, and down after the last hand. Two buttons, shown only while bonus hands exist,
// scroll on request when no automatic scroll holds them. One per game scene, reached through Instance.
#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Poker::Ruddeval {

class RuddevalScreenScroll : public Engine::Behaviour {
 public:
  static constexpr float kScrollTime = 0.3f;
  static constexpr float kWait = 0.75f, kLightningWait = 1.5f;

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> scrollRect;
  float topScreenPosition = -800;
  Engine::Ref<Engine::Button> scrollUpBtn, scrollDownBtn;

  // ---- state
  bool isScrolling = false;

  static RuddevalScreenScroll* Instance();
  bool IsBottom() const;
  void ScrollPressed();
  void UpdateTargetHand(bool isBottom, std::function<void()> completion);
  void SetScrollButtonState(bool active);
  void AllowUserScrolling();
  void StopUserScrolling();
  Engine::Routine Scroll(bool scrollUp, float delay, bool scrollBack);
  Engine::Routine WaitForHandActivation(bool scrollUp, float delay, bool scrollBack);
  // Starts Scroll on this component.
  void StartScroll(bool scrollUp, float delay, bool scrollBack);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void SetDrawPause(bool paused);
  Engine::TweenHandle move_;
  Engine::EventHandle upHandle_, downHandle_;
};

}  // namespace Poker::Ruddeval
