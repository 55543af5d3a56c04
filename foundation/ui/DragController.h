#pragma once
// DragController: lets the player drag a window (windowRect) inside screenRect, the window kept wholly inside.
// A drag marks it dragging; the mark clears 0.1 seconds after the finger lifts, so the lift that ends a drag
// does not count as a click on the window's heading (WindowController asks IsDragging).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Common::UI {

class DragController : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IDragHandler {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> screenRect;
  Engine::Ref<Engine::RectTransform> windowRect;

  bool dragAllowed = true;
  bool IsDragging() const { return isDragging; }

  // ---- virtual operations, in slot order
  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  virtual void AllowDrag(bool allowDrag) { dragAllowed = allowDrag; }

 private:
  bool isDragging = false;
  Engine::Vector2 pointerOffset;
};

}  // namespace Common::UI
