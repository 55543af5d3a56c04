#pragma once
// CoreButtonState: a button that shows one sprite per integer state (turbo off 0 / on 1, a paytable's button
// unmarked 0 / chosen 1, tabs, toggles). The sprites are set in the scene. When it wakes with states and an image it
// shows defaultState and switches the button's own colour and sprite transition off; a state outside the sprites
// (the count itself, or -1) is ignored, except that a button without pictures keeps any state of 0 or more.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Poker {

class CoreButtonState : public Engine::Behaviour {
 public:
  std::vector<std::string> stateSprites;  // set in the scene, one per state
  Engine::Ref<Engine::Button> button;      // the button on the same object when not set
  int defaultState = 0;

  int GetState() const { return state_; }
  void SetState(int state) {
    // A button without pictures still keeps its state (the paytable and phone buttons read it back).
    if (state < 0 || (!stateSprites.empty() && state >= static_cast<int>(stateSprites.size()))) return;
    state_ = state;
    Engine::Button* target = GetButton();
    if (target == nullptr || state >= static_cast<int>(stateSprites.size())) return;
    if (Engine::Image* image = target->image()) image->SetSprite(stateSprites[static_cast<size_t>(state)]);
  }
  Engine::Button* GetButton() const {
    return button ? button.Get() : gameObject()->GetComponent<Engine::Button>();
  }

 protected:
  void Awake() override {
    Engine::Button* target = GetButton();
    if (stateSprites.empty() || target == nullptr || target->image() == nullptr) return;
    SetState(defaultState);
    target->transition = Engine::Selectable::Transition::None;
  }

 private:
  int state_ = 0;
};

}  // namespace Poker
