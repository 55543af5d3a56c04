// The figures the paytables of the games whose features change their return state: for each game, a row for every
// paytable any of its scenes offers, the return with good play at Bet Max. The rows are written by
// quendral-game-returns --write-table from the games' code, never by hand (the writer keeps this comment as it
// stands); rewrite a game's rows after changing its code or its paytables' rows:
//
//   quendral-game-returns --jobs 6 --write-table poker/trainer/returns/GameReturnsTable.cpp GAME_OR_SCENE...
//
// Exact rows are what the game's own function computes from its rules (poker/games/PokerGames.cpp:
// ExactFigureGames; each function says how), recomputed by tests/app/GameFiguresTest.cpp. Measured rows were played
// through the scene named beside them, hand 0 held by the exact-EV best hold of the active paytable or the game's
// own hold (app/returns) and every feature taking its default choice, until their 95% interval was at most +-1.5
// points. Plain rows state the family's own exact return: the game's features leave it as it is (Corlissa with its
// stage lift 0: a 10-coin bet pays twice the 5-coin row).
//
// Columns: game, family, percentage, figure, rounds, half width of the 95% interval, the fingerprint of what the row
// rests on (its paytable's rows and the game's code; the scene sweep, tests/app/ChooserSweepTest.cpp, checks it and
// names the command above for a game whose rows no longer rest on them), and the hand count of the scenes a row is
// for where the game returns apart by its hands (none: every scene of the game).
#include "poker/trainer/returns/PaytableReturns.h"

namespace Common::Stoplight {

namespace {

using G = Common::Core::Game;
using F = Poker::GameFamily;
using K = PaytableReturns::Figure;

constexpr PaytableReturns::GameEntry kGames[] = {
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 9824620191567508463ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 8839327139504546044ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 18202202700377887620ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 538551112973886850ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 17971028316051967170ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 12797611594362580800ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 13536226631162704216ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 10203218219353145691ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 1037722866636766691ull},  // Astravel_ROOT
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 15338166483974005646ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 1930173552556950927ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 16702897759593180995ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 3197919557835376118ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 5232925376216715120ull},  // BlackJack_ROOT
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 706637338580139097ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 7876153369687632998ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 3603419643056545191ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 3897195831261044984ull},  // Brondel100_ROOT
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 3349173204347596784ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 3409360441086356630ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 11813585244568719612ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 17188389485298984670ull},  // Crandish_ROOT
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 7445163127672864331ull},  // Crandish_ROOT
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 1534959938200252008ull},  // Crandish_ROOT
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 18218976894580804959ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 4591783489880771393ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 16289917787747628837ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 4083321847647366048ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 8986555642015380131ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 5717525194776054162ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 8306177574149022377ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 13486188396049969855ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 8514087075542584013ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 13785113864823848048ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 5066272485870014051ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 9455724806366494048ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 13863992408205097128ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 10881160391000899702ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 17336671606539480225ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 16290668376444093161ull},  // Erivast_ROOT
    {G::Fennoch, F::F0SF1, 100.29, K::Exact, 0, 0.00, 1009586434649030003ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF3, 99.12, K::Exact, 0, 0.00, 12058081339656693995ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF4, 97.94, K::Exact, 0, 0.00, 2449255182999152500ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF5, 96.77, K::Exact, 0, 0.00, 8485759864581979566ull},  // Fennoch_ROOT
    {G::Fennoch, F::F10SF2, 99.27, K::Exact, 0, 0.00, 7590715209599251789ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF3, 98.11, K::Exact, 0, 0.00, 3435285852599094432ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF4, 97.21, K::Exact, 0, 0.00, 3357418964167330659ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F1SF1, 99.93, K::Exact, 0, 0.00, 17370524017477705129ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F1SF2, 98.61, K::Exact, 0, 0.00, 2368678683688771662ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F2SF1, 100.33, K::Exact, 0, 0.00, 12179002931748078148ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF2, 99.22, K::Exact, 0, 0.00, 6729650708173422959ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF3, 98.05, K::Exact, 0, 0.00, 14622237408418813094ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF4, 97.14, K::Exact, 0, 0.00, 4149442497186198252ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F3SF2, 99.63, K::Exact, 0, 0.00, 12694228647339912062ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF3, 98.18, K::Exact, 0, 0.00, 13866156327757327831ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF7, 97.05, K::Exact, 0, 0.00, 1721150247684633206ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F4SF2, 99.70, K::Exact, 0, 0.00, 12027666330415781711ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF3, 98.59, K::Exact, 0, 0.00, 13141955640687368324ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF4, 97.50, K::Exact, 0, 0.00, 11278976859145893437ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F7SF1_400800, 99.99, K::Exact, 0, 0.00, 15678886709662785121ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF2_400800, 98.83, K::Exact, 0, 0.00, 5605076624666376199ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF3_400800, 97.76, K::Exact, 0, 0.00, 5818913180564145477ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF4_400800, 96.69, K::Exact, 0, 0.00, 8183209882473455632ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F9SF3, 99.95, K::Exact, 0, 0.00, 10959584882450427199ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF5, 98.68, K::Exact, 0, 0.00, 16455559564681942085ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF7, 96.68, K::Exact, 0, 0.00, 8525998683610290075ull},  // Fennoch_3H_DW
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 15288072753265751202ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 2587073099736165197ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 3390311016347169333ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 5466993492456524015ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 969745715439452207ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 17707868922867624489ull},  // Gastrel_3H_DW
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 2908611453708826531ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 1192838284950398688ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 9289959607810899640ull},  // Grevasse_ROOT
    {G::HalvoryPrennick, F::F0SF0, 112.13, K::Exact, 0, 0.00, 9020269863152196405ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF0, 114.61, K::Exact, 0, 0.00, 9020269863152196405ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF0, 139.99, K::Exact, 0, 0.00, 9020269863152196405ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF1, 110.90, K::Exact, 0, 0.00, 2260521004162804282ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF1, 113.35, K::Exact, 0, 0.00, 2260521004162804282ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF1, 138.46, K::Exact, 0, 0.00, 2260521004162804282ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF3, 109.60, K::Exact, 0, 0.00, 17475422134289118450ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF3, 112.03, K::Exact, 0, 0.00, 17475422134289118450ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF3, 136.84, K::Exact, 0, 0.00, 17475422134289118450ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryWheel, F::F0SF0, 98.45, K::Exact, 0, 0.00, 13620110862517355580ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF0, 92.07, K::Exact, 0, 0.00, 13620110862517355580ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF0, 91.31, K::Exact, 0, 0.00, 13620110862517355580ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF1, 97.71, K::Exact, 0, 0.00, 17359701772245638751ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF1, 91.33, K::Exact, 0, 0.00, 17359701772245638751ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF1, 90.49, K::Exact, 0, 0.00, 17359701772245638751ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF3, 96.94, K::Exact, 0, 0.00, 14680629470587350951ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF3, 90.54, K::Exact, 0, 0.00, 14680629470587350951ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF3, 89.62, K::Exact, 0, 0.00, 14680629470587350951ull, 10},  // HalvoryWheel_10H_JB
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 7300390850355653917ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 6853995132496997354ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 5733671521529377218ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 4161163983110504263ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 11909546240244317532ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 973364226683047079ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 16171327029648841666ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 2479076914699665911ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 305782565300761495ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 324425870842464401ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 12874635313265663644ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 5424163859951882886ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 13106393013514816517ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 5891488022171837435ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 15509211122570759791ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 9749809923374356896ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 3093037569673317216ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 16496154197517118390ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 7062265619224746573ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 13722806828904385602ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 14952080150735175194ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 13266235433258193103ull},  // Hobrenn_10H_DWB
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 6046738334831737571ull},  // Hobrenn_10H_BP
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 6942991585145088026ull},  // Hobrenn_10H_DB
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 6758287656213497793ull},  // Hobrenn_10H_DDB
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 14298427737852630100ull},  // Hobrenn_10H_DW
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 14828770294852883988ull},  // Hobrenn_10H_DW
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 15234072305385531900ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 2814011995492425747ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 9070054862072550155ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 930130688921844061ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 5255046777340494967ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 2307324747830243273ull},  // Melquade_3H
    {G::Morkesh, F::F0SF0, 99.36, K::Exact, 0, 0.00, 100825430676362845ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF0, 99.35, K::Exact, 0, 0.00, 100825430676362845ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF0, 99.42, K::Exact, 0, 0.00, 100825430676362845ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF1, 98.45, K::Exact, 0, 0.00, 6693576138329320642ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF1, 98.44, K::Exact, 0, 0.00, 6693576138329320642ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF1, 98.50, K::Exact, 0, 0.00, 6693576138329320642ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF3, 97.25, K::Exact, 0, 0.00, 267080654084832458ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF3, 97.24, K::Exact, 0, 0.00, 267080654084832458ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF3, 97.31, K::Exact, 0, 0.00, 267080654084832458ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F1SF0, 98.97, K::Exact, 0, 0.00, 8013606424833151047ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF0, 99.19, K::Exact, 0, 0.00, 8013606424833151047ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF0, 99.06, K::Exact, 0, 0.00, 8013606424833151047ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF1, 97.79, K::Exact, 0, 0.00, 10378809906607596220ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF1, 98.00, K::Exact, 0, 0.00, 10378809906607596220ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF1, 97.88, K::Exact, 0, 0.00, 10378809906607596220ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF2, 97.00, K::Exact, 0, 0.00, 2862005457545989159ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF2, 96.82, K::Exact, 0, 0.00, 2862005457545989159ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF2, 97.05, K::Exact, 0, 0.00, 2862005457545989159ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F2SF0, 99.20, K::Exact, 0, 0.00, 16000388348939812741ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF0, 99.15, K::Exact, 0, 0.00, 16000388348939812741ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF0, 99.14, K::Exact, 0, 0.00, 16000388348939812741ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF1, 98.09, K::Exact, 0, 0.00, 6015328794967501913ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF1, 98.04, K::Exact, 0, 0.00, 6015328794967501913ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF1, 97.95, K::Exact, 0, 0.00, 6015328794967501913ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF2, 97.18, K::Exact, 0, 0.00, 10025193031724856694ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF2, 97.13, K::Exact, 0, 0.00, 10025193031724856694ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF2, 97.12, K::Exact, 0, 0.00, 10025193031724856694ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F3SF1, 98.78, K::Exact, 0, 0.00, 1906291293931911383ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF1, 97.54, K::Exact, 0, 0.00, 1906291293931911383ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF1, 98.82, K::Exact, 0, 0.00, 1906291293931911383ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF2, 97.69, K::Exact, 0, 0.00, 13088294217257694967ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF2, 96.45, K::Exact, 0, 0.00, 13088294217257694967ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF2, 97.73, K::Exact, 0, 0.00, 13088294217257694967ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF3, 96.50, K::Exact, 0, 0.00, 7514669189905380302ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF3, 95.26, K::Exact, 0, 0.00, 7514669189905380302ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF3, 96.54, K::Exact, 0, 0.00, 7514669189905380302ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F4SF1, 98.58, K::Exact, 0, 0.00, 170088274286087932ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF1, 98.55, K::Exact, 0, 0.00, 170088274286087932ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF1, 98.49, K::Exact, 0, 0.00, 170088274286087932ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF2, 97.66, K::Exact, 0, 0.00, 5918817430817650902ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF2, 97.63, K::Exact, 0, 0.00, 5918817430817650902ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF2, 97.57, K::Exact, 0, 0.00, 5918817430817650902ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF3, 96.60, K::Exact, 0, 0.00, 11020868127165565721ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF3, 96.57, K::Exact, 0, 0.00, 11020868127165565721ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF3, 96.50, K::Exact, 0, 0.00, 11020868127165565721ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F7SF0_250800, 98.76, K::Exact, 0, 0.00, 2263629023798045066ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.85, K::Exact, 0, 0.00, 2263629023798045066ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.80, K::Exact, 0, 0.00, 2263629023798045066ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.57, K::Exact, 0, 0.00, 122713465390486956ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.66, K::Exact, 0, 0.00, 122713465390486956ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.62, K::Exact, 0, 0.00, 122713465390486956ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.63, K::Exact, 0, 0.00, 4210906420109240885ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.71, K::Exact, 0, 0.00, 4210906420109240885ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.67, K::Exact, 0, 0.00, 4210906420109240885ull, 10},  // Morkesh_10H_TDB
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 13498952048679532168ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 6315936376772798865ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 4744015014311956200ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 15348438522172415847ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 8568585922829071037ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 12274888519906372587ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 12537251282040542103ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 9590695062559048466ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 16521165909654107918ull},  // Ossiric_ROOT
    {G::Pellisar, F::F0SF2, 98.42, K::Exact, 0, 0.00, 4119300276427310585ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF3, 97.73, K::Exact, 0, 0.00, 8290890331424335108ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF4, 97.39, K::Exact, 0, 0.00, 4700031079684097031ull},  // Pellisar_ROOT
    {G::Pellisar, F::F10SF2, 98.13, K::Exact, 0, 0.00, 10199349861245120966ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF200, 99.56, K::Exact, 0, 0.00, 9712567568948984525ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF3, 96.66, K::Exact, 0, 0.00, 534034718517323491ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F1SF1, 98.11, K::Exact, 0, 0.00, 2158338045883108546ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF2, 97.99, K::Exact, 0, 0.00, 7240410219709490977ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF200, 97.38, K::Exact, 0, 0.00, 7240410219709490977ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F2SF2, 98.47, K::Exact, 0, 0.00, 5801902640425223880ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F2SF3, 97.41, K::Exact, 0, 0.00, 18093401341244931369ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F3SF2, 98.26, K::Exact, 0, 0.00, 7728754350748851121ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF3, 97.36, K::Exact, 0, 0.00, 4983016857562635104ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF300, 96.76, K::Exact, 0, 0.00, 4983016857562635104ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F4SF2, 98.20, K::Exact, 0, 0.00, 10883348734438377128ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF200, 99.23, K::Exact, 0, 0.00, 3503187308744479234ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF3, 97.33, K::Exact, 0, 0.00, 2993562546589360439ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF300, 98.20, K::Exact, 0, 0.00, 10883348734438377128ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF4, 96.47, K::Exact, 0, 0.00, 7182896184691157910ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F7SF2_400800, 98.13, K::Exact, 0, 0.00, 15981698441171555120ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F7SF3_400800, 97.00, K::Exact, 0, 0.00, 12134627633326907854ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F9SF3, 98.22, K::Exact, 0, 0.00, 17623285519141529400ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF5, 97.11, K::Exact, 0, 0.00, 4324529943735152846ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF6, 96.84, K::Exact, 0, 0.00, 11240264283806333117ull},  // Pellisar_3H_DW
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 347338788767135395ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 17501801588613808330ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 4287823543310254186ull},  // Pimsell_ROOT
    {G::Pollandy, F::F0SF0, 99.70, K::Exact, 0, 0.00, 11544289180440920077ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF1, 97.84, K::Exact, 0, 0.00, 12673203082724553862ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF3, 96.30, K::Exact, 0, 0.00, 15565632036671770836ull},  // Pollandy_ROOT
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 8500847829964934705ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 9576165294068242558ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 8297620537973108966ull},  // Quibben_ROOT
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 10010318116371023111ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 17357770441245675748ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 7857465075517086188ull},  // Quoravel_ROOT
    {G::Skarnet, F::F0SF0, 98.07, K::Measured, 477513, 1.44, 17807238044209073035ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 99.55, K::Measured, 571510, 1.31, 4523139358024306910ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.63, K::Measured, 480587, 1.42, 1758444212903178709ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 7773775704587314393ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 1864381805487053838ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 3726286997303847814ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 14080135658384407833ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 6006912112803320818ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 13597220870184116522ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 13619131303742934376ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 6972702920023459240ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 13109759656325067390ull},  // SuperGastrel_3H_DW
    {G::SuperGlendor, F::F0SF0, 97.73, K::Exact, 0, 0.00, 5836841999721849351ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF1, 96.84, K::Exact, 0, 0.00, 15522071360507246972ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF3, 95.87, K::Exact, 0, 0.00, 11633660572380404348ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F1SF0, 95.79, K::Exact, 0, 0.00, 2435412829303349631ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF1, 94.86, K::Exact, 0, 0.00, 16732184562479408108ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF2, 93.95, K::Exact, 0, 0.00, 11843987540845292749ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F3SF0, 96.76, K::Exact, 0, 0.00, 5314065928792533080ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF1, 95.89, K::Exact, 0, 0.00, 6979045970722827219ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF2, 94.89, K::Exact, 0, 0.00, 18220470724633568082ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F4SF0, 99.11, K::Exact, 0, 0.00, 5830379013857550637ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF1, 98.23, K::Exact, 0, 0.00, 2635857604322322079ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF2, 97.35, K::Exact, 0, 0.00, 13397858026106765928ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F7SF0, 95.71, K::Exact, 0, 0.00, 14347747505522381425ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF1, 94.59, K::Exact, 0, 0.00, 3714758949307614630ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF2, 93.72, K::Exact, 0, 0.00, 11527680831447750031ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F9SF1, 93.51, K::Exact, 0, 0.00, 4150977713561256378ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF2, 92.90, K::Exact, 0, 0.00, 14046961508069059730ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF3, 91.91, K::Exact, 0, 0.00, 13130036599800669443ull},  // SuperGlendor_3H_DW
    {G::SuperGlendorJackpots, F::F0SF2, 95.53, K::Exact, 0, 0.00, 6941289567636616518ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF3, 94.51, K::Exact, 0, 0.00, 15890730411326430683ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF4, 93.36, K::Exact, 0, 0.00, 17223806347657132800ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F1SF1, 94.60, K::Exact, 0, 0.00, 11895769377937076413ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F1SF2, 93.75, K::Exact, 0, 0.00, 4010901618925391998ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F3SF2, 94.31, K::Exact, 0, 0.00, 4273379592036930926ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF3, 93.19, K::Exact, 0, 0.00, 7235818634484119047ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF4, 91.74, K::Exact, 0, 0.00, 13820081697761183649ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F4SF2, 93.94, K::Exact, 0, 0.00, 16647359830695700607ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF3, 93.48, K::Exact, 0, 0.00, 15318734936660441040ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF4, 92.78, K::Exact, 0, 0.00, 12093224459667333057ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F7SF1, 95.13, K::Exact, 0, 0.00, 807051987478256978ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF2, 94.24, K::Exact, 0, 0.00, 5539120006036844678ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF3, 93.24, K::Exact, 0, 0.00, 12967786229351629464ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F9SF3, 93.71, K::Exact, 0, 0.00, 484170970417364847ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF5, 92.96, K::Exact, 0, 0.00, 17887274240540508009ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF6, 92.58, K::Exact, 0, 0.00, 1916280286708026026ull},  // SuperGlendorJackpots_3H_DW
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 4499765839416529501ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 16177010145842012338ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 14328499690558231114ull},  // Tirwell_ROOT
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 9149672249175694304ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 7691780187301037902ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 1932476930296469223ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 100.39, K::Exact, 0, 0.00, 1263304810453668763ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF0, 100.50, K::Exact, 0, 0.00, 1263304810453668763ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF0, 100.53, K::Exact, 0, 0.00, 1263304810453668763ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF1, 98.92, K::Exact, 0, 0.00, 2701065234038465040ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF1, 99.03, K::Exact, 0, 0.00, 2701065234038465040ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF1, 99.06, K::Exact, 0, 0.00, 2701065234038465040ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF3, 97.77, K::Exact, 0, 0.00, 1928246146977958760ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF3, 97.88, K::Exact, 0, 0.00, 1928246146977958760ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF3, 97.91, K::Exact, 0, 0.00, 1928246146977958760ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 3649582267077819773ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 3649582267077819773ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 3649582267077819773ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 7616397847841019856ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 7616397847841019856ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 7616397847841019856ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11963896232230273890ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11963896232230273890ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11963896232230273890ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F1SF0, 100.32, K::Exact, 0, 0.00, 4800272083833728921ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF0, 100.40, K::Exact, 0, 0.00, 4800272083833728921ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF0, 100.48, K::Exact, 0, 0.00, 4800272083833728921ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF1, 99.17, K::Exact, 0, 0.00, 7823661271239725750ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF1, 99.24, K::Exact, 0, 0.00, 7823661271239725750ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF1, 99.33, K::Exact, 0, 0.00, 7823661271239725750ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF2, 98.01, K::Exact, 0, 0.00, 8214038436775781433ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF2, 98.09, K::Exact, 0, 0.00, 8214038436775781433ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF2, 98.17, K::Exact, 0, 0.00, 8214038436775781433ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F2SF0, 100.67, K::Exact, 0, 0.00, 2607244521749157171ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF0, 100.79, K::Exact, 0, 0.00, 2607244521749157171ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF0, 100.82, K::Exact, 0, 0.00, 2607244521749157171ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF1, 99.53, K::Exact, 0, 0.00, 7345137270610612727ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF1, 99.64, K::Exact, 0, 0.00, 7345137270610612727ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF1, 99.67, K::Exact, 0, 0.00, 7345137270610612727ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF2, 98.01, K::Exact, 0, 0.00, 16905933406497559588ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF2, 98.12, K::Exact, 0, 0.00, 16905933406497559588ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF2, 98.15, K::Exact, 0, 0.00, 16905933406497559588ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F3SF1, 100.42, K::Exact, 0, 0.00, 8144383069762882633ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF1, 100.50, K::Exact, 0, 0.00, 8144383069762882633ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF1, 100.58, K::Exact, 0, 0.00, 8144383069762882633ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF2, 98.86, K::Exact, 0, 0.00, 2335264127093907753ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF2, 98.94, K::Exact, 0, 0.00, 2335264127093907753ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF2, 99.02, K::Exact, 0, 0.00, 2335264127093907753ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF3, 97.28, K::Exact, 0, 0.00, 9931921064924633356ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF3, 97.35, K::Exact, 0, 0.00, 9931921064924633356ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF3, 97.43, K::Exact, 0, 0.00, 9931921064924633356ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F4SF0, 100.81, K::Exact, 0, 0.00, 11054483112020663735ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF0, 100.89, K::Exact, 0, 0.00, 11054483112020663735ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF0, 100.97, K::Exact, 0, 0.00, 11054483112020663735ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF1, 99.66, K::Exact, 0, 0.00, 1390101760780432374ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF1, 99.74, K::Exact, 0, 0.00, 1390101760780432374ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF1, 99.83, K::Exact, 0, 0.00, 1390101760780432374ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF2, 98.28, K::Exact, 0, 0.00, 6051537877560673732ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF2, 98.36, K::Exact, 0, 0.00, 6051537877560673732ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF2, 98.44, K::Exact, 0, 0.00, 6051537877560673732ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 16575829044177333443ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 16575829044177333443ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 16575829044177333443ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 14420491707064558261ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 14420491707064558261ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 14420491707064558261ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16058759880449224193ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16058759880449224193ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16058759880449224193ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F9SF1, 99.92, K::Exact, 0, 0.00, 3866340057628337922ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF1, 100.07, K::Exact, 0, 0.00, 3866340057628337922ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF1, 100.25, K::Exact, 0, 0.00, 3866340057628337922ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF2, 99.08, K::Exact, 0, 0.00, 2229011159121192898ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF2, 99.22, K::Exact, 0, 0.00, 2229011159121192898ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF2, 99.41, K::Exact, 0, 0.00, 2229011159121192898ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF3, 97.95, K::Exact, 0, 0.00, 10179412926561708148ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF3, 98.09, K::Exact, 0, 0.00, 10179412926561708148ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF3, 98.26, K::Exact, 0, 0.00, 10179412926561708148ull, 10},  // Vornic_10H_DW
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 1065743384271700187ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 1065743384271700187ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF2, 98.66, K::Exact, 0, 0.00, 16907568608008342902ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 1968266938063993507ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 1968266938063993507ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF3, 97.54, K::Exact, 0, 0.00, 1968266938063993507ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 12915529323914429288ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 12915529323914429288ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 14289200343621771550ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 14289200343621771550ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 9076085864634216449ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 9076085864634216449ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.62, K::Exact, 0, 0.00, 9076085864634216449ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 12868254518829724084ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 12868254518829724084ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF3, 96.46, K::Exact, 0, 0.00, 12868254518829724084ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.07, K::Exact, 0, 0.00, 16649099378396843834ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.09, K::Exact, 0, 0.00, 16649099378396843834ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF4, 94.64, K::Exact, 0, 0.00, 14491584575802295275ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF4, 95.22, K::Exact, 0, 0.00, 14491584575802295275ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 11580637584195475453ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 11580637584195475453ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.25, K::Exact, 0, 0.00, 11580637584195475453ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 4889873944232053246ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 4889873944232053246ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF2, 97.10, K::Exact, 0, 0.00, 4889873944232053246ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 4998395015455516696ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 4998395015455516696ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 15590632071940275159ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 15590632071940275159ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.93, K::Exact, 0, 0.00, 15590632071940275159ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 1125650738728903462ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 1125650738728903462ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.78, K::Exact, 0, 0.00, 1125650738728903462ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 16878360186816711760ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 16878360186816711760ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 14348913318569110286ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 14348913318569110286ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF2, 98.95, K::Exact, 0, 0.00, 14348913318569110286ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 4170142837610359151ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 4170142837610359151ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 4170142837610359151ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 1347345850680795505ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 1347345850680795505ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 8459667847768635606ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 8459667847768635606ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 7130988245562270711ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 7130988245562270711ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.19, K::Exact, 0, 0.00, 7130988245562270711ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 12781310999444168408ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 12781310999444168408ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF3, 97.05, K::Exact, 0, 0.00, 12781310999444168408ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 13952078564755622737ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 13952078564755622737ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 6555716382246929070ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 6555716382246929070ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 5981233688900602706ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 5981233688900602706ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.79, K::Exact, 0, 0.00, 5981233688900602706ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 15575358983271753398ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 15575358983271753398ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.31, K::Exact, 0, 0.00, 15575358983271753398ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 8140354285696053968ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 8140354285696053968ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 15385507339258585557ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 15385507339258585557ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 8087915670625224775ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 8087915670625224775ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF3, 98.74, K::Exact, 0, 0.00, 8087915670625224775ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 4392667022793187078ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 4392667022793187078ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF4, 98.11, K::Exact, 0, 0.00, 7431015633052114535ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 14740278363313497385ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 14740278363313497385ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.53, K::Exact, 0, 0.00, 14740278363313497385ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF6, 95.99, K::Exact, 0, 0.00, 10219360484769499930ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 7180839449949996403ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 7180839449949996403ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicGold, F::F0SF0, 89.64, K::Measured, 238804, 1.39, 2653268553510898842ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 96.10, K::Measured, 535668, 1.43, 10004646533167051344ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 97.73, K::Measured, 770212, 1.46, 5147222288578224533ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 111.97, K::Exact, 0, 0.00, 16922131957371383753ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.05, K::Exact, 0, 0.00, 18193231173947467684ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.61, K::Exact, 0, 0.00, 2458428653364523554ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.84, K::Exact, 0, 0.00, 2666181383400611564ull},  // VornicWheel_ROOT
    {G::VornicYorrel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 16019750217926840164ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF1, 98.55, K::Exact, 0, 0.00, 1927440246146395295ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF3, 97.40, K::Exact, 0, 0.00, 17665755284392205239ull},  // VornicYorrel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 16677366053930619247ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 292738836568522393ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 7751806258031065337ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 4292243210897269193ull},  // Wendrak_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 18381997905805015249ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 17274276686995995906ull},  // Zindrel_ROOT
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
