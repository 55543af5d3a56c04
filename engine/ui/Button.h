#pragma once
// Button: runs onClick when a press and release land on it while it is active and interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // What a click does: onClick, when active and interactable.
  void Press();
};

}  // namespace Engine
