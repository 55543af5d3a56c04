/*
 * Shows and hides a container object rather than the panel's own, so closing it leaves the
 * component reachable through Instance.
 */
#include "shell/mobile/MobileAboutPanel.h"

#include "engine/core/InstanceSlot.h"

namespace Common::Mobile::Core::UI {

// ---------------------------------------------------------------- MobileAboutPanel

MobileAboutPanel* MobileAboutPanel::Instance() { return Engine::InstanceSlot<MobileAboutPanel>::Get(); }

void MobileAboutPanel::Awake() {
  Engine::InstanceSlot<MobileAboutPanel>::Set(this);
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
  // Start-up ends in the closed state whatever the scene had set, and a panel without a container
  // passes through unharmed.
  Close();
}

void MobileAboutPanel::OnDestroy() { Engine::InstanceSlot<MobileAboutPanel>::Release(this); }

void MobileAboutPanel::Open() {
  if (container) container->SetActive(true);
}

void MobileAboutPanel::Close() {
  if (container) container->SetActive(false);
}

}  // namespace Common::Mobile::Core::UI
