/*
 * Lays the chooser out for the phone, while the choice itself still runs through the base class.
 * The paytable buttons of all families hang under one shared panel, so each family button keeps a
 * list of its own and uses it to show, hide and destroy them.
 */
#include "shell/paytables/MobileCustomPaysInterface.h"

#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "shell/paytables/CustomPaysPaytableButton.h"

namespace Common::Core::UI {

MobileCustomPaysInterface* MobileCustomPaysInterface::Instance() {
  return dynamic_cast<MobileCustomPaysInterface*>(CustomPaysInterface::Instance());
}

void MobileCustomPaysInterface::Start() {
  if (closeButton)
    closeButton->onClick.AddListener([this] {
      ShowInterface(false);
      if (ClosePaytablesMode) ClosePaytablesMode();
    });
}

void MobileCustomPaysInterface::ShowInterface(bool doShow) {
  Common::Stoplight::StopLightInterfaceBehaviour* light = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance();
  const bool lightOn = light != nullptr && light->stopLightActiveStatus;
  if (doShow) {
    ResetFamilyButtons();
    if (lightOn) light->TempHideTrainingModePanel();
  } else if (lightOn) {
    // The training panel comes back only if the light is on at this moment.
    light->ShowTrainingModePanel();
  }
  if (panel) panel->SetActive(doShow);
}

void MobileCustomPaysInterface::CreateCustomPaysInterface() {
  familyButtons.clear();
  for (const Poker::FamilyPaytable* family : ShownFamilies()) {
    // Made without a parent and attached only after the sort, so the container receives them in
    // priority order.
    CustomPaysFamilyButton* button = CreateFamilyButton(nullptr);
    if (button == nullptr) continue;
    CreateFamily(*button, *family);
    familyButtons.emplace_back(button);
  }
  SortFamilyButtons();
  for (const auto& button : familyButtons) {
    button->gameObject()->SetParent(familiesPanel.Get(), false);
    button->gameObject()->transform.localScale = Engine::Vector3(1, 1, 1);
  }
  // The paytable buttons of all families share one panel, so they are hidden until a family is
  // chosen.
  ResetFamilyButtons();
}

void MobileCustomPaysInterface::PaytableSelected(int handCount, const Poker::CustomPaytableInfo& ptInfo) {
  // Hiding first brings a tucked-away training panel back before the base clears the table.
  ShowInterface(false);
  CustomPaysInterface::PaytableSelected(handCount, ptInfo);
}

void MobileCustomPaysFamilyButton::SetupButton(const Poker::FamilyPaytable& family) {
  SetTexts(family);
  const MobileCustomPaysInterface* chooser = MobileCustomPaysInterface::Instance();
  Engine::GameObject* shared = chooser != nullptr ? chooser->paytablesPanel.Get() : nullptr;
  // There is no limit of 12 here, as no fixed places are handed out.
  for (const Poker::CustomPaytableInfo& info : family.paytables) {
    Engine::GameObject* object = Engine::Instantiate(paytableButtonPrefab, shared);
    object->transform.localScale = Engine::Vector3(1, 1, 1);
    if (auto* paytable = object->GetComponent<CustomPaysPaytableButton>()) paytable->SetupPaytableButton(family.handCount, info);
    paytableButtons.emplace_back(object);
  }
}

void MobileCustomPaysFamilyButton::SetPanelActive(bool isActive) {
  for (const auto& object : paytableButtons)
    if (object) object->SetActive(isActive);
}

// The paytable buttons are not children of this object and would outlive it in the shared panel.
// Some may already be gone, hence the check.
void MobileCustomPaysFamilyButton::OnDestroy() {
  for (const auto& object : paytableButtons)
    if (object) Engine::Destroy(object.Get());
  paytableButtons.clear();
}

}  // namespace Common::Core::UI
