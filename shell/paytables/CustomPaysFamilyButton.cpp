/*
 * Shows one family and its custom paytables: SetupButton fills the texts and clones paytable
 * buttons into the panel, and a click goes to the chooser, which answers by calling SetPanelActive
 * and SetButtonActive on the families in its list.
 */
#include "shell/paytables/CustomPaysFamilyButton.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "poker/core/cards/PokerFamilies.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "shell/paytables/CustomPaysPaytableButton.h"

namespace Common::Core::UI {

// A clone must drive its own texts and panel, not the template's. The paytable template is no part
// of the object tree, so it is not remapped.
void CustomPaysFamilyButton::OnCloned(const Engine::CloneMap& map) {
  map.Remap(button);
  map.Remap(familyNameText);
  map.Remap(numPaysText);
  map.Remap(panel);
}

void CustomPaysFamilyButton::Awake() {
  if (button) button->onClick.AddListener([this] { ButtonClicked(); });
  // SetupButton reads the places from this array, which holds zeros until the copy.
  paytablePositions = kPositions;
  SetPanelActive(false);
}

void CustomPaysFamilyButton::ButtonClicked() {
  if (CustomPaysInterface* chooser = CustomPaysInterface::Instance()) chooser->FamilySelected(this);
}

void CustomPaysFamilyButton::SetTexts(const Poker::FamilyPaytable& family) {
  if (numPaysText) numPaysText->text = Engine::Str("(", family.paytables.size(), ")");
  if (familyNameText) familyNameText->text = Poker::PokerFamilies::GetFormattedFamilyName(family.gameType, false);
}

void CustomPaysFamilyButton::SetupButton(const Poker::FamilyPaytable& family) {
  SetTexts(family);
  if (family.paytables.size() > maxPaytables)
    Engine::Log::Warning("CustomPaysFamilyButton: ", family.paytables.size(), " custom paytables, the panel shows ",
                         maxPaytables);
  // With 14 paytables the loop stops after Paytable11, so the index never runs past the places.
  for (size_t i = 0; i < family.paytables.size() && i < maxPaytables; ++i) {
    Engine::GameObject* object = Engine::Instantiate(paytableButtonPrefab, panel.Get());
    object->SetName(Engine::Str("Paytable", i));
    object->transform.localPosition = Engine::Vector3(paytablePositions[i].x, paytablePositions[i].y, 0);
    object->transform.localScale = Engine::Vector3(1, 1, 1);
    if (auto* paytable = object->GetComponent<CustomPaysPaytableButton>())
      paytable->SetupPaytableButton(family.handCount, family.paytables[i]);
  }
}

void CustomPaysFamilyButton::SetPanelActive(bool isActive) {
  if (panel) panel->SetActive(isActive);
}

void CustomPaysFamilyButton::SetButtonActive(bool isActive) {
  if (button) button->gameObject()->SetActive(isActive);
}

}  // namespace Common::Core::UI
