#pragma once
// Vornic Bonus Streak, the bonus-streak multiplier game: 3, 5 or 10 hands of one game type, 5 coins a hand plus
// a 5-coin bonus that switches the streaks on. Its scenes: the root "VornicBonusStreak_ROOT" (the player's last
// choice, three hands of Jacks or Better before any), one scene per hand count ("VornicBonusStreak_5H", Jacks or
// Better) and one per hand count and game type the chooser offers ("VornicBonusStreak_5H_DDB").
//
// The table is the shared poker table with the game's classes and the next-hand multiplier game's pieces (its
// hand view with the sixteen result buttons, its logo). Every hand is laid out in hand units of its own (cards
// 170 high, the origin at the cards' left edge), so the streak badges stand at the same local places in every
// hand whatever its size on screen.
//
// Object paths: "Table/Hands/Hand<i>/Multiplier<m>" (a badge), ".../NextHandBadge",
// ".../MaxBetBadge", ".../Firework", "Table/VornicBonusStreak" (the controller),
// "Table/Bar/BetMax/Pulse" (the call to bet the bonus), "Table/GameType" (the label that takes turns with GAME
// OVER), "Table/BetPrompt" (gone at the first press).
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/ExactFigure.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::VornicBonusStreak {

inline constexpr const char* kVornicBonusStreakRoot = "VornicBonusStreak_ROOT";
inline constexpr int kStreakHandCounts[] = {3, 5, 10};
inline constexpr float kHandUnitsCardHeight = 170;  // a hand's cards in its own units

// The game types the chooser offers, and the paytables a table of a type and hand count plays: the families
// the streak table has rows for at that count.
const std::vector<GameType>& StreakGameTypes();
std::vector<GameFamily> StreakPaytables(GameType type, int hands);
// The mean multiplier a hand plays at in the long run when, each game, a streak's list comes with its chance: the
// queue's states (the coming multipliers) move as the controller moves them, and the chances of the states settle.
double StreakMeanMultiplier(const std::vector<std::pair<std::vector<int>, double>>& lists);
// What each paytable returns at the full bet at each hand count (the stated figures; VornicBonusStreakFigures.cpp).
Common::Stoplight::ExactFigures ExactFigures();

// Every hand the same size, with the badge column at its left; the hand's units as above.
Table::HandPlace StreakPlace(int hand, int hands);

Table::TableDesign VornicBonusStreakTableDesign(int hands, GameType type);
void BuildVornicBonusStreakTable(Engine::Scene& scene, int hands, GameType type);
Common::Core::UI::GameMenuDesign VornicBonusStreakChooser();
void BuildVornicBonusStreakRoot(Engine::Scene& scene);

// The root, each hand count's scene and every chooser scene, by address.
void RegisterScenes();

}  // namespace Poker::VornicBonusStreak
