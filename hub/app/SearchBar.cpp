/*
 * Listens to the input field between OnEnable and OnDisable and passes its text on through
 * onUpdate, keeping the listener's handle for the removal.
 */
#include "hub/app/SearchBar.h"

namespace Common::Mother::Redesign::App {

void SearchBar::OnEnable() {
  if (searchField) changed_ = searchField->onValueChanged.AddListener([this](const std::string&) {
    if (searchField) onUpdate.Raise(searchField->text());
  });
}

void SearchBar::OnDisable() {
  if (searchField) searchField->onValueChanged.RemoveListener(changed_);
  changed_ = {};
}

}  // namespace Common::Mother::Redesign::App
