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
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 15433454410844457451ull, 1928010344295320041ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 17763659289235166636ull, 3686146127405859845ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 6366465418761682980ull, 6817173209305667344ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 8241744517626899398ull, 575023329817779018ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 1988972237169602182ull, 12359246788543491758ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 4874023429716109464ull, 319808338877018665ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 10022155780699686939ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 11030255692819145520ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 11185945496758090008ull, 0ull},  // Astravel_ROOT
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 8945813314705458643ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 6297370599175577218ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 7734722434076054438ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 12665823524655385547ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 9400867726443428985ull, 0ull},  // BlackJack_ROOT
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 5354277014711942951ull, 3549782038639469228ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 7531462991239207912ull, 14038883682887350572ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 17705092048209685397ull, 3856748716288547122ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 10289458927273667618ull, 14146399492557499985ull},  // Brondel100_ROOT
    {G::Brunkeel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 16035195482659141785ull, 8028534174625189043ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 3528707877662186702ull, 14655366876397740912ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 1893255386079446167ull, 2021456627170469031ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 11401826957718341732ull, 10706548649854462520ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 11926342086892789495ull, 14638775889744382549ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 14712350902822732805ull, 12406688233087322768ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 8433120747240180900ull, 1701955729851751065ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 9796808990042583154ull, 11877405376975100753ull},  // Brunkeel_1H_DDB
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 15695723704660710805ull, 13915699623671869803ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 8425741113329741559ull, 9565601130671835065ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 11263728954593941537ull, 6095620188914644308ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 16445055430774904353ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 11074139711365156556ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 2687845739066189967ull, 0ull},  // Crandish_ROOT
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 7197371219247557948ull, 6838679921118318409ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 3607045923170513578ull, 13207525551048949479ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 7300806675136596998ull, 2760555275798236320ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 8633044202740926555ull, 1037280259237868841ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 1679742205934480168ull, 18333301983761331275ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 7858156630594742889ull, 9755232221113518926ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 849860015067083516ull, 17799423295558617848ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 2951459524923611174ull, 14178487709634265864ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 11657700968850173184ull, 3484257032547557544ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 18366092502406203817ull, 4598302457256808765ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 8552193550927719956ull, 15040719879999158046ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 1028539097484304595ull, 8068250616052909568ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 7031418144685575755ull, 12409909076673355979ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 17502950162367654612ull, 6612377252290094756ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 17541207773623231027ull, 9967074933800198128ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 14343452254319923563ull, 6177353028892631707ull},  // Erivast_ROOT
    {G::Fendrix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 14161284929995818962ull, 10986404415242262235ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14946425178731981129ull, 8319834270408994964ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 1892680788246968833ull, 15385916605534219761ull},  // Fendrix_ROOT
    {G::FendrixDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 882477966073056848ull, 6523782130416912894ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6177577316326297179ull, 1220604732753504561ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 15933107508395754339ull, 16926808185156279913ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 5227386650415639153ull, 7281197446138788824ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 17589079911199963057ull, 8219966120223923749ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 9275360198719272711ull, 10072201035557137018ull},  // FendrixDeluxe_3H_DW
    {G::Fennoch, F::F0SF1, 100.29, K::Exact, 0, 0.00, 15569472528359936805ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF3, 99.12, K::Exact, 0, 0.00, 4203869689154631405ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF4, 97.94, K::Exact, 0, 0.00, 12358736943787457314ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF5, 96.77, K::Exact, 0, 0.00, 16511260472643642440ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F10SF2, 99.27, K::Exact, 0, 0.00, 14879820687562476979ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF3, 98.11, K::Exact, 0, 0.00, 13611655654735807702ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF4, 97.21, K::Exact, 0, 0.00, 15300978478584910197ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F1SF1, 99.93, K::Exact, 0, 0.00, 7173896405179684359ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F1SF2, 98.61, K::Exact, 0, 0.00, 14356518801279398248ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F2SF1, 100.33, K::Exact, 0, 0.00, 17264874056376915090ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF2, 99.22, K::Exact, 0, 0.00, 15205908056395995273ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF3, 98.05, K::Exact, 0, 0.00, 3545079839573749520ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF4, 97.14, K::Exact, 0, 0.00, 3924080215499316074ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F3SF2, 99.63, K::Exact, 0, 0.00, 6019499626056418040ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF3, 98.18, K::Exact, 0, 0.00, 17900803956521260897ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF7, 97.05, K::Exact, 0, 0.00, 315584680721943168ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F4SF2, 99.70, K::Exact, 0, 0.00, 18013956742223929449ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF3, 98.59, K::Exact, 0, 0.00, 13140805077275481426ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF4, 97.50, K::Exact, 0, 0.00, 1973302138202723075ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F7SF1_400800, 99.99, K::Exact, 0, 0.00, 10681242534628903663ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF2_400800, 98.83, K::Exact, 0, 0.00, 1558709169279583665ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF3_400800, 97.76, K::Exact, 0, 0.00, 13287463711463415579ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF4_400800, 96.69, K::Exact, 0, 0.00, 3109212353318940198ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F9SF3, 99.95, K::Exact, 0, 0.00, 4411322352517634617ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF5, 98.68, K::Exact, 0, 0.00, 5477366021871660571ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF7, 96.68, K::Exact, 0, 0.00, 15768826531642543421ull, 0ull},  // Fennoch_3H_DW
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 10322864122320201487ull, 16695744520872692547ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 12019505223744835912ull, 1089079342417575221ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 14898727694904984944ull, 10738299638787257357ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 18243763767272712518ull, 16806588907820907685ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 8322207120444599814ull, 8502860308346845031ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 17197912891855117364ull, 17500482247751446217ull},  // Gastrel_3H_DW
    {G::GlendorKeno, F::F0SF0, 96.51, K::Measured, 1096492, 1.09, 15576452607942282120ull, 8541044229293491402ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF1, 96.30, K::Measured, 589355, 1.44, 376215587440538683ull, 7350088345775454320ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF3, 95.41, K::Measured, 639333, 1.33, 13725398309057867795ull, 17432340727022360104ull},  // GlendorKeno_ROOT
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 15188115888883133394ull, 4770310295307585108ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 12504332694197687617ull, 1862089736961674987ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 6078895182273709801ull, 7817095808543252377ull},  // Grevasse_ROOT
    {G::Halvory100, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6661811327544413824ull, 14656446440235778573ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 15388759693735023195ull, 10505368199613569859ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 2660566623304883715ull, 507606760413687413ull},  // Halvory100_ROOT
    {G::Halvory100, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 12553083516620253074ull, 660332846245460425ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 9358397298667565525ull, 3384162574434834271ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 4025283014680199218ull, 13968014895137559043ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 13098222131424348163ull, 7996796194277358280ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 13445406850159296226ull, 16117657571610435256ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 9939512656164866242ull, 17312441782800805029ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 8999247541577325636ull, 8802611184325975710ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 10884946335621874325ull, 11951175779989168256ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 9258497087610546151ull, 13933296768127130708ull},  // Halvory100_100H_DDB
    {G::Halvory25, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 204727805498776223ull, 15868377202199815392ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 8006944329824130200ull, 2055240562946329578ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 4820045548574834032ull, 637473153524384881ull},  // Halvory25_ROOT
    {G::Halvory25, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 13884940080476311621ull, 18070566393418025734ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 6386039641291741294ull, 12285139319362708938ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 2479529474639492005ull, 17410624501093529502ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 15257701056694298480ull, 4452062677260755311ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 738315233991058005ull, 2082334370230692346ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 8581252973298403573ull, 17328751655413972986ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 8891536429340466683ull, 17166339048247474006ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 5720149230489702574ull, 1191893683109986194ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 12637977958445664732ull, 7450787630910027914ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 18041900253240401223ull, 13841301844317412726ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 4796920108772763281ull, 4893370592131191648ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 452505962958067853ull, 12454124868669033536ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 15767209162010564890ull, 18310624652366490629ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 3507555445644941530ull, 182657764469769233ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 13289378445149121196ull, 5785508643868391517ull},  // Halvory25_25H_DW
    {G::Halvory3510, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6947168423959953306ull, 12784331269007971617ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 17056694023431421325ull, 7638828712301843100ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 10880758540841439573ull, 11576640851746831519ull},  // Halvory_ROOT
    {G::HalvoryPrennick, F::F0SF0, 112.13, K::Exact, 0, 0.00, 1519836148516630693ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF0, 114.61, K::Exact, 0, 0.00, 1519836148516630693ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF0, 139.99, K::Exact, 0, 0.00, 1519836148516630693ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF1, 110.90, K::Exact, 0, 0.00, 12488401819676851174ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF1, 113.35, K::Exact, 0, 0.00, 12488401819676851174ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF1, 138.46, K::Exact, 0, 0.00, 12488401819676851174ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF3, 109.60, K::Exact, 0, 0.00, 6609833979825707886ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF3, 112.03, K::Exact, 0, 0.00, 6609833979825707886ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF3, 136.84, K::Exact, 0, 0.00, 6609833979825707886ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryWheel, F::F0SF0, 98.45, K::Exact, 0, 0.00, 5244966200835874281ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF0, 92.07, K::Exact, 0, 0.00, 5244966200835874281ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF0, 91.31, K::Exact, 0, 0.00, 5244966200835874281ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF1, 97.71, K::Exact, 0, 0.00, 599044463845956930ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF1, 91.33, K::Exact, 0, 0.00, 599044463845956930ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF1, 90.49, K::Exact, 0, 0.00, 599044463845956930ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF3, 96.94, K::Exact, 0, 0.00, 7789630042938712458ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF3, 90.54, K::Exact, 0, 0.00, 7789630042938712458ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF3, 89.62, K::Exact, 0, 0.00, 7789630042938712458ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 62526348932537693ull, 4746065745157175331ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 5806887865809508194ull, 3532937695774045482ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 649517313024710282ull, 1230253174762919364ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 14401536809661281879ull, 14124322979650886603ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 13223225054471216804ull, 2799818344405408098ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 12625990500125964023ull, 9437609911291811928ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 11087172821144174730ull, 14622217166961400873ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 12816358590450047975ull, 14585041343050457190ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 8492053550900612039ull, 8108702111604928094ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 7758595082080002233ull, 10971948166816957073ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 17166101547825679460ull, 3478731533812904183ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 5639156042171276406ull, 5358893669685399928ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 11369407917898253557ull, 2760093119551000861ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 15410427987371295555ull, 5071628091746833313ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 7868446600384303567ull, 16789969977748958792ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 12414925222871663120ull, 8171395076268959114ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 2886209206539356752ull, 13866491843212968105ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 12515284630665044998ull, 9443784605841713732ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 8904416920060472226ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 682752570555252861ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 12014655312376694565ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 630691597655339752ull, 0ull},  // Hobrenn_10H_DWB
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 11848530497472311436ull, 0ull},  // Hobrenn_10H_BP
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 4005566746786607397ull, 0ull},  // Hobrenn_10H_DB
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 15976760030215445990ull, 0ull},  // Hobrenn_10H_DDB
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 8801352259578040955ull, 0ull},  // Hobrenn_10H_DW
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 17666880650569594299ull, 0ull},  // Hobrenn_10H_DW
    {G::Jundrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 8718727586273789713ull, 12182094418634896266ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 6150638894600555897ull, 15408337564722008508ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF4, 96.147209488610883, K::Plain, 0, 0.00, 1458835845498163534ull, 12403527790032369683ull},  // Jundrel_ROOT
    {G::Kaldry, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 16808193624190022714ull, 3514212206562285056ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 7934673126245915361ull, 6037093682401815627ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16579873827117418649ull, 6582011357005637528ull},  // Kaldry_ROOT
    {G::Kordessa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 3125153344625541628ull, 12870921761495676557ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16994497631505787847ull, 9955102597111178567ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11296743141881838399ull, 16214565513259593264ull},  // Kordessa_ROOT
    {G::Lutteram, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 12148278442044556857ull, 12720020041374344081ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6659353331647434034ull, 1612453170377516175ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16228947732024284794ull, 16837094333965289447ull},  // Lutteram_ROOT
    {G::Lutteram, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 12255288226319127087ull, 14944951460168096466ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 10169553587600489984ull, 1346794166764375713ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 933858567979067151ull, 848625119439807226ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 8219859166434197626ull, 5176521210248474017ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 17266405674957767327ull, 9765927284415720050ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 1321584960869765695ull, 6719864144432939242ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 14295492027955813533ull, 15409359839137565107ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 3997293015201476288ull, 2164642667886241250ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 5099797405642762078ull, 4826423660348404633ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 1278732306966135537ull, 10883495340958301296ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 5397181263738975779ull, 9613284542042138134ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 16346690622677162439ull, 16375429311684735058ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 8027457145239745268ull, 3604265903316269362ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 13216608831855047988ull, 18081026538952528802ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 10584013578697119246ull, 3349154214253111101ull},  // Lutteram_5H_DW
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 14143985436655593786ull, 9313533000815452167ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 5182630666335344477ull, 11854959628248279946ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 3392892251715209621ull, 16364870172007790051ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 13545065956697525413ull, 12887101324079440420ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 1588344561374496175ull, 3843011635439006596ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 6923587408869026617ull, 14958737969614458394ull},  // Melquade_3H
    {G::Morkesh, F::F0SF0, 99.36, K::Exact, 0, 0.00, 7293107217907086091ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF0, 99.35, K::Exact, 0, 0.00, 7293107217907086091ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF0, 99.42, K::Exact, 0, 0.00, 7293107217907086091ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF1, 98.45, K::Exact, 0, 0.00, 5028408065004605112ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF1, 98.44, K::Exact, 0, 0.00, 5028408065004605112ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF1, 98.50, K::Exact, 0, 0.00, 5028408065004605112ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF3, 97.25, K::Exact, 0, 0.00, 12664407692409720144ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF3, 97.24, K::Exact, 0, 0.00, 12664407692409720144ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF3, 97.31, K::Exact, 0, 0.00, 12664407692409720144ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F1SF0, 98.97, K::Exact, 0, 0.00, 7384167126590469825ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF0, 99.19, K::Exact, 0, 0.00, 7384167126590469825ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF0, 99.06, K::Exact, 0, 0.00, 7384167126590469825ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF1, 97.79, K::Exact, 0, 0.00, 8516623754211065918ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF1, 98.00, K::Exact, 0, 0.00, 8516623754211065918ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF1, 97.88, K::Exact, 0, 0.00, 8516623754211065918ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF2, 97.00, K::Exact, 0, 0.00, 9251362632359046561ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF2, 96.82, K::Exact, 0, 0.00, 9251362632359046561ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF2, 97.05, K::Exact, 0, 0.00, 9251362632359046561ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F2SF0, 99.20, K::Exact, 0, 0.00, 12468477193469518499ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF0, 99.15, K::Exact, 0, 0.00, 12468477193469518499ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF0, 99.14, K::Exact, 0, 0.00, 12468477193469518499ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF1, 98.09, K::Exact, 0, 0.00, 9839930618286561279ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF1, 98.04, K::Exact, 0, 0.00, 9839930618286561279ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF1, 97.95, K::Exact, 0, 0.00, 9839930618286561279ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF2, 97.18, K::Exact, 0, 0.00, 10560320511616527716ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF2, 97.13, K::Exact, 0, 0.00, 10560320511616527716ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF2, 97.12, K::Exact, 0, 0.00, 10560320511616527716ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F3SF1, 98.78, K::Exact, 0, 0.00, 18000498699681268145ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF1, 97.54, K::Exact, 0, 0.00, 18000498699681268145ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF1, 98.82, K::Exact, 0, 0.00, 18000498699681268145ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF2, 97.69, K::Exact, 0, 0.00, 13893162581787775185ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF2, 96.45, K::Exact, 0, 0.00, 13893162581787775185ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF2, 97.73, K::Exact, 0, 0.00, 13893162581787775185ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF3, 96.50, K::Exact, 0, 0.00, 13092627002596107212ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF3, 95.26, K::Exact, 0, 0.00, 13092627002596107212ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF3, 96.54, K::Exact, 0, 0.00, 13092627002596107212ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F4SF1, 98.58, K::Exact, 0, 0.00, 15950401275786809726ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF1, 98.55, K::Exact, 0, 0.00, 15950401275786809726ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF1, 98.49, K::Exact, 0, 0.00, 15950401275786809726ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF2, 97.66, K::Exact, 0, 0.00, 9973702692026062532ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF2, 97.63, K::Exact, 0, 0.00, 9973702692026062532ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF2, 97.57, K::Exact, 0, 0.00, 9973702692026062532ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF3, 96.60, K::Exact, 0, 0.00, 17515275039559305407ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF3, 96.57, K::Exact, 0, 0.00, 17515275039559305407ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF3, 96.50, K::Exact, 0, 0.00, 17515275039559305407ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F7SF0_250800, 98.76, K::Exact, 0, 0.00, 5625885813403173648ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.85, K::Exact, 0, 0.00, 5625885813403173648ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.80, K::Exact, 0, 0.00, 5625885813403173648ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.57, K::Exact, 0, 0.00, 1306518041870054734ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.66, K::Exact, 0, 0.00, 1306518041870054734ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.62, K::Exact, 0, 0.00, 1306518041870054734ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.63, K::Exact, 0, 0.00, 5109892603031392627ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.71, K::Exact, 0, 0.00, 5109892603031392627ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.67, K::Exact, 0, 0.00, 5109892603031392627ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::MorvaneWheel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9061687526183690856ull, 3492209423119862278ull},  // MorvaneWheel_100H
    {G::MorvaneWheel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 5216127554820678314ull, 1496630504578455706ull},  // MorvaneWheel_100H_BP
    {G::MorvaneWheel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 9411505760930730468ull, 9507307976853710421ull},  // MorvaneWheel_100H_DDB
    {G::MorvaneWheel, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 16432869971972931121ull, 6559666768473791322ull},  // MorvaneWheel_100H_DW
    {G::Nesbro, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 11652319718963550679ull, 8642184822579937954ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 1351527122223571256ull, 15303863652507078524ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 8372601664731776528ull, 1047398979418667686ull},  // Nesbro_ROOT
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 13917522911374963605ull, 9695548006966339345ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 18204228030231786540ull, 11359618647693682320ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 14450826572572607285ull, 13482301049711779891ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 5953705223693469309ull, 5563329160864744680ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 12099348381867202187ull, 11773931747004110220ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 10274345397607924481ull, 14432771076566035755ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 7577860850173526297ull, 10025534025501671668ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 16271793305416242296ull, 8955584043547825058ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 5254333218485249716ull, 4778550984298104652ull},  // Ossiric_ROOT
    {G::Pellisar, F::F0SF2, 98.42, K::Exact, 0, 0.00, 4278718688461437478ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF3, 97.73, K::Exact, 0, 0.00, 15782189273700788487ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF4, 97.39, K::Exact, 0, 0.00, 3878810298828348980ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F10SF2, 98.13, K::Exact, 0, 0.00, 926148657554354049ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF200, 99.56, K::Exact, 0, 0.00, 8592700242902289618ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF3, 96.66, K::Exact, 0, 0.00, 6832687019284373736ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F1SF1, 98.11, K::Exact, 0, 0.00, 10080691796311324293ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF2, 97.99, K::Exact, 0, 0.00, 10824463179531453742ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF200, 97.38, K::Exact, 0, 0.00, 10824463179531453742ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F2SF2, 98.47, K::Exact, 0, 0.00, 14092460456422786227ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F2SF3, 97.41, K::Exact, 0, 0.00, 503881676262043030ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F3SF2, 98.26, K::Exact, 0, 0.00, 17687934213909017150ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF3, 97.36, K::Exact, 0, 0.00, 11761814359746856939ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF300, 96.76, K::Exact, 0, 0.00, 11761814359746856939ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F4SF2, 98.20, K::Exact, 0, 0.00, 13179373433016681043ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF200, 99.23, K::Exact, 0, 0.00, 16929335545508840901ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF3, 97.33, K::Exact, 0, 0.00, 10831029433131500708ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF300, 98.20, K::Exact, 0, 0.00, 13179373433016681043ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF4, 96.47, K::Exact, 0, 0.00, 11704866704329821521ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F7SF2_400800, 98.13, K::Exact, 0, 0.00, 6853986620154112315ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F7SF3_400800, 97.00, K::Exact, 0, 0.00, 9977798338270023689ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F9SF3, 98.22, K::Exact, 0, 0.00, 3204680279895896291ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF5, 97.11, K::Exact, 0, 0.00, 2167700648678268681ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF6, 96.84, K::Exact, 0, 0.00, 264715880854391234ull, 0ull},  // Pellisar_3H_DW
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 17208489031668153664ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 12901929393648675957ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 15743399080316256661ull, 0ull},  // Pimsell_ROOT
    {G::Pollandy, F::F0SF0, 99.70, K::Exact, 0, 0.00, 4889084508745339171ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF1, 97.84, K::Exact, 0, 0.00, 15825819349606836796ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF3, 96.30, K::Exact, 0, 0.00, 2862044281976857734ull, 0ull},  // Pollandy_ROOT
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 4457310207738403888ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 767479536459995439ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 13724142560472491767ull, 0ull},  // Quibben_ROOT
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 3126935066902828865ull, 10095801013117689466ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 4908918396646723338ull, 1681013192999044504ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 7724758159252059986ull, 486683137732482620ull},  // Quoravel_ROOT
    {G::Ruddeval, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 5235862057225685215ull, 13096245316976520096ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 18173245562984741824ull, 3904292753867426997ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 7783341829958947784ull, 14697270334867640862ull},  // Ruddeval_3H
    {G::Skarnet, F::F0SF0, 98.07, K::Measured, 477513, 1.44, 16247142002296885287ull, 5248297209994239710ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 99.55, K::Measured, 571510, 1.31, 6740048268607097818ull, 17804721614734895105ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.63, K::Measured, 480587, 1.42, 6230407437090222461ull, 10514314364539052370ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 6171151188852790218ull, 9439919733115318819ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 17069825654374972689ull, 1291904596545382277ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 344736802613417305ull, 1804420813598204003ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 10691558301671480601ull, 3483067014118324421ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 5265303846139746390ull, 3809629039299203331ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 3282531008424240462ull, 1254323711268868254ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 14129418174303715328ull, 9455078275066400328ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 15128695372168698816ull, 6870250526217792450ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 5594779192103033866ull, 7639407467544145740ull},  // SuperGastrel_3H_DW
    {G::SuperGlendor, F::F0SF0, 97.73, K::Exact, 0, 0.00, 3205358771588041130ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF1, 96.84, K::Exact, 0, 0.00, 17279145471536224413ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF3, 95.87, K::Exact, 0, 0.00, 13390734683409381789ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F1SF0, 95.79, K::Exact, 0, 0.00, 4037295331950382722ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF1, 94.86, K::Exact, 0, 0.00, 5962403392506054157ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF2, 93.95, K::Exact, 0, 0.00, 3302229839823538864ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F3SF0, 96.76, K::Exact, 0, 0.00, 8549888217510410633ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF1, 95.89, K::Exact, 0, 0.00, 10064957143296339494ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF2, 94.89, K::Exact, 0, 0.00, 7975633019317798027ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F4SF0, 99.11, K::Exact, 0, 0.00, 7388820032010110736ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF1, 98.23, K::Exact, 0, 0.00, 8596662404869189794ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF2, 97.35, K::Exact, 0, 0.00, 10615700418458906585ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F7SF0, 95.71, K::Exact, 0, 0.00, 252342371941067524ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF1, 94.59, K::Exact, 0, 0.00, 12530900832873180911ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF2, 93.72, K::Exact, 0, 0.00, 16365068279462992402ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F9SF1, 93.51, K::Exact, 0, 0.00, 4781419414141883667ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF2, 92.90, K::Exact, 0, 0.00, 14922778342384543307ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF3, 91.91, K::Exact, 0, 0.00, 3308011272091406870ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendorJackpots, F::F0SF2, 95.53, K::Exact, 0, 0.00, 612716399586430994ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF3, 94.51, K::Exact, 0, 0.00, 1115644624303573035ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF4, 93.36, K::Exact, 0, 0.00, 174788535000984160ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F1SF1, 94.60, K::Exact, 0, 0.00, 14249616729526492801ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F1SF2, 93.75, K::Exact, 0, 0.00, 5188639980379399594ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F3SF2, 94.31, K::Exact, 0, 0.00, 10437824548111159930ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF3, 93.19, K::Exact, 0, 0.00, 11508355738526191879ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF4, 91.74, K::Exact, 0, 0.00, 7210540280563678821ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F4SF2, 93.94, K::Exact, 0, 0.00, 12782880731151904543ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF3, 93.48, K::Exact, 0, 0.00, 2542727691580986768ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF4, 92.78, K::Exact, 0, 0.00, 6436947011412819845ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F7SF1, 95.13, K::Exact, 0, 0.00, 7333498469560748718ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF2, 94.24, K::Exact, 0, 0.00, 17733358423540154066ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF3, 93.24, K::Exact, 0, 0.00, 5607181188911269016ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F9SF3, 93.71, K::Exact, 0, 0.00, 7921941013629984559ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF5, 92.96, K::Exact, 0, 0.00, 7398596408433406509ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF6, 92.58, K::Exact, 0, 0.00, 11073297790286831046ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::Tavernix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 3744291103186006823ull, 16188374093347334982ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16185721498199618420ull, 7427761964551800727ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16925524649030124476ull, 1223074303950193900ull},  // Tavernix_3H
    {G::Tavernix, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 6588905313718098729ull, 10507866874896044786ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 14852188297957642342ull, 17720848750323440756ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 4705092830598563913ull, 11973397769087166798ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 8647927069833361427ull, 3065865362067605804ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 1138871945039935910ull, 14816888149406188912ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 6964680553444722376ull, 9007328743995020539ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 7079725609629533954ull, 5560065875709892771ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 12336878563600035778ull, 7437669547652308688ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 4163430484545174040ull, 9339410357879103326ull},  // Tavernix_3H_DW
    {G::Tazzeri, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 15229810742956768165ull, 6172092878379837192ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 5263531914980746887ull, 16054103019020370926ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F4SF3, 96.786138836355647, K::Plain, 0, 0.00, 773239504225671158ull, 9794442723409254166ull},  // Tazzeri_ROOT
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 6784173261099659937ull, 10066187929075961387ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 15774656912229810954ull, 7361854831361497774ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 15977514549729933058ull, 10982907606612196905ull},  // Tirwell_ROOT
    {G::Tramedo, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 341844083144844269ull, 9943058827606929930ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 11702482918302673754ull, 16751889405244699737ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16007561196607274194ull, 9061905481950080546ull},  // Tramedo_ROOT
    {G::Tramedo, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 15359716156161941711ull, 4389417901610177238ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 1961100144657310028ull, 14227075711611109173ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 5979827726821263279ull, 6562458938771786850ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 7998472631017187026ull, 8980585598847010726ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 1614174710507982207ull, 12728255890108033524ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 7790959159474816287ull, 6787507623886723861ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 15137935457494853393ull, 11712984104608960853ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 18021062781157666316ull, 11905681205144108657ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 12695634359576553654ull, 4552906710291669611ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 16214355961765787733ull, 868974942827052207ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 1365206464001577139ull, 6338563403965618891ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 2977478160770148215ull, 13212948250826487699ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 6399404059522904432ull, 4497399879490554655ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 2718180114759194800ull, 7100713147092764414ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 10880341477072910310ull, 10182109091461911640ull},  // Tramedo_3H_DW
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 1539131456677100563ull, 17391992140514616142ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 1517122677469066801ull, 2031871354843024027ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 9032441522233855636ull, 2767280018348092744ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 100.39, K::Exact, 0, 0.00, 7009972779223730222ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF0, 100.50, K::Exact, 0, 0.00, 7009972779223730222ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF0, 100.53, K::Exact, 0, 0.00, 7009972779223730222ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF1, 98.92, K::Exact, 0, 0.00, 862057006785936173ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF1, 99.03, K::Exact, 0, 0.00, 862057006785936173ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF1, 99.06, K::Exact, 0, 0.00, 862057006785936173ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF3, 97.77, K::Exact, 0, 0.00, 17349551026158570629ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF3, 97.88, K::Exact, 0, 0.00, 17349551026158570629ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF3, 97.91, K::Exact, 0, 0.00, 17349551026158570629ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 5363377327519238104ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 5363377327519238104ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 5363377327519238104ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 16270250022075282285ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 16270250022075282285ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 16270250022075282285ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11013190010042185687ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11013190010042185687ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 11013190010042185687ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F1SF0, 100.32, K::Exact, 0, 0.00, 8283271505728178292ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF0, 100.40, K::Exact, 0, 0.00, 8283271505728178292ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF0, 100.48, K::Exact, 0, 0.00, 8283271505728178292ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF1, 99.17, K::Exact, 0, 0.00, 13672702482832951931ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF1, 99.24, K::Exact, 0, 0.00, 13672702482832951931ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF1, 99.33, K::Exact, 0, 0.00, 13672702482832951931ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF2, 98.01, K::Exact, 0, 0.00, 13102958957363189396ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF2, 98.09, K::Exact, 0, 0.00, 13102958957363189396ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF2, 98.17, K::Exact, 0, 0.00, 13102958957363189396ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F2SF0, 100.67, K::Exact, 0, 0.00, 12160525056891291622ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF0, 100.79, K::Exact, 0, 0.00, 12160525056891291622ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF0, 100.82, K::Exact, 0, 0.00, 12160525056891291622ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF1, 99.53, K::Exact, 0, 0.00, 13156915364069746698ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF1, 99.64, K::Exact, 0, 0.00, 13156915364069746698ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF1, 99.67, K::Exact, 0, 0.00, 13156915364069746698ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF2, 98.01, K::Exact, 0, 0.00, 10411027874294873201ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF2, 98.12, K::Exact, 0, 0.00, 10411027874294873201ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF2, 98.15, K::Exact, 0, 0.00, 10411027874294873201ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F3SF1, 100.42, K::Exact, 0, 0.00, 766768902180767652ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF1, 100.50, K::Exact, 0, 0.00, 766768902180767652ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF1, 100.58, K::Exact, 0, 0.00, 766768902180767652ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF2, 98.86, K::Exact, 0, 0.00, 9483677120808160132ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF2, 98.94, K::Exact, 0, 0.00, 9483677120808160132ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF2, 99.02, K::Exact, 0, 0.00, 9483677120808160132ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF3, 97.28, K::Exact, 0, 0.00, 321909629903777721ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF3, 97.35, K::Exact, 0, 0.00, 321909629903777721ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF3, 97.43, K::Exact, 0, 0.00, 321909629903777721ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F4SF0, 100.81, K::Exact, 0, 0.00, 1217601717690780746ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF0, 100.89, K::Exact, 0, 0.00, 1217601717690780746ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF0, 100.97, K::Exact, 0, 0.00, 1217601717690780746ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF1, 99.66, K::Exact, 0, 0.00, 12403146723487046715ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF1, 99.74, K::Exact, 0, 0.00, 12403146723487046715ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF1, 99.83, K::Exact, 0, 0.00, 12403146723487046715ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF2, 98.28, K::Exact, 0, 0.00, 561760378309485841ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF2, 98.36, K::Exact, 0, 0.00, 561760378309485841ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF2, 98.44, K::Exact, 0, 0.00, 561760378309485841ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 10035984450559611574ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 10035984450559611574ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 10035984450559611574ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 13865363866299812368ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 13865363866299812368ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 13865363866299812368ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 17951527012007541692ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 17951527012007541692ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 17951527012007541692ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F9SF1, 99.92, K::Exact, 0, 0.00, 15773184423975141495ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF1, 100.07, K::Exact, 0, 0.00, 15773184423975141495ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF1, 100.25, K::Exact, 0, 0.00, 15773184423975141495ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF2, 99.08, K::Exact, 0, 0.00, 17441284256086830519ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF2, 99.22, K::Exact, 0, 0.00, 17441284256086830519ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF2, 99.41, K::Exact, 0, 0.00, 17441284256086830519ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF3, 97.95, K::Exact, 0, 0.00, 15734841128065068097ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF3, 98.09, K::Exact, 0, 0.00, 15734841128065068097ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF3, 98.26, K::Exact, 0, 0.00, 15734841128065068097ull, 0ull, 10},  // Vornic_10H_DW
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 3588389974505900328ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 3588389974505900328ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF2, 98.66, K::Exact, 0, 0.00, 2012795516840759005ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 5436716978518766224ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 5436716978518766224ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF3, 97.54, K::Exact, 0, 0.00, 5436716978518766224ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 10869273891110288527ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 10869273891110288527ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 14647603436950427589ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 14647603436950427589ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 13525680346572739526ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 13525680346572739526ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.62, K::Exact, 0, 0.00, 13525680346572739526ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 10080755381532499883ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 10080755381532499883ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF3, 96.46, K::Exact, 0, 0.00, 10080755381532499883ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.07, K::Exact, 0, 0.00, 12730114631853504785ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.09, K::Exact, 0, 0.00, 12730114631853504785ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF4, 94.64, K::Exact, 0, 0.00, 11438486236882629848ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF4, 95.22, K::Exact, 0, 0.00, 11438486236882629848ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 1113957956461534562ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 1113957956461534562ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.25, K::Exact, 0, 0.00, 1113957956461534562ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 2109327416250128101ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 2109327416250128101ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF2, 97.10, K::Exact, 0, 0.00, 2109327416250128101ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 7661843947778252191ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 7661843947778252191ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 13704564061450062356ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 13704564061450062356ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.93, K::Exact, 0, 0.00, 13704564061450062356ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 11048576473110915949ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 11048576473110915949ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.78, K::Exact, 0, 0.00, 11048576473110915949ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 2664932609640198935ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 2664932609640198935ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 17909879084097790357ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 17909879084097790357ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF2, 98.95, K::Exact, 0, 0.00, 17909879084097790357ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 1052230472100811948ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 1052230472100811948ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 1052230472100811948ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 4827514529005768534ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 4827514529005768534ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 6981172063628754429ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 6981172063628754429ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 16104989642096956916ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 16104989642096956916ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.19, K::Exact, 0, 0.00, 16104989642096956916ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 12718928560717438559ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 12718928560717438559ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF3, 97.05, K::Exact, 0, 0.00, 12718928560717438559ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 7256889306367175542ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 7256889306367175542ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 12001755322116358005ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 12001755322116358005ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 9361925432672043721ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 9361925432672043721ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.79, K::Exact, 0, 0.00, 9361925432672043721ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 15594363598948752669ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 15594363598948752669ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.31, K::Exact, 0, 0.00, 15594363598948752669ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 1662300215338048151ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 1662300215338048151ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 5869284716587698810ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 5869284716587698810ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 13796075383070859108ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 13796075383070859108ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF3, 98.74, K::Exact, 0, 0.00, 13796075383070859108ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 315868377460975117ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 315868377460975117ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF4, 98.11, K::Exact, 0, 0.00, 3737779733124327620ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 11086629446358381966ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 11086629446358381966ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.53, K::Exact, 0, 0.00, 11086629446358381966ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF6, 95.99, K::Exact, 0, 0.00, 9912305656147601841ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 14095379532838614464ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 14095379532838614464ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicGold, F::F0SF0, 90.54, K::Measured, 230005, 1.47, 4405145545554111591ull, 17230998052991393858ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 95.84, K::Measured, 518984, 1.44, 8053743508620249529ull, 1628647318679828851ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 98.27, K::Measured, 901228, 1.37, 15670044526392432272ull, 12328194537004352568ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 111.97, K::Exact, 0, 0.00, 10318592048517777064ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.05, K::Exact, 0, 0.00, 12138897445684777257ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.61, K::Exact, 0, 0.00, 9254432942601120451ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.84, K::Exact, 0, 0.00, 17195569598104159313ull, 0ull},  // VornicWheel_ROOT
    {G::VornicYorrel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 16097883624175449264ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF1, 98.55, K::Exact, 0, 0.00, 14988511203057659059ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF3, 97.40, K::Exact, 0, 0.00, 8290546134180259211ull, 0ull},  // VornicYorrel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 6419065843621987350ull, 3428349948786139218ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 440449385212144392ull, 9891919210076936663ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 4441302200174293352ull, 7441082380529156776ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 14022319061674865240ull, 8259180967621605680ull},  // Wendrak_ROOT
    {G::Yorrel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 16808193624190022714ull, 3514212206562285056ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 7934673126245915361ull, 6037093682401815627ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16579873827117418649ull, 6582011357005637528ull},  // Yorrel_ROOT
    {G::YorrelDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 10757366156578983114ull, 9289303380130811895ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14057750420009890921ull, 16580351840072094669ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 1965825297481925553ull, 13817888962731030905ull},  // YorrelDeluxe_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 5766974818434138084ull, 0ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 11599601674498007087ull, 0ull},  // Zindrel_ROOT
};

}  // namespace

// The one way to the rows from outside the unnamed namespace. The span views the static array
// without copying it, so it stays valid for the whole run, and it takes its length from the array,
// so added rows need no change here. A reader has to compare the hand count as well: the first
// HalvoryPrennick row for F0SF0 is 112.13 for 3 hands, while 10 hands return 139.99. It must also
// expect to find no row: VornicBonusStreak lists F0SF1 for 3 and 5 hands but not for 10.
std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
