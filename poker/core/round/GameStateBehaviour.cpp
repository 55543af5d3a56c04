/*
 * Turns a round state into text by using its value as an index into a name table.
 */
#include "poker/core/round/GameStateBehaviour.h"

#include <array>
#include <string_view>

#include "poker/core/cards/EnumText.h"

namespace Poker {

namespace {
// Order follows the enumeration's values: Drawing is 4 and sits at index 4.
constexpr std::array<std::string_view, 8> kNames = {"None",    "WaitingForDeal",  "Dealing", "WaitingForDraw",
                                                    "Drawing", "CollectWinnings", "Custom",  "Pause"};
}  // namespace

std::string NameOf(GameStateType type) { return NameOrNumber(kNames, static_cast<int>(type)); }

}  // namespace Poker
