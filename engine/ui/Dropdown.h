#pragma once
// Dropdown: a choice of one text among its options. A click opens the list (the `list` object, filled with one
// button "Option <i>" per option, itemHeight apart from its top); a click on an option chooses it, reports it
// through onValueChanged when it changed, and closes the list; a second click on the dropdown closes it too.
// captionText shows the chosen option's text (empty without options).
//
// The value is kept inside the options: setting one out of range clamps it, and an empty list reads 0. The list
// should sit in a sorting canvas of its own (Build makes one): opening sorts it just over the dropdown's root
// canvas, so that it draws over the controls below it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIBuild.h"

namespace Engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  // How far above the canvas the dropdown is drawn in its open list sorts.
  static constexpr int kListSortingOffset = 50;

  struct OptionData {
    std::string text;
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  Ref<GameObject> list;
  float itemHeight = 36;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  void RefreshShownValue();

  bool IsExpanded() const;
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;
  void OnCloned(const CloneMap& map) override;

  // A dropdown with a caption and its list below it, in a sorting canvas over the canvas it is in.
  static Dropdown* Build(GameObject* parent, std::string name, const UI::Place& place,
                         const std::vector<std::string>& options = {}, int fontSize = 20);

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool notify);
  void ClearItems();

  int value_ = 0;
};

}  // namespace Engine
