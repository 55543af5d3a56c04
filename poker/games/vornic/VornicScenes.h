#pragma once
// Vornic Poker, the next-hand multiplier game: 3, 5 or 10 hands of one game type, 5 coins a hand plus a 5-coin
// bonus that switches the multipliers on. Its scenes: the root "Vornic_ROOT" (three hands of Jacks or Better) and
// one scene for each hand count and game type the chooser offers, "Vornic_<n>H_<type suffix>" ("Vornic_5H_DDB").
//
// The table is the shared poker table with the game's classes; what stands over it: every hand's sixteen result
// buttons behind its banner texts, the multiplier graphics beside the hands (left of the cards: the next-hand
// label, the pending multiplier under it, the current one lower down), the logo in the top bar and the pays
// window's next-hand section. Later multiplier families build their tables from the same steps.
//
// Object paths: "Table/Hands/Hand<i>/Banner/Win<k>" (result button k, 1..16), "Table/Hands/Hand<i>/Multiplier<m>"
// and ".../NextHand" (the graphics, made when earned), "Table/Top/LogoActive",
// "Table/Top/LogoInactive", "Table/Vornic" (the controller), "Table/SeePays/Window/Panel/NextHand/..." (the
// pays window's section: Heading, Names/Name, Multiplier, Lit).
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"

namespace Poker {
class SeePaysTable;
}

namespace Poker::Vornic {

class VornicEventListener;
class VornicSeePays;

inline constexpr const char* kVornicRoot = "Vornic_ROOT";

// The hand counts and game types the chooser offers, and the paytables each type plays.
inline constexpr int kVornicHandCounts[] = {3, 5, 10};
const std::vector<GameType>& VornicGameTypes();
std::vector<GameFamily> VornicPaytables(GameType type);
// What each paytable returns at the full bet at each hand count (the stated figures; VornicFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();

// ---- the steps a multiplier table is built from (later families use them too)
// The bold shadowed texts of the graphics, the logos and the captions over the table.
Engine::UI::TextStyle Bold(int size, Engine::Color color = Engine::Color::white());
// Every hand the same size, with room for the multiplier graphics at its left: one column of 3 or 5 hands, two of
// 5 for 10, hand 0 at the bottom left.
Table::HandPlace VornicPlace(int hand, int hands);
// The card height of every hand of a table of that many hands.
float VornicCardHeight(int hands);
// The same for a column of graphics `column` card heights wide left of every hand's cards.
Table::HandPlace MultiplierPlace(int hand, int hands, float column);
float MultiplierCardHeight(int hands, float column);
// Sixteen result buttons behind each hand's banner texts (the banner itself is see-through).
void AddWinIndicatorButtons(const Table::TableParts& parts);
// The graphics and layout sets of the controller for cards of that height, multipliers 2 to `highest` (12, or
// the highest a later game awards); the logo in the top bar.
void DressListener(VornicEventListener& listener, const Table::TableParts& parts, float cardHeight, int highest = 12);
// The logo in the top bar: lit and breathing with the bonus bet on, dim with the way to switch it on.
void AddLogos(VornicEventListener& listener, const Table::TableParts& parts, const char* activeText,
              const char* inactiveText);
// The pays window's section: its name and multiplier templates and the light of the full bet, in the room the
// design keeps at the window's right (Total()).
// The names take at least 205: the longest of them at the least type a 4:3 screen reads.
struct SectionWidths {
  float names = 240;
  float values = 76;
  float Total() const { return names + values + 24; }
};
void AddNextHandSection(VornicSeePays& seePays, const char* heading, SectionWidths widths = {});

// The design of a table: the game's classes, its places and its chooser; `finish` places the feature.
Table::TableDesign VornicTableDesign(int hands, GameType type);
void BuildVornicTable(Engine::Scene& scene, int hands, GameType type);
// The chooser's tabs: every hand count with a button per game type.
Common::Core::UI::GameMenuDesign VornicChooser();
// The root: the player's last choice in the chooser, three hands of Jacks or Better before any.
void BuildVornicRoot(Engine::Scene& scene);

// The root and every chooser scene, by address.
void RegisterScenes();

}  // namespace Poker::Vornic
