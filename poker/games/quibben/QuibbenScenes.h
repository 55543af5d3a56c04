#pragma once
// Quibben Poker's scene: the Astravel table in its shuffling dress (the tokens take a new value at every move, a
// drawn token first shows in the award panel and flies to hand 0), with the card-turn game's scrolling pays
// window.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker::Quibben {

inline constexpr const char* kQuibbenRoot = "Quibben_ROOT";

Table::TableDesign QuibbenTableDesign();
void BuildQuibbenRoot(Engine::Scene& scene);
// What each paytable returns at the full bet (the stated figures; QuibbenFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
void RegisterScenes();

}  // namespace Poker::Quibben
