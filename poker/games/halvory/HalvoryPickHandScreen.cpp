/*
 * Turns seven buttons into a forced multiplier, which is kept in multiply, shown on the label and
 * broadcast. Start wires the buttons to the Multiply methods, and these all end in Force. Reset
 * goes back to 1 by the same broadcast, but without the click sound.
 */
#include "poker/games/halvory/HalvoryPickHandScreen.h"

#include <string>

#include "foundation/PublicMessenger.h"
#include "poker/core/round/RoundServices.h"

namespace Games::Poker::Halvory {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void HalvoryPickHandScreen::Start() {
  UpdatedPickScreenInterfaceBehaviour::Start();
  // Paired with multiplyButtons by index, so the order must stay that of kMultipliers: index 5 is
  // Multiply8, not 6.
  void (HalvoryPickHandScreen::*const handlers[])() = {&HalvoryPickHandScreen::Multiply1,  &HalvoryPickHandScreen::Multiply2,
                                                       &HalvoryPickHandScreen::Multiply3,  &HalvoryPickHandScreen::Multiply4,
                                                       &HalvoryPickHandScreen::Multiply5,  &HalvoryPickHandScreen::Multiply8,
                                                       &HalvoryPickHandScreen::Multiply10};
  for (size_t i = 0; i < multiplyButtons.size(); ++i) {
    if (!multiplyButtons[i]) continue;
    // The call through the member pointer is still virtual, so a derived screen's override runs
    // from the same button.
    multiplyButtons[i]->onClick.AddListener([this, handler = handlers[i]] { (this->*handler)(); });
  }
  multiply = 1;
  ShowMultiply();
}

void HalvoryPickHandScreen::Reset(float ignored) {
  UpdatedPickScreenInterfaceBehaviour::Reset(ignored);
  multiply = 1;
  // Listeners are told of the reset too; Start sets the same value without a message.
  PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(1);
  ShowMultiply();
}

void HalvoryPickHandScreen::Force(int m) {
  ::Poker::RoundServices::Get().PlayButtonClick();
  multiply = m;
  ShowMultiply();
  PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(m);
}

void HalvoryPickHandScreen::ShowMultiply() {
  if (multiplyLabel) multiplyLabel->text = "Multiply " + std::to_string(multiply);
}

}  // namespace Games::Poker::Halvory
