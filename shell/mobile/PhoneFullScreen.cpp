#include "shell/mobile/PhoneFullScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/round/BusWiring.h"
#include "shell/layout/GameTransformData.h"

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
  // The table takes the whole screen's shape while the fillers are aside, and the room's again when they come
  // back: the zoom frames it on the fitted game's centre at its height, where the screen-shaped table fills the
  // screen.
  if (Engine::Canvas* table = Common::Core::UI::GameTransformData::TableCanvas()) {
    room_ = {table->viewWidth, table->viewHeight};
    table->viewWidth = table->viewHeight = 0;
    Engine::RectTransform::On(*table->gameObject()).Sync();
  }
}

void PhoneFullScreen::ComeBack() {
  for (const auto& part : hidden_)
    if (Engine::GameObject* object = part.Get()) object->SetActive(true);
  hidden_.clear();
  if (!room_) return;
  if (Engine::Canvas* table = Common::Core::UI::GameTransformData::TableCanvas()) {
    table->viewWidth = room_->x;
    table->viewHeight = room_->y;
    Engine::RectTransform::On(*table->gameObject()).Sync();
  }
  room_.reset();
}

}  // namespace Common::Mobile::Core::AppUI
