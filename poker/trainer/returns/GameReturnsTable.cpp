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
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 4874596180784147547ull, 1928010344295320041ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 12544120584006548808ull, 3686146127405859845ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 15391827300466902192ull, 6817173209305667344ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 8555248546712341270ull, 575023329817779018ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 16468198950866058966ull, 12359246788543491758ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 12537735681691858044ull, 319808338877018665ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 14404508027015850990ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 13018907795821078709ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 10800162073885898893ull, 0ull},  // Astravel_ROOT
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 7799444018505644104ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 6840839107227903937ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 17985980279687229373ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 16829839244135009824ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 11725649901050337330ull, 0ull},  // BlackJack_ROOT
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 4770178832876255201ull, 3549782038639469228ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 5034510760588984118ull, 14038883682887350572ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 11547117519536214764ull, 3856748716288547122ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 13900681424876203779ull, 14146399492557499985ull},  // Brondel100_ROOT
    {G::Brunkeel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 12633048109394130491ull, 8028534174625189043ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 4493266567711389856ull, 14655366876397740912ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 1338418938360680601ull, 2021456627170469031ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 1833321945776289262ull, 10706548649854462520ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 4577389290844141305ull, 14638775889744382549ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 6992248900170809847ull, 12406688233087322768ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 2273195364465524526ull, 1701955729851751065ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 4338242712943922804ull, 11877405376975100753ull},  // Brunkeel_1H_DDB
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 10215118518219029888ull, 13915699623671869803ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 3874494392174647406ull, 9565601130671835065ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 361275004166660860ull, 6095620188914644308ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 14634552208809419909ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 10855130170214468864ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 1184620337575015719ull, 0ull},  // Crandish_ROOT
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 9855246948522262986ull, 6838679921118318409ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 3271786174008736120ull, 13207525551048949479ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 17774037677895825852ull, 2760555275798236320ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 18368671923898882877ull, 1037280259237868841ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 1432337641304558190ull, 18333301983761331275ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 15722458272609308771ull, 9755232221113518926ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 2714183270030482617ull, 17799423295558617848ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 9006325683174099863ull, 14178487709634265864ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 480267520005759805ull, 3484257032547557544ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 14829015436179606352ull, 4598302457256808765ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 7325560022990606589ull, 15040719879999158046ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 2396445603618117126ull, 8068250616052909568ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 2253166028942664878ull, 12409909076673355979ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 17709118562519519926ull, 6612377252290094756ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 3789280104223551045ull, 9967074933800198128ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 13541197688756129037ull, 6177353028892631707ull},  // Erivast_ROOT
    {G::Fendrix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 4440946155935652295ull, 10986404415242262235ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 17294770874215402252ull, 8319834270408994964ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 8472436713964469588ull, 15385916605534219761ull},  // Fendrix_ROOT
    {G::FendrixDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8652033239724721291ull, 6523782130416912894ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 4227986203572348908ull, 1220604732753504561ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 9109516695237998596ull, 16926808185156279913ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 4121376007209036270ull, 7281197446138788824ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 9778601056848939822ull, 8219966120223923749ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 18064964867066497824ull, 10072201035557137018ull},  // FendrixDeluxe_3H_DW
    {G::Fennoch, F::F0SF1, 100.29, K::Exact, 0, 0.00, 9445176542966372372ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF3, 99.12, K::Exact, 0, 0.00, 12708350282745515532ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF4, 97.94, K::Exact, 0, 0.00, 1264140841539252463ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F0SF5, 96.77, K::Exact, 0, 0.00, 7044123777988946617ull, 0ull},  // Fennoch_ROOT
    {G::Fennoch, F::F10SF2, 99.27, K::Exact, 0, 0.00, 3510321285097170078ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF3, 98.11, K::Exact, 0, 0.00, 5441815574771689123ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F10SF4, 97.21, K::Exact, 0, 0.00, 8004408148385167044ull, 0ull},  // Fennoch_3H_DWB
    {G::Fennoch, F::F1SF1, 99.93, K::Exact, 0, 0.00, 2023150620121961090ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F1SF2, 98.61, K::Exact, 0, 0.00, 10891935358709551257ull, 0ull},  // Fennoch_3H_BP
    {G::Fennoch, F::F2SF1, 100.33, K::Exact, 0, 0.00, 17934586582129621119ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF2, 99.22, K::Exact, 0, 0.00, 5755249186375041512ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF3, 98.05, K::Exact, 0, 0.00, 2495397859902610897ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F2SF4, 97.14, K::Exact, 0, 0.00, 15376048142053608263ull, 0ull},  // Fennoch_3H_BPD
    {G::Fennoch, F::F3SF2, 99.63, K::Exact, 0, 0.00, 465968733511851145ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF3, 98.18, K::Exact, 0, 0.00, 3939683059291253840ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F3SF7, 97.05, K::Exact, 0, 0.00, 8923804671176547745ull, 0ull},  // Fennoch_3H_DB
    {G::Fennoch, F::F4SF2, 99.70, K::Exact, 0, 0.00, 15350773365023729544ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF3, 98.59, K::Exact, 0, 0.00, 13268586777090169151ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F4SF4, 97.50, K::Exact, 0, 0.00, 7098977187743844366ull, 0ull},  // Fennoch_3H_DDB
    {G::Fennoch, F::F7SF1_400800, 99.99, K::Exact, 0, 0.00, 4572467079144891514ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF2_400800, 98.83, K::Exact, 0, 0.00, 201682172839967744ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF3_400800, 97.76, K::Exact, 0, 0.00, 8010579651957415318ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F7SF4_400800, 96.69, K::Exact, 0, 0.00, 6324790947603967443ull, 0ull},  // Fennoch_3H_TDB
    {G::Fennoch, F::F9SF3, 99.95, K::Exact, 0, 0.00, 4348980264157348856ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF5, 98.68, K::Exact, 0, 0.00, 200481962365660310ull, 0ull},  // Fennoch_3H_DW
    {G::Fennoch, F::F9SF7, 96.68, K::Exact, 0, 0.00, 2351510346232564348ull, 0ull},  // Fennoch_3H_DW
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 15542775609825406969ull, 16695744520872692547ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 3628015072670911738ull, 1089079342417575221ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 9696413597834103794ull, 10738299638787257357ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 11607345222752642680ull, 16806588907820907685ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 11251695056542229304ull, 8502860308346845031ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 2406932984275926454ull, 17500482247751446217ull},  // Gastrel_3H_DW
    {G::GlendorKeno, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 7745001638583382932ull, 11126766851935839912ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 18331365399279937795ull, 12656768603767028196ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 14968636360193914667ull, 6391710946252083114ull},  // GlendorKeno_ROOT
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 9749901024889821364ull, 4770310295307585108ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 16862466354590265635ull, 1862089736961674987ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 3434142461125652331ull, 7817095808543252377ull},  // Grevasse_ROOT
    {G::Halvory100, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 262388987095472305ull, 6777316500866915953ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 9197073972535055214ull, 6972411544330306369ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 17527062644045013062ull, 9554081800713822915ull},  // Halvory100_ROOT
    {G::Halvory100, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 11637694251884278307ull, 17863249891115517375ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 14294845156739450960ull, 15239962752003406006ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 4509828965179242883ull, 6814996123900742339ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 9517974078454925894ull, 16177077657138710261ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 17863578038524863059ull, 1017341608088056436ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 6917347014149930355ull, 1625289436021355246ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 13571500290688545773ull, 1645697269361216107ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 1188773030803530384ull, 3531886077161557367ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 1990601303154896274ull, 16738227336684694239ull},  // Halvory100_100H_DDB
    {G::Halvory25, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 14852569048111324558ull, 17578625975917744509ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 7705463612436044233ull, 14565939636625021365ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 3912304931163628593ull, 8558617002541876231ull},  // Halvory25_ROOT
    {G::Halvory25, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 9438988392631775308ull, 971610484974810471ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 4540991912153178199ull, 9961657515811009161ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 5514145587759199148ull, 15795457969250577929ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 14349960439283093041ull, 11129643782210909519ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 9308764715223356956ull, 5343145313163584190ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 2527176206914742972ull, 7390574400801295209ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 2678400637996143426ull, 14361462189108451760ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 8170790785338047895ull, 16560462357053139385ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 12078347534286958373ull, 8075310812172038223ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 294312226427093254ull, 13207046648611463611ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 6906733586106835136ull, 6290623864868170677ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 13853414364539444068ull, 17201156022754690632ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 5170635824463550619ull, 11964971645878740206ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 13535934416120574811ull, 470561254283828862ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 2194391784857060341ull, 2550888576795040740ull},  // Halvory25_25H_DW
    {G::Halvory3510, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9469405441542375991ull, 1736575055812278139ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 11924790999584282356ull, 12243888449336285503ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 8465433966394433884ull, 12584329774173266221ull},  // Halvory_ROOT
    {G::HalvoryPrennick, F::F0SF0, 112.13, K::Exact, 0, 0.00, 5949069640592431008ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF0, 114.61, K::Exact, 0, 0.00, 5949069640592431008ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF0, 139.99, K::Exact, 0, 0.00, 5949069640592431008ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF1, 110.90, K::Exact, 0, 0.00, 12538185535392142307ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF1, 113.35, K::Exact, 0, 0.00, 12538185535392142307ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF1, 138.46, K::Exact, 0, 0.00, 12538185535392142307ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryPrennick, F::F0SF3, 109.60, K::Exact, 0, 0.00, 12469170236307240427ull, 0ull, 3},  // HalvoryPrennick_3H
    {G::HalvoryPrennick, F::F0SF3, 112.03, K::Exact, 0, 0.00, 12469170236307240427ull, 0ull, 5},  // HalvoryPrennick_5H_JB
    {G::HalvoryPrennick, F::F0SF3, 136.84, K::Exact, 0, 0.00, 12469170236307240427ull, 0ull, 10},  // HalvoryPrennick_10H_JB
    {G::HalvoryWheel, F::F0SF0, 98.45, K::Exact, 0, 0.00, 17264906832855220693ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF0, 92.07, K::Exact, 0, 0.00, 17264906832855220693ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF0, 91.31, K::Exact, 0, 0.00, 17264906832855220693ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF1, 97.71, K::Exact, 0, 0.00, 14409025419950454614ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF1, 91.33, K::Exact, 0, 0.00, 14409025419950454614ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF1, 90.49, K::Exact, 0, 0.00, 14409025419950454614ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::HalvoryWheel, F::F0SF3, 96.94, K::Exact, 0, 0.00, 2467861124839665150ull, 0ull, 3},  // HalvoryWheel_3H
    {G::HalvoryWheel, F::F0SF3, 90.54, K::Exact, 0, 0.00, 2467861124839665150ull, 0ull, 5},  // HalvoryWheel_5H_JB
    {G::HalvoryWheel, F::F0SF3, 89.62, K::Exact, 0, 0.00, 2467861124839665150ull, 0ull, 10},  // HalvoryWheel_10H_JB
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 1620395171590993461ull, 15224558635375532320ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 11914342029497286958ull, 16292823231045458129ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 5170794420878714406ull, 14873699683421538194ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 9306789701473544675ull, 15409087162847431432ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 9737324986796688180ull, 2614486106564501898ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 5637068002481805315ull, 3449130199815748754ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 15608449928998178854ull, 9354844073348487886ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 5085898944633147475ull, 16989390096842606334ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 2430823390158371891ull, 11140922212769004945ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 15124959665291425049ull, 7560665114674184822ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 6160403922504766964ull, 8526869365869507203ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 6929770333889795450ull, 17797156629518693963ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 7242024541620818333ull, 14628304554103518585ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 3117178650791241767ull, 14204414755980929904ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 6521474793651963307ull, 13342620067147982442ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 13464551586431468536ull, 13545210047594573187ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 11726111471336907576ull, 5212715880000288464ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 12077106526194267946ull, 15951969613006766463ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 17833605936420271510ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 8983552976753170921ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 10994712921050453409ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 513875959099057224ull, 0ull},  // Hobrenn_10H_DWB
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 16505175520821331388ull, 0ull},  // Hobrenn_10H_BP
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 2985624355460366241ull, 0ull},  // Hobrenn_10H_DB
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 13902501233635620922ull, 0ull},  // Hobrenn_10H_DDB
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 10120851470892597115ull, 0ull},  // Hobrenn_10H_DW
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 10079604270511327291ull, 0ull},  // Hobrenn_10H_DW
    {G::Jundrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 10541722254950605256ull, 4703663130131384491ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 13490664451797264464ull, 9231749098916421800ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF4, 96.147209488610883, K::Plain, 0, 0.00, 4965039560461662111ull, 7703887581049890088ull},  // Jundrel_ROOT
    {G::Kaldry, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6567427956220605407ull, 3104910692007355023ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 9163297844816727920ull, 14485134352589269628ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16808923393812475496ull, 438073309256254241ull},  // Kaldry_ROOT
    {G::Kordessa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9810021143617097029ull, 2772171578798487937ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 12283260649834426166ull, 10155112171054013999ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 15878292045630649166ull, 11574487213496977081ull},  // Kordessa_ROOT
    {G::Lutteram, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 15849673410797349354ull, 3081778879420798806ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 15595687932060629957ull, 3388524881869302794ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 3732143589517451325ull, 13954434164164205668ull},  // Lutteram_ROOT
    {G::Lutteram, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 18295888862219701440ull, 2464488454868248967ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 10657300992141670755ull, 2841329201099002847ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 5262128687379536480ull, 17242066204019599722ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 14169799097636915773ull, 14746653836488586849ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 1944624727996524112ull, 9447821006018558713ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 8547400947336997168ull, 9888240454555590686ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 6740208253366393142ull, 3657177034374069878ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 10973548187766410275ull, 1845716979383548685ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 18174550809563446729ull, 16764127797036617956ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 14818717318767164658ull, 8263603257308170549ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 5247458946819579596ull, 12900190072242934653ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 807112627506804488ull, 9806123084439894452ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 6756835961353626159ull, 10809872904841541492ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 1124946111365582447ull, 8973453650703187122ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 3115342937609590361ull, 10918940504104698858ull},  // Lutteram_5H_DW
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 4129207159409393996ull, 407146249236806600ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 13805103559786491023ull, 9046365619192194973ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 10081053854117582663ull, 14135008087262728336ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 10790809090564722588ull, 10740698874972803256ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 17762977073541598718ull, 15785329272905621950ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 2311450383778423232ull, 17126179907107563145ull},  // Melquade_3H
    {G::Morkesh, F::F0SF0, 99.36, K::Exact, 0, 0.00, 2762514949805103781ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF0, 99.35, K::Exact, 0, 0.00, 2762514949805103781ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF0, 99.42, K::Exact, 0, 0.00, 2762514949805103781ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF1, 98.45, K::Exact, 0, 0.00, 13210833508436146606ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF1, 98.44, K::Exact, 0, 0.00, 13210833508436146606ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF1, 98.50, K::Exact, 0, 0.00, 13210833508436146606ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F0SF3, 97.25, K::Exact, 0, 0.00, 8241661394959888550ull, 0ull, 3},  // Morkesh_ROOT
    {G::Morkesh, F::F0SF3, 97.24, K::Exact, 0, 0.00, 8241661394959888550ull, 0ull, 5},  // Morkesh_5H_JB
    {G::Morkesh, F::F0SF3, 97.31, K::Exact, 0, 0.00, 8241661394959888550ull, 0ull, 10},  // Morkesh_10H_JB
    {G::Morkesh, F::F1SF0, 98.97, K::Exact, 0, 0.00, 12617169729193998775ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF0, 99.19, K::Exact, 0, 0.00, 12617169729193998775ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF0, 99.06, K::Exact, 0, 0.00, 12617169729193998775ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF1, 97.79, K::Exact, 0, 0.00, 1736627187406188320ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF1, 98.00, K::Exact, 0, 0.00, 1736627187406188320ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF1, 97.88, K::Exact, 0, 0.00, 1736627187406188320ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F1SF2, 97.00, K::Exact, 0, 0.00, 14065248577185644055ull, 0ull, 3},  // Morkesh_3H_BP
    {G::Morkesh, F::F1SF2, 96.82, K::Exact, 0, 0.00, 14065248577185644055ull, 0ull, 5},  // Morkesh_5H_BP
    {G::Morkesh, F::F1SF2, 97.05, K::Exact, 0, 0.00, 14065248577185644055ull, 0ull, 10},  // Morkesh_10H_BP
    {G::Morkesh, F::F2SF0, 99.20, K::Exact, 0, 0.00, 4244966947236296157ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF0, 99.15, K::Exact, 0, 0.00, 4244966947236296157ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF0, 99.14, K::Exact, 0, 0.00, 4244966947236296157ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF1, 98.09, K::Exact, 0, 0.00, 16748911087534936721ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF1, 98.04, K::Exact, 0, 0.00, 16748911087534936721ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF1, 97.95, K::Exact, 0, 0.00, 16748911087534936721ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F2SF2, 97.18, K::Exact, 0, 0.00, 8824272853518546306ull, 0ull, 3},  // Morkesh_3H_BPD
    {G::Morkesh, F::F2SF2, 97.13, K::Exact, 0, 0.00, 8824272853518546306ull, 0ull, 5},  // Morkesh_5H_BPD
    {G::Morkesh, F::F2SF2, 97.12, K::Exact, 0, 0.00, 8824272853518546306ull, 0ull, 10},  // Morkesh_10H_BPD
    {G::Morkesh, F::F3SF1, 98.78, K::Exact, 0, 0.00, 6295711007396124423ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF1, 97.54, K::Exact, 0, 0.00, 6295711007396124423ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF1, 98.82, K::Exact, 0, 0.00, 6295711007396124423ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF2, 97.69, K::Exact, 0, 0.00, 11658820291993291687ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF2, 96.45, K::Exact, 0, 0.00, 11658820291993291687ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF2, 97.73, K::Exact, 0, 0.00, 11658820291993291687ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F3SF3, 96.50, K::Exact, 0, 0.00, 13813449969655524906ull, 0ull, 3},  // Morkesh_3H_DB
    {G::Morkesh, F::F3SF3, 95.26, K::Exact, 0, 0.00, 13813449969655524906ull, 0ull, 5},  // Morkesh_5H_DB
    {G::Morkesh, F::F3SF3, 96.54, K::Exact, 0, 0.00, 13813449969655524906ull, 0ull, 10},  // Morkesh_10H_DB
    {G::Morkesh, F::F4SF1, 98.58, K::Exact, 0, 0.00, 13469179862778707936ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF1, 98.55, K::Exact, 0, 0.00, 13469179862778707936ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF1, 98.49, K::Exact, 0, 0.00, 13469179862778707936ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF2, 97.66, K::Exact, 0, 0.00, 9711491466705759330ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF2, 97.63, K::Exact, 0, 0.00, 9711491466705759330ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF2, 97.57, K::Exact, 0, 0.00, 9711491466705759330ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F4SF3, 96.60, K::Exact, 0, 0.00, 12270695652419834833ull, 0ull, 3},  // Morkesh_3H_DDB
    {G::Morkesh, F::F4SF3, 96.57, K::Exact, 0, 0.00, 12270695652419834833ull, 0ull, 5},  // Morkesh_5H_DDB
    {G::Morkesh, F::F4SF3, 96.50, K::Exact, 0, 0.00, 12270695652419834833ull, 0ull, 10},  // Morkesh_10H_DDB
    {G::Morkesh, F::F7SF0_250800, 98.76, K::Exact, 0, 0.00, 7364884861768548582ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.85, K::Exact, 0, 0.00, 7364884861768548582ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF0_250800, 98.80, K::Exact, 0, 0.00, 7364884861768548582ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.57, K::Exact, 0, 0.00, 17739339330719928272ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.66, K::Exact, 0, 0.00, 17739339330719928272ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF1_250800, 97.62, K::Exact, 0, 0.00, 17739339330719928272ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.63, K::Exact, 0, 0.00, 13272400549437570253ull, 0ull, 3},  // Morkesh_3H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.71, K::Exact, 0, 0.00, 13272400549437570253ull, 0ull, 5},  // Morkesh_5H_TDB
    {G::Morkesh, F::F7SF2_250800, 96.67, K::Exact, 0, 0.00, 13272400549437570253ull, 0ull, 10},  // Morkesh_10H_TDB
    {G::MorvaneWheel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 17436789421433065043ull, 8295474489072718950ull},  // MorvaneWheel_100H
    {G::MorvaneWheel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 14027529649970898993ull, 2081543167146957801ull},  // MorvaneWheel_100H_BP
    {G::MorvaneWheel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 5813157300999277903ull, 6557372359879688752ull},  // MorvaneWheel_100H_DDB
    {G::MorvaneWheel, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 4631130625343995718ull, 2509821835497765208ull},  // MorvaneWheel_100H_DW
    {G::Nesbro, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 875147079472248091ull, 5717053488484256334ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 9781731387092038972ull, 15926390608657664582ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 13519621807789405636ull, 15255157655856839198ull},  // Nesbro_ROOT
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 17986124511314217234ull, 4089604233492065481ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 13068236221233713699ull, 7206835778727218544ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 7275914754079520562ull, 1030399346885894747ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 2439994847132176380ull, 15523958154115979854ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 4960909648529060586ull, 7090403878204877250ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 6864732351632383736ull, 2461385318861167395ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 5139413046571515381ull, 17517888851583098746ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 4671673680143111392ull, 4743027482198693885ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 1045026122226563644ull, 12769707394415025525ull},  // Ossiric_ROOT
    {G::Pellisar, F::F0SF2, 98.42, K::Exact, 0, 0.00, 12769045210805027966ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF3, 97.73, K::Exact, 0, 0.00, 1057239825493197539ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F0SF4, 97.39, K::Exact, 0, 0.00, 9615039307387831064ull, 0ull},  // Pellisar_ROOT
    {G::Pellisar, F::F10SF2, 98.13, K::Exact, 0, 0.00, 10360037738198135065ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF200, 99.56, K::Exact, 0, 0.00, 15607817521363714402ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F10SF3, 96.66, K::Exact, 0, 0.00, 12368891945358857348ull, 0ull},  // Pellisar_3H_DWB
    {G::Pellisar, F::F1SF1, 98.11, K::Exact, 0, 0.00, 4155860023691207493ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF2, 97.99, K::Exact, 0, 0.00, 11913704891458143782ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F1SF200, 97.38, K::Exact, 0, 0.00, 11913704891458143782ull, 0ull},  // Pellisar_3H_BP
    {G::Pellisar, F::F2SF2, 98.47, K::Exact, 0, 0.00, 6866541146261789463ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F2SF3, 97.41, K::Exact, 0, 0.00, 15091544974617612622ull, 0ull},  // Pellisar_3H_BPD
    {G::Pellisar, F::F3SF2, 98.26, K::Exact, 0, 0.00, 4710742696479529686ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF3, 97.36, K::Exact, 0, 0.00, 10079148900725254319ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F3SF300, 96.76, K::Exact, 0, 0.00, 10079148900725254319ull, 0ull},  // Pellisar_3H_DB
    {G::Pellisar, F::F4SF2, 98.20, K::Exact, 0, 0.00, 17883814620671589559ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF200, 99.23, K::Exact, 0, 0.00, 17047213135021982469ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF3, 97.33, K::Exact, 0, 0.00, 10531427936952873960ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF300, 98.20, K::Exact, 0, 0.00, 17883814620671589559ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F4SF4, 96.47, K::Exact, 0, 0.00, 9694064259631043721ull, 0ull},  // Pellisar_3H_DDB
    {G::Pellisar, F::F7SF2_400800, 98.13, K::Exact, 0, 0.00, 18017751623868499103ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F7SF3_400800, 97.00, K::Exact, 0, 0.00, 9623303424118189505ull, 0ull},  // Pellisar_3H_TDB
    {G::Pellisar, F::F9SF3, 98.22, K::Exact, 0, 0.00, 5466643333405017511ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF5, 97.11, K::Exact, 0, 0.00, 1813205734526434497ull, 0ull},  // Pellisar_3H_DW
    {G::Pellisar, F::F9SF6, 96.84, K::Exact, 0, 0.00, 9880646686193399538ull, 0ull},  // Pellisar_3H_DW
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 14089688764194748667ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 3867009479181108490ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 11369678844041194154ull, 0ull},  // Pimsell_ROOT
    {G::Pollandy, F::F0SF0, 99.70, K::Exact, 0, 0.00, 15680443954948393786ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF1, 97.84, K::Exact, 0, 0.00, 13269724059864692917ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF3, 96.30, K::Exact, 0, 0.00, 14843086986690705123ull, 0ull},  // Pollandy_ROOT
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 4905592264673408158ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 5658791989485844929ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 694191802962723545ull, 0ull},  // Quibben_ROOT
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 2373833307703228791ull, 5171365813011077703ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 2168283558420192748ull, 13265705894452013697ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 5941796137989511140ull, 14321980614749666594ull},  // Quoravel_ROOT
    {G::Ruddeval, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 11952542834081803081ull, 13748231359073169082ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 357722035505742982ull, 393423374646730606ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 8871808687956185454ull, 53678084476616503ull},  // Ruddeval_3H
    {G::Skarnet, F::F0SF0, 98.07, K::Measured, 477513, 1.44, 12435345408427280374ull, 12403169446296467891ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 99.55, K::Measured, 571510, 1.31, 9884788389331447771ull, 7922389255580767827ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.63, K::Measured, 480587, 1.42, 935591193472926036ull, 9422834291489000933ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 13335334044725420207ull, 14153232441716998703ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 12297282523817392208ull, 3842110535863338218ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 55556851285858344ull, 302585262908057513ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 10148311423687438569ull, 8089676930789289401ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 2658405734802215594ull, 18306212452592054510ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 13412948926708832690ull, 10228534074395892452ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 13669480080617397396ull, 18358235983823857103ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 3952020666552688084ull, 946757932611688708ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 5164422277616819198ull, 9574539009544832713ull},  // SuperGastrel_3H_DW
    {G::SuperGlendor, F::F0SF0, 97.73, K::Exact, 0, 0.00, 543790034198690007ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF1, 96.84, K::Exact, 0, 0.00, 2706801044978170556ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F0SF3, 95.87, K::Exact, 0, 0.00, 17265134330560879548ull, 0ull},  // SuperGlendor_ROOT
    {G::SuperGlendor, F::F1SF0, 95.79, K::Exact, 0, 0.00, 1860909847490963039ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF1, 94.86, K::Exact, 0, 0.00, 13587157053779449260ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F1SF2, 93.95, K::Exact, 0, 0.00, 13330849261510593797ull, 0ull},  // SuperGlendor_3H_BP
    {G::SuperGlendor, F::F3SF0, 96.76, K::Exact, 0, 0.00, 1466783043774111440ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF1, 95.89, K::Exact, 0, 0.00, 6516245657509987259ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F3SF2, 94.89, K::Exact, 0, 0.00, 5796466942501218050ull, 0ull},  // SuperGlendor_3H_DB
    {G::SuperGlendor, F::F4SF0, 99.11, K::Exact, 0, 0.00, 11353745102848200549ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF1, 98.23, K::Exact, 0, 0.00, 13289733970593908991ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F4SF2, 97.35, K::Exact, 0, 0.00, 800644524153837216ull, 0ull},  // SuperGlendor_3H_DDB
    {G::SuperGlendor, F::F7SF0, 95.71, K::Exact, 0, 0.00, 8862557812526789457ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF1, 94.59, K::Exact, 0, 0.00, 9998918685729126670ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F7SF2, 93.72, K::Exact, 0, 0.00, 7341880972287229871ull, 0ull},  // SuperGlendor_3H_TDB
    {G::SuperGlendor, F::F9SF1, 93.51, K::Exact, 0, 0.00, 10332494117704510874ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF2, 92.90, K::Exact, 0, 0.00, 14362262177753325762ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendor, F::F9SF3, 91.91, K::Exact, 0, 0.00, 17402154298196047659ull, 0ull},  // SuperGlendor_3H_DW
    {G::SuperGlendorJackpots, F::F0SF2, 95.53, K::Exact, 0, 0.00, 13517153535125582251ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF3, 94.51, K::Exact, 0, 0.00, 14411579523916555822ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F0SF4, 93.36, K::Exact, 0, 0.00, 17914213732783649865ull, 0ull},  // SuperGlendorJackpots_ROOT
    {G::SuperGlendorJackpots, F::F1SF1, 94.60, K::Exact, 0, 0.00, 17628329050143427868ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F1SF2, 93.75, K::Exact, 0, 0.00, 1835594119367519203ull, 0ull},  // SuperGlendorJackpots_3H_BP
    {G::SuperGlendorJackpots, F::F3SF2, 94.31, K::Exact, 0, 0.00, 8862864767467579187ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF3, 93.19, K::Exact, 0, 0.00, 4823317751884821346ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F3SF4, 91.74, K::Exact, 0, 0.00, 1646051548850802152ull, 0ull},  // SuperGlendorJackpots_3H_DB
    {G::SuperGlendorJackpots, F::F4SF2, 93.94, K::Exact, 0, 0.00, 6870527774484369754ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF3, 93.48, K::Exact, 0, 0.00, 18237009105271073529ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F4SF4, 92.78, K::Exact, 0, 0.00, 3077283544319171400ull, 0ull},  // SuperGlendorJackpots_3H_DDB
    {G::SuperGlendorJackpots, F::F7SF1, 95.13, K::Exact, 0, 0.00, 4017274334539037039ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF2, 94.24, K::Exact, 0, 0.00, 6465687082177965675ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F7SF3, 93.24, K::Exact, 0, 0.00, 13752006000987569793ull, 0ull},  // SuperGlendorJackpots_3H_TDB
    {G::SuperGlendorJackpots, F::F9SF3, 93.71, K::Exact, 0, 0.00, 1213310616659444522ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF5, 92.96, K::Exact, 0, 0.00, 1305217640143380432ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::SuperGlendorJackpots, F::F9SF6, 92.58, K::Exact, 0, 0.00, 10736827567717421511ull, 0ull},  // SuperGlendorJackpots_3H_DW
    {G::Tavernix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 17451822373529346002ull, 13581259851270143580ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2935945774689926029ull, 5015693618340081018ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 17325624063961047333ull, 11786831978348100618ull},  // Tavernix_3H
    {G::Tavernix, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 2612671592713622060ull, 6329030767371112297ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 2359774655269973719ull, 1806982567980015920ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 15803751870316930636ull, 976925386114671277ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 4866414376801357078ull, 815767033095865183ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 1001589770411645207ull, 356317954799435534ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 14365154898548625577ull, 5158563185530893503ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 16752986005842043019ull, 12940240438269035202ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 12909444481084969803ull, 11486991797760315239ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 14179471518650932377ull, 8835019239854846889ull},  // Tavernix_3H_DW
    {G::Tazzeri, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14073680284389484939ull, 168896004488460397ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 17542808388571434021ull, 13910667505242346822ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F4SF3, 96.786138836355647, K::Plain, 0, 0.00, 14343672856706069024ull, 367802749124018852ull},  // Tazzeri_ROOT
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 3085124257222461092ull, 15058777261945121870ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 16976148595749842103ull, 8175102869548506978ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 7049030700199175567ull, 18259767618154845725ull},  // Tirwell_ROOT
    {G::Tramedo, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6866199007305587612ull, 5680812430781833665ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 1041978768558810279ull, 17975596576886672310ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 7407683315535498735ull, 2130951543450437361ull},  // Tramedo_ROOT
    {G::Tramedo, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 10421769314054186770ull, 4832226852068653091ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 3270356306338380549ull, 11298661103904192267ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 15030549143920034290ull, 5477894473493039333ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 17845338823654963183ull, 4834839894159924553ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 11007120746295980386ull, 2993846963755710117ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 6709788646799197186ull, 9770106661309060545ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 6780091149975754928ull, 15427398405414647454ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 18308728275298378693ull, 6305141695961289314ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 5258915772088058451ull, 13066475591755785810ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 11153510342911412436ull, 14861398004833378279ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 18030528920086245542ull, 8206107508446738875ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 14256065687695689386ull, 12523612958747175091ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 2166918769947860745ull, 11619469846983723444ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 16706016393026381897ull, 12659784057079641428ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 570840569387937443ull, 6525843288006442475ull},  // Tramedo_3H_DW
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 13116549894343288734ull, 17915557528567014617ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 12152233731467766612ull, 10179723910779416017ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 10175407834392999193ull, 8685375450670646125ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 100.39, K::Exact, 0, 0.00, 10918599698528832395ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF0, 100.50, K::Exact, 0, 0.00, 10918599698528832395ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF0, 100.53, K::Exact, 0, 0.00, 10918599698528832395ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF1, 98.92, K::Exact, 0, 0.00, 13767363271463262684ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF1, 99.03, K::Exact, 0, 0.00, 13767363271463262684ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF1, 99.06, K::Exact, 0, 0.00, 13767363271463262684ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF3, 97.77, K::Exact, 0, 0.00, 13209506799026788612ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF3, 97.88, K::Exact, 0, 0.00, 13209506799026788612ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF3, 97.91, K::Exact, 0, 0.00, 13209506799026788612ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 15615235615892508357ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 15615235615892508357ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 15615235615892508357ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 3482315869917355292ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 3482315869917355292ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 3482315869917355292ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 1309351811538392670ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 1309351811538392670ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 1309351811538392670ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F1SF0, 100.32, K::Exact, 0, 0.00, 6055310074078051785ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF0, 100.40, K::Exact, 0, 0.00, 6055310074078051785ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF0, 100.48, K::Exact, 0, 0.00, 6055310074078051785ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF1, 99.17, K::Exact, 0, 0.00, 2577339873957139738ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF1, 99.24, K::Exact, 0, 0.00, 2577339873957139738ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF1, 99.33, K::Exact, 0, 0.00, 2577339873957139738ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF2, 98.01, K::Exact, 0, 0.00, 9328412335309543849ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF2, 98.09, K::Exact, 0, 0.00, 9328412335309543849ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF2, 98.17, K::Exact, 0, 0.00, 9328412335309543849ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F2SF0, 100.67, K::Exact, 0, 0.00, 5566247452800853299ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF0, 100.79, K::Exact, 0, 0.00, 5566247452800853299ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF0, 100.82, K::Exact, 0, 0.00, 5566247452800853299ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF1, 99.53, K::Exact, 0, 0.00, 16124295791558218303ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF1, 99.64, K::Exact, 0, 0.00, 16124295791558218303ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF1, 99.67, K::Exact, 0, 0.00, 16124295791558218303ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF2, 98.01, K::Exact, 0, 0.00, 7618126348596132456ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF2, 98.12, K::Exact, 0, 0.00, 7618126348596132456ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF2, 98.15, K::Exact, 0, 0.00, 7618126348596132456ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F3SF1, 100.42, K::Exact, 0, 0.00, 533219528018248793ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF1, 100.50, K::Exact, 0, 0.00, 533219528018248793ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF1, 100.58, K::Exact, 0, 0.00, 533219528018248793ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF2, 98.86, K::Exact, 0, 0.00, 7432530274716216569ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF2, 98.94, K::Exact, 0, 0.00, 7432530274716216569ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF2, 99.02, K::Exact, 0, 0.00, 7432530274716216569ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF3, 97.28, K::Exact, 0, 0.00, 16058612879682777344ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF3, 97.35, K::Exact, 0, 0.00, 16058612879682777344ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF3, 97.43, K::Exact, 0, 0.00, 16058612879682777344ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F4SF0, 100.81, K::Exact, 0, 0.00, 15184615085267779711ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF0, 100.89, K::Exact, 0, 0.00, 15184615085267779711ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF0, 100.97, K::Exact, 0, 0.00, 15184615085267779711ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF1, 99.66, K::Exact, 0, 0.00, 7416522738700840410ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF1, 99.74, K::Exact, 0, 0.00, 7416522738700840410ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF1, 99.83, K::Exact, 0, 0.00, 7416522738700840410ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF2, 98.28, K::Exact, 0, 0.00, 7755265261494137544ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF2, 98.36, K::Exact, 0, 0.00, 7755265261494137544ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF2, 98.44, K::Exact, 0, 0.00, 7755265261494137544ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 1082541380000559395ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 1082541380000559395ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 1082541380000559395ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 13534773672896963853ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 13534773672896963853ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 13534773672896963853ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 5041793869191035905ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 5041793869191035905ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 5041793869191035905ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F9SF1, 99.92, K::Exact, 0, 0.00, 15345909929393785918ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF1, 100.07, K::Exact, 0, 0.00, 15345909929393785918ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF1, 100.25, K::Exact, 0, 0.00, 15345909929393785918ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF2, 99.08, K::Exact, 0, 0.00, 12808586483669502334ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF2, 99.22, K::Exact, 0, 0.00, 12808586483669502334ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF2, 99.41, K::Exact, 0, 0.00, 12808586483669502334ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF3, 97.95, K::Exact, 0, 0.00, 10693060182510455064ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF3, 98.09, K::Exact, 0, 0.00, 10693060182510455064ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF3, 98.26, K::Exact, 0, 0.00, 10693060182510455064ull, 0ull, 10},  // Vornic_10H_DW
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 4401288714686583282ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF1, 98.50, K::Exact, 0, 0.00, 4401288714686583282ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF2, 98.66, K::Exact, 0, 0.00, 10216446381001319351ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 9852844892071327530ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF3, 97.36, K::Exact, 0, 0.00, 9852844892071327530ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF3, 97.54, K::Exact, 0, 0.00, 9852844892071327530ull, 0ull, 10},  // VornicBonusStreak_10H
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 9989849421604741121ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF4, 96.22, K::Exact, 0, 0.00, 9989849421604741121ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 4360034847629348207ull, 0ull, 3},  // VornicBonusStreak_ROOT
    {G::VornicBonusStreak, F::F0SF5, 95.08, K::Exact, 0, 0.00, 4360034847629348207ull, 0ull, 5},  // VornicBonusStreak_5H
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 8639706683981760696ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.02, K::Exact, 0, 0.00, 8639706683981760696ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF2, 98.62, K::Exact, 0, 0.00, 8639706683981760696ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 9687008999864387797ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF3, 95.85, K::Exact, 0, 0.00, 9687008999864387797ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF3, 96.46, K::Exact, 0, 0.00, 9687008999864387797ull, 0ull, 10},  // VornicBonusStreak_10H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.07, K::Exact, 0, 0.00, 15152004510914353763ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF300, 94.09, K::Exact, 0, 0.00, 15152004510914353763ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F10SF4, 94.64, K::Exact, 0, 0.00, 5003067544574222626ull, 0ull, 3},  // VornicBonusStreak_3H_DWB
    {G::VornicBonusStreak, F::F10SF4, 95.22, K::Exact, 0, 0.00, 5003067544574222626ull, 0ull, 5},  // VornicBonusStreak_5H_DWB
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 12460147095405882620ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.07, K::Exact, 0, 0.00, 12460147095405882620ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF1, 98.25, K::Exact, 0, 0.00, 12460147095405882620ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 16047518554352899663ull, 0ull, 3},  // VornicBonusStreak_3H_BP
    {G::VornicBonusStreak, F::F1SF2, 96.93, K::Exact, 0, 0.00, 16047518554352899663ull, 0ull, 5},  // VornicBonusStreak_5H_BP
    {G::VornicBonusStreak, F::F1SF2, 97.10, K::Exact, 0, 0.00, 16047518554352899663ull, 0ull, 10},  // VornicBonusStreak_10H_BP
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 13743221868090085969ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF1, 98.60, K::Exact, 0, 0.00, 13743221868090085969ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 4394710261378751974ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.48, K::Exact, 0, 0.00, 4394710261378751974ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF2, 97.93, K::Exact, 0, 0.00, 4394710261378751974ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 5435684310840439879ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.34, K::Exact, 0, 0.00, 5435684310840439879ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F2SF3, 96.78, K::Exact, 0, 0.00, 5435684310840439879ull, 0ull, 10},  // VornicBonusStreak_10H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 9178836899559161753ull, 0ull, 3},  // VornicBonusStreak_3H_BPD
    {G::VornicBonusStreak, F::F2SF4, 95.19, K::Exact, 0, 0.00, 9178836899559161753ull, 0ull, 5},  // VornicBonusStreak_5H_BPD
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 10271152176734817023ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF2, 97.88, K::Exact, 0, 0.00, 10271152176734817023ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF2, 98.95, K::Exact, 0, 0.00, 10271152176734817023ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 16117369252450388942ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 16117369252450388942ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF3, 97.23, K::Exact, 0, 0.00, 16117369252450388942ull, 0ull, 10},  // VornicBonusStreak_10H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 8732596693913482248ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF4, 94.47, K::Exact, 0, 0.00, 8732596693913482248ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 10438656710422192791ull, 0ull, 3},  // VornicBonusStreak_3H_DB
    {G::VornicBonusStreak, F::F3SF7, 95.61, K::Exact, 0, 0.00, 10438656710422192791ull, 0ull, 5},  // VornicBonusStreak_5H_DB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 14223536731145106950ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.05, K::Exact, 0, 0.00, 14223536731145106950ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF2, 98.19, K::Exact, 0, 0.00, 14223536731145106950ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 13878701187160682129ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF3, 96.91, K::Exact, 0, 0.00, 13878701187160682129ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF3, 97.05, K::Exact, 0, 0.00, 13878701187160682129ull, 0ull, 10},  // VornicBonusStreak_10H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 8403029401045180392ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF4, 95.76, K::Exact, 0, 0.00, 8403029401045180392ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 7103914311811918495ull, 0ull, 3},  // VornicBonusStreak_3H_DDB
    {G::VornicBonusStreak, F::F4SF5, 94.62, K::Exact, 0, 0.00, 7103914311811918495ull, 0ull, 5},  // VornicBonusStreak_5H_DDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 5684927446742804651ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.71, K::Exact, 0, 0.00, 5684927446742804651ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF1, 98.79, K::Exact, 0, 0.00, 5684927446742804651ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 12220113079165742455ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.08, K::Exact, 0, 0.00, 12220113079165742455ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF2, 97.31, K::Exact, 0, 0.00, 12220113079165742455ull, 0ull, 10},  // VornicBonusStreak_10H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 10608149974987431193ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF3, 95.95, K::Exact, 0, 0.00, 10608149974987431193ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 14240255380580930244ull, 0ull, 3},  // VornicBonusStreak_3H_TDB
    {G::VornicBonusStreak, F::F7SF4, 94.81, K::Exact, 0, 0.00, 14240255380580930244ull, 0ull, 5},  // VornicBonusStreak_5H_TDB
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 1201949910510666742ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF3, 97.51, K::Exact, 0, 0.00, 1201949910510666742ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF3, 98.74, K::Exact, 0, 0.00, 1201949910510666742ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 15314515936033526311ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF300, 98.62, K::Exact, 0, 0.00, 15314515936033526311ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF4, 98.11, K::Exact, 0, 0.00, 11367281570805888022ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 793414074654392112ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.21, K::Exact, 0, 0.00, 793414074654392112ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicBonusStreak, F::F9SF5, 96.53, K::Exact, 0, 0.00, 793414074654392112ull, 0ull, 10},  // VornicBonusStreak_10H_DW
    {G::VornicBonusStreak, F::F9SF6, 95.99, K::Exact, 0, 0.00, 11920353277480343875ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 4575387307207560730ull, 0ull, 3},  // VornicBonusStreak_3H_DW
    {G::VornicBonusStreak, F::F9SF7, 94.31, K::Exact, 0, 0.00, 4575387307207560730ull, 0ull, 5},  // VornicBonusStreak_5H_DW
    {G::VornicGold, F::F0SF0, 90.54, K::Measured, 230005, 1.47, 11777700870748450337ull, 12194137214623097084ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 95.84, K::Measured, 518984, 1.44, 12565940338422968043ull, 10607570650116287921ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 98.27, K::Measured, 901228, 1.37, 1976319493282924030ull, 2504904828391348955ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 111.97, K::Exact, 0, 0.00, 15634494638575042231ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.05, K::Exact, 0, 0.00, 1578738125928547178ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.61, K::Exact, 0, 0.00, 17814429817677441056ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.84, K::Exact, 0, 0.00, 6048245654412922338ull, 0ull},  // VornicWheel_ROOT
    {G::VornicYorrel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 4552806732478107852ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF1, 98.55, K::Exact, 0, 0.00, 5998320137357788639ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF3, 97.40, K::Exact, 0, 0.00, 13437969951270024551ull, 0ull},  // VornicYorrel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 9756181579930163497ull, 6825471175163185680ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 9824670909764532671ull, 2977545993315599802ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 6730938268380085279ull, 9528932388776876672ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 8648596657478528015ull, 4196423836454366624ull},  // Wendrak_ROOT
    {G::Yorrel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6567427956220605407ull, 3104910692007355023ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 9163297844816727920ull, 14485134352589269628ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 16808923393812475496ull, 438073309256254241ull},  // Yorrel_ROOT
    {G::YorrelDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8830245426515016772ull, 10351547175061872901ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 6742837284977263387ull, 4735822005119021130ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 594070104391854147ull, 10869361225317065418ull},  // YorrelDeluxe_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 16328866320925708544ull, 0ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 9766546162562707283ull, 0ull},  // Zindrel_ROOT
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
