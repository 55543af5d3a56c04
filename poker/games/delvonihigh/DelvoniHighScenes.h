/*
 * Gives the five-hand table's root name, hand count and bet limits, and declares the functions
 * that design, build and register it.
 */
#pragma once
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::DelvoniHigh {

inline constexpr const char* kDelvoniHighRoot = "DelvoniHigh_5H";
inline constexpr int kMainHands = 5;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

Table::TableDesign DelvoniHighTableDesign();
void BuildDelvoniHighRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::DelvoniHigh
