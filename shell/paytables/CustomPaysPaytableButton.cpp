/*
 * Shows a paytable's heading and return, and keeps the hand count and paytable it was set up with
 * for the click.
 */
#include "shell/paytables/CustomPaysPaytableButton.h"

#include "shell/paytables/CustomPaysInterface.h"

namespace Common::Core::UI {

void CustomPaysPaytableButton::OnCloned(const Engine::CloneMap& map) {
  map.Remap(headerText);
  map.Remap(percentageText);
}

// button is not remapped in OnCloned, since each clone finds its own here. The click reads
// handCount and info when it happens, so SetupPaytableButton may run after this.
void CustomPaysPaytableButton::Awake() {
  button = gameObject()->GetComponent<Engine::Button>();
  if (button)
    button->onClick.AddListener([this] {
      if (CustomPaysInterface* chooser = CustomPaysInterface::Instance()) chooser->PaytableSelected(handCount, info);
    });
}

void CustomPaysPaytableButton::SetupPaytableButton(int hands, const Poker::CustomPaytableInfo& paytableInfo) {
  if (headerText) headerText->text = paytableInfo.header;
  SetPercentage(paytableInfo.percentage);
  info = paytableInfo;
  handCount = hands;
  family = paytableInfo.family;
}

void CustomPaysPaytableButton::SetPercentage(const std::string& percentage) {
  if (percentageText) percentageText->text = percentage + "%";
}

}  // namespace Common::Core::UI
