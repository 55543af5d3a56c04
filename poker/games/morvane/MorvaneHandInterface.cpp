/*
 * Finds a result's colour by its slot in the win list, so hand backgrounds and list number the
 * categories alike.
 */
#include "poker/games/morvane/MorvaneHandInterface.h"

#include <array>
#include <cstdint>

#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Games::Poker::Morvane {

namespace {
// One colour per win-list slot, as 0xRRGGBB.
constexpr std::array<uint32_t, Morvane_WinIndicatorController::kSlots> kSlotColours = {
    0xfc0000, 0x30c8ae, 0xfc883c, 0x9a00bd, 0xc4c4c4, 0xfc3084, 0x00fcfc, 0x00f800,
    0xcf0099, 0xfc9999, 0x0000ff, 0x00aa00, 0xff00ff, 0xecd438, 0x3bc6f9, 0x7b7bd9};
}  // namespace

Engine::Color MorvaneHandInterface::SlotColour(::Poker::HandResultType result) {
  // Slot 2 holds 0xfc883c, split below into 252, 136 and 60. The lookup has no bounds check: the
  // index must be under kSlots.
  const uint32_t rgb = kSlotColours[static_cast<size_t>(Morvane_WinIndicatorController::GetIndicatorIndex(result))];
  return Engine::Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

}  // namespace Games::Poker::Morvane
