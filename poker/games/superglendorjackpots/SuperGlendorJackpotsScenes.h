#pragma once
// Super Glendor Jackpots: the three-hand bonus-coin game (5 a hand and a bonus coin of 1) in which every hand that
// ends in a four of a kind with the bonus bet on earns a spin of its own wheel, whose top value is the 20,000
// credit jackpot. The round waits for its spins before it counts up.
#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::SuperGlendorJackpots {

inline constexpr const char* kSuperGlendorJackpotsRoot = "SuperGlendorJackpots_ROOT";
inline constexpr int kHands = 3;

Common::Core::UI::GameMenuDesign SuperGlendorJackpotsChooser();
// The bonus-coin table of one game type with the wheels, their spin buttons and win segments.
Table::TableDesign SuperGlendorJackpotsTableDesign(GameType type = GameType::Jacks);
void BuildSuperGlendorJackpotsRoot(Engine::Scene& scene);
// What each paytable returns at the full bet (the stated figures; SuperGlendorJackpotsFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
// Registers "SuperGlendorJackpots_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::SuperGlendorJackpots
