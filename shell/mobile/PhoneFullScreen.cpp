#include "shell/mobile/PhoneFullScreen.h"

#include "poker/core/round/BusWiring.h"

namespace Common::Mobile::Core::AppUI {

using M = Common::Core::MessengerMessageType;

void PhoneFullScreen::OnDisable() {
  Listen(false);
  ComeBack();
}

void PhoneFullScreen::Listen(bool add) {
  Poker::Wire<M::SollarinCameraZoomIn>(add, {this, [this](const bool&) { StepAside(); }});
  Poker::Wire<M::SollarinCameraZoomOut>(add, {this, [this](const bool&) { ComeBack(); }});
}

void PhoneFullScreen::StepAside() {
  if (SteppedAside()) return;
  for (const auto& part : aside) {
    if (Engine::GameObject* object = part.Get(); object != nullptr && object->activeSelf()) {
      hidden_.push_back(part);
      object->SetActive(false);
    }
  }
}

void PhoneFullScreen::ComeBack() {
  for (const auto& part : hidden_)
    if (Engine::GameObject* object = part.Get()) object->SetActive(true);
  hidden_.clear();
}

}  // namespace Common::Mobile::Core::AppUI
