// The figures the paytables of the games whose features change their return state: for each game, a row for every
// paytable any of its scenes offers, the return with good play at Bet Max. The rows are written by
// quendral-game-returns --write-table from the games' code, never by hand (the writer keeps this comment as it
// stands); rewrite a game's rows after changing its code or its paytables' rows:
//
//   quendral-game-returns --jobs 6 --write-table poker/trainer/returns/GameReturnsTable.cpp GAME_OR_SCENE...
//
// Exact rows are what the game's own function computes from its rules (poker/games/PokerGames.cpp:
// ExactFigureGames; each function says how), recomputed by tests/app/GameFiguresTest.cpp; the writer computes them
// afresh each time. Measured rows were played through the scene named beside them, hand 0 held by the exact-EV best
// hold of the active paytable or the game's own hold (app/returns) and every feature taking its default choice,
// until their 95% interval was at most +-1.5 points. Plain rows state the family's own exact return: the game's
// features leave it as it is, as a reading through the scene showed (its rounds and interval where the writer made
// it, none for the readings made before the table kept them) or its rules say (Corlissa with its stage lift 0: a
// 10-coin bet pays twice the 5-coin row).
//
// How a row is checked: its fingerprint is that of what it rests on, its paytable's rows and the game's code, and
// for a row played through the scene (measured or plain) the tool's own play too (app/returns and what it includes
// from the trainer); the scene sweep, tests/app/ChooserSweepTest.cpp, checks it and names the command above for a
// game whose rows no longer rest on them. A played row keeps the digest of a seeded replay besides: 20,000 rounds
// through its scene at its bet, every round's stake and win, with its paytable's rows. Asked to write a played row
// whose fingerprint no longer matches, the writer replays it first: the same digest says the change left the play
// as it was (a label moved, a colour changed), and the figure, its rounds and interval stand with the fingerprint
// of the code now; another digest, and the row is measured anew. A change seen only in a prize rarer than one round
// in twenty thousand may not show in the replay. A row whose fingerprint still matches stands as it is.
//
// Columns: game, family, percentage, figure, rounds, half width of the 95% interval, fingerprint, replay digest (0
// for an exact row), and the hand count of the scenes a row is for where the game returns apart by its hands
// (none: every scene of the game).
#include "poker/trainer/returns/PaytableReturns.h"

namespace Common::Stoplight {

namespace {

using G = Common::Core::Game;
using F = Poker::GameFamily;
using K = PaytableReturns::Figure;

constexpr PaytableReturns::GameEntry kGames[] = {
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 13819638717598613509ull, 4324028428319755356ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 7243327293193907522ull, 3877247482063886757ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 13782253192236244170ull, 4397182724411756426ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 5760483362836796180ull, 2780844739029408124ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 9338783686594187860ull, 16555231275648588584ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 494933199654462454ull, 11665855720755020875ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 13536226631162704216ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 10203218219353145691ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 1037722866636766691ull, 0ull},  // Astravel_ROOT
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 15338166483974005646ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 1930173552556950927ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 16702897759593180995ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 3197919557835376118ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 5232925376216715120ull, 0ull},  // BlackJack_ROOT
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 1443968608328575986ull, 10390950322968929963ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 14320993461854320993ull, 16026049247112883394ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 428848349382726376ull, 7138210040956558025ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 4877527602976501135ull, 10681794170017194840ull},  // Brondel100_ROOT
    {G::Brunkeel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 5086889314559119470ull, 14962033149095363168ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2808186871554297441ull, 5399359321925151233ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 1280643734077974304ull, 7569061387225069911ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 7813665330214558635ull, 14470155152378386875ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 9807295065487252992ull, 17885326166894541982ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 10810764293761919986ull, 12405349085101324088ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 4577308988422913131ull, 13412131533614444547ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 14239618652941486893ull, 9806055515827683462ull},  // Brunkeel_1H_DDB
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6052476638988350812ull, 10240562368589777678ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 14211721697388262234ull, 1611982414028812492ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 10655888376260887888ull, 8590333250307712745ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 17188389485298984670ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 7445163127672864331ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 1534959938200252008ull, 0ull},  // Crandish_ROOT
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 17640832361561778129ull, 11658142811018671343ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 8971000179080991635ull, 13567549115913844ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 6094987140673036927ull, 9686054022886432707ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 11929543813973400782ull, 6693259207746987129ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 6092274261364298109ull, 6024532403793432434ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 7892224394725156080ull, 6802142341043524592ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 6479665408381332396ull, 13797108068320696391ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 7292795751979590238ull, 17360513063304648545ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 1672007966699403560ull, 18103988612552185252ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 6061808801012889729ull, 3624497316672527445ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 14384525922918243070ull, 325821411514417913ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 14748607922171206961ull, 17863122258328705862ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 14911672179426832745ull, 5339578327652792048ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 16528109513000186833ull, 3558512182553096749ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 5592086258198394610ull, 10334114123285800498ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 2114107435913440794ull, 10516222537503783751ull},  // Erivast_ROOT
    {G::Fendrix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 13146424967605086664ull, 10232367342572470660ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 1180648641667974419ull, 16739100342841596731ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 15127411814712788315ull, 9319298203680874171ull},  // Fendrix_ROOT
    {G::FendrixDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8137889424151944345ull, 13192990931260583418ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 150219758274285590ull, 2277818408502160833ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 13745783215673048430ull, 12151580151121070038ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 52931498383546780ull, 16096157130076228709ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 14910750678513340636ull, 10060419615679579948ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 13467241764512405634ull, 17819960385226085023ull},  // FendrixDeluxe_3H_DW
    {G::Fennoch, F::F0SF1, 100.29, K::Exact, 0, 0.00, 1009586434649030003ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF3, 99.12, K::Exact, 0, 0.00, 12058081339656693995ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF4, 97.94, K::Exact, 0, 0.00, 2449255182999152500ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF5, 96.77, K::Exact, 0, 0.00, 8485759864581979566ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F10SF2, 99.27, K::Exact, 0, 0.00, 7590715209599251789ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF3, 98.11, K::Exact, 0, 0.00, 3435285852599094432ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF4, 97.21, K::Exact, 0, 0.00, 3357418964167330659ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F1SF1, 99.93, K::Exact, 0, 0.00, 17370524017477705129ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F1SF2, 98.61, K::Exact, 0, 0.00, 2368678683688771662ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F2SF1, 100.33, K::Exact, 0, 0.00, 12179002931748078148ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF2, 99.22, K::Exact, 0, 0.00, 6729650708173422959ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF3, 98.05, K::Exact, 0, 0.00, 14622237408418813094ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF4, 97.14, K::Exact, 0, 0.00, 4149442497186198252ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F3SF2, 99.63, K::Exact, 0, 0.00, 12694228647339912062ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF3, 98.18, K::Exact, 0, 0.00, 13866156327757327831ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF7, 97.05, K::Exact, 0, 0.00, 1721150247684633206ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F4SF2, 99.70, K::Exact, 0, 0.00, 12027666330415781711ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF3, 98.59, K::Exact, 0, 0.00, 13141955640687368324ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF4, 97.50, K::Exact, 0, 0.00, 11278976859145893437ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F7SF1_400800, 99.99, K::Exact, 0, 0.00, 15678886709662785121ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF2_400800, 98.83, K::Exact, 0, 0.00, 5605076624666376199ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF3_400800, 97.76, K::Exact, 0, 0.00, 5818913180564145477ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF4_400800, 96.69, K::Exact, 0, 0.00, 8183209882473455632ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F9SF3, 99.95, K::Exact, 0, 0.00, 10959584882450427199ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF5, 98.68, K::Exact, 0, 0.00, 16455559564681942085ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF7, 96.68, K::Exact, 0, 0.00, 8525998683610290075ull, 0ull},  // Fennoch_3H_DW
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 17102307187505721387ull, 8663267533179696217ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 17852602847614294588ull, 17892287697574436409ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 736304064330297716ull, 3578494068992099130ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 652290883206257730ull, 12606124737703848740ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 7523508399739591554ull, 2516644301516530257ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 16097238705180859856ull, 8966788983064079835ull},  // Gastrel_3H_DW
    {G::GlendorKeno, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 5922286988956946908ull, 15776002194388277478ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 9520739873987773283ull, 7106388850503270784ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 544357836310057915ull, 828426181295298265ull},  // GlendorKeno_ROOT
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 10368030049158108606ull, 1717782340782336526ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 2120917662862697897ull, 7480360518970568922ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 7872914568409954721ull, 17992316501980288015ull},  // Grevasse_ROOT
    {G::Halvory100, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 13414976901432687330ull, 6777316500866915953ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6050266010405904453ull, 6972411544330306369ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 1045481037227811837ull, 9554081800713822915ull},  // Halvory100_ROOT
    {G::Halvory100, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 13391156118073990472ull, 17863249891115517375ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 9677768302853173419ull, 15239962752003406006ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 8714120960519702888ull, 6814996123900742339ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 11483136545347276285ull, 16177077657138710261ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 1576174278916053368ull, 1017341608088056436ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 6363238060400523352ull, 1625289436021355246ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 5332078414225795806ull, 1645697269361216107ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 7076105462078259051ull, 3531886077161557367ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 2259414857474711609ull, 16738227336684694239ull},  // Halvory100_100H_DDB
    {G::Halvory25, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 1413696534725554535ull, 17578625975917744509ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 12585896896507300704ull, 14565939636625021365ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 12486338319881273944ull, 8558617002541876231ull},  // Halvory25_ROOT
    {G::Halvory25, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 13543057250105244937ull, 971610484974810471ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 9674933199246862962ull, 9961657515811009161ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 12349926409610671785ull, 15795457969250577929ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 4477249754291186776ull, 11129643782210909519ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 6904427219201862393ull, 5343145313163584190ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 17945115474344536025ull, 7390574400801295209ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 18226399489192736187ull, 14361462189108451760ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 16434035735643515954ull, 16560462357053139385ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 6349037094938543516ull, 8075310812172038223ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 14165789320521893359ull, 13207046648611463611ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 12485776666000403949ull, 6290623864868170677ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 11696082752735824401ull, 17201156022754690632ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 5093678676076849830ull, 11964971645878740206ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 490076961013210086ull, 470561254283828862ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 3621646008233786636ull, 2550888576795040740ull},  // Halvory25_25H_DW
    {G::Halvory3510, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 737405924255609325ull, 1736575055812278139ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 10262748799773326634ull, 12243888449336285503ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11259614233861105858ull, 12584329774173266221ull},  // Halvory_ROOT
    {G::HalvoryPrennick, F::F0SF0, 112.13, K::Exact, 0, 0.00, 9020269863152196405ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF0, 114.61, K::Exact, 0, 0.00, 9020269863152196405ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF0, 139.99, K::Exact, 0, 0.00, 9020269863152196405ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF1, 110.90, K::Exact, 0, 0.00, 2260521004162804282ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF1, 113.35, K::Exact, 0, 0.00, 2260521004162804282ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF1, 138.46, K::Exact, 0, 0.00, 2260521004162804282ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF3, 109.60, K::Exact, 0, 0.00, 17475422134289118450ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF3, 112.03, K::Exact, 0, 0.00, 17475422134289118450ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF3, 136.84, K::Exact, 0, 0.00, 17475422134289118450ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryWheel, F::F0SF0, 98.45, K::Exact, 0, 0.00, 13620110862517355580ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF0, 92.07, K::Exact, 0, 0.00, 13620110862517355580ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF0, 91.31, K::Exact, 0, 0.00, 13620110862517355580ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF1, 97.71, K::Exact, 0, 0.00, 17359701772245638751ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF1, 91.33, K::Exact, 0, 0.00, 17359701772245638751ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF1, 90.49, K::Exact, 0, 0.00, 17359701772245638751ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF3, 96.94, K::Exact, 0, 0.00, 14680629470587350951ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF3, 90.54, K::Exact, 0, 0.00, 14680629470587350951ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF3, 89.62, K::Exact, 0, 0.00, 14680629470587350951ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 9265888905106519139ull, 15224558635375532320ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 153649318345375348ull, 16292823231045458129ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 5451146866316791196ull, 14873699683421538194ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 17449701068093117929ull, 15409087162847431432ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 18067154182621894706ull, 2614486106564501898ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 16702328998960726345ull, 3449130199815748754ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 15888802374436255644ull, 9354844073348487886ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 13540152587024938937ull, 16989390096842606334ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 10749937641249680857ull, 11140922212769004945ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 17921587018504083111ull, 7560665114674184822ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 2470153813557193842ull, 8526869365869507203ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 12247682779975657808ull, 17797156629518693963ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 15258484122795490683ull, 14628304554103518585ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 443145910539927165ull, 14204414755980929904ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 16062769724069485441ull, 13342620067147982442ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 11111253250172611382ull, 13545210047594573187ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 249189649626420982ull, 5212715880000288464ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 2619423417158900320ull, 15951969613006766463ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 7062265619224746573ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 13722806828904385602ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 14952080150735175194ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 13266235433258193103ull, 0ull},  // Hobrenn_10H_DWB
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 6046738334831737571ull, 0ull},  // Hobrenn_10H_BP
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 6942991585145088026ull, 0ull},  // Hobrenn_10H_DB
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 6758287656213497793ull, 0ull},  // Hobrenn_10H_DDB
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 14298427737852630100ull, 0ull},  // Hobrenn_10H_DW
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 14828770294852883988ull, 0ull},  // Hobrenn_10H_DW
    {G::Jundrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2644026748332712414ull, 4703663130131384491ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 12526412600708823078ull, 9231749098916421800ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF4, 96.147209488610883, K::Plain, 0, 0.00, 18328410009288594089ull, 7703887581049890088ull},  // Jundrel_ROOT
    {G::Kaldry, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 13926466302905625113ull, 3104910692007355023ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2672468333968291002ull, 14485134352589269628ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 5265322511755868514ull, 438073309256254241ull},  // Kaldry_ROOT
    {G::Kordessa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 10756529365445348346ull, 2772171578798487937ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 10882775359289978845ull, 10155112171054013999ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 13838004196468638117ull, 11574487213496977081ull},  // Kordessa_ROOT
    {G::Lutteram, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8228205633539405061ull, 3081778879420798806ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 11424732963178422698ull, 3388524881869302794ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 3123472129394338498ull, 13954434164164205668ull},  // Lutteram_ROOT
    {G::Lutteram, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 1937807327457346127ull, 2464488454868248967ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 7265247128520949220ull, 2841329201099002847ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 2066924338579950639ull, 17242066204019599722ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 13561127637513802946ull, 14746653836488586849ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 7840906835719221919ull, 9447821006018558713ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 3394728579458110911ull, 9888240454555590686ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 3349581613132360569ull, 3657177034374069878ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 12838856157626838948ull, 1845716979383548685ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 2611672299287644886ull, 16764127797036617956ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 5887762948474849869ull, 8263603257308170549ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 2986294809377848419ull, 12900190072242934653ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 14733735123152793719ull, 9806123084439894452ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 7290886582992874648ull, 10809872904841541492ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 4251044652535819224ull, 8973453650703187122ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 15244503967174742822ull, 10918940504104698858ull},  // Lutteram_5H_DW
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 8666602145691737592ull, 407146249236806600ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 1202057901766430011ull, 9046365619192194973ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 829536080554713619ull, 14135008087262728336ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 2073603974008853032ull, 10740698874972803256ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 12295642721413133718ull, 15785329272905621950ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 9852549925621979532ull, 17126179907107563145ull},  // Melquade_3H
    {G::Morkesh, F::F0SF0, 99.36, K::Exact, 0, 0.00, 100825430676362845ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF0, 99.35, K::Exact, 0, 0.00, 100825430676362845ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF0, 99.42, K::Exact, 0, 0.00, 100825430676362845ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF1, 98.45, K::Exact, 0, 0.00, 6693576138329320642ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF1, 98.44, K::Exact, 0, 0.00, 6693576138329320642ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF1, 98.50, K::Exact, 0, 0.00, 6693576138329320642ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF3, 97.25, K::Exact, 0, 0.00, 267080654084832458ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF3, 97.24, K::Exact, 0, 0.00, 267080654084832458ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF3, 97.31, K::Exact, 0, 0.00, 267080654084832458ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F1SF0, 98.97, K::Exact, 0, 0.00, 8013606424833151047ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF0, 99.19, K::Exact, 0, 0.00, 8013606424833151047ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF0, 99.06, K::Exact, 0, 0.00, 8013606424833151047ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF1, 97.79, K::Exact, 0, 0.00, 10378809906607596220ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF1, 98.00, K::Exact, 0, 0.00, 10378809906607596220ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF1, 97.88, K::Exact, 0, 0.00, 10378809906607596220ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF2, 97.00, K::Exact, 0, 0.00, 2862005457545989159ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF2, 96.82, K::Exact, 0, 0.00, 2862005457545989159ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF2, 97.05, K::Exact, 0, 0.00, 2862005457545989159ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F2SF0, 99.20, K::Exact, 0, 0.00, 16000388348939812741ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF0, 99.15, K::Exact, 0, 0.00, 16000388348939812741ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF0, 99.14, K::Exact, 0, 0.00, 16000388348939812741ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF1, 98.09, K::Exact, 0, 0.00, 6015328794967501913ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF1, 98.04, K::Exact, 0, 0.00, 6015328794967501913ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF1, 97.95, K::Exact, 0, 0.00, 6015328794967501913ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF2, 97.18, K::Exact, 0, 0.00, 10025193031724856694ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF2, 97.13, K::Exact, 0, 0.00, 10025193031724856694ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF2, 97.12, K::Exact, 0, 0.00, 10025193031724856694ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F3SF1, 98.78, K::Exact, 0, 0.00, 1906291293931911383ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF1, 97.54, K::Exact, 0, 0.00, 1906291293931911383ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF1, 98.82, K::Exact, 0, 0.00, 1906291293931911383ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF2, 97.69, K::Exact, 0, 0.00, 13088294217257694967ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF2, 96.45, K::Exact, 0, 0.00, 13088294217257694967ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF2, 97.73, K::Exact, 0, 0.00, 13088294217257694967ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF3, 96.50, K::Exact, 0, 0.00, 7514669189905380302ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF3, 95.26, K::Exact, 0, 0.00, 7514669189905380302ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF3, 96.54, K::Exact, 0, 0.00, 7514669189905380302ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F4SF1, 98.58, K::Exact, 0, 0.00, 170088274286087932ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF1, 98.55, K::Exact, 0, 0.00, 170088274286087932ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF1, 98.49, K::Exact, 0, 0.00, 170088274286087932ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF2, 97.66, K::Exact, 0, 0.00, 5918817430817650902ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF2, 97.63, K::Exact, 0, 0.00, 5918817430817650902ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF2, 97.57, K::Exact, 0, 0.00, 5918817430817650902ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF3, 96.60, K::Exact, 0, 0.00, 11020868127165565721ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF3, 96.57, K::Exact, 0, 0.00, 11020868127165565721ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF3, 96.50, K::Exact, 0, 0.00, 11020868127165565721ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F7SF0_250800, 98.76, K::Exact, 0, 0.00, 2263629023798045066ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.85, K::Exact, 0, 0.00, 2263629023798045066ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.80, K::Exact, 0, 0.00, 2263629023798045066ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.57, K::Exact, 0, 0.00, 122713465390486956ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.66, K::Exact, 0, 0.00, 122713465390486956ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.62, K::Exact, 0, 0.00, 122713465390486956ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.63, K::Exact, 0, 0.00, 4210906420109240885ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.71, K::Exact, 0, 0.00, 4210906420109240885ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.67, K::Exact, 0, 0.00, 4210906420109240885ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::MorvaneWheel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2774104915443363538ull, 8295474489072718950ull},  // MorvaneWheel_100H
    {G::MorvaneWheel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 7135228468678953736ull, 2081543167146957801ull},  // MorvaneWheel_100H_BP
    {G::MorvaneWheel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 6060604717072558158ull, 6557372359879688752ull},  // MorvaneWheel_100H_DDB
    {G::MorvaneWheel, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 631017075711003067ull, 2509821835497765208ull},  // MorvaneWheel_100H_DW
    {G::Nesbro, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 487506506458354283ull, 5717053488484256334ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 3946223047485605928ull, 15926390608657664582ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 8456726447603151456ull, 15255157655856839198ull},  // Nesbro_ROOT
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 11843851637566195613ull, 4089604233492065481ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 3081751393336949712ull, 7206835778727218544ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 10877895030887919741ull, 1030399346885894747ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 13605102280261199122ull, 15523958154115979854ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 7524363593675493988ull, 7090403878204877250ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 14213220562869638174ull, 2461385318861167395ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 11191134619878711052ull, 17517888851583098746ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 1948293404532750485ull, 4743027482198693885ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 9597722712595080273ull, 12769707394415025525ull},  // Ossiric_ROOT
    {G::Pellisar, F::F0SF2, 98.42, K::Exact, 0, 0.00, 4119300276427310585ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF3, 97.73, K::Exact, 0, 0.00, 8290890331424335108ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF4, 97.39, K::Exact, 0, 0.00, 4700031079684097031ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F10SF2, 98.13, K::Exact, 0, 0.00, 10199349861245120966ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF200, 99.56, K::Exact, 0, 0.00, 9712567568948984525ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF3, 96.66, K::Exact, 0, 0.00, 534034718517323491ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F1SF1, 98.11, K::Exact, 0, 0.00, 2158338045883108546ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF2, 97.99, K::Exact, 0, 0.00, 7240410219709490977ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF200, 97.38, K::Exact, 0, 0.00, 7240410219709490977ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F2SF2, 98.47, K::Exact, 0, 0.00, 5801902640425223880ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F2SF3, 97.41, K::Exact, 0, 0.00, 18093401341244931369ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F3SF2, 98.26, K::Exact, 0, 0.00, 7728754350748851121ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF3, 97.36, K::Exact, 0, 0.00, 4983016857562635104ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF300, 96.76, K::Exact, 0, 0.00, 4983016857562635104ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F4SF2, 98.20, K::Exact, 0, 0.00, 10883348734438377128ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF200, 99.23, K::Exact, 0, 0.00, 3503187308744479234ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF3, 97.33, K::Exact, 0, 0.00, 2993562546589360439ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF300, 98.20, K::Exact, 0, 0.00, 10883348734438377128ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF4, 96.47, K::Exact, 0, 0.00, 7182896184691157910ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F7SF2_400800, 98.13, K::Exact, 0, 0.00, 15981698441171555120ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F7SF3_400800, 97.00, K::Exact, 0, 0.00, 12134627633326907854ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F9SF3, 98.22, K::Exact, 0, 0.00, 17623285519141529400ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF5, 97.11, K::Exact, 0, 0.00, 4324529943735152846ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF6, 96.84, K::Exact, 0, 0.00, 11240264283806333117ull, 0ull},  // Pellisar_3H_DW
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 347338788767135395ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 17501801588613808330ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 4287823543310254186ull, 0ull},  // Pimsell_ROOT
    {G::Pollandy, F::F0SF0, 99.70, K::Exact, 0, 0.00, 11544289180440920077ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF1, 97.84, K::Exact, 0, 0.00, 12673203082724553862ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF3, 96.30, K::Exact, 0, 0.00, 15565632036671770836ull, 0ull},  // Pollandy_ROOT
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 8500847829964934705ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 9576165294068242558ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 8297620537973108966ull, 0ull},  // Quibben_ROOT
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 9679044440667932865ull, 5171365813011077703ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 14398872438031402006ull, 13265705894452013697ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 6225196302008251422ull, 14321980614749666594ull},  // Quoravel_ROOT
    {G::Ruddeval, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 450946024303579054ull, 13748231359073169082ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 15150298553183553049ull, 393423374646730606ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 2218142513886513265ull, 53678084476616503ull},  // Ruddeval_3H
    {G::Skarnet, F::F0SF0, 98.07, K::Measured, 477513, 1.44, 17650525176113672010ull, 12403169446296467891ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 99.55, K::Measured, 571510, 1.31, 3768970573388161731ull, 7922389255580767827ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.63, K::Measured, 480587, 1.42, 4983190561821676528ull, 9422834291489000933ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 16687184799065290366ull, 14153232441716998703ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 6683489458790093ull, 3842110535863338218ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 1428914672369940597ull, 302585262908057513ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 16707261195605100103ull, 8089676930789289401ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 166233216525301668ull, 18306212452592054510ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 16977156942731592556ull, 10228534074395892452ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 13882470240849347406ull, 18358235983823857103ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 3447411609051506830ull, 946757932611688708ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 6821879528779733256ull, 9574539009544832713ull},  // SuperGastrel_3H_DW
    {G::SuperGlendor, F::F0SF0, 97.73, K::Exact, 0, 0.00, 5836841999721849351ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF1, 96.84, K::Exact, 0, 0.00, 15522071360507246972ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF3, 95.87, K::Exact, 0, 0.00, 11633660572380404348ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F1SF0, 95.79, K::Exact, 0, 0.00, 2435412829303349631ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF1, 94.86, K::Exact, 0, 0.00, 16732184562479408108ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF2, 93.95, K::Exact, 0, 0.00, 11843987540845292749ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F3SF0, 96.76, K::Exact, 0, 0.00, 5314065928792533080ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF1, 95.89, K::Exact, 0, 0.00, 6979045970722827219ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF2, 94.89, K::Exact, 0, 0.00, 18220470724633568082ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F4SF0, 99.11, K::Exact, 0, 0.00, 5830379013857550637ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF1, 98.23, K::Exact, 0, 0.00, 2635857604322322079ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF2, 97.35, K::Exact, 0, 0.00, 13397858026106765928ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F7SF0, 95.71, K::Exact, 0, 0.00, 14347747505522381425ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF1, 94.59, K::Exact, 0, 0.00, 3714758949307614630ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF2, 93.72, K::Exact, 0, 0.00, 11527680831447750031ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F9SF1, 93.51, K::Exact, 0, 0.00, 4150977713561256378ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF2, 92.90, K::Exact, 0, 0.00, 14046961508069059730ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF3, 91.91, K::Exact, 0, 0.00, 13130036599800669443ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendorJackpots, F::F0SF2, 95.53, K::Exact, 0, 0.00, 6941289567636616518ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF3, 94.51, K::Exact, 0, 0.00, 15890730411326430683ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF4, 93.36, K::Exact, 0, 0.00, 17223806347657132800ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F1SF1, 94.60, K::Exact, 0, 0.00, 11895769377937076413ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F1SF2, 93.75, K::Exact, 0, 0.00, 4010901618925391998ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F3SF2, 94.31, K::Exact, 0, 0.00, 4273379592036930926ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF3, 93.19, K::Exact, 0, 0.00, 7235818634484119047ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF4, 91.74, K::Exact, 0, 0.00, 13820081697761183649ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F4SF2, 93.94, K::Exact, 0, 0.00, 16647359830695700607ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF3, 93.48, K::Exact, 0, 0.00, 15318734936660441040ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF4, 92.78, K::Exact, 0, 0.00, 12093224459667333057ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F7SF1, 95.13, K::Exact, 0, 0.00, 807051987478256978ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF2, 94.24, K::Exact, 0, 0.00, 5539120006036844678ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF3, 93.24, K::Exact, 0, 0.00, 12967786229351629464ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F9SF3, 93.71, K::Exact, 0, 0.00, 484170970417364847ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF5, 92.96, K::Exact, 0, 0.00, 17887274240540508009ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF6, 92.58, K::Exact, 0, 0.00, 1916280286708026026ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::Tavernix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8845645967157807220ull, 13581259851270143580ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 3444366808059109411ull, 5015693618340081018ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 6509950521568089915ull, 11786831978348100618ull},  // Tavernix_3H
    {G::Tavernix, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 10469327616884889030ull, 6329030767371112297ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 16158716833623302941ull, 1806982567980015920ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 823274558796439270ull, 976925386114671277ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 11423898786611630920ull, 815767033095865183ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 4475102585739307869ull, 356317954799435534ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 15385919465075813135ull, 5158563185530893503ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 2838746307282645729ull, 12940240438269035202ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 15350104485110218657ull, 11486991797760315239ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 7720770165642438047ull, 8835019239854846889ull},  // Tavernix_3H_DW
    {G::Tazzeri, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14489298559585675753ull, 168896004488460397ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 18254158995231342443ull, 13910667505242346822ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F4SF3, 96.786138836355647, K::Plain, 0, 0.00, 10165831082995894158ull, 367802749124018852ull},  // Tazzeri_ROOT
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 6062800968658135195ull, 15058777261945121870ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 14467782122566607324ull, 8175102869548506978ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 15785916450293914276ull, 18259767618154845725ull},  // Tirwell_ROOT
    {G::Tramedo, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2987143146262168184ull, 5680812430781833665ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 3613819655353044195ull, 17975596576886672310ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 14638329565243489675ull, 2130951543450437361ull},  // Tramedo_ROOT
    {G::Tramedo, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 8685905611490151822ull, 4832226852068653091ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 15356651893239150529ull, 11298661103904192267ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 3099210036185036270ull, 5477894473493039333ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 6629240999653402507ull, 4834839894159924553ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 18280638438610895902ull, 2993846963755710117ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 6302221817828145598ull, 9770106661309060545ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 4606411787986172612ull, 15427398405414647454ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 16029879963562393985ull, 6305141695961289314ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 17312937087314033143ull, 13066475591755785810ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 12871967140827786608ull, 14861398004833378279ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 17719823300389038490ull, 8206107508446738875ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 11197005895502325094ull, 12523612958747175091ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 828960645734213725ull, 11619469846983723444ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 783867613320784797ull, 12659784057079641428ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 10630107717552744711ull, 6525843288006442475ull},  // Tramedo_3H_DW
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 8757075241455747842ull, 17915557528567014617ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 2258750450513588416ull, 10179723910779416017ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 13605696817356205273ull, 8685375450670646125ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 100.39, K::Exact, 0, 0.00, 1263304810453668763ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF0, 100.50, K::Exact, 0, 0.00, 1263304810453668763ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF0, 100.53, K::Exact, 0, 0.00, 1263304810453668763ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF1, 98.92, K::Exact, 0, 0.00, 2701065234038465040ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF1, 99.03, K::Exact, 0, 0.00, 2701065234038465040ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF1, 99.06, K::Exact, 0, 0.00, 2701065234038465040ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF3, 97.77, K::Exact, 0, 0.00, 1928246146977958760ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF3, 97.88, K::Exact, 0, 0.00, 1928246146977958760ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF3, 97.91, K::Exact, 0, 0.00, 1928246146977958760ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 3649582267077819773ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 3649582267077819773ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 3649582267077819773ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 7616397847841019856ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 7616397847841019856ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 7616397847841019856ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11963896232230273890ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11963896232230273890ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11963896232230273890ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F1SF0, 100.32, K::Exact, 0, 0.00, 4800272083833728921ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF0, 100.40, K::Exact, 0, 0.00, 4800272083833728921ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF0, 100.48, K::Exact, 0, 0.00, 4800272083833728921ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF1, 99.17, K::Exact, 0, 0.00, 7823661271239725750ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF1, 99.24, K::Exact, 0, 0.00, 7823661271239725750ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF1, 99.33, K::Exact, 0, 0.00, 7823661271239725750ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF2, 98.01, K::Exact, 0, 0.00, 8214038436775781433ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF2, 98.09, K::Exact, 0, 0.00, 8214038436775781433ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF2, 98.17, K::Exact, 0, 0.00, 8214038436775781433ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F2SF0, 100.67, K::Exact, 0, 0.00, 2607244521749157171ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF0, 100.79, K::Exact, 0, 0.00, 2607244521749157171ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF0, 100.82, K::Exact, 0, 0.00, 2607244521749157171ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF1, 99.53, K::Exact, 0, 0.00, 7345137270610612727ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF1, 99.64, K::Exact, 0, 0.00, 7345137270610612727ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF1, 99.67, K::Exact, 0, 0.00, 7345137270610612727ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF2, 98.01, K::Exact, 0, 0.00, 16905933406497559588ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF2, 98.12, K::Exact, 0, 0.00, 16905933406497559588ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF2, 98.15, K::Exact, 0, 0.00, 16905933406497559588ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F3SF1, 100.42, K::Exact, 0, 0.00, 8144383069762882633ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF1, 100.50, K::Exact, 0, 0.00, 8144383069762882633ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF1, 100.58, K::Exact, 0, 0.00, 8144383069762882633ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF2, 98.86, K::Exact, 0, 0.00, 2335264127093907753ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF2, 98.94, K::Exact, 0, 0.00, 2335264127093907753ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF2, 99.02, K::Exact, 0, 0.00, 2335264127093907753ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF3, 97.28, K::Exact, 0, 0.00, 9931921064924633356ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF3, 97.35, K::Exact, 0, 0.00, 9931921064924633356ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF3, 97.43, K::Exact, 0, 0.00, 9931921064924633356ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F4SF0, 100.81, K::Exact, 0, 0.00, 11054483112020663735ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF0, 100.89, K::Exact, 0, 0.00, 11054483112020663735ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF0, 100.97, K::Exact, 0, 0.00, 11054483112020663735ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF1, 99.66, K::Exact, 0, 0.00, 1390101760780432374ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF1, 99.74, K::Exact, 0, 0.00, 1390101760780432374ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF1, 99.83, K::Exact, 0, 0.00, 1390101760780432374ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF2, 98.28, K::Exact, 0, 0.00, 6051537877560673732ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF2, 98.36, K::Exact, 0, 0.00, 6051537877560673732ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF2, 98.44, K::Exact, 0, 0.00, 6051537877560673732ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 16575829044177333443ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 16575829044177333443ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 16575829044177333443ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 14420491707064558261ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 14420491707064558261ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 14420491707064558261ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16058759880449224193ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16058759880449224193ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16058759880449224193ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F9SF1, 99.92, K::Exact, 0, 0.00, 3866340057628337922ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF1, 100.07, K::Exact, 0, 0.00, 3866340057628337922ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF1, 100.25, K::Exact, 0, 0.00, 3866340057628337922ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF2, 99.08, K::Exact, 0, 0.00, 2229011159121192898ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF2, 99.22, K::Exact, 0, 0.00, 2229011159121192898ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF2, 99.41, K::Exact, 0, 0.00, 2229011159121192898ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF3, 97.95, K::Exact, 0, 0.00, 10179412926561708148ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF3, 98.09, K::Exact, 0, 0.00, 10179412926561708148ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF3, 98.26, K::Exact, 0, 0.00, 10179412926561708148ull, 0ull, 10},  // Vornic_10H_DW
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 1065743384271700187ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 1065743384271700187ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF2, 98.66, K::Exact, 0, 0.00, 16907568608008342902ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 1968266938063993507ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 1968266938063993507ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF3, 97.54, K::Exact, 0, 0.00, 1968266938063993507ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 12915529323914429288ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 12915529323914429288ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 14289200343621771550ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 14289200343621771550ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 9076085864634216449ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 9076085864634216449ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.62, K::Exact, 0, 0.00, 9076085864634216449ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 12868254518829724084ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 12868254518829724084ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF3, 96.46, K::Exact, 0, 0.00, 12868254518829724084ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.07, K::Exact, 0, 0.00, 16649099378396843834ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.09, K::Exact, 0, 0.00, 16649099378396843834ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF4, 94.64, K::Exact, 0, 0.00, 14491584575802295275ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF4, 95.22, K::Exact, 0, 0.00, 14491584575802295275ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 11580637584195475453ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 11580637584195475453ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.25, K::Exact, 0, 0.00, 11580637584195475453ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 4889873944232053246ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 4889873944232053246ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF2, 97.10, K::Exact, 0, 0.00, 4889873944232053246ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 4998395015455516696ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 4998395015455516696ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 15590632071940275159ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 15590632071940275159ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.93, K::Exact, 0, 0.00, 15590632071940275159ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 1125650738728903462ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 1125650738728903462ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.78, K::Exact, 0, 0.00, 1125650738728903462ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 16878360186816711760ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 16878360186816711760ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 14348913318569110286ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 14348913318569110286ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF2, 98.95, K::Exact, 0, 0.00, 14348913318569110286ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 4170142837610359151ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 4170142837610359151ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 4170142837610359151ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 1347345850680795505ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 1347345850680795505ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 8459667847768635606ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 8459667847768635606ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 7130988245562270711ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 7130988245562270711ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.19, K::Exact, 0, 0.00, 7130988245562270711ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 12781310999444168408ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 12781310999444168408ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF3, 97.05, K::Exact, 0, 0.00, 12781310999444168408ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 13952078564755622737ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 13952078564755622737ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 6555716382246929070ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 6555716382246929070ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 5981233688900602706ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 5981233688900602706ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.79, K::Exact, 0, 0.00, 5981233688900602706ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 15575358983271753398ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 15575358983271753398ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.31, K::Exact, 0, 0.00, 15575358983271753398ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 8140354285696053968ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 8140354285696053968ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 15385507339258585557ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 15385507339258585557ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 8087915670625224775ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 8087915670625224775ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF3, 98.74, K::Exact, 0, 0.00, 8087915670625224775ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 4392667022793187078ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 4392667022793187078ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF4, 98.11, K::Exact, 0, 0.00, 7431015633052114535ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 14740278363313497385ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 14740278363313497385ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.53, K::Exact, 0, 0.00, 14740278363313497385ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF6, 95.99, K::Exact, 0, 0.00, 10219360484769499930ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 7180839449949996403ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 7180839449949996403ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicGold, F::F0SF0, 89.64, K::Measured, 238804, 1.39, 2653268553510898842ull, 0ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 96.10, K::Measured, 535668, 1.43, 10004646533167051344ull, 0ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 97.73, K::Measured, 770212, 1.46, 5147222288578224533ull, 0ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 111.97, K::Exact, 0, 0.00, 16922131957371383753ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.05, K::Exact, 0, 0.00, 18193231173947467684ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.61, K::Exact, 0, 0.00, 2458428653364523554ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.84, K::Exact, 0, 0.00, 2666181383400611564ull, 0ull},  // VornicWheel_ROOT
    {G::VornicYorrel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 16019750217926840164ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF1, 98.55, K::Exact, 0, 0.00, 1927440246146395295ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF3, 97.40, K::Exact, 0, 0.00, 17665755284392205239ull, 0ull},  // VornicYorrel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 11184823542062367853ull, 6825471175163185680ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 17375793232021478655ull, 2977545993315599802ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 6400836849275740063ull, 9528932388776876672ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 14558710048232080431ull, 4196423836454366624ull},  // Wendrak_ROOT
    {G::Yorrel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 13926466302905625113ull, 3104910692007355023ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2672468333968291002ull, 14485134352589269628ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 5265322511755868514ull, 438073309256254241ull},  // Yorrel_ROOT
    {G::YorrelDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 12778109075737100590ull, 10351547175061872901ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 179014136451301585ull, 4735822005119021130ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16284455694438459689ull, 10869361225317065418ull},  // YorrelDeluxe_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 18381997905805015249ull, 0ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 17274276686995995906ull, 0ull},  // Zindrel_ROOT
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
