// The figures of the games whose features change what a paytable returns at Bet Max: each is the return with good
// play (the exact-EV best hold of the base paytable on hand 0, every feature's default choice) that
// quendral-game-returns measured through the game's own scene, over enough rounds that its 95% interval is about a
// percent wide or less (the long runs) or a few percent (8,000 to 20,000 rounds a paytable); the games' panels
// state it in place of the paytable's plain return. Games not listed return what their rows do. Hand-count variants
// share their root's figure. Measure again after changing any of these games' designer values:
//
//   quendral-game-returns --paytables --bet max --rounds 200000 SCENE
#include "poker/trainer/returns/PaytableReturns.h"

namespace Common::Stoplight {

namespace {

using G = Common::Core::Game;
using F = Poker::GameFamily;

constexpr PaytableReturns::GameEntry kGames[] = {
    {G::Ardemon, F::F0SF0, 96.09},
    {G::Ardemon, F::F0SF1, 95.03},
    {G::Ardemon, F::F0SF3, 92.29},
    {G::Astravel, F::F0SF0, 79.48},
    {G::Astravel, F::F0SF1, 77.84},
    {G::Astravel, F::F0SF3, 78.37},
    {G::BlackJack, F::F114SF0, 80.47},
    {G::BlackJack, F::F114SF1, 78.13},
    {G::BlackJack, F::F114SF2, 77.43},
    {G::BlackJack, F::F114SF3, 79.11},
    {G::BlackJack, F::F114SF4, 85.69},
    {G::Brondel, F::F0SF0, 85.44},
    {G::Brondel, F::F0SF3, 85.59},
    {G::Brondel100, F::F0SF0, 85.64},
    {G::Brondel100, F::F1SF0, 86.00},
    {G::Corlissa, F::F0SF0, 96.44},
    {G::Crandish, F::F0SF0, 59.96},
    {G::Crandish, F::F4SF0, 56.46},
    {G::Crandish, F::F7SF0, 55.19},
    {G::Delvoni, F::F0SF0, 93.76},
    {G::Delvoni, F::F10SF0, 94.94},
    {G::Delvoni, F::F1SF0, 95.07},
    {G::Delvoni, F::F3SF0, 99.05},
    {G::Delvoni, F::F4SF0, 98.79},
    {G::Delvoni, F::F9SF0, 96.13},
    {G::DelvoniHigh, F::F0SF0, 94.95},
    {G::DelvoniHigh, F::F1SF0, 97.02},
    {G::DelvoniHigh, F::F4SF0, 95.54},
    {G::DelvoniHigh, F::F9SF2, 94.07},
    {G::Dohven, F::F0SF0, 97.60},
    {G::Dohven, F::F0SF1, 94.41},
    {G::Dohven, F::F0SF3, 96.25},
    {G::Erivast, F::F0SF0, 75.95},
    {G::Erivast, F::F0SF1, 68.11},
    {G::Erivast, F::F0SF3, 69.63},
    {G::Gastrel, F::F0SF0, 95.04},
    {G::Gastrel, F::F0SF1, 93.60},
    {G::Gastrel, F::F0SF3, 93.81},
    {G::Grevasse, F::F0SF0, 83.69},
    {G::Grevasse, F::F0SF1, 83.61},
    {G::Grevasse, F::F0SF3, 80.87},
    {G::HalvoryPrennick, F::F0SF0, 110.79},
    {G::HalvoryPrennick, F::F0SF1, 110.21},
    {G::HalvoryPrennick, F::F0SF3, 111.29},
    {G::HalvoryWheel, F::F0SF0, 99.56},
    {G::HalvoryWheel, F::F0SF1, 97.90},
    {G::HalvoryWheel, F::F0SF3, 96.27},
    {G::Heliorn, F::F0SF0, 151.69},
    {G::Heliorn, F::F0SF1, 157.25},
    {G::Heliorn, F::F0SF3, 143.51},
    {G::Hobrenn, F::F0SF0, 81.69},
    {G::Hobrenn, F::F0SF1, 80.85},
    {G::Hobrenn, F::F0SF3, 80.70},
    {G::Luvenor, F::F0SF0, 92.75},
    {G::Luvenor, F::F0SF1, 92.90},
    {G::Luvenor, F::F0SF3, 97.63},
    {G::Melquade, F::F0SF0, 90.12},
    {G::Melquade, F::F1SF0, 90.24},
    {G::Melquade, F::F4SF0, 86.49},
    {G::Noxabel, F::F0SF0, 98.00},
    {G::Ombrisk, F::F0SF1, 63.19},
    {G::Ombrisk, F::F0SF2, 66.59},
    {G::Ombrisk, F::F0SF3, 62.84},
    {G::Ossiric, F::F0SF0, 130.60},
    {G::Ossiric, F::F0SF1, 121.36},
    {G::Ossiric, F::F0SF3, 123.74},
    // Exact: half the paytable's own return at five coins, half its deal rows' 95.06%.
    {G::Pimsell, F::F3SF0, 97.62},
    {G::Pimsell, F::F3SF1, 97.08},
    {G::Pimsell, F::F3SF2, 96.43},
    {G::Quibben, F::F0SF0, 79.19},
    {G::Quibben, F::F0SF1, 89.76},
    {G::Quibben, F::F0SF3, 75.85},
    {G::Quoravel, F::F0SF0, 95.56},
    {G::Quoravel, F::F0SF1, 95.80},
    {G::Quoravel, F::F0SF3, 95.28},
    {G::Skarnet, F::F0SF0, 95.23},
    {G::Skarnet, F::F1SF0, 95.42},
    {G::Skarnet, F::F4SF0, 94.78},
    {G::Sulvane, F::F0SF0, 100.93},
    {G::Sulvane, F::F0SF1, 100.15},
    {G::Sulvane, F::F0SF3, 98.77},
    {G::SuperGastrel, F::F0SF0, 92.78},
    {G::SuperGastrel, F::F0SF1, 89.25},
    {G::SuperGastrel, F::F0SF3, 87.65},
    {G::SuperGlendor, F::F0SF0, 84.83},
    {G::SuperGlendor, F::F0SF1, 82.90},
    {G::SuperGlendor, F::F0SF3, 78.76},
    {G::Tirwell, F::F0SF0, 93.76},
    {G::Tirwell, F::F0SF1, 94.29},
    {G::Tirwell, F::F0SF3, 94.84},
    {G::Viltaro, F::F0SF0, 98.22},
    {G::Viltaro, F::F0SF1, 96.96},
    {G::Viltaro, F::F0SF3, 95.13},
    {G::VornicBonusStreak, F::F0SF1, 90.53},
    {G::VornicBonusStreak, F::F0SF2, 99.00},
    {G::VornicBonusStreak, F::F0SF3, 95.23},
    {G::VornicBonusStreak, F::F0SF4, 91.14},
    {G::VornicBonusStreak, F::F0SF5, 85.17},
    {G::VornicGold, F::F0SF0, 91.76},
    {G::VornicGold, F::F1SF0, 93.76},
    {G::VornicGold, F::F3SF0, 95.46},
    {G::VornicWheel, F::F0SF1, 101.64},
    {G::VornicWheel, F::F0SF2, 114.87},
    {G::VornicWheel, F::F0SF4, 107.58},
    {G::VornicWheel, F::F0SF5, 111.60},
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
