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
    // Astravel and Quibben exactly: the row's return, times the tokens' mean multiplier 1.603448 (every hand's,
    // once the tokens have travelled), times the 5 of the 8 coins a hand that the rows pay on. The tokens do not
    // change the best hold (every hand draws to the same one), and the long runs agree.
    {G::Astravel, F::F0SF0, 99.76},
    {G::Astravel, F::F0SF1, 98.66},
    {G::Astravel, F::F0SF3, 97.51},
    // BlackJack: exact (the best hold, every hand paid at its full bet of 6; BlackJackFigureTest computes them).
    {G::BlackJack, F::F114SF0, 99.16},
    {G::BlackJack, F::F114SF1, 97.80},
    {G::BlackJack, F::F114SF2, 96.78},
    {G::BlackJack, F::F114SF3, 95.65},
    {G::BlackJack, F::F114SF4, 94.63},
    {G::Brondel, F::F0SF0, 85.44},
    {G::Brondel, F::F0SF3, 85.59},
    {G::Brondel100, F::F0SF0, 85.64},
    {G::Brondel100, F::F1SF0, 86.00},
    {G::Corlissa, F::F0SF0, 96.44},
    // Exact over every deal of three packs: a hand's ten credits bring back its dealt pay (a top award's only once,
    // with the draw) and the draw on the best of the three deals; 700,000 rounds of the tool agree within a percent.
    {G::Crandish, F::F0SF0, 98.19},
    {G::Crandish, F::F4SF1, 99.55},
    {G::Crandish, F::F7SF2, 99.26},
    {G::Delvoni, F::F0SF0, 93.76},
    {G::Delvoni, F::F10SF0, 94.94},
    {G::Delvoni, F::F1SF0, 95.07},
    {G::Delvoni, F::F3SF0, 99.05},
    {G::Delvoni, F::F4SF0, 98.79},
    {G::Delvoni, F::F9SF1, 96.06},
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
    {G::Grevasse, F::F0SF0, 93.28},
    {G::Grevasse, F::F0SF1, 91.81},
    {G::Grevasse, F::F0SF3, 89.28},
    {G::HalvoryPrennick, F::F0SF0, 110.79},
    {G::HalvoryPrennick, F::F0SF1, 110.21},
    {G::HalvoryPrennick, F::F0SF3, 111.29},
    {G::HalvoryWheel, F::F0SF0, 99.56},
    {G::HalvoryWheel, F::F0SF1, 97.90},
    {G::HalvoryWheel, F::F0SF3, 96.27},
    // Heliorn at its paytables' feature rates, as from the hub (60,000 rounds each, about +-3%); the stand-alone
    // demonstration's feature every other round had read 143-157%.
    {G::Heliorn, F::F0SF0, 87.31},
    {G::Heliorn, F::F0SF1, 83.85},
    {G::Heliorn, F::F0SF3, 84.02},
    // The rack game's figures are exact: the best hold for the hands' pays and the rack's awards together, over
    // every dealt hand (RackHolds, app/returns/HobrennHolds.h); the tool's rounds agree within their interval.
    {G::Hobrenn, F::F0SF0, 97.04},
    {G::Hobrenn, F::F0SF1, 95.87},
    {G::Hobrenn, F::F0SF3, 95.07},
    {G::Hobrenn, F::F10SF0, 95.33},
    {G::Hobrenn, F::F1SF0, 96.38},
    {G::Hobrenn, F::F3SF0, 98.26},
    {G::Hobrenn, F::F4SF0, 97.58},
    {G::Hobrenn, F::F9SF1, 95.40},
    {G::Hobrenn, F::F9SF2, 94.79},
    {G::Luvenor, F::F0SF0, 92.75},
    {G::Luvenor, F::F0SF1, 92.90},
    {G::Luvenor, F::F0SF3, 97.63},
    {G::Melquade, F::F0SF0, 94.80},
    {G::Melquade, F::F1SF0, 94.05},
    {G::Melquade, F::F4SF0, 95.28},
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
    {G::Quibben, F::F0SF0, 99.76},  // as Astravel: a moving token's new value averages 6.25 as a drawn one does
    {G::Quibben, F::F0SF1, 98.66},
    {G::Quibben, F::F0SF3, 97.51},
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
    {G::SuperGastrel, F::F0SF3, 88.85},
    // The bonus-coin games' figures are exact: what the full bet pays, valued by the exact-EV engine
    // (BonusCoinReturnsTest keeps them so).
    {G::SuperGlendor, F::F0SF0, 97.73},
    {G::SuperGlendor, F::F0SF1, 96.84},
    {G::SuperGlendor, F::F0SF3, 95.87},
    {G::SuperGlendor, F::F1SF0, 95.79},
    {G::SuperGlendor, F::F1SF1, 94.86},
    {G::SuperGlendor, F::F1SF2, 93.95},
    {G::SuperGlendor, F::F3SF0, 96.76},
    {G::SuperGlendor, F::F3SF1, 95.89},
    {G::SuperGlendor, F::F3SF2, 94.89},
    {G::SuperGlendor, F::F4SF0, 99.11},
    {G::SuperGlendor, F::F4SF1, 98.23},
    {G::SuperGlendor, F::F4SF2, 97.35},
    {G::SuperGlendor, F::F7SF0, 95.71},
    {G::SuperGlendor, F::F7SF1, 94.59},
    {G::SuperGlendor, F::F7SF2, 93.72},
    {G::SuperGlendor, F::F9SF1, 93.51},
    {G::SuperGlendor, F::F9SF2, 92.90},
    {G::SuperGlendor, F::F9SF3, 91.91},
    {G::SuperGlendorJackpots, F::F0SF2, 95.53},
    {G::SuperGlendorJackpots, F::F0SF3, 94.51},
    {G::SuperGlendorJackpots, F::F0SF4, 93.36},
    {G::SuperGlendorJackpots, F::F1SF1, 94.60},
    {G::SuperGlendorJackpots, F::F1SF2, 93.75},
    {G::SuperGlendorJackpots, F::F3SF2, 94.31},
    {G::SuperGlendorJackpots, F::F3SF3, 93.19},
    {G::SuperGlendorJackpots, F::F3SF4, 91.74},
    {G::SuperGlendorJackpots, F::F4SF2, 93.94},
    {G::SuperGlendorJackpots, F::F4SF3, 93.48},
    {G::SuperGlendorJackpots, F::F4SF4, 92.78},
    {G::SuperGlendorJackpots, F::F7SF1, 95.13},
    {G::SuperGlendorJackpots, F::F7SF2, 94.24},
    {G::SuperGlendorJackpots, F::F7SF3, 93.24},
    {G::SuperGlendorJackpots, F::F9SF3, 93.71},
    {G::SuperGlendorJackpots, F::F9SF5, 92.96},
    {G::SuperGlendorJackpots, F::F9SF6, 92.58},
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
    {G::Wendrak, F::F0SF0, 92.22},
    {G::Wendrak, F::F4SF0, 95.55},
    {G::Wendrak, F::F7SF0, 93.47},
    {G::Wendrak, F::F9SF1, 89.68},
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
