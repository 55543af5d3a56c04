#pragma once
// Fennoch Poker, the animal-bank game: three hands of draw poker with a bet of up to 5 per hand and 5 bonus coins
// on top. At the full bet (30) the barn opens: two farm animals hold banks of multiplier points that every dealt
// result feeds, and at each deal a bank may blow and spread its points over the hands as win multipliers.
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Fennoch {

inline constexpr const char* kFennochRoot = "Fennoch_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

// The chooser: three hands, one button per game type the banks have rules for.
Common::Core::UI::GameMenuDesign FennochChooser();
// The families of a game type that have bank rules and built-in pays.
std::vector<GameFamily> FennochFamiliesOf(GameType type);
Table::TableDesign FennochTableDesign(GameType type = GameType::Jacks);
void BuildFennochRoot(Engine::Scene& scene);
// What each paytable returns at the full bet (the stated figures; FennochFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
// Registers "Fennoch_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Fennoch
