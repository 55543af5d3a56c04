#pragma once
// Halvory Prennick: the stacks game, draw poker on three, five or ten base hands where the bonus bet may bring a
// multiplier of 2x to 10x for every hand and a stack of bonus hands that draw with hand 0's held cards.
//
// Object paths beside the free game's table (HalvoryScenes.h): "Table/Hands" scrolls over three screens (the base
// hands, then "Table/Hands/Stack1" and "Table/Hands/Stack2" of bonus hands "BonusHand<i>"), moved by
// "Table/Stacks/ScrollUp" and "Table/Stacks/ScrollDown"; the two bonus cards "Table/Hands/MultiplierCard" and
// "Table/Hands/HandsCard" over hand 0, their boxes "Table/Hands/MultiplierBox" and "Table/Hands/HandsBox" beside it.
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::HalvoryPrennick {

inline constexpr const char* kHalvoryPrennickRoot = "HalvoryPrennick_3H";
// A hand's coins and the feature's coins beside them: the full bet is both, paid at the hand's coins.
inline constexpr int kMaximumBetPerHand = 5;
inline constexpr int kBonusBetPerHand = 5;

// The chooser's variants: three, five and ten base hands of Jacks or Better.
Common::Core::UI::GameMenuDesign HalvoryPrennickChooser();
// The stacks table: the free game's table with the stacks game's classes, bets and see-pays window.
Table::TableDesign HalvoryPrennickTableDesign();
// The stacks feature over a built table: the bonus-hand slots on the two upper screens, the bonus cards, their
// boxes, the banners, the scroll and the pick screen's test rows.
void AddStacksFeature(const Table::TableParts& parts, const Table::TableDesign& design);
void BuildHalvoryPrennickRoot(Engine::Scene& scene);
// What each paytable returns at the full bet at each hand count (the stated figures; HalvoryPrennickFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();
void RegisterScenes();

}  // namespace Poker::HalvoryPrennick
