// The figures the paytables of the games whose features change their return state: for each game, a row for every
// paytable any of its scenes offers, the return with good play at Bet Max (the exact-EV best hold of the active
// paytable on hand 0, every feature's default choice). Written by quendral-game-returns --write-table (do not
// edit by hand); rewrite a game's rows after changing its values or its paytables' rows:
//
//   quendral-game-returns --jobs 6 --write-table poker/trainer/returns/GameReturnsTable.cpp GAME_OR_SCENE...
//
// Measured rows were played through the scene named beside them until their 95% interval was at most +-1.5
// points; each carries the fingerprint of the paytable rows and the builder's designer values it rests on, which
// the scene sweep (tests/app/GameFiguresTest.cpp) checks. Plain rows state the family's own exact return: the
// game's features leave it as it is (Corlissa with its stage lift 0: a 10-coin bet pays twice the 5-coin row).
// Exact rows are computed from the game's rules and the writer keeps them as they stand; a test of the game
// recomputes each: Astravel and Quibben (AstravelTest: the row's return times the tokens' mean multiplier
// 1.603448 times 5 of the 8 coins), BlackJack (BlackJackTest), Crandish (CrandishTest: every deal of three packs),
// Fennoch (FennochTest: the plain figure times its banks' long-run multiplier, paid on 5 of the 10 coins),
// Halvory Wheel (HalvoryWheelTest: the plain figure times the feature's mean multiplier, paid on 5 of the 10
// coins, and the wheel's mean prize over the round's stake),
// Halvory Prennick (HalvoryPrennickTest: the plain figure times the feature's mean multiplier times the hands
// it pays, bonus hands included, over the base hands, paid on 5 of the 10 coins),
// Hobrenn (HobrennRackTest: the rack's awards and the hands' pays together), Morkesh (MorkeshReturnTest: the plain
// figure on every hand, its dealt trips held on hand 0 and on the mean of the bonus hands drawn, each from a fresh
// pack, paid on 5 of the 6 coins), Pellisar (PellisarTest: every deal's
// best hold times the mean multiplier of its aces, paid on 5 of the 10 coins), Pimsell (half the paytable's return
// at five coins, half its deal rows'), Super Glendor and its jackpot game (BonusCoinReturnsTest), Vornic and Vornic
// Bonus Streak (VornicSceneTest, VornicBonusStreakTest: the five-coin pays of the best hold on the ten coins bet,
// times the mean multiplier that hold's results earn for the next games), Zindrel (ZindrelReturnTest: the mean over
// its ten columns of the best holds under each column's pays, paid on 5 of the 6 coins).
//
// Columns: game, family, percentage, figure, rounds, half width of the 95% interval, fingerprint, and the hand
// count of the scenes a row is for where the game returns apart by its hands (none: every scene of the game).
#include "poker/trainer/returns/PaytableReturns.h"

namespace Common::Stoplight {

namespace {

using G = Common::Core::Game;
using F = Poker::GameFamily;
using K = PaytableReturns::Figure;

constexpr PaytableReturns::GameEntry kGames[] = {
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 16486883907059233042ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 11652026621305912173ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 16864584787038142005ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 3667658917126735639ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 1853508653945606359ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 5254104783603980721ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 0ull},
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 0ull},
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 0ull},
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 0ull},
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 0ull},
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 0ull},
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 0ull},
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 0ull},
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 17967109946567439369ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 17897588625291718526ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 973946357051707550ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 12345716230839573125ull},  // Brondel100_ROOT
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2043691470962108250ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 17742475654287626432ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 6597875066720521390ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 0ull},
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 0ull},
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 0ull},
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 16460058198637726934ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 9859047719103694716ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 9644149042928398624ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 6719558471153233577ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 16592190828885052410ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 970586661104629911ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 8468418417170149910ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 12668877032918397644ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 7981078870155258098ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 16881786286499770339ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 1080475704402765629ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 3024893839787253194ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 262911853254396034ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 14556030963952740965ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 17118072936623716586ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 2785809903068300898ull},  // Erivast_ROOT
    {G::Fennoch, F::F0SF1, 100.29, K::Exact, 0, 0.00, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF3, 99.12, K::Exact, 0, 0.00, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF4, 97.94, K::Exact, 0, 0.00, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF5, 96.77, K::Exact, 0, 0.00, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F10SF2, 99.27, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF3, 98.11, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF4, 97.21, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F1SF1, 99.93, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F1SF2, 98.61, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F2SF1, 100.33, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF2, 99.22, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF3, 98.05, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF4, 97.14, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F3SF2, 99.63, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF3, 98.18, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF7, 97.05, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F4SF2, 99.70, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF3, 98.59, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF4, 97.50, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F7SF1_400800, 99.99, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF2_400800, 98.83, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF3_400800, 97.76, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF4_400800, 96.69, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F9SF3, 99.95, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF5, 98.68, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF7, 96.68, K::Exact, 0, 0.00, 0ull},  // Fennoch_3H_DW
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 12367539875745351703ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 16508303181716652500ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 17133541373422846524ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 12103192235116018666ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 13129628577944231466ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 18121229233348544896ull},  // Gastrel_3H_DW
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 4424083419792009699ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 368048105186404168ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 15211841703512731696ull},  // Grevasse_ROOT
    {G::HalvoryPrennick, F::F0SF0, 112.13, K::Exact, 0, 0.00, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF0, 114.61, K::Exact, 0, 0.00, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF0, 139.99, K::Exact, 0, 0.00, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF1, 110.90, K::Exact, 0, 0.00, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF1, 113.35, K::Exact, 0, 0.00, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF1, 138.46, K::Exact, 0, 0.00, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF3, 109.60, K::Exact, 0, 0.00, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF3, 112.03, K::Exact, 0, 0.00, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF3, 136.84, K::Exact, 0, 0.00, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryWheel, F::F0SF0, 98.45, K::Exact, 0, 0.00, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF0, 92.07, K::Exact, 0, 0.00, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF0, 91.31, K::Exact, 0, 0.00, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF1, 97.71, K::Exact, 0, 0.00, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF1, 91.33, K::Exact, 0, 0.00, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF1, 90.49, K::Exact, 0, 0.00, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF3, 96.94, K::Exact, 0, 0.00, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF3, 90.54, K::Exact, 0, 0.00, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF3, 89.62, K::Exact, 0, 0.00, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 11405726161407580670ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 2977498900641794605ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 2821702981179441413ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 11349662260287293364ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 5805196394821764763ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 10484628754250726996ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 13259358489298905861ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 10604265906264075204ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 9079746420149524132ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 16626588715459134466ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 18287157317017484379ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 15625624351963034009ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 6999445033794333350ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 1643244973006379848ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 17293874226575508764ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 18146071514621013295ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 16164114941033138799ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 18427373230013521897ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 0ull},
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 0ull},
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 17874954803915084846ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 6173921527450380277ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 1548990099626799405ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 2564425749889091684ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 13336463534187646006ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 3770824315452060464ull},  // Melquade_3H
    {G::Morkesh, F::F0SF0, 99.36, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_JB
    {G::Morkesh, F::F0SF0, 99.35, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF0, 99.42, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF1, 98.45, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_JB
    {G::Morkesh, F::F0SF1, 98.44, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF1, 98.50, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF3, 97.25, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_JB
    {G::Morkesh, F::F0SF3, 97.24, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF3, 97.31, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F1SF0, 98.97, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF0, 99.19, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF0, 99.06, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF1, 97.79, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF1, 98.00, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF1, 97.88, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF2, 97.00, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF2, 96.82, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF2, 97.05, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F2SF0, 99.20, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF0, 99.15, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF0, 99.14, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF1, 98.09, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF1, 98.04, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF1, 97.95, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF2, 97.18, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF2, 97.13, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF2, 97.12, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F3SF1, 98.78, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF1, 97.54, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF1, 98.82, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF2, 97.69, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF2, 96.45, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF2, 97.73, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF3, 96.50, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF3, 95.26, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF3, 96.54, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F4SF1, 98.58, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF1, 98.55, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF1, 98.49, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF2, 97.66, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF2, 97.63, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF2, 97.57, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF3, 96.60, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF3, 96.57, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF3, 96.50, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F7SF0_250800, 98.76, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.85, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.80, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.57, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.66, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.62, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.63, K::Exact, 0, 0.00, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.71, K::Exact, 0, 0.00, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.67, K::Exact, 0, 0.00, 0ull, 10},  // Morkesh_10H_TDB
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 9539737767055802856ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 13495954288975147133ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 12105752493335647752ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 3495864441949091884ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 6614781708751807902ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 15943149934009793072ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 10112430411435449026ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 3688140141508904019ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 3874653210384503047ull},  // Ossiric_ROOT
    {G::Pellisar, F::F0SF2, 98.42, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F0SF3, 97.73, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F0SF4, 97.39, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F10SF2, 98.13, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F10SF200, 99.56, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F10SF3, 96.66, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F1SF1, 98.11, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F1SF2, 97.99, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F1SF200, 97.38, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F2SF2, 98.47, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F2SF3, 97.41, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F3SF2, 98.26, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F3SF3, 97.36, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F3SF300, 96.76, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F4SF2, 98.20, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F4SF200, 99.23, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F4SF3, 97.33, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F4SF300, 98.20, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F4SF4, 96.47, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F7SF2_400800, 98.13, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F7SF3_400800, 97.00, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F9SF3, 98.22, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F9SF5, 97.11, K::Exact, 0, 0.00, 0ull},
    {G::Pellisar, F::F9SF6, 96.84, K::Exact, 0, 0.00, 0ull},
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 0ull},
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 0ull},
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 0ull},
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 0ull},  // as Astravel: a moving token's new value averages 6.25 as a drawn one does
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 0ull},
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 0ull},
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 17498942480897738055ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 4952774389568638204ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 13538695929875746228ull},  // Quoravel_ROOT
    {G::Skarnet, F::F0SF0, 95.53, K::Measured, 424152, 1.40, 14824925527629461257ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 97.33, K::Measured, 444903, 1.38, 4260210572883660444ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.55, K::Measured, 472237, 1.45, 13260561113206943067ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 17053529116028915013ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 7621135046532879874ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 494905187031995466ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 3936647475494123424ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 10399298523895571387ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 18194390388614620195ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 2291412302319511033ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 18422497035651185337ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 371104259071589983ull},  // SuperGastrel_3H_DW
    {G::SuperGlendor, F::F0SF0, 97.73, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F0SF1, 96.84, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F0SF3, 95.87, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F1SF0, 95.79, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F1SF1, 94.86, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F1SF2, 93.95, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F3SF0, 96.76, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F3SF1, 95.89, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F3SF2, 94.89, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F4SF0, 99.11, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F4SF1, 98.23, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F4SF2, 97.35, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F7SF0, 95.71, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F7SF1, 94.59, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F7SF2, 93.72, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F9SF1, 93.51, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F9SF2, 92.90, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendor, F::F9SF3, 91.91, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F0SF2, 95.53, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F0SF3, 94.51, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F0SF4, 93.36, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F1SF1, 94.60, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F1SF2, 93.75, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F3SF2, 94.31, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F3SF3, 93.19, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F3SF4, 91.74, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F4SF2, 93.94, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F4SF3, 93.48, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F4SF4, 92.78, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F7SF1, 95.13, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F7SF2, 94.24, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F7SF3, 93.24, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F9SF3, 93.71, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F9SF5, 92.96, K::Exact, 0, 0.00, 0ull},
    {G::SuperGlendorJackpots, F::F9SF6, 92.58, K::Exact, 0, 0.00, 0ull},
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 814173876449794249ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 12189871916507425770ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 2260486214405052290ull},  // Tirwell_ROOT
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 11661986575478880728ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 7285382955560431834ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 15329326235682435775ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 99.70, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F0SF0, 99.82, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F0SF0, 99.85, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F0SF1, 98.58, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F0SF1, 98.69, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F0SF1, 98.73, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F0SF3, 97.43, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F0SF3, 97.54, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F0SF3, 97.57, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F10SF0, 98.84, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F10SF0, 98.84, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F10SF0, 98.84, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F10SF1, 98.13, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F10SF1, 98.13, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F10SF1, 98.13, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F10SF2, 96.48, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F10SF2, 96.48, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F10SF2, 96.48, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F1SF0, 99.85, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F1SF0, 99.93, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F1SF0, 100.02, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F1SF1, 98.70, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F1SF1, 98.78, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F1SF1, 98.86, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F1SF2, 97.51, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F1SF2, 97.59, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F1SF2, 97.67, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F2SF0, 99.99, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F2SF0, 100.11, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F2SF0, 100.15, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F2SF1, 98.85, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F2SF1, 98.96, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F2SF1, 99.00, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F2SF2, 97.68, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F2SF2, 97.80, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F2SF2, 97.83, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F3SF1, 99.84, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F3SF1, 99.92, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F3SF1, 100.00, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F3SF2, 97.98, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F3SF2, 98.06, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F3SF2, 98.15, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F3SF3, 96.29, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F3SF3, 96.37, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F3SF3, 96.45, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F4SF0, 99.90, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F4SF0, 99.98, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F4SF0, 100.07, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F4SF1, 98.82, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F4SF1, 98.90, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F4SF1, 98.99, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F4SF2, 97.67, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F4SF2, 97.75, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F4SF2, 97.84, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F7SF0, 99.01, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F7SF0, 99.01, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F7SF0, 99.01, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F7SF1, 98.09, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F7SF1, 98.09, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F7SF1, 98.09, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F7SF2, 96.74, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F7SF2, 96.74, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F7SF2, 96.74, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F9SF1, 99.60, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F9SF1, 99.75, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F9SF1, 99.96, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F9SF2, 98.76, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F9SF2, 98.92, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F9SF2, 99.13, K::Exact, 0, 0.00, 0ull, 10},
    {G::Vornic, F::F9SF3, 97.70, K::Exact, 0, 0.00, 0ull, 3},
    {G::Vornic, F::F9SF3, 97.85, K::Exact, 0, 0.00, 0ull, 5},
    {G::Vornic, F::F9SF3, 98.04, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F0SF1, 95.81, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F0SF1, 95.81, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F0SF2, 97.18, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F0SF3, 94.70, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F0SF3, 94.70, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F0SF3, 96.45, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F0SF4, 93.59, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F0SF4, 93.59, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F0SF5, 92.48, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F0SF5, 92.48, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F10SF2, 94.07, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F10SF2, 94.07, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F10SF2, 94.65, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F10SF3, 92.27, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F10SF3, 92.27, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F10SF3, 92.89, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F10SF300, 90.51, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F10SF300, 90.53, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F10SF4, 90.94, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F10SF4, 91.51, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F1SF1, 95.39, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F1SF1, 95.39, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F1SF1, 97.15, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F1SF2, 94.18, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F1SF2, 94.18, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F1SF2, 95.96, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F2SF1, 96.70, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F2SF1, 96.70, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F2SF2, 95.94, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F2SF2, 95.94, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F2SF2, 97.00, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F2SF3, 94.81, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F2SF3, 94.81, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F2SF3, 95.86, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F2SF4, 90.90, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F2SF4, 90.90, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F3SF2, 95.48, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F3SF2, 95.48, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F3SF2, 97.68, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F3SF3, 94.11, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F3SF3, 94.11, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F3SF3, 95.81, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F3SF4, 91.88, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F3SF4, 91.88, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F3SF7, 92.96, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F3SF7, 92.96, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F4SF2, 95.56, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F4SF2, 95.56, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F4SF2, 97.36, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F4SF3, 94.50, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F4SF3, 94.50, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F4SF3, 96.28, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F4SF4, 93.15, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F4SF4, 93.15, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F4SF5, 92.12, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F4SF5, 92.12, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F7SF1, 96.22, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F7SF1, 96.22, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F7SF1, 97.72, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F7SF2, 94.53, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F7SF2, 94.53, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F7SF2, 96.31, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F7SF3, 93.54, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F7SF3, 93.54, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F7SF4, 92.52, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F7SF4, 92.52, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F9SF3, 94.50, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F9SF3, 94.50, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F9SF3, 95.76, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F9SF300, 94.74, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F9SF300, 94.74, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F9SF4, 94.91, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F9SF5, 92.81, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F9SF5, 92.81, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicBonusStreak, F::F9SF5, 93.15, K::Exact, 0, 0.00, 0ull, 10},
    {G::VornicBonusStreak, F::F9SF6, 92.67, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F9SF7, 90.63, K::Exact, 0, 0.00, 0ull, 3},
    {G::VornicBonusStreak, F::F9SF7, 90.63, K::Exact, 0, 0.00, 0ull, 5},
    {G::VornicGold, F::F0SF0, 89.28, K::Measured, 250000, 1.35, 5173793674324035592ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 96.18, K::Measured, 554682, 1.41, 790519270523539294ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 97.74, K::Measured, 766286, 1.43, 8257493438863614063ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 112.70, K::Measured, 900000, 1.40, 11094501986227615693ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.42, K::Measured, 1035813, 1.39, 11558111289228515724ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.71, K::Measured, 900000, 1.27, 15837245599314965546ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.44, K::Measured, 900000, 1.09, 7306069290662159220ull},  // VornicWheel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 15016076930000278042ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 15733234667302526752ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 11270752927467521152ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 11936271356170319184ull},  // Wendrak_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 0ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 0ull},  // Zindrel_ROOT
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
