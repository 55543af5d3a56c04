/*
 * Binds the button on its own object, if there is one, to OnButtonClicked.
 */
#include "hub/sales/OrvixMotherContentButton.h"

namespace Common::Orvix {

void OrvixMotherContentButton::Awake() {
  thisButton = GetComponent<Engine::Button>();
  if (thisButton) thisButton->onClick.AddListener([this] { OnButtonClicked(); });
}

}  // namespace Common::Orvix
