#pragma once
// Kordessa Poker, the wheel-fill game: three hands of Jacks or Better at up to 5 a hand, and a flat wheel bonus
// of 5 a round on top of the full bet. While it is bet, a dealt three of a kind or better writes its amount into
// the eight-segment wheel (a full house or better into every empty segment); a full wheel spins for the segment
// under the pointer, jackpots 4,000 and 10,000 included, and empties.
//
// Object paths: "Table/Lane/Sign" (with "Flash"), "Table/Lane/BetMaxPrompt", "Table/Lane/WheelButton",
// "Table/Lane/PreviousWin" (with "Label", "Amount"), "Table/WheelPanel" (with "Face/Segment<k>/Door", "Pointer",
// "Spin", "Congrats" with "Label" and "Amount"), "Table/WheelOverlay" (with "Prompt", "PromptAll").
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Kordessa {

inline constexpr const char* kKordessaRoot = "Kordessa_ROOT";

Table::TableDesign KordessaTableDesign();
void BuildKordessaRoot(Engine::Scene& scene);
// Registers "Kordessa_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Kordessa
