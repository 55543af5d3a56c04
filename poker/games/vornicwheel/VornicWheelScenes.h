#pragma once
// Vornic Wheel, the multiplier wheel game: the next-hand multiplier table (three hands of Jacks or Better at
// 5 coins plus a 5-coin bonus) with the wheel-bonus game's wheel. With the bonus bet on, a final full house spins
// the 11-segment wheel: credits times the hand's multiplier, or a 14x to 20x multiplier for that hand next game.
// Its scene: the root "VornicWheel_ROOT".
//
// Object paths: "Table/Hands/Hand<i>/WheelSpin" (the spin mark), ".../WheelWin" (the won segment's picture, with
// "Award<k>" per segment), ".../Spin" (the blinking badge), "Table/Wheel" (with "Face", "Pointer", "Poof"),
// "Table/WheelStop", "Table/PressToSpin", "Table/VornicWheel" (the controller); on the pick board's forcing band
// "WheelCaption" and "Segment<k>".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::VornicWheel {

inline constexpr const char* kVornicWheelRoot = "VornicWheel_ROOT";
inline constexpr int kVornicWheelHands = 3;

// The paytables a table of the type and hand count offers: the type's families the wheel has weights for there.
std::vector<GameFamily> VornicWheelPaytables(GameType type, int hands);

Table::TableDesign VornicWheelTableDesign();
void BuildVornicWheelRoot(Engine::Scene& scene);
// Registers "VornicWheel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::VornicWheel
