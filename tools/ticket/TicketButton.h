#pragma once
// TicketButton: one page tab of the ticket form. Active tabs (the pages reached so far) take the active colours;
// the separator shows beside every tab but the viewed page's.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Unfuddle {

class TicketButton : public Engine::Behaviour {
 public:
  enum class ButtonState : int { Normal = 0, Active = 1 };

  // ---- set in the scene
  Engine::Ref<Engine::Image> image;  // the tab's face (found on the object when empty)
  Engine::Ref<Engine::Text> labelText;
  Engine::Color normalButtonColor = Engine::Color::FromBytes(70, 78, 96);
  Engine::Color activeButtonColor = Engine::Color::FromBytes(52, 132, 220);
  Engine::Color normalLabelColor = Engine::Color::FromBytes(190, 196, 210);
  Engine::Color activeLabelColor = Engine::Color::white();
  Engine::Ref<Engine::GameObject> separatorTransform;

  ButtonState state = ButtonState::Normal;

  virtual void SetState(ButtonState newState);
  virtual void SetView(bool viewing);
};

}  // namespace Unfuddle
