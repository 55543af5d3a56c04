#pragma once
// Grevasse Poker: three hands of split-bet draw poker (5 a hand, 5 + 4 with the bonus coins). With the bonus coins
// on, a dealt card that, turned one rank up or down in its suit, makes a better-paying hand turns over at once;
// FLIP and UNFLIP turn it back and forth until Draw, and the copies take the same card. The guides beside the
// hands show the pays and run a highlight at every turn. The single-hand layout ("Grevasse_1H", a test scene) is
// the same builder with one hand under a permanent three-column pays table.
//
// Object paths: "Table/Flip" (the feature box: "Flip/Active/FlipButton", ".../UnflipButton", ".../Original",
// ".../Turned", "Flip/Enabled", "Flip/Disabled"), "Table/Guides/Guide<i>", "Table/BetNag",
// "Table/Hands/Hand0/CardFold", ".../CardGlow"; single-hand: "Cabinet/Pays/Names/FlipHighlight".
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Grevasse {

inline constexpr const char* kGrevasseRoot = "Grevasse_ROOT";
inline constexpr const char* kGrevasseSingleHand = "Grevasse_1H";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 5;
// The bonus coins that arm the card turn. The turn is worth about 3.3 coins a hand (a hand pays as five coins
// from the maximum up, the turned card adds the rest), so 5 + 4 returns 89-93% by paytable; 5 + 5 returned 80-83%
// and 5 + 3 would pass 100% on 9/6.
inline constexpr int kBonusBet = 4;

// The table of a paytable family's overrides, by address.
std::string OverrideAddress(GameFamily family);

class GrevasseSeePays;

Table::TableDesign GrevasseTableDesign();
// The pays window's headings (the bonus column's "5 + 4", the scrolling columns' stakes) and its bet label lifted
// over the buttons, for every game that opens this window.
void DressGrevassePaysWindow(GrevasseSeePays& table);
void BuildGrevasseRoot(Engine::Scene& scene);
void BuildGrevasseSingleHand(Engine::Scene& scene);
// Registers "Grevasse_ROOT" (the catalogue record's root scene) and the single-hand test scene.
void RegisterScenes();

}  // namespace Poker::Grevasse
