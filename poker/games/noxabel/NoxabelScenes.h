#pragma once
// Noxabel Poker: five hands of draw poker with two bonus levels above the 5-credit bet per hand (5 + 1 and 5 + 5),
// at which every hand is also paid for the face-card categories: four of a kind or a full house completed by a
// particular face card or ace.
//
// Object paths: "Table/Guides/Guide<i>" (the ordinary guides, each with "Name", "Pay", "Highlight"),
// "Table/Guides/Bonus/<Category>" (the face-card panels, each with "Name" and "Value"), "Table/BetUpNag<k>" (the
// three level signs), "Table/HandBetNag" (with "Text"), "Table/PersistentWin"; beside the pays window
// "Table/SeePays/Window/FaceCardPays/Name<i>", ".../Pay<i>", ".../MaxPay<i>".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/games/noxabel/NoxabelPaytable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Noxabel {

inline constexpr const char* kNoxabelRoot = "Noxabel_ROOT";
inline constexpr int kHands = 5;
inline constexpr int kMaximumBet = 5;
inline constexpr int kFirstBonusBet = 1;
inline constexpr int kSecondBonusBet = 5;

// The bonus list of a standard family: its royal and straight flush, the face-card fours, its four of a kind,
// the face-card full houses and the rest of its rows, each ordinary row paying its five-coin pay per coin bet.
std::vector<NoxabelPaytableValue> BonusRows(GameFamily family);

Table::TableDesign NoxabelTableDesign();
void BuildNoxabelRoot(Engine::Scene& scene);
// Registers "Noxabel_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

}  // namespace Poker::Noxabel
