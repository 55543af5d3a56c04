#pragma once
// Dropdown: a choice of one text among its options. A click opens the list below it (one button per option);
// choosing an option closes the list, shows the option in the caption and raises onValueChanged with its index
// when it changed. A non-interactable drop-down neither opens nor changes. The list is a child object that
// SetOptions fills; NewDropdown (UIBuild.h) lays the caption and the list out.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  Ref<Text> captionText;
  Ref<GameObject> list;  // hidden until the drop-down opens; its option buttons are "Option0", "Option1", ...
  float optionHeight = 44;
  UIEvent<int> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  // Replaces the options (and the list's buttons); the value is kept when still in range, else 0.
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when the value changed.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  // The text of the chosen option; empty without options.
  std::string SelectedText() const;

  void Show();
  void Hide();
  bool IsExpanded() const;

  void OnPointerClick(PointerEventData& data) override;
  void OnCloned(const CloneMap& map) override;

 private:
  void RefreshCaption();

  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace Engine
