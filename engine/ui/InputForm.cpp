/*
 * Walks the keyboard focus through a form's fields and presses its button. InputField finds its
 * form with Of, then calls MoveFocus on Tab or PressSubmit after a submit.
 */
#include "engine/ui/InputForm.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

namespace {

bool TakesFocus(const InputField& field) { return field.IsActive() && field.IsInteractable() && !field.readOnly; }

}  // namespace

InputForm* InputForm::Of(const InputField& field) { return field.GetComponentInParent<InputForm>(); }

std::vector<InputField*> InputForm::Order() const {
  // References that are empty are left out, so the callers need no null check.
  std::vector<InputField*> order;
  for (const Ref<InputField>& field : fields)
    if (InputField* f = field.Get()) order.push_back(f);
  return order;
}

bool InputForm::MoveFocus(InputField& from, int step) {
  const std::vector<InputField*> order = Order();
  const auto at = std::find(order.begin(), order.end(), &from);
  if (at == order.end() || step == 0) return false;
  const int count = static_cast<int>(order.size());
  const int start = static_cast<int>(at - order.begin());
  for (int k = 1; k < count; ++k) {
    // Adding count before the second remainder keeps the index from going negative: from place 0
    // of 3 with step -1, -1 + 3 gives place 2.
    InputField* next = order[static_cast<size_t>(((start + step * k) % count + count) % count)];
    if (!TakesFocus(*next)) continue;
    // Left first, so its onEndEdit runs before the next field takes the focus.
    from.DeactivateInputField();
    next->ActivateInputField();
    return true;
  }
  return false;
}

bool InputForm::PressSubmit() {
  Button* button = submitButton.Get();
  if (button == nullptr || !button->IsActive() || !button->IsInteractable()) return false;
  button->Press();
  return true;
}

void InputForm::OnCloned(const CloneMap& map) {
  Component::OnCloned(map);
  for (Ref<InputField>& field : fields) map.Remap(field);
  map.Remap(submitButton);
}

}  // namespace Engine
