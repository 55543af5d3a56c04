#pragma once
// Selectable: the base of the controls a player presses (Button, Toggle, Slider, InputField). It tracks hover
// and press from the pointer events and shows its state on its target graphic: a colour tint (ColorTint) or
// another sprite (SpriteSwap), updated every frame before drawing.
//
// IsInteractable() is `interactable` and every canvas group above allowing interaction. A non-interactable
// control is still hit by raycasts (it covers what lies behind it) but ignores presses and clicks.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
  bool operator==(const ColorBlock&) const = default;
};

struct SpriteState {
  Sprite highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;        // found on the same object when the scene leaves it empty

  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  Image* image() const;

  // Shows the current state on the target graphic.
  void ApplyTransition();
  // Every enabled selectable, in the order they were enabled.
  static std::vector<Selectable*> allSelectables();
  static void ApplyAllTransitions();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace Engine
