#pragma once
// OrvixMotherContentButton: the base of the sales hub's brochure and video buttons. When it wakes it takes the
// button on its own object and binds the click to OnButtonClicked, which the base leaves empty.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Orvix {

class OrvixMotherContentButton : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> thisButton;

  // ---- virtual operations, in slot order (the creation handler first)
  virtual void OnButtonClicked() {}

 protected:
  void Awake() override;
};

// The video button: a content button with nothing of its own.
class OrvixVideoButton : public OrvixMotherContentButton {};

}  // namespace Common::Orvix
