/*
 * Lets a tester force either multiplier with one set of number buttons. The toggle's state decides
 * in Force which value changes and which message goes out, and UpdateLabel then shows both values
 * and their sum.
 */
#include "poker/games/dohven/DohvenPickHandScreen.h"

#include <string>

#include "foundation/PublicMessenger.h"
#include "poker/core/round/RoundServices.h"

namespace Games::Poker::Dohven {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void DohvenPickHandScreen::Start() {
  HalvoryPickHandScreen::Start();
  gameObject()->transform.localPosition.z = 40;  // in front of the table's cards, x and y kept
  if (::Poker::CoreButtonState* toggle = dealDrawMultiplyButton.Get()) {
    // The toggle must be assigned before Start runs, or its click is never connected.
    if (Engine::Button* button = toggle->GetButton()) button->onClick.AddListener([this] { ToggleMultiply(); });
  }
  UpdateLabel();
}

void DohvenPickHandScreen::UpdateLabel() {
  if (!multiplyLabel) return;
  multiplyLabel->text = "Multiply Deal: " + std::to_string(multiply) + " Draw: " + std::to_string(multiplyDraw) +
                        " = " + std::to_string(multiply + multiplyDraw);
}

bool DohvenPickHandScreen::DrawSide() const {
  const ::Poker::CoreButtonState* toggle = dealDrawMultiplyButton.Get();
  // Without a toggle the buttons force the deal multiplier.
  return toggle != nullptr && toggle->GetState() == kDrawSide;
}

void DohvenPickHandScreen::ToggleMultiply() {
  if (::Poker::CoreButtonState* toggle = dealDrawMultiplyButton.Get()) {
    toggle->SetState(toggle->GetState() == kDrawSide ? kDealSide : kDrawSide);
  }
}

void DohvenPickHandScreen::TogglePimsell() { ::Poker::RoundServices::Get().PlayButtonClick(); }

void DohvenPickHandScreen::Force(int m) {
  ::Poker::RoundServices::Get().PlayButtonClick();
  if (DrawSide()) {
    // A draw of 1 counts as none, as in the dealing system: deal 5 with draw 1 reads "Deal: 5
    // Draw: 0 = 5".
    multiplyDraw = m == 1 ? 0 : m;
    PublicMessengerMessage<P::DohvenPickMultiplier>::Broadcast(multiplyDraw);
  } else {
    multiply = m;
    PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(m);
  }
  UpdateLabel();
}

void DohvenPickHandScreen::Reset(float ignored) {
  HalvoryPickHandScreen::Reset(ignored);
  multiplyDraw = 0;
  // Sent so that the dealing system drops its forced draw value together with the screen's.
  PublicMessengerMessage<P::DohvenPickMultiplier>::Broadcast(0);
  UpdateLabel();
}

}  // namespace Games::Poker::Dohven
