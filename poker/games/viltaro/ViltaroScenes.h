#pragma once
// Viltaro Poker: five hands of Jacks or Better in which the bonus bet (5 + 5 per hand) splits one card a round into
// two of its suit, the second one value below, equal to or one above it; a split hand is paid on the best five of
// its six cards, and a split can make five of a kind, paid only with the bonus. Its root scene is registered by
// name and address.
//
// Object paths beside the table's (PokerTable.h): "Table/Hands/Hand<i>/SplitFrame" (the frame of a split slot),
// ".../Banner/Indicator" (the result's colour); "Table/Viltaro/BannerOn", "Table/Viltaro/BannerOff";
// "Table/BetNag" (the call for the full bet); the credits' digits "Table/Bar/CreditDigits"; the bonus guide
// "Table/Guides/Bonus" and its neighbours "Table/Guides/<category>"; the staff's forcing buttons
// "Table/PickBoard/Forcing/UseViltaro", ".../ViltaroOffset", ".../ViltaroIndex".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Viltaro {

inline constexpr const char* kViltaroRoot = "Viltaro_ROOT";

// The rows of a standard family with the split-made five of a kind after the royal, paid only at the bonus stake.
std::vector<PaytableValue> ViltaroRows(GameFamily family);

::Poker::Table::TableDesign ViltaroTableDesign();
void BuildViltaroRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Viltaro
