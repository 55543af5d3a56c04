#pragma once
// MobileCustomPaysInterface: the phone form of the custom paytable chooser. The family buttons are laid out by
// their own container (sorted by priority), and all paytable buttons share one panel; the hold-advice panel is
// tucked away while the chooser is open. It announces neither OpenCustomPays nor CloseCustomPays, and it hides
// itself before a choice is carried out.
//
// Lifecycle: starts -> the close button hides the chooser and closes the shell's paytables mode.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "shell/paytables/CustomPaysFamilyButton.h"
#include "shell/paytables/CustomPaysInterface.h"

namespace Common::Core::UI {

class MobileCustomPaysInterface : public CustomPaysInterface {
 public:
  // The chooser when it is the phone form, else nullptr.
  static MobileCustomPaysInterface* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> paytablesPanel;
  Engine::Ref<Engine::GameObject> familiesPanel;
  Engine::Ref<Engine::Button> closeButton;

  void ShowInterface(bool doShow) override;
  void CreateCustomPaysInterface() override;
  void PaytableSelected(int handCount, const Poker::CustomPaytableInfo& ptInfo) override;

 protected:
  void Start() override;
};

// MobileCustomPaysFamilyButton: its paytable buttons go to the chooser's shared paytables panel, which lays them
// out; they are destroyed with the family button.
class MobileCustomPaysFamilyButton : public CustomPaysFamilyButton {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> paytableButtons;

  void SetupButton(const Poker::FamilyPaytable& family) override;
  void SetPanelActive(bool isActive) override;

 protected:
  void OnDestroy() override;
};

}  // namespace Common::Core::UI
