#pragma once
// Pollandy Card Poker: three hands of draw poker in which the bonus bet (5 + 5 per hand) gives every hand a sixth
// card after the draw, paid on the best of the pure hand, the hands the sixth card composes and the six-card hand.
// Its root scene is registered by name and address.
//
// Object paths beside the table's (PokerTable.h): "Table/Hands/Hand<i>/Card5" (the sixth slot; its card's face is
// laid over it), ".../SixthFrame", ".../WinBorder", ".../Banner/Look<k>" (the result's three looks: plain, composed,
// six-card); "Table/Pollandy/BannerOn", "Table/Pollandy/BannerOff" (with "Legend", the call for the higher bet),
// "Table/Backdrop/Dimmed" and "Table/Backdrop/Lit"; the six-card guides "Table/Guides/Row<i>" ("Name", "Pay",
// "Glow"); the meters' digits "Table/Bar/WinMeter/Digits" and "Table/Bar/CreditDigits"; the six-card pays beside the
// pays window "Table/SeePays/Window/SixCardPays/Name<i>", ".../Pay<i>", its bonus frame
// "Table/SeePays/Window/Panel/BonusFrame".
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Pollandy {

inline constexpr const char* kPollandyRoot = "Pollandy_ROOT";

// The bonus list of a standard family: its five-card rows as they pay for five coins, then the six-card rows,
// highest first. The 5 + 5 bet is priced at stake 5.
std::vector<PaytableValue> BonusRows(GameFamily family);

::Poker::Table::TableDesign PollandyTableDesign();
void BuildPollandyRoot(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Poker::Pollandy
