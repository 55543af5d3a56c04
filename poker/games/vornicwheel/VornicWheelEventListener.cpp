/*
 * Listens for the wheel's multiplier message while enabled, stores the award for the hand before
 * currentHandIndex and lets the base class display it. Results that spin the wheel earn no table
 * multiplier, and awards of 14 to 20 are accepted only when a prefab can be built for them.
 */
#include "poker/games/vornicwheel/VornicWheelEventListener.h"

#include <optional>

#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelHandInterfaceBehaviour.h"

namespace Poker::VornicWheel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}

void VornicWheelEventListener::Wire(bool add) {
  WirePublic<P::VornicWheelMultiplierWin>(add, {this, [this](const int& award) { OnVornicWheelMultiplierWin(award); }});
}

void VornicWheelEventListener::OnEnable() {
  Wire(true);
  VornicEventListener::OnEnable();
}

void VornicWheelEventListener::OnDisable() {
  Wire(false);
  VornicEventListener::OnDisable();
}

void VornicWheelEventListener::onDealIntercepted() {
  VornicWheelHandInterfaceBehaviour::ResetFlashers();
  VornicEventListener::onDealIntercepted();
}

bool VornicWheelEventListener::ResultCanActivateMultiplier(HandResultType result) {
  VornicWheelDealingSystem* dealer = VornicWheelDealingSystem::GetInstance();
  // Without a wheel dealer no result can spin, so this rule holds none back.
  return dealer == nullptr || !dealer->ResultActivatesWheel(result);
}

bool VornicWheelEventListener::CanAwardMultiplier(int multiplier) {
  if (multiplier >= kLowestWheelMultiplier && multiplier <= kHighestWheelMultiplier) {
    // The multiplier itself is the index, so 20 needs a list of at least 21 entries.
    return multiplier < static_cast<int>(multiplierPrefabs.size()) && multiplierPrefabs[static_cast<size_t>(multiplier)].build;
  }
  return VornicEventListener::CanAwardMultiplier(multiplier);
}

void VornicWheelEventListener::OnVornicWheelMultiplierWin(int award) { displayNextHandMultipliers(currentHandIndex - 1, award); }

void VornicWheelEventListener::displayNextHandMultipliers(int index, int value) {
  if (!HasPosition(index)) return;
  multipliers[static_cast<size_t>(index)] = value;
  // The value must be stored before this call, which passes none of its own.
  VornicEventListener::displayNextHandMultipliers(index, std::nullopt);
}

}  // namespace Poker::VornicWheel
