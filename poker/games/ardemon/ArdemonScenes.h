#pragma once
// Ardemon Poker: three hands of draw poker at 5 plus a bonus bet of 1. At the full bet (6 on every hand) a dealt
// three of a kind wins the Bronze wheel, a straight or flush Silver, a full house or four of a kind Gold (their
// own column in wild-card games); after the round's pay the wheels come down, the won wheel comes to the front and
// the player swipes it for its prize.
//
// Object paths: "Table/WheelsBackground" (the bonus background, out of view at rest) with "Carousel/<Bronze|
// Silver|Gold>Wheel" (each an ArdemonWheel with its face "Dial"), "Table/Congratulations" (the sign).
#include <array>
#include <cstdint>

#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Ardemon {

inline constexpr const char* kArdemonRoot = "Ardemon_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 1;

// A wheel's 11 segments: the prize of each and its relative chance.
struct WheelTable {
  const char* name;
  std::array<int32_t, 11> values;
  std::array<int32_t, 11> weights;
};
// Bronze, Silver, Gold: the natural game's, or the smaller prizes of a wild-card game (its deals win wheels
// more often).
const std::array<WheelTable, 3>& ArdemonWheelTables(bool wildCards = false);

// The chooser: Jacks or Better (the table's own paytables) and Deuces Wild, whose wild deals reach the
// activation's wild-card column.
Common::Core::UI::GameMenuDesign ArdemonChooser();
Table::TableDesign ArdemonTableDesign();
void BuildArdemonRoot(Engine::Scene& scene);
// Registers "Ardemon_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Ardemon
