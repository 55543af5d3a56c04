/*
 * Shows and hides a panel together with its backdrop, skipping either one that the scene has not
 * set.
 */
#include "shell/mobile/MobilePanel.h"

namespace Common::Mobile::Core::UI {

// ---------------------------------------------------------------- MobilePanel

void MobilePanel::Start() {
  // Wired here rather than in Open, so opening the panel again does not add another listener.
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
  if (panel) panel->SetActive(false);
}

void MobilePanel::Open() {
  if (panel) panel->SetActive(true);
  if (raycastBlockPanel) raycastBlockPanel->SetActive(true);
}

void MobilePanel::Close() {
  if (panel) panel->SetActive(false);
  if (raycastBlockPanel) raycastBlockPanel->SetActive(false);
}

}  // namespace Common::Mobile::Core::UI
