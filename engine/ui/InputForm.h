#pragma once
// InputForm: a form's text fields as the keyboard walks them on a desktop. It sits on the form's object; a field
// below it asks it (the nearest one above the field) what Tab, Shift+Tab and Return do:
// - Tab moves the focus to the next field of `fields`, Shift+Tab to the one before, round the ends; a field that is
//   hidden or greyed out (a registration that hides its password fields, a form greyed while it sends) is passed
//   over. The field left ends its edit first, as a click elsewhere would.
// - Return in any of its single-line fields ends that edit and then presses `submitButton`, as a click on it
//   would: nothing while the button is hidden or greyed out, so a form that is sending is not sent twice.
// A field outside every form keeps Tab to itself (nothing happens) and Return only submits the field.
//
// `fields` is the order the form is read in, set in the scene (UI::MakeForm); a field not among them is no part of
// the walk.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Engine {

class InputForm : public Component {
 public:
  // ---- set in the scene
  std::vector<Ref<InputField>> fields;
  Ref<Button> submitButton;

  // The form the field belongs to: the nearest on its object or above it; nullptr for none.
  static InputForm* Of(const InputField& field);

  // Focuses the field `step` places from `from` (1 next, -1 previous) among those that take the focus now. False,
  // and the focus unchanged, when no other field takes it.
  bool MoveFocus(InputField& from, int step);
  // Presses the main button, when it can be pressed now. False when it cannot.
  bool PressSubmit();

  void OnCloned(const CloneMap& map) override;

 private:
  // The fields in the form's order, every one of them (those that take the focus now and those that do not).
  std::vector<InputField*> Order() const;
};

}  // namespace Engine
