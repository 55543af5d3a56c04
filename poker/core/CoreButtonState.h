#pragma once
// CoreButtonState: a button that shows one sprite per integer state (turbo off 0 / on 1, a paytable's button
// unmarked 0 / chosen 1, tabs, toggles). The sprites are set in the scene; a state without one keeps the picture.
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

  int GetState() const { return state_; }
  void SetState(int state) {
    state_ = state;
    Engine::Button* target = GetButton();
    if (target == nullptr || state < 0 || state >= static_cast<int>(stateSprites.size())) return;
    if (Engine::Image* image = target->image()) image->SetSprite(stateSprites[static_cast<size_t>(state)]);
  }
  Engine::Button* GetButton() const {
    return button ? button.Get() : gameObject()->GetComponent<Engine::Button>();
  }

 private:
  int state_ = 0;
};

}  // namespace Poker
