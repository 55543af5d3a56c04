#pragma once
// Pellisar Poker: three hands of draw poker with a split bet of up to 5 per hand and 5 multiplier coins on top.
// A round dealt at the full bet (10 on every hand) whose dealt hand holds an ace multiplies every hand's pays by
// 2X to 10X, drawn from the paytable family's table by the number of aces and the suit of the highest one.
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Pellisar {

inline constexpr const char* kPellisarRoot = "Pellisar_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;
// The multipliers that have a picture: 2 .. 7 and 10 (entry m - 1 of the manager's pictures).
inline constexpr int kPictures = 10;

// The chooser: three hands, one button per game type that has multiplier tables; each variant offers the
// families of its type that have one.
Common::Core::UI::GameMenuDesign PellisarChooser();
std::vector<GameFamily> PellisarFamiliesOf(GameType type);
// The table of one game type's families (Jacks or Better unless asked).
Table::TableDesign PellisarTableDesign(GameType type = GameType::Jacks);
void BuildPellisarRoot(Engine::Scene& scene);
// What each paytable returns at the full bet (the stated figures; PellisarFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
// Registers "Pellisar_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Pellisar
