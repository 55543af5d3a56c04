#pragma once
// Ossiric Poker, the eights wheel game: three hands of Jacks or Better at up to 5 each plus a bonus bet of 1 per
// hand. With the bonus bet on, the bonus list carries three eights rows (Four 8s, Full House w/ Three 8s, Three
// 8s), and a dealt three of a kind or better spins the eight-segment wheel after the round's pay: the press-to-spin
// prompt, the bonus screen with the wheel, the dragon and its fireball that flips the wheel to its respin face,
// the wheel win counted into the credits.
//
// Object paths: "Table/EightsLane" (the hands logo "Logo", the eights panel "EightsPanel/<FourEights|
// FullHouseWithThreeEights|ThreeEights>", the bet nag sign "WheelSign" with "Nag" and "LastWin"),
// "Table/SpinPrompt" (the press-to-spin button), "Table/BonusScreen" (with "Wheel/Flip/Dial/<Front|Back>",
// "Wheel/Pointer", "Wheel/Fireball", "Counter", "RespinIcon", "BonusWin", "Dragon", "Flames<0|1>").
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Ossiric {

class OssiricAnimationController;
class OssiricBonusManager;
class OssiricAudio;

inline constexpr const char* kOssiricRoot = "Ossiric_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 1;

// The eights rows put in front of each paytable's bonus list (the evaluator moves them to their places).
const std::vector<PaytableValue>& EightsInsertions();
// The segment weights of every paytable: the base set (the respin draws with it) and the second set (the first
// spin draws with it), for the three- and the five-hand game.
struct WheelWeights {
  std::array<int32_t, 8> base, second;
};
const WheelWeights& OssiricWheelWeights();

Table::TableDesign OssiricTableDesign();
void BuildOssiricRoot(Engine::Scene& scene);
// Registers "Ossiric_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

// The bonus screen over the hands, the spin prompt and their animators (OssiricBonusScreen.cpp); wires the
// controller and the bonus manager to them.
void BuildBonusScreen(const Table::TableParts& parts, OssiricAnimationController& animation, OssiricBonusManager& bonus,
                      Engine::Color accent);

}  // namespace Poker::Ossiric
