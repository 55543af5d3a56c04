#pragma once
// Ombrisk Poker: three hands of draw poker, 5 credits a hand plus a 5-credit bonus bet a hand that switches on
// six colour categories (a flush, straight flush or royal flush of one colour but mixed suits), paid as flat
// bonus amounts.
//
// Object paths: "Table/Guides/Guide<i>" (the ordinary guides, standard rows in order, each with "Name", "Pay" and
// "Highlight"), "Table/Guides/Bonus/<Category>" (the six colour guides, each with "Name", "Value", "Highlight"),
// "Table/BonusOff" (the inactive overlay), "Table/BetNag" (with "Message"), "Table/BetMaxNag",
// "Table/BetMaxActive", "Table/Logo", "Table/PersistentWin".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Ombrisk {

inline constexpr const char* kOmbriskRoot = "Ombrisk_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
inline constexpr int kBonusBet = 5;

// The standard family of each offered paytable and the bonus family that goes with it.
struct OmbriskPaytable {
  GameFamily standard;
  GameFamily bonus;
  const char* heading;  // as the paytable chooser lists it
};
const std::vector<OmbriskPaytable>& OmbriskPaytables();

Table::TableDesign OmbriskTableDesign();
void BuildOmbriskRoot(Engine::Scene& scene);
// Registers "Ombrisk_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Ombrisk
