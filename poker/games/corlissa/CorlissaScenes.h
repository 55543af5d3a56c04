#pragma once
// Corlissa Poker, the bet-staged game: three hands of draw poker at 1 to 10 coins a hand. Up to 5 coins the pays
// are the paytable's; each coin above 5 lifts every category to a staged pay of its own, shown by the stage marks
// and flames of the hand guides at the right and by each winning hand's stage badge. Its root scene
// "Corlissa_ROOT" offers Jacks or Better, Bonus Poker and Double Double Bonus.
//
// Object paths: "Table/Guides/Guide<j>" (".../Name", ".../Pay", ".../Stage" with ".../Stage/Stage<s>",
// ".../Flame"), "Table/TopStage/Stage<s>", "Table/Hands/Hand<i>/Banner/Stage<s>".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/corlissa/CorlissaBonus.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Corlissa {

inline constexpr const char* kCorlissaRoot = "Corlissa_ROOT";

// The game types of the chooser (Jacks or Better, Bonus Poker, Double Double Bonus), each with one paytable.
Common::Core::UI::GameMenuDesign CorlissaChooser();
std::vector<GameFamily> CorlissaPaytables(GameType type);
// The staged pays of every category of a paytable, and the stages of the guides (last guide first).
CorlissaBonusPaytable CorlissaBonusPays(GameFamily family = GameFamily::F0SF0);
CorlissaBonusStages CorlissaStages(int guides);

Table::TableDesign CorlissaTableDesign(GameType type = GameType::Jacks);
void BuildCorlissaRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Corlissa
