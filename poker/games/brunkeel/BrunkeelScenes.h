#pragma once
// Brunkeel, free-games multiplier poker (the catalogue's Game::Brunkeel, root scene "Brunkeel_ROOT"): split-bet
// draw poker whose bonus bet makes every round a chance (1 in 15) at 3 to 5 free games, each paid at a multiplier
// from a queue of five that retriggers can raise. The root is the single-hand cabinet (poker/games/table/
// CabinetTable.h) with the game's classes and, over it, the free-games display; BuildBrunkeelTable builds the
// three-hand table instead, on the shared poker table.
//
// Object paths (the cabinet; the three-hand table has the same under "Table"): "Cabinet/Bar/BetFive" (Bet 5),
// "Cabinet/Top/BonusBox" (the bonus-bet box), "Cabinet/Bar/BetMax/BetMaxNag", "Cabinet/Bonus" (manager and
// display) with "Elements/Origin/FreeGames", ".../BonusWin", ".../CapReached", ".../Mults/Mult<k>" (k = 0..5),
// ".../Fire", ".../Retrigger", then "Black", "Entering", "Exit" (with "Count"); "Cabinet/Pays/Normal" and
// "Cabinet/Pays/BonusColumn/Names|Pays" (the table: "Table/SeePays/Window/Panel/Normal|BonusColumn");
// "PickBoard/Forcing/TriggerGaff" and ".../MultiplierGaff" (the test hooks).
#include "engine/core/Scene.h"
#include "poker/games/table/CabinetTable.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Brunkeel {

inline constexpr const char* kBrunkeelRoot = "Brunkeel_ROOT";
inline constexpr const char* kBrunkeelThreeHands = "Brunkeel_3H";

// The bonus bet beside the five coins, and the jammed draw's time per card.
inline constexpr int kCoins = 5;
inline constexpr int kBonusCoins = 5;
inline constexpr float kJamDrawTime = 0.04f;

Common::Core::UI::GameMenuDesign BrunkeelChooser();
Table::CabinetDesign BrunkeelCabinetDesign();
Table::TableDesign BrunkeelTableDesign();
// The game's table: the single-hand cabinet for 1 hand, else the shared table with that many hands.
void BuildBrunkeelTable(Engine::Scene& scene, int hands);
void BuildBrunkeelRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Brunkeel
