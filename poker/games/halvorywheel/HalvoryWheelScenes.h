#pragma once
// HalvoryWheel Poker: three, five or ten hands of draw poker at 5 a hand plus a bonus of 5 a hand (the multiplier
// coins). With the bonus on hand 0, each deal may reveal on a dealt card a pay multiplier of 2 to 10 for the round
// or a prize-wheel spin of 200 to 4,000 credits; the symbol then rests in the bonus box beside the cards.
//
// Object paths beside the table's: "Table/HalvoryWheel/BonusCard" (with "Symbol"), "Table/HalvoryWheel/BonusBox",
// "Table/HalvoryWheel/SideCats" (the multiplied pays), "Table/HalvoryWheelWheel" (the prize wheel, below the
// screen at rest; "Face", "Pointer", "Segment", "SwipeToSpin", "GoodLuckIn", "GoodLuckRepeat", "Fireworks<k>"),
// "Table/WheelWinDisplay" (the big win panel).
#include <functional>

#include "engine/core/Scene.h"
#include "poker/core/side/SideCats.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::HalvoryWheel {

inline constexpr const char* kHalvoryWheelRoot = "HalvoryWheel_3H";
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

// The chooser's variants: three, five and ten hands of Jacks or Better.
Common::Core::UI::GameMenuDesign HalvoryWheelChooser();
// The free game's table with this game's classes, values and feature.
Table::TableDesign HalvoryWheelTableDesign();
void BuildHalvoryWheelRoot(Engine::Scene& scene);
// What each paytable returns at the full bet at each hand count (the stated figures).
Common::Stoplight::ExactFigures ExactFigures();
// The multiplied pays right of the copies, under `feature` as "SideCats": a row for each Jacks or Better category
// with its pay colour, driven by the controller the kind adds (each pay-multiplier variant multiplies them its own
// way).
void AddHalvorySideCats(Engine::GameObject* feature,
                        const std::function<SideCatController*(Engine::GameObject&)>& controllerKind);
// Registers "HalvoryWheel_3H" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::HalvoryWheel
