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
// How a row is checked: its fingerprint is that of what it rests on, its paytable's rows, the game's code and the
// shared code every game plays through (app/returns/GameFigures.h: SharedSources: poker/core's cards, dealing,
// round, bets and paytables, the shared table poker/games/table, engine/core/Random, and the trainer's hold values
// and strategy tables), and for a row played through the scene (measured or plain) the tool's own play too
// (app/returns and what it includes from the trainer); the scene sweep, tests/app/ChooserSweepTest.cpp, checks it
// and names the command above for a game whose rows no longer rest on them. Every exact row is computed again by
// tests/app/GameFiguresTest.cpp (ExactFiguresTest), so a change to the code an exact figure rests on fails there by
// the game's name as well. The shared code is in every fingerprint rather than left to checks of its own: a
// change there makes every row stale, and the rewrite that follows (--all) replays the played rows and computes the
// exact ones: it keeps every figure the play leaves as it was, and its cost is the replays' (21,000 rounds and
// more a played row, about an hour on eight workers), never a measurement's.
//
// A played row keeps the digest of a seeded replay besides: 20,000 rounds through its scene at its bet, then 100
// rounds dealt each pay row's hand (a royal flush, the hands that start a top wheel or a bonus game), every
// round's stake and win, with the values the row rests on: its paytable's rows and the game's designer values
// (the numbers and hand categories of its code that lay nothing out). Asked to write a played row whose
// fingerprint no longer matches, the writer replays it first: the same digest says the change left the values and
// the play as they were (a label moved, a colour changed), and the figure, its rounds and interval stand with the
// fingerprint of the code now; another digest (a prize, a weight, a pay changed, however rare) and the row is
// measured anew. A row whose fingerprint still matches stands as it is.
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
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 12321265359856891064ull, 1928010344295320041ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 372740901800809755ull, 3686146127405859845ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 18156265307290530115ull, 6817173209305667344ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 7924155782268624081ull, 575023329817779018ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 10018979108151840913ull, 12359246788543491758ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 15818729856275181383ull, 319808338877018665ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 15413644273123316565ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 1552611151787245698ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 5959020951529680618ull, 0ull},  // Astravel_ROOT
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 5539937601439919504ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 10062213220857789909ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 14756370831689776633ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 10402519717618617016ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 7516072002118534938ull, 0ull},  // BlackJack_ROOT
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 9416939721323631200ull, 3549782038639469228ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 5970822211929252335ull, 14038883682887350572ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 11069734237071677560ull, 3856748716288547122ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 14644660988960266759ull, 14146399492557499985ull},  // Brondel100_ROOT
    {G::Brunkeel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 15475726473746580018ull, 8028534174625189043ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 18398388598315057345ull, 14655366876397740912ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 4239064828674590308ull, 2021456627170469031ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 14473041191858620435ull, 10706548649854462520ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 8776156632709182980ull, 14638775889744382549ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 1688784699810364294ull, 12406688233087322768ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 6286984013946104147ull, 1701955729851751065ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 10924585470324077773ull, 11877405376975100753ull},  // Brunkeel_1H_DDB
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 14620397011800605535ull, 13915699623671869803ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 9672675815916487293ull, 9565601130671835065ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 17672518305044442491ull, 6095620188914644308ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 4968020753136824986ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 14994303245524842419ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 2919736257773750132ull, 0ull},  // Crandish_ROOT
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 3345174139136324496ull, 6838679921118318409ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 7101602602868871406ull, 13207525551048949479ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 1701884902555861970ull, 2760555275798236320ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 3924675376206315671ull, 1037280259237868841ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 17564986624806791524ull, 18333301983761331275ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 1865251907765275077ull, 9755232221113518926ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 6118988023333437357ull, 17799423295558617848ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 1810841987116226243ull, 14178487709634265864ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 16774919847022877737ull, 3484257032547557544ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 2320118305556194864ull, 4598302457256808765ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 16053684924025726909ull, 15040719879999158046ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 10820787057997357866ull, 8068250616052909568ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 1077438772713682306ull, 12409909076673355979ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 8104218580741435947ull, 6612377252290094756ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 12546324972597350488ull, 9967074933800198128ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 11326390043403062880ull, 6177353028892631707ull},  // Erivast_ROOT
    {G::Fendrix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2049269181141087497ull, 10986404415242262235ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6825785761721311970ull, 8319834270408994964ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 12678000281232700730ull, 15385916605534219761ull},  // Fendrix_ROOT
    {G::FendrixDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 11324492847803577588ull, 6523782130416912894ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 17029969765548704231ull, 1220604732753504561ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 7531545573826917679ull, 16926808185156279913ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 17790673456573169133ull, 7281197446138788824ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 10941939751936342061ull, 8219966120223923749ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 12379435834768742651ull, 10072201035557137018ull},  // FendrixDeluxe_3H_DW
    {G::Fennoch, F::F0SF1, 100.29, K::Exact, 0, 0.00, 16288269692168784828ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF3, 99.12, K::Exact, 0, 0.00, 13499602883088845956ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF4, 97.94, K::Exact, 0, 0.00, 2260064453838665507ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF5, 96.77, K::Exact, 0, 0.00, 13803269565724267849ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F10SF2, 99.27, K::Exact, 0, 0.00, 12065979772353853938ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF3, 98.11, K::Exact, 0, 0.00, 9815703849456759335ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF4, 97.21, K::Exact, 0, 0.00, 11651456944077670444ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F1SF1, 99.93, K::Exact, 0, 0.00, 4225969196776731062ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F1SF2, 98.61, K::Exact, 0, 0.00, 15782446949810056169ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F2SF1, 100.33, K::Exact, 0, 0.00, 8247522922150254579ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF2, 99.22, K::Exact, 0, 0.00, 2382019320396712192ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF3, 98.05, K::Exact, 0, 0.00, 9130602461203307569ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF4, 97.14, K::Exact, 0, 0.00, 3677811636285396683ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F3SF2, 99.63, K::Exact, 0, 0.00, 16469813591450761561ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF3, 98.18, K::Exact, 0, 0.00, 18049327342063218744ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF7, 97.05, K::Exact, 0, 0.00, 978328106299388417ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F4SF2, 99.70, K::Exact, 0, 0.00, 830636527509738464ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF3, 98.59, K::Exact, 0, 0.00, 6684333416543194419ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF4, 97.50, K::Exact, 0, 0.00, 10449674667359336098ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F7SF1_400800, 99.99, K::Exact, 0, 0.00, 4408934099131923998ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF2_400800, 98.83, K::Exact, 0, 0.00, 7459076158960919720ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF3_400800, 97.76, K::Exact, 0, 0.00, 6247856521337054074ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF4_400800, 96.69, K::Exact, 0, 0.00, 17522968385289599255ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F9SF3, 99.95, K::Exact, 0, 0.00, 15704063785097869328ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF5, 98.68, K::Exact, 0, 0.00, 16884502905454850682ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF7, 96.68, K::Exact, 0, 0.00, 1194535377679244532ull, 0ull},  // Fennoch_3H_DW
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 17537142346783482376ull, 16695744520872692547ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 12229144872137008823ull, 1089079342417575221ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 3767536227777932511ull, 10738299638787257357ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 13745993017272030977ull, 16806588907820907685ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 6593566634639122625ull, 8502860308346845031ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 14220152253504906283ull, 17500482247751446217ull},  // Gastrel_3H_DW
    {G::GlendorKeno, F::F0SF0, 96.51, K::Measured, 1096492, 1.09, 7196201898798471988ull, 8541044229293491402ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF1, 96.30, K::Measured, 589355, 1.44, 9053232126373172499ull, 7350088345775454320ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF3, 95.41, K::Measured, 639333, 1.33, 14983707853829107867ull, 17432340727022360104ull},  // GlendorKeno_ROOT
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 2158197081719518616ull, 4770310295307585108ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 16558541883318815747ull, 1862089736961674987ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 14609317950595172091ull, 7817095808543252377ull},  // Grevasse_ROOT
    {G::Halvory100, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 14310118493084107358ull, 14656446440235778573ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14253346449616557945ull, 10505368199613569859ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 14593881110368570913ull, 507606760413687413ull},  // Halvory100_ROOT
    {G::Halvory100, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 17815629348147261156ull, 660332846245460425ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 7984025752762036335ull, 3384162574434834271ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 17396727914385844804ull, 13968014895137559043ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 6584792544778483745ull, 7996796194277358280ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 14036874233514055316ull, 16117657571610435256ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 11175207519022904500ull, 17312441782800805029ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 5687827990786289850ull, 8802611184325975710ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 5834254423878490671ull, 11951175779989168256ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 16414194752557673309ull, 13933296768127130708ull},  // Halvory100_100H_DDB
    {G::Halvory25, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9984616030741715898ull, 15868377202199815392ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 1242741146074012969ull, 2055240562946329578ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 4374757734750787473ull, 637473153524384881ull},  // Halvory25_ROOT
    {G::Halvory25, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 18267913962081545860ull, 18070566393418025734ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 11286857615836817763ull, 12285139319362708938ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 15641733490128414436ull, 17410624501093529502ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 14812413242870251921ull, 4452062677260755311ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 6906134021922185236ull, 2082334370230692346ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 1647872967459149620ull, 17328751655413972986ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 10575692766191571310ull, 17166339048247474006ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 9292714662135518115ull, 1191893683109986194ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 1647439728875612965ull, 7450787630910027914ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 18278049149937199730ull, 13841301844317412726ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 10124189117515726072ull, 4893370592131191648ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 5305222185395334396ull, 12454124868669033536ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 7290705755325461751ull, 18310624652366490629ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 9860299220096130743ull, 182657764469769233ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 17130787047078424373ull, 5785508643868391517ull},  // Halvory25_25H_DW
    {G::Halvory3510, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6502309361013861338ull, 12784331269007971617ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 11677608473395070461ull, 7638828712301843100ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 10259703913824667637ull, 11576640851746831519ull},  // Halvory_ROOT
    {G::HalvoryPrennick, F::F0SF0, 112.13, K::Exact, 0, 0.00, 1271458258300315788ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF0, 114.61, K::Exact, 0, 0.00, 1271458258300315788ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF0, 139.99, K::Exact, 0, 0.00, 1271458258300315788ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF1, 110.90, K::Exact, 0, 0.00, 13814085155099173675ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF1, 113.35, K::Exact, 0, 0.00, 13814085155099173675ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF1, 138.46, K::Exact, 0, 0.00, 13814085155099173675ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF3, 109.60, K::Exact, 0, 0.00, 6387345614276825363ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF3, 112.03, K::Exact, 0, 0.00, 6387345614276825363ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF3, 136.84, K::Exact, 0, 0.00, 6387345614276825363ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryWheel, F::F0SF0, 98.45, K::Exact, 0, 0.00, 3483594486000040893ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF0, 92.07, K::Exact, 0, 0.00, 3483594486000040893ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF0, 91.31, K::Exact, 0, 0.00, 3483594486000040893ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF1, 97.71, K::Exact, 0, 0.00, 5008025291588099282ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF1, 91.33, K::Exact, 0, 0.00, 5008025291588099282ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF1, 90.49, K::Exact, 0, 0.00, 5008025291588099282ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF3, 96.94, K::Exact, 0, 0.00, 30856071606684250ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF3, 90.54, K::Exact, 0, 0.00, 30856071606684250ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF3, 89.62, K::Exact, 0, 0.00, 30856071606684250ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 14582425708459911530ull, 4746065745157175331ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 9221276624358706065ull, 3532937695774045482ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 3092532866871702217ull, 1230253174762919364ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 6412143011220172804ull, 14124322979650886603ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 16810704627272787899ull, 2799818344405408098ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 14532273913913527460ull, 9437609911291811928ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 13530188374991166665ull, 14622217166961400873ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 13222310399127674420ull, 14585041343050457190ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 11764124924445116308ull, 8108702111604928094ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 10588972564713832742ull, 10971948166816957073ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 11279726743121545339ull, 3478731533812904183ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 4660584212531434949ull, 5358893669685399928ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 11243328561145285394ull, 2760093119551000861ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 4075235487190620160ull, 5071628091746833313ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 12938902962881909036ull, 16789969977748958792ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 15885854979572129863ull, 8171395076268959114ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 17100661817755812999ull, 13866491843212968105ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 15242803789598477493ull, 9443784605841713732ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 4974320296390816558ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 17552587972949703925ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 6466361529308505821ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 13488431034401214156ull, 0ull},  // Hobrenn_10H_DWB
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 4168866953566098624ull, 0ull},  // Hobrenn_10H_BP
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 16904017037427970269ull, 0ull},  // Hobrenn_10H_DB
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 2900840565691016642ull, 0ull},  // Hobrenn_10H_DDB
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 5652962778302721131ull, 0ull},  // Hobrenn_10H_DW
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 12951044526095993771ull, 0ull},  // Hobrenn_10H_DW
    {G::Jundrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16611832179351131754ull, 12182094418634896266ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 9235281074848804578ull, 15408337564722008508ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF4, 96.147209488610883, K::Plain, 0, 0.00, 5186533197566881101ull, 12403527790032369683ull},  // Jundrel_ROOT
    {G::Kaldry, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8055497593599934190ull, 3514212206562285056ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 3965161720574432545ull, 6037093682401815627ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11392577642314018585ull, 6582011357005637528ull},  // Kaldry_ROOT
    {G::Kordessa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 13182227635858889390ull, 12870921761495676557ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2270154450768697053ull, 9955102597111178567ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 10952502940809820629ull, 16214565513259593264ull},  // Kordessa_ROOT
    {G::Lutteram, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8843608154282295773ull, 12720020041374344081ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 4990892121791470202ull, 1612453170377516175ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 4868213506303588034ull, 16837094333965289447ull},  // Lutteram_ROOT
    {G::Lutteram, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 113497104187675195ull, 14944951460168096466ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 8616214741675830144ull, 1346794166764375713ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 402307379945774299ull, 848625119439807226ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 15305869014423052482ull, 5176521210248474017ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 801799164904971371ull, 9765927284415720050ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 16474835389453319243ull, 6719864144432939242ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 1710919048232294457ull, 15409359839137565107ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 11552205817137607104ull, 2164642667886241250ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 11056072665152999966ull, 4826423660348404633ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 7363662936444726709ull, 10883495340958301296ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 17143757772655232231ull, 9613284542042138134ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 13843417594200564115ull, 16375429311684735058ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 6088793139251853804ull, 3604265903316269362ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 9542034747221212076ull, 18081026538952528802ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 9777915494665673486ull, 3349154214253111101ull},  // Lutteram_5H_DW
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 4235896433649611301ull, 9313533000815452167ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 18318666369401627338ull, 11854959628248279946ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 4945392686735747138ull, 16364870172007790051ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 15629291116317609780ull, 12887101324079440420ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 5292572039793450002ull, 3843011635439006596ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 13723439278509189232ull, 14958737969614458394ull},  // Melquade_3H
    {G::Morkesh, F::F0SF0, 99.36, K::Exact, 0, 0.00, 14665962260680559563ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF0, 99.35, K::Exact, 0, 0.00, 14665962260680559563ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF0, 99.42, K::Exact, 0, 0.00, 14665962260680559563ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF1, 98.45, K::Exact, 0, 0.00, 434117200322490216ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF1, 98.44, K::Exact, 0, 0.00, 434117200322490216ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF1, 98.50, K::Exact, 0, 0.00, 434117200322490216ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF3, 97.25, K::Exact, 0, 0.00, 2822210680500308800ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF3, 97.24, K::Exact, 0, 0.00, 2822210680500308800ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF3, 97.31, K::Exact, 0, 0.00, 2822210680500308800ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F1SF0, 98.97, K::Exact, 0, 0.00, 11621562328094405321ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF0, 99.19, K::Exact, 0, 0.00, 11621562328094405321ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF0, 99.06, K::Exact, 0, 0.00, 11621562328094405321ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF1, 97.79, K::Exact, 0, 0.00, 13987159828667481342ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF1, 98.00, K::Exact, 0, 0.00, 13987159828667481342ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF1, 97.88, K::Exact, 0, 0.00, 13987159828667481342ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF2, 97.00, K::Exact, 0, 0.00, 340758901375963049ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF2, 96.82, K::Exact, 0, 0.00, 340758901375963049ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF2, 97.05, K::Exact, 0, 0.00, 340758901375963049ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F2SF0, 99.20, K::Exact, 0, 0.00, 12497558444749452611ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF0, 99.15, K::Exact, 0, 0.00, 12497558444749452611ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF0, 99.14, K::Exact, 0, 0.00, 12497558444749452611ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF1, 98.09, K::Exact, 0, 0.00, 13980438975347172671ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF1, 98.04, K::Exact, 0, 0.00, 13980438975347172671ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF1, 97.95, K::Exact, 0, 0.00, 13980438975347172671ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF2, 97.18, K::Exact, 0, 0.00, 10493617645468985108ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF2, 97.13, K::Exact, 0, 0.00, 10493617645468985108ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF2, 97.12, K::Exact, 0, 0.00, 10493617645468985108ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F3SF1, 98.78, K::Exact, 0, 0.00, 13515728074004171001ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF1, 97.54, K::Exact, 0, 0.00, 13515728074004171001ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF1, 98.82, K::Exact, 0, 0.00, 13515728074004171001ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF2, 97.69, K::Exact, 0, 0.00, 9612171850178476057ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF2, 96.45, K::Exact, 0, 0.00, 9612171850178476057ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF2, 97.73, K::Exact, 0, 0.00, 9612171850178476057ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF3, 96.50, K::Exact, 0, 0.00, 8126480723058613756ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF3, 95.26, K::Exact, 0, 0.00, 8126480723058613756ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF3, 96.54, K::Exact, 0, 0.00, 8126480723058613756ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F4SF1, 98.58, K::Exact, 0, 0.00, 13735123572063222078ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF1, 98.55, K::Exact, 0, 0.00, 13735123572063222078ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF1, 98.49, K::Exact, 0, 0.00, 13735123572063222078ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF2, 97.66, K::Exact, 0, 0.00, 10036192760230223348ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF2, 97.63, K::Exact, 0, 0.00, 10036192760230223348ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF2, 97.57, K::Exact, 0, 0.00, 10036192760230223348ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF3, 96.60, K::Exact, 0, 0.00, 16063375200532841215ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF3, 96.57, K::Exact, 0, 0.00, 16063375200532841215ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF3, 96.50, K::Exact, 0, 0.00, 16063375200532841215ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F7SF0_250800, 98.76, K::Exact, 0, 0.00, 9082686486686065408ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.85, K::Exact, 0, 0.00, 9082686486686065408ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.80, K::Exact, 0, 0.00, 9082686486686065408ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.57, K::Exact, 0, 0.00, 2549268754455459918ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.66, K::Exact, 0, 0.00, 2549268754455459918ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.62, K::Exact, 0, 0.00, 2549268754455459918ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.63, K::Exact, 0, 0.00, 1287149748732581203ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.71, K::Exact, 0, 0.00, 1287149748732581203ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.67, K::Exact, 0, 0.00, 1287149748732581203ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::MorvaneWheel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2055260553291997463ull, 3492209423119862278ull},  // MorvaneWheel_100H
    {G::MorvaneWheel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 9497894532792083261ull, 1496630504578455706ull},  // MorvaneWheel_100H_BP
    {G::MorvaneWheel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 16495462375412852939ull, 9507307976853710421ull},  // MorvaneWheel_100H_DDB
    {G::MorvaneWheel, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 3310838862063108450ull, 6559666768473791322ull},  // MorvaneWheel_100H_DW
    {G::Nesbro, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 11562029690238242177ull, 8642184822579937954ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6356658629027878478ull, 15303863652507078524ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 10521780350233893654ull, 1047398979418667686ull},  // Nesbro_ROOT
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 13327997544675843550ull, 9695548006966339345ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 7567103113569938411ull, 11359618647693682320ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 15961023964730414526ull, 13482301049711779891ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 3810937411504635214ull, 5563329160864744680ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 15493273218382599440ull, 11773931747004110220ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 3300239509867756674ull, 14432771076566035755ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 7281101667385541310ull, 10025534025501671668ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 8857423004856524527ull, 8955584043547825058ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 16642023109302215475ull, 4778550984298104652ull},  // Ossiric_ROOT
    {G::Pellisar, F::F0SF2, 98.42, K::Exact, 0, 0.00, 2011087550068823128ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF3, 97.73, K::Exact, 0, 0.00, 5620772424250010273ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF4, 97.39, K::Exact, 0, 0.00, 2552440818401219618ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F10SF2, 98.13, K::Exact, 0, 0.00, 12896501303386130343ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF200, 99.56, K::Exact, 0, 0.00, 4143637162081058700ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF3, 96.66, K::Exact, 0, 0.00, 11103407855836702078ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F1SF1, 98.11, K::Exact, 0, 0.00, 15593457219805445075ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF2, 97.99, K::Exact, 0, 0.00, 3731081771460055888ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF200, 97.38, K::Exact, 0, 0.00, 3731081771460055888ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F2SF2, 98.47, K::Exact, 0, 0.00, 15291747292539467653ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F2SF3, 97.41, K::Exact, 0, 0.00, 11160389424432701448ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F3SF2, 98.26, K::Exact, 0, 0.00, 5652560585957881184ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF3, 97.36, K::Exact, 0, 0.00, 14710631855209809165ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF300, 96.76, K::Exact, 0, 0.00, 14710631855209809165ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F4SF2, 98.20, K::Exact, 0, 0.00, 6133725032227823909ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF200, 99.23, K::Exact, 0, 0.00, 17236709746280666131ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF3, 97.33, K::Exact, 0, 0.00, 14277859904311742546ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF300, 98.20, K::Exact, 0, 0.00, 6133725032227823909ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF4, 96.47, K::Exact, 0, 0.00, 2120268389578959799ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F7SF2_400800, 98.13, K::Exact, 0, 0.00, 7994007866591771677ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F7SF3_400800, 97.00, K::Exact, 0, 0.00, 9436533285188998399ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F9SF3, 98.22, K::Exact, 0, 0.00, 4415162335680239349ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF5, 97.11, K::Exact, 0, 0.00, 1626435595597243391ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF6, 96.84, K::Exact, 0, 0.00, 14356114544957466940ull, 0ull},  // Pellisar_3H_DW
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 13934871729934100463ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 5522880797230413306ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 3157145131284488858ull, 0ull},  // Pimsell_ROOT
    {G::Pollandy, F::F0SF0, 99.70, K::Exact, 0, 0.00, 4144569033465208377ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF1, 97.84, K::Exact, 0, 0.00, 6016669747492797538ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF3, 96.30, K::Exact, 0, 0.00, 14114700248237111656ull, 0ull},  // Pollandy_ROOT
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 8580277893586709738ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 11633208375376573861ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 18114573481627709501ull, 0ull},  // Quibben_ROOT
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 989919903895974564ull, 10095801013117689466ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 2653419938394423999ull, 1681013192999044504ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 17073241980273634567ull, 486683137732482620ull},  // Quoravel_ROOT
    {G::Ruddeval, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 5088878590138677372ull, 13096245316976520096ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 1775450061676908571ull, 3904292753867426997ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 5200289464132896483ull, 14697270334867640862ull},  // Ruddeval_3H
    {G::Skarnet, F::F0SF0, 98.07, K::Measured, 477513, 1.44, 6551262375708231791ull, 5248297209994239710ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 99.55, K::Measured, 571510, 1.31, 3412965717195455370ull, 17804721614734895105ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.63, K::Measured, 480587, 1.42, 7328265838984869785ull, 10514314364539052370ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 1926790357728166156ull, 9439919733115318819ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 13477373273175325071ull, 1291904596545382277ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 10140385466509108871ull, 1804420813598204003ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 8828225679758110317ull, 3483067014118324421ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 11937145093981822082ull, 3809629039299203331ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 14945188086499685642ull, 1254323711268868254ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 528189086341390040ull, 9455078275066400328ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 17736159894337265816ull, 6870250526217792450ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 15679052075509999502ull, 7639407467544145740ull},  // SuperGastrel_3H_DW
    {G::SuperGlendor, F::F0SF0, 97.73, K::Exact, 0, 0.00, 615481526099795173ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF1, 96.84, K::Exact, 0, 0.00, 10797089903788659374ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF3, 95.87, K::Exact, 0, 0.00, 6908679115661816750ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F1SF0, 95.79, K::Exact, 0, 0.00, 5566019432997383901ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF1, 94.86, K::Exact, 0, 0.00, 15044088939250467582ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF2, 93.95, K::Exact, 0, 0.00, 3563903739163442827ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F3SF0, 96.76, K::Exact, 0, 0.00, 11015545131978610586ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF1, 95.89, K::Exact, 0, 0.00, 1814245630079917793ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF2, 94.89, K::Exact, 0, 0.00, 9903372727477455356ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F4SF0, 99.11, K::Exact, 0, 0.00, 6050044127815776363ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF1, 98.23, K::Exact, 0, 0.00, 13242500759134688509ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF2, 97.35, K::Exact, 0, 0.00, 7290846928563590218ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F7SF0, 95.71, K::Exact, 0, 0.00, 7823006526033642815ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF1, 94.59, K::Exact, 0, 0.00, 3399514967840937312ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF2, 93.72, K::Exact, 0, 0.00, 11737945928645948429ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F9SF1, 93.51, K::Exact, 0, 0.00, 1862470048010264964ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF2, 92.90, K::Exact, 0, 0.00, 5673046126027406780ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF3, 91.91, K::Exact, 0, 0.00, 5586047157234175665ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendorJackpots, F::F0SF2, 95.53, K::Exact, 0, 0.00, 17873259516154747695ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF3, 94.51, K::Exact, 0, 0.00, 11004481379417028058ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF4, 93.36, K::Exact, 0, 0.00, 11057078211733764065ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F1SF1, 94.60, K::Exact, 0, 0.00, 2569625943240237636ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F1SF2, 93.75, K::Exact, 0, 0.00, 6975748160136655303ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F3SF2, 94.31, K::Exact, 0, 0.00, 12831847126108054455ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF3, 93.19, K::Exact, 0, 0.00, 7211392177703372206ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF4, 91.74, K::Exact, 0, 0.00, 2610630411238973472ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F4SF2, 93.94, K::Exact, 0, 0.00, 13135736337275666470ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF3, 93.48, K::Exact, 0, 0.00, 10191132170571467761ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF4, 92.78, K::Exact, 0, 0.00, 8571102157453998528ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F7SF1, 95.13, K::Exact, 0, 0.00, 1327761021937098643ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF2, 94.24, K::Exact, 0, 0.00, 1043838969945513455ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF3, 93.24, K::Exact, 0, 0.00, 7162463942635929433ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F9SF3, 93.71, K::Exact, 0, 0.00, 10049226325836017878ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF5, 92.96, K::Exact, 0, 0.00, 16901481869422934696ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF6, 92.58, K::Exact, 0, 0.00, 15690266506478642123ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::Tavernix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2788788131935420592ull, 16188374093347334982ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16582456264174987591ull, 7427761964551800727ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 2575295989735070399ull, 1223074303950193900ull},  // Tavernix_3H
    {G::Tavernix, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 1345451519613242058ull, 10507866874896044786ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 5020362505316202377ull, 17720848750323440756ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 14440354277199277674ull, 11973397769087166798ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 1886925327415062620ull, 3065865362067605804ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 14161022467626031817ull, 14816888149406188912ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 9762099454996956235ull, 9007328743995020539ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 9256261245926196533ull, 5560065875709892771ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 12739504680116548085ull, 7437669547652308688ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 12408384934581411099ull, 9339410357879103326ull},  // Tavernix_3H_DW
    {G::Tazzeri, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 13838093116805742935ull, 6172092878379837192ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 14971271031761241853ull, 16054103019020370926ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F4SF3, 96.786138836355647, K::Plain, 0, 0.00, 8960023714775533392ull, 9794442723409254166ull},  // Tazzeri_ROOT
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 97890085170044208ull, 10066187929075961387ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 4852663463029598031ull, 7361854831361497774ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 10531781476179984839ull, 10982907606612196905ull},  // Tirwell_ROOT
    {G::Tramedo, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9975826228274544745ull, 9943058827606929930ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 7768333569799586218ull, 16751889405244699737ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 9396131656616468658ull, 9061905481950080546ull},  // Tramedo_ROOT
    {G::Tramedo, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 16785892421196411447ull, 4389417901610177238ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 12584369497202914832ull, 14227075711611109173ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 11575732956164971479ull, 6562458938771786850ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 1387043091026381490ull, 8980585598847010726ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 17712647561836351463ull, 12728255890108033524ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 155522637763732807ull, 6787507623886723861ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 928494851482348885ull, 11712984104608960853ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 7423699876477915728ull, 11905681205144108657ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 5894158447532926846ull, 4552906710291669611ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 15126943950444578369ull, 868974942827052207ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 14205797404355735667ull, 6338563403965618891ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 9413884631820615119ull, 13212948250826487699ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 18372241623374596332ull, 4497399879490554655ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 10721092950188968620ull, 7100713147092764414ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 18344880727208669870ull, 10182109091461911640ull},  // Tramedo_3H_DW
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 18094711968641052928ull, 17391992140514616142ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 17628777685219985018ull, 2031871354843024027ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 14511529174118345899ull, 2767280018348092744ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 100.39, K::Exact, 0, 0.00, 11782068622906392737ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF0, 100.50, K::Exact, 0, 0.00, 11782068622906392737ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF0, 100.53, K::Exact, 0, 0.00, 11782068622906392737ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF1, 98.92, K::Exact, 0, 0.00, 11803206517529233614ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF1, 99.03, K::Exact, 0, 0.00, 11803206517529233614ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF1, 99.06, K::Exact, 0, 0.00, 11803206517529233614ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF3, 97.77, K::Exact, 0, 0.00, 8289459567712052886ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF3, 97.88, K::Exact, 0, 0.00, 8289459567712052886ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF3, 97.91, K::Exact, 0, 0.00, 8289459567712052886ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 14430530549318160439ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 14430530549318160439ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 14430530549318160439ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 3124761118123711758ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 3124761118123711758ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 3124761118123711758ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 10737054890290856460ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 10737054890290856460ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 10737054890290856460ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F1SF0, 100.32, K::Exact, 0, 0.00, 6005112468967274867ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF0, 100.40, K::Exact, 0, 0.00, 6005112468967274867ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF0, 100.48, K::Exact, 0, 0.00, 6005112468967274867ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF1, 99.17, K::Exact, 0, 0.00, 4217853197760975008ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF1, 99.24, K::Exact, 0, 0.00, 4217853197760975008ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF1, 99.33, K::Exact, 0, 0.00, 4217853197760975008ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF2, 98.01, K::Exact, 0, 0.00, 8612843288833949523ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF2, 98.09, K::Exact, 0, 0.00, 8612843288833949523ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF2, 98.17, K::Exact, 0, 0.00, 8612843288833949523ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F2SF0, 100.67, K::Exact, 0, 0.00, 16338398913220447369ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF0, 100.79, K::Exact, 0, 0.00, 16338398913220447369ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF0, 100.82, K::Exact, 0, 0.00, 16338398913220447369ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF1, 99.53, K::Exact, 0, 0.00, 16261362385281237853ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF1, 99.64, K::Exact, 0, 0.00, 16261362385281237853ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF1, 99.67, K::Exact, 0, 0.00, 16261362385281237853ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF2, 98.01, K::Exact, 0, 0.00, 12558974920398319730ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF2, 98.12, K::Exact, 0, 0.00, 12558974920398319730ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF2, 98.15, K::Exact, 0, 0.00, 12558974920398319730ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F3SF1, 100.42, K::Exact, 0, 0.00, 8649842340927179203ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF1, 100.50, K::Exact, 0, 0.00, 8649842340927179203ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF1, 100.58, K::Exact, 0, 0.00, 8649842340927179203ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF2, 98.86, K::Exact, 0, 0.00, 6026354622588971491ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF2, 98.94, K::Exact, 0, 0.00, 6026354622588971491ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF2, 99.02, K::Exact, 0, 0.00, 6026354622588971491ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF3, 97.28, K::Exact, 0, 0.00, 9894465484742804842ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF3, 97.35, K::Exact, 0, 0.00, 9894465484742804842ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF3, 97.43, K::Exact, 0, 0.00, 9894465484742804842ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F4SF0, 100.81, K::Exact, 0, 0.00, 14370472913182322845ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF0, 100.89, K::Exact, 0, 0.00, 14370472913182322845ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF0, 100.97, K::Exact, 0, 0.00, 14370472913182322845ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF1, 99.66, K::Exact, 0, 0.00, 10631083922479089248ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF1, 99.74, K::Exact, 0, 0.00, 10631083922479089248ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF1, 99.83, K::Exact, 0, 0.00, 10631083922479089248ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF2, 98.28, K::Exact, 0, 0.00, 12339304714717499218ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF2, 98.36, K::Exact, 0, 0.00, 12339304714717499218ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF2, 98.44, K::Exact, 0, 0.00, 12339304714717499218ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 9173926720479695545ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 9173926720479695545ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 9173926720479695545ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 230811858448194751ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 230811858448194751ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 230811858448194751ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 3124127998259854731ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 3124127998259854731ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 3124127998259854731ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F9SF1, 99.92, K::Exact, 0, 0.00, 3703028766221946860ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF1, 100.07, K::Exact, 0, 0.00, 3703028766221946860ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF1, 100.25, K::Exact, 0, 0.00, 3703028766221946860ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF2, 99.08, K::Exact, 0, 0.00, 3447404520282372652ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF2, 99.22, K::Exact, 0, 0.00, 3447404520282372652ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF2, 99.41, K::Exact, 0, 0.00, 3447404520282372652ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF3, 97.95, K::Exact, 0, 0.00, 9382075487361752034ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF3, 98.09, K::Exact, 0, 0.00, 9382075487361752034ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF3, 98.26, K::Exact, 0, 0.00, 9382075487361752034ull, 0ull, 10},  // Vornic_10H_DW
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 13943583334784544486ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 13943583334784544486ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF2, 98.66, K::Exact, 0, 0.00, 14328907880525673703ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 17009918939028211870ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 17009918939028211870ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF3, 97.54, K::Exact, 0, 0.00, 17009918939028211870ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 933368176315309349ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 933368176315309349ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 9690099604819590431ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 9690099604819590431ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 826132271423612488ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 826132271423612488ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.62, K::Exact, 0, 0.00, 826132271423612488ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 10640807807377901145ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 10640807807377901145ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF3, 96.46, K::Exact, 0, 0.00, 10640807807377901145ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.07, K::Exact, 0, 0.00, 7448329795125247155ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.09, K::Exact, 0, 0.00, 7448329795125247155ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF4, 94.64, K::Exact, 0, 0.00, 2885591567307971862ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF4, 95.22, K::Exact, 0, 0.00, 2885591567307971862ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 8755774918207104652ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 8755774918207104652ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.25, K::Exact, 0, 0.00, 8755774918207104652ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 17185283562544563775ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 17185283562544563775ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF2, 97.10, K::Exact, 0, 0.00, 17185283562544563775ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 4148027570668194165ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 4148027570668194165ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 16907954523328921306ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 16907954523328921306ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.93, K::Exact, 0, 0.00, 16907954523328921306ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 13828968063230421687ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 13828968063230421687ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.78, K::Exact, 0, 0.00, 13828968063230421687ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 2806327266487143709ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 2806327266487143709ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 14643812638143075055ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 14643812638143075055ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF2, 98.95, K::Exact, 0, 0.00, 14643812638143075055ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 10535162652549679618ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 10535162652549679618ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 10535162652549679618ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 11289033588076708696ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 11289033588076708696ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 11298853133827535879ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 11298853133827535879ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 10028457545079264570ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 10028457545079264570ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.19, K::Exact, 0, 0.00, 10028457545079264570ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 6374934396287461045ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 6374934396287461045ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF3, 97.05, K::Exact, 0, 0.00, 6374934396287461045ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 3924485045646464120ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 3924485045646464120ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 12211043334242783823ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 12211043334242783823ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 9106387935320950491ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 9106387935320950491ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.79, K::Exact, 0, 0.00, 9106387935320950491ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 7003909365405057703ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 7003909365405057703ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.31, K::Exact, 0, 0.00, 7003909365405057703ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 16872354097125473181ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 16872354097125473181ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 15357575886469050644ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 15357575886469050644ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 17833431826411573354ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 17833431826411573354ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF3, 98.74, K::Exact, 0, 0.00, 17833431826411573354ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 49362092415764055ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 49362092415764055ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF4, 98.11, K::Exact, 0, 0.00, 3002730078856659786ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 5258748422578460416ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 5258748422578460416ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.53, K::Exact, 0, 0.00, 5258748422578460416ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF6, 95.99, K::Exact, 0, 0.00, 4468292750982130131ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 3079544726700396558ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 3079544726700396558ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicGold, F::F0SF0, 90.54, K::Measured, 230005, 1.47, 15638164040789320953ull, 17230998052991393858ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 95.84, K::Measured, 518984, 1.44, 1561004152991060875ull, 1628647318679828851ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 98.27, K::Measured, 901228, 1.37, 1670297378799053646ull, 12328194537004352568ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 111.97, K::Exact, 0, 0.00, 17760379747745707553ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.05, K::Exact, 0, 0.00, 8292548357220133420ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.61, K::Exact, 0, 0.00, 292010958274257938ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.84, K::Exact, 0, 0.00, 17091309050397693460ull, 0ull},  // VornicWheel_ROOT
    {G::VornicYorrel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 15507461568207308971ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF1, 98.55, K::Exact, 0, 0.00, 13142908568627338784ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF3, 97.40, K::Exact, 0, 0.00, 5013454795147895288ull, 0ull},  // VornicYorrel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 6129508600923721993ull, 3428349948786139218ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 3037828601603612651ull, 9891919210076936663ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 14130549980688741067ull, 7441082380529156776ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 4710854055403526779ull, 8259180967621605680ull},  // Wendrak_ROOT
    {G::Yorrel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8055497593599934190ull, 3514212206562285056ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 3965161720574432545ull, 6037093682401815627ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11392577642314018585ull, 6582011357005637528ull},  // Yorrel_ROOT
    {G::YorrelDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9903593802993964113ull, 9289303380130811895ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6427621396551501714ull, 16580351840072094669ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 9080958927092544970ull, 13817888962731030905ull},  // YorrelDeluxe_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 1269952161942720297ull, 0ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 2891288006728944390ull, 0ull},  // Zindrel_ROOT
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
