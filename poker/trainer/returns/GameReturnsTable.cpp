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
    {G::Ardemon, F::F0SF0, 96.70, K::Measured, 150000, 1.45, 10524419574920583697ull, 4324028428319755356ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF1, 95.75, K::Measured, 150779, 1.43, 3748227748067983866ull, 3877247482063886757ull},  // Ardemon_ROOT
    {G::Ardemon, F::F0SF3, 93.94, K::Measured, 150000, 1.33, 3120891590787181954ull, 4397182724411756426ull},  // Ardemon_ROOT
    {G::Ardemon, F::F9SF1, 97.46, K::Measured, 262769, 1.28, 17142833189106792868ull, 2780844739029408124ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF2, 96.98, K::Measured, 346561, 1.05, 18105810182757189220ull, 16555231275648588584ull},  // Ardemon_3H_DW
    {G::Ardemon, F::F9SF3, 94.13, K::Measured, 150000, 1.37, 7734359523534862574ull, 11665855720755020875ull},  // Ardemon_3H_DW
    {G::Astravel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 13536226631162704216ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF1, 98.66, K::Exact, 0, 0.00, 10203218219353145691ull, 0ull},  // Astravel_ROOT
    {G::Astravel, F::F0SF3, 97.51, K::Exact, 0, 0.00, 1037722866636766691ull, 0ull},  // Astravel_ROOT
    {G::BlackJack, F::F114SF0, 99.16, K::Exact, 0, 0.00, 15338166483974005646ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF1, 97.80, K::Exact, 0, 0.00, 1930173552556950927ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF2, 96.78, K::Exact, 0, 0.00, 16702897759593180995ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF3, 95.65, K::Exact, 0, 0.00, 3197919557835376118ull, 0ull},  // BlackJack_ROOT
    {G::BlackJack, F::F114SF4, 94.63, K::Exact, 0, 0.00, 5232925376216715120ull, 0ull},  // BlackJack_ROOT
    {G::Brondel, F::F0SF0, 85.64, K::Measured, 50000, 1.31, 7695215731797334925ull, 10390950322968929963ull},  // Brondel_ROOT
    {G::Brondel, F::F0SF3, 83.91, K::Measured, 50000, 1.49, 17330961371646314766ull, 16026049247112883394ull},  // Brondel_ROOT
    {G::Brondel100, F::F0SF0, 86.13, K::Measured, 50000, 0.83, 12654038350434798758ull, 7138210040956558025ull},  // Brondel100_ROOT
    {G::Brondel100, F::F1SF0, 86.69, K::Measured, 50000, 0.93, 8943059610305791229ull, 10681794170017194840ull},  // Brondel100_ROOT
    {G::Brunkeel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 6452385823107465967ull, 14962033149095363168ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 5116721808855709956ull, 5399359321925151233ull},  // Brunkeel_ROOT
    {G::Brunkeel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 7165247136115035817ull, 7569061387225069911ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 6634351603947076150ull, 14470155152378386875ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 5805147921202248969ull, 17885326166894541982ull},  // Brunkeel_1H_BP
    {G::Brunkeel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 11615276945875839123ull, 12405349085101324088ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 15949093131582463606ull, 13412131533614444547ull},  // Brunkeel_1H_DDB
    {G::Brunkeel, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 1988725091312204032ull, 9806055515827683462ull},  // Brunkeel_1H_DDB
    {G::Corlissa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 17102699539483791992ull, 10240562368589777678ull},  // Corlissa_ROOT
    {G::Corlissa, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 5007314146705527434ull, 1611982414028812492ull},  // Corlissa_3H_BP
    {G::Corlissa, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 12662101464856322268ull, 8590333250307712745ull},  // Corlissa_3H_DDB
    {G::Crandish, F::F0SF0, 98.19, K::Exact, 0, 0.00, 18231055378321079342ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F4SF1, 99.55, K::Exact, 0, 0.00, 5928849466714383303ull, 0ull},  // Crandish_ROOT
    {G::Crandish, F::F7SF2, 99.26, K::Exact, 0, 0.00, 2717701194190222032ull, 0ull},  // Crandish_ROOT
    {G::Delvoni, F::F0SF0, 93.01, K::Measured, 50000, 1.24, 7555284559857429909ull, 11658142811018671343ull},  // Delvoni_ROOT
    {G::Delvoni, F::F10SF0, 94.59, K::Measured, 177603, 1.48, 13090494541110437959ull, 13567549115913844ull},  // Delvoni_ROOT
    {G::Delvoni, F::F1SF0, 94.20, K::Measured, 55222, 1.39, 10909956752847280603ull, 9686054022886432707ull},  // Delvoni_ROOT
    {G::Delvoni, F::F3SF0, 97.17, K::Measured, 167888, 1.36, 1711062349450632210ull, 6693259207746987129ull},  // Delvoni_ROOT
    {G::Delvoni, F::F4SF0, 96.66, K::Measured, 160200, 1.38, 9424592395111800617ull, 6024532403793432434ull},  // Delvoni_ROOT
    {G::Delvoni, F::F9SF1, 96.73, K::Measured, 191433, 1.37, 15414042931466964828ull, 6802142341043524592ull},  // Delvoni_ROOT
    {G::DelvoniHigh, F::F0SF0, 95.22, K::Measured, 355884, 1.44, 12627170387682914573ull, 13797108068320696391ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F1SF0, 98.37, K::Measured, 953703, 1.43, 6642986298000287439ull, 17360513063304648545ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F4SF0, 96.63, K::Measured, 1521467, 1.42, 6649776785017481553ull, 18103988612552185252ull},  // DelvoniHigh_5H
    {G::DelvoniHigh, F::F9SF2, 96.59, K::Measured, 1222820, 1.44, 1712520239178404984ull, 3624497316672527445ull},  // DelvoniHigh_5H
    {G::Dohven, F::F0SF0, 98.78, K::Measured, 377181, 0.98, 2298592224334645568ull, 325821411514417913ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF1, 97.61, K::Measured, 119957, 1.46, 9407373964336558407ull, 17863122258328705862ull},  // Dohven_ROOT
    {G::Dohven, F::F0SF3, 96.87, K::Measured, 462196, 1.04, 7406609236789624895ull, 5339578327652792048ull},  // Dohven_ROOT
    {G::Erivast, F::F0SF0, 70.83, K::Measured, 331160, 1.41, 13136016372760578454ull, 3558512182553096749ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF1, 69.39, K::Measured, 325468, 1.41, 869114211228870313ull, 10334114123285800498ull},  // Erivast_ROOT
    {G::Erivast, F::F0SF3, 69.80, K::Measured, 354400, 1.41, 9074477614005536961ull, 10516222537503783751ull},  // Erivast_ROOT
    {G::Fendrix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 3837061409153455179ull, 10232367342572470660ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 7486311628129243124ull, 16739100342841596731ull},  // Fendrix_ROOT
    {G::Fendrix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 14632907623194750300ull, 9319298203680874171ull},  // Fendrix_ROOT
    {G::FendrixDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 18315993637571527033ull, 13192990931260583418ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 12298279481012905978ull, 2277818408502160833ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 6968073607769574514ull, 12151580151121070038ull},  // FendrixDeluxe_ROOT
    {G::FendrixDeluxe, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 3278948430943000372ull, 16096157130076228709ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 9201134081741783924ull, 10060419615679579948ull},  // FendrixDeluxe_3H_DW
    {G::FendrixDeluxe, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 15486134405134834158ull, 17819960385226085023ull},  // FendrixDeluxe_3H_DW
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
    {G::Gastrel, F::F0SF0, 95.81, K::Measured, 58886, 1.38, 10756162750602222308ull, 8663267533179696217ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF1, 93.74, K::Measured, 93490, 1.37, 6978795237947557979ull, 17892287697574436409ull},  // Gastrel_ROOT
    {G::Gastrel, F::F0SF3, 92.87, K::Measured, 108435, 1.43, 7469041133471609875ull, 3578494068992099130ull},  // Gastrel_ROOT
    {G::Gastrel, F::F9SF1, 93.65, K::Measured, 180993, 1.33, 6127100165007013569ull, 12606124737703848740ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF2, 93.40, K::Measured, 178656, 1.31, 15613153622710445441ull, 2516644301516530257ull},  // Gastrel_3H_DW
    {G::Gastrel, F::F9SF3, 92.19, K::Measured, 248837, 1.09, 3906355087557236239ull, 8966788983064079835ull},  // Gastrel_3H_DW
    {G::GlendorKeno, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 7641884479147879811ull, 15776002194388277478ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 13747330483088078268ull, 7106388850503270784ull},  // GlendorKeno_ROOT
    {G::GlendorKeno, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 941317958774904148ull, 828426181295298265ull},  // GlendorKeno_ROOT
    {G::Grevasse, F::F0SF0, 92.74, K::Measured, 137351, 1.29, 17412947022517656261ull, 1717782340782336526ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF1, 91.48, K::Measured, 136404, 1.10, 4427787694433913622ull, 7480360518970568922ull},  // Grevasse_ROOT
    {G::Grevasse, F::F0SF3, 89.61, K::Measured, 61079, 1.36, 4182067623906280398ull, 17992316501980288015ull},  // Grevasse_ROOT
    {G::Halvory100, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 1952393790084675523ull, 6777316500866915953ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 12205944737683840068ull, 6972411544330306369ull},  // Halvory100_ROOT
    {G::Halvory100, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 14826631840502959516ull, 9554081800713822915ull},  // Halvory100_ROOT
    {G::Halvory100, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 10871978752501293825ull, 17863249891115517375ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 3471425115420983842ull, 15239962752003406006ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 12245405294408609ull, 6814996123900742339ull},  // Halvory100_100H_BP
    {G::Halvory100, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 6817543274912872348ull, 16177077657138710261ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 12493509572603196017ull, 1017341608088056436ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 7957861919115737553ull, 1625289436021355246ull},  // Halvory100_100H_DB
    {G::Halvory100, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 15229441472996711343ull, 1645697269361216107ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 1914258773433005794ull, 3531886077161557367ull},  // Halvory100_100H_DDB
    {G::Halvory100, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 9542183964655033560ull, 16738227336684694239ull},  // Halvory100_100H_DDB
    {G::Halvory25, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 12397275112037859694ull, 17578625975917744509ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 15879664111550696349ull, 14565939636625021365ull},  // Halvory25_ROOT
    {G::Halvory25, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 13215935518946916181ull, 8558617002541876231ull},  // Halvory25_ROOT
    {G::Halvory25, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 14749047044938108892ull, 971610484974810471ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 3429539659623516195ull, 9961657515811009161ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 17744625877007944764ull, 15795457969250577929ull},  // Halvory25_25H_BP
    {G::Halvory25, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 5206846953356829013ull, 11129643782210909519ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 10341882971523058732ull, 5343145313163584190ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 10586503963244971340ull, 7390574400801295209ull},  // Halvory25_25H_DB
    {G::Halvory25, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 12343379264862999490ull, 14361462189108451760ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 13121066220925681507ull, 16560462357053139385ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 10675635676580999401ull, 8075310812172038223ull},  // Halvory25_25H_DDB
    {G::Halvory25, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 13828648697983885654ull, 13207046648611463611ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 12127379541468252176ull, 6290623864868170677ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 15927865737400375556ull, 17201156022754690632ull},  // Halvory25_25H_TDB
    {G::Halvory25, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 14203074049424608823ull, 11964971645878740206ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 5808278874190362103ull, 470561254283828862ull},  // Halvory25_25H_DW
    {G::Halvory25, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 6066433319086759417ull, 2550888576795040740ull},  // Halvory25_25H_DW
    {G::Halvory3510, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 11188650701478563025ull, 1736575055812278139ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 5366070602683013514ull, 12243888449336285503ull},  // Halvory_ROOT
    {G::Halvory3510, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11185514067191706178ull, 12584329774173266221ull},  // Halvory_ROOT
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
    {G::Heliorn, F::F0SF0, 84.80, K::Measured, 243027, 1.47, 16552789833872034929ull, 15224558635375532320ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF1, 83.73, K::Measured, 239318, 1.45, 16551079949933683138ull, 16292823231045458129ull},  // Heliorn_ROOT
    {G::Heliorn, F::F0SF3, 82.79, K::Measured, 259999, 1.47, 2218069150736692538ull, 14873699683421538194ull},  // Heliorn_ROOT
    {G::Heliorn, F::F1SF0, 86.57, K::Measured, 285272, 1.34, 4210434127793507611ull, 15409087162847431432ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF1, 86.76, K::Measured, 319252, 1.39, 9368039839509706996ull, 2614486106564501898ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F1SF2, 85.30, K::Measured, 342006, 1.27, 10247487968559313467ull, 3449130199815748754ull},  // Heliorn_3H_BP
    {G::Heliorn, F::F3SF0, 101.09, K::Measured, 483693, 1.29, 12655724658856156986ull, 9354844073348487886ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF1, 99.36, K::Measured, 456467, 1.31, 2455263427715728683ull, 16989390096842606334ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F3SF2, 98.18, K::Measured, 405361, 1.41, 18072068927629491851ull, 11140922212769004945ull},  // Heliorn_3H_DB
    {G::Heliorn, F::F4SF0, 99.44, K::Measured, 544193, 1.38, 14358967172137177213ull, 7560665114674184822ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF1, 99.46, K::Measured, 556141, 1.41, 5601742053636950196ull, 8526869365869507203ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F4SF2, 98.35, K::Measured, 476238, 1.48, 5157517035179818534ull, 17797156629518693963ull},  // Heliorn_3H_DDB
    {G::Heliorn, F::F7SF0, 98.97, K::Measured, 1090380, 1.42, 10341100335071275449ull, 14628304554103518585ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF1, 97.93, K::Measured, 1075161, 1.43, 1254254359797620423ull, 14204414755980929904ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F7SF2, 97.39, K::Measured, 995884, 1.50, 16571380079987203715ull, 13342620067147982442ull},  // Heliorn_3H_TDB
    {G::Heliorn, F::F9SF1, 80.93, K::Measured, 324957, 1.44, 5752628600550643712ull, 13545210047594573187ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF2, 80.42, K::Measured, 337407, 1.43, 4734239770799189568ull, 5212715880000288464ull},  // Heliorn_3H_DW
    {G::Heliorn, F::F9SF3, 79.47, K::Measured, 355201, 1.41, 12521175691927490678ull, 15951969613006766463ull},  // Heliorn_3H_DW
    {G::Hobrenn, F::F0SF0, 97.04, K::Exact, 0, 0.00, 17231429455619665053ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF1, 95.87, K::Exact, 0, 0.00, 14127495228957707562ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F0SF3, 95.07, K::Exact, 0, 0.00, 5131890624847798914ull, 0ull},  // Hobrenn_ROOT
    {G::Hobrenn, F::F10SF0, 95.33, K::Exact, 0, 0.00, 11019846527016631143ull, 0ull},  // Hobrenn_10H_DWB
    {G::Hobrenn, F::F1SF0, 96.38, K::Exact, 0, 0.00, 6911736762951186491ull, 0ull},  // Hobrenn_10H_BP
    {G::Hobrenn, F::F3SF0, 98.26, K::Exact, 0, 0.00, 15569546132967263362ull, 0ull},  // Hobrenn_10H_DB
    {G::Hobrenn, F::F4SF0, 97.58, K::Exact, 0, 0.00, 16602348991466417137ull, 0ull},  // Hobrenn_10H_DDB
    {G::Hobrenn, F::F9SF1, 95.40, K::Exact, 0, 0.00, 6377324695367145476ull, 0ull},  // Hobrenn_10H_DW
    {G::Hobrenn, F::F9SF2, 94.79, K::Exact, 0, 0.00, 12127429734500163012ull, 0ull},  // Hobrenn_10H_DW
    {G::Jundrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 618526360269436472ull, 4703663130131384491ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11123189024529574032ull, 9231749098916421800ull},  // Jundrel_ROOT
    {G::Jundrel, F::F0SF4, 96.147209488610883, K::Plain, 0, 0.00, 5951419653638676479ull, 7703887581049890088ull},  // Jundrel_ROOT
    {G::Kaldry, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 15964802675527579779ull, 3104910692007355023ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16004226019810458572ull, 14485134352589269628ull},  // Kaldry_ROOT
    {G::Kaldry, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11978624148906532228ull, 438073309256254241ull},  // Kaldry_ROOT
    {G::Kordessa, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 7232834471124984308ull, 2772171578798487937ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 12936697097945438827ull, 10155112171054013999ull},  // Kordessa_ROOT
    {G::Kordessa, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 7934635230687982531ull, 11574487213496977081ull},  // Kordessa_ROOT
    {G::Lutteram, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 4593097206211681084ull, 3081778879420798806ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 5082205139206152635ull, 3388524881869302794ull},  // Lutteram_ROOT
    {G::Lutteram, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 79654920257960675ull, 13954434164164205668ull},  // Lutteram_ROOT
    {G::Lutteram, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 16428588610429399674ull, 2464488454868248967ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 17542517658708219985ull, 2841329201099002847ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 15280511857277785562ull, 17242066204019599722ull},  // Lutteram_5H_BP
    {G::Lutteram, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 10517310428377425123ull, 14746653836488586849ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 17210929100766321034ull, 9447821006018558713ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 7057483792416127530ull, 9888240454555590686ull},  // Lutteram_5H_DB
    {G::Lutteram, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 4566087754255819848ull, 3657177034374069878ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 785003822465344401ull, 1845716979383548685ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 4359011698034386431ull, 16764127797036617956ull},  // Lutteram_5H_DDB
    {G::Lutteram, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 15938047245321893588ull, 8263603257308170549ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 8737496573157220438ull, 12900190072242934653ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 13033412260141681266ull, 9806123084439894452ull},  // Lutteram_5H_TDB
    {G::Lutteram, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 3710835460342545389ull, 10809872904841541492ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 1513173356327686317ull, 8973453650703187122ull},  // Lutteram_5H_DW
    {G::Lutteram, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 16643173439238742351ull, 10918940504104698858ull},  // Lutteram_5H_DW
    {G::Luvenor, F::F0SF0, 94.20, K::Measured, 161992, 1.36, 11905715042238516378ull, 407146249236806600ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF1, 93.63, K::Measured, 170801, 1.32, 5493226403746305361ull, 9046365619192194973ull},  // Luvenor_ROOT
    {G::Luvenor, F::F0SF3, 92.23, K::Measured, 152015, 1.34, 10363650461118112153ull, 14135008087262728336ull},  // Luvenor_ROOT
    {G::Melquade, F::F0SF0, 94.50, K::Measured, 578050, 1.32, 2791103833624521340ull, 10740698874972803256ull},  // Melquade_3H
    {G::Melquade, F::F1SF0, 94.90, K::Measured, 667321, 1.38, 9221793821575568754ull, 15785329272905621950ull},  // Melquade_3H
    {G::Melquade, F::F4SF0, 96.74, K::Measured, 1160953, 1.32, 7254303420760085640ull, 17126179907107563145ull},  // Melquade_3H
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
    {G::MorvaneWheel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 2223849647190157943ull, 8295474489072718950ull},  // MorvaneWheel_100H
    {G::MorvaneWheel, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 2473382051586758141ull, 2081543167146957801ull},  // MorvaneWheel_100H_BP
    {G::MorvaneWheel, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 1710030671598950691ull, 6557372359879688752ull},  // MorvaneWheel_100H_DDB
    {G::MorvaneWheel, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 929587790950418598ull, 2509821835497765208ull},  // MorvaneWheel_100H_DW
    {G::Nesbro, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 11443762623766700384ull, 5717053488484256334ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14481501586818104196ull, 15926390608657664582ull},  // Nesbro_ROOT
    {G::Nesbro, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 1416954482223864892ull, 15255157655856839198ull},  // Nesbro_ROOT
    {G::Noxabel, F::F0SF0, 96.61, K::Measured, 200000, 1.41, 3123407377801008205ull, 4089604233492065481ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF1, 94.46, K::Measured, 200000, 1.30, 17598778095561801000ull, 7206835778727218544ull},  // Noxabel_ROOT
    {G::Noxabel, F::F0SF3, 93.87, K::Measured, 226836, 1.39, 16099854831069656685ull, 1030399346885894747ull},  // Noxabel_ROOT
    {G::Ombrisk, F::F0SF1, 62.78, K::Measured, 700000, 0.45, 8705738230058943803ull, 15523958154115979854ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF2, 63.26, K::Measured, 700000, 0.52, 4945035286017000221ull, 7090403878204877250ull},  // Ombrisk_ROOT
    {G::Ombrisk, F::F0SF3, 62.77, K::Measured, 700000, 0.52, 15649391636074084055ull, 2461385318861167395ull},  // Ombrisk_ROOT
    {G::Ossiric, F::F0SF0, 122.95, K::Measured, 528899, 1.32, 4676883213561344041ull, 17517888851583098746ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF1, 122.08, K::Measured, 469222, 1.45, 11448353363168286704ull, 4743027482198693885ull},  // Ossiric_ROOT
    {G::Ossiric, F::F0SF3, 120.82, K::Measured, 406053, 1.41, 5285896653427420436ull, 12769707394415025525ull},  // Ossiric_ROOT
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
    {G::Pimsell, F::F3SF0, 97.62, K::Exact, 0, 0.00, 463256448237742148ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF1, 97.08, K::Exact, 0, 0.00, 6345124762093747873ull, 0ull},  // Pimsell_ROOT
    {G::Pimsell, F::F3SF2, 96.43, K::Exact, 0, 0.00, 9827617409633931329ull, 0ull},  // Pimsell_ROOT
    {G::Pollandy, F::F0SF0, 99.70, K::Exact, 0, 0.00, 11544289180440920077ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF1, 97.84, K::Exact, 0, 0.00, 12673203082724553862ull, 0ull},  // Pollandy_ROOT
    {G::Pollandy, F::F0SF3, 96.30, K::Exact, 0, 0.00, 15565632036671770836ull, 0ull},  // Pollandy_ROOT
    {G::Quibben, F::F0SF0, 99.76, K::Exact, 0, 0.00, 8500847829964934705ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF1, 98.66, K::Exact, 0, 0.00, 9576165294068242558ull, 0ull},  // Quibben_ROOT
    {G::Quibben, F::F0SF3, 97.51, K::Exact, 0, 0.00, 8297620537973108966ull, 0ull},  // Quibben_ROOT
    {G::Quoravel, F::F0SF0, 97.60, K::Measured, 186612, 1.17, 16350685651764477200ull, 5171365813011077703ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF1, 96.33, K::Measured, 139443, 1.30, 1360647618057273599ull, 13265705894452013697ull},  // Quoravel_ROOT
    {G::Quoravel, F::F0SF3, 94.75, K::Measured, 87447, 1.38, 12590396602569648407ull, 14321980614749666594ull},  // Quoravel_ROOT
    {G::Ruddeval, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 8711692791414659345ull, 13748231359073169082ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 12197185920612957130ull, 393423374646730606ull},  // Ruddeval_3H
    {G::Ruddeval, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11402362052103687026ull, 53678084476616503ull},  // Ruddeval_3H
    {G::Skarnet, F::F0SF0, 98.07, K::Measured, 477513, 1.44, 7650840653280969562ull, 12403169446296467891ull},  // Skarnet_3H
    {G::Skarnet, F::F1SF0, 99.55, K::Measured, 571510, 1.31, 4716890795887038403ull, 7922389255580767827ull},  // Skarnet_3H
    {G::Skarnet, F::F4SF0, 96.63, K::Measured, 480587, 1.42, 6289815296568955064ull, 9422834291489000933ull},  // Skarnet_3H
    {G::Sulvane, F::F0SF0, 98.41, K::Measured, 166972, 1.38, 7940936542106078356ull, 14153232441716998703ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF1, 98.45, K::Measured, 268487, 1.19, 14259139596349130235ull, 3842110535863338218ull},  // Sulvane_5H
    {G::Sulvane, F::F0SF3, 97.22, K::Measured, 160107, 1.49, 14690149399650532499ull, 302585262908057513ull},  // Sulvane_5H
    {G::SuperGastrel, F::F0SF0, 91.70, K::Measured, 130829, 1.37, 3062832839119660549ull, 8089676930789289401ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF1, 88.92, K::Measured, 77745, 1.31, 4759211242884534466ull, 18306212452592054510ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F0SF3, 89.11, K::Measured, 293747, 1.03, 14273261932489524202ull, 10228534074395892452ull},  // SuperGastrel_ROOT
    {G::SuperGastrel, F::F9SF1, 90.66, K::Measured, 133025, 1.39, 16695051849135544716ull, 18358235983823857103ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF2, 90.29, K::Measured, 162754, 1.42, 15173085489263188300ull, 946757932611688708ull},  // SuperGastrel_3H_DW
    {G::SuperGastrel, F::F9SF3, 88.25, K::Measured, 100099, 1.48, 11514491435602767054ull, 9574539009544832713ull},  // SuperGastrel_3H_DW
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
    {G::Tavernix, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 13501401249067052289ull, 13581259851270143580ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 14460698688700670534ull, 5015693618340081018ull},  // Tavernix_3H
    {G::Tavernix, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 3140978441644805502ull, 11786831978348100618ull},  // Tavernix_3H
    {G::Tavernix, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 8807060393222185771ull, 6329030767371112297ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 4441719019762745768ull, 1806982567980015920ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 9132990974743248907ull, 976925386114671277ull},  // Tavernix_3H_BP
    {G::Tavernix, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 1768799121939987661ull, 815767033095865183ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 5922525024108241128ull, 356317954799435534ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 7138655494972354250ull, 5158563185530893503ull},  // Tavernix_3H_DDB
    {G::Tavernix, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 13668366268638992116ull, 12940240438269035202ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 2303933627346030004ull, 11486991797760315239ull},  // Tavernix_3H_DW
    {G::Tavernix, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 4354313022551957658ull, 8835019239854846889ull},  // Tavernix_3H_DW
    {G::Tazzeri, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16119903533076000489ull, 168896004488460397ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 15920639408320713075ull, 13910667505242346822ull},  // Tazzeri_ROOT
    {G::Tazzeri, F::F4SF3, 96.786138836355647, K::Plain, 0, 0.00, 13926187367916147186ull, 367802749124018852ull},  // Tazzeri_ROOT
    {G::Tirwell, F::F0SF0, 95.52, K::Measured, 582421, 1.46, 6389272795624877862ull, 15058777261945121870ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF1, 95.69, K::Measured, 734752, 1.38, 2189575284651327053ull, 8175102869548506978ull},  // Tirwell_ROOT
    {G::Tirwell, F::F0SF3, 95.39, K::Measured, 786341, 1.35, 5354475101656522165ull, 18259767618154845725ull},  // Tirwell_ROOT
    {G::Tramedo, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 9690034390893062977ull, 5680812430781833665ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 2347534487858753542ull, 17975596576886672310ull},  // Tramedo_ROOT
    {G::Tramedo, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 10690514016896880158ull, 2130951543450437361ull},  // Tramedo_ROOT
    {G::Tramedo, F::F1SF0, 99.165973187233519, K::Plain, 0, 0.00, 11845192581881244195ull, 4832226852068653091ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF1, 98.014694056427388, K::Plain, 0, 0.00, 4088100536066676736ull, 11298661103904192267ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F1SF2, 96.868715543115684, K::Plain, 0, 0.00, 3252977310334075011ull, 5477894473493039333ull},  // Tramedo_3H_BP
    {G::Tramedo, F::F3SF0, 100.17252235510108, K::Plain, 0, 0.00, 2681425451306792990ull, 4834839894159924553ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF1, 99.106471854031341, K::Plain, 0, 0.00, 7452611191018437459ull, 2993846963755710117ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F3SF2, 97.806226528857593, K::Plain, 0, 0.00, 13405649035117282803ull, 9770106661309060545ull},  // Tramedo_3H_DB
    {G::Tramedo, F::F4SF0, 100.0669561695405, K::Plain, 0, 0.00, 3833689142323396653ull, 15427398405414647454ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF1, 98.980783486948127, K::Plain, 0, 0.00, 15036529080239892032ull, 6305141695961289314ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F4SF2, 97.872937149740252, K::Plain, 0, 0.00, 8484804753913167818ull, 13066475591755785810ull},  // Tramedo_3H_DDB
    {G::Tramedo, F::F7SF0, 99.577808718484533, K::Plain, 0, 0.00, 7904992300276411849ull, 14861398004833378279ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF1, 98.153995942070281, K::Plain, 0, 0.00, 6991658008311864463ull, 8206107508446738875ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F7SF2, 97.02036144820832, K::Plain, 0, 0.00, 2748136473601850251ull, 12523612958747175091ull},  // Tramedo_3H_TDB
    {G::Tramedo, F::F9SF1, 99.728294651660846, K::Plain, 0, 0.00, 5040976226278428316ull, 11619469846983723444ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF2, 98.913087896108721, K::Plain, 0, 0.00, 12837114483440582492ull, 12659784057079641428ull},  // Tramedo_3H_DW
    {G::Tramedo, F::F9SF3, 97.57913556739534, K::Plain, 0, 0.00, 624392843740708922ull, 6525843288006442475ull},  // Tramedo_3H_DW
    {G::Viltaro, F::F0SF0, 98.86, K::Measured, 654359, 1.46, 5890876085778207942ull, 17915557528567014617ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF1, 94.90, K::Measured, 550000, 1.43, 10339820785069957952ull, 10179723910779416017ull},  // Viltaro_ROOT
    {G::Viltaro, F::F0SF3, 95.82, K::Measured, 614109, 1.47, 9503317044045287797ull, 8685375450670646125ull},  // Viltaro_ROOT
    {G::Vornic, F::F0SF0, 100.39, K::Exact, 0, 0.00, 14240763151413708083ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF0, 100.50, K::Exact, 0, 0.00, 14240763151413708083ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF0, 100.53, K::Exact, 0, 0.00, 14240763151413708083ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF1, 98.92, K::Exact, 0, 0.00, 13096175685467672252ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF1, 99.03, K::Exact, 0, 0.00, 13096175685467672252ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF1, 99.06, K::Exact, 0, 0.00, 13096175685467672252ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F0SF3, 97.77, K::Exact, 0, 0.00, 8199093271091572100ull, 0ull, 3},  // Vornic_ROOT
    {G::Vornic, F::F0SF3, 97.88, K::Exact, 0, 0.00, 8199093271091572100ull, 0ull, 5},  // Vornic_5H_JB
    {G::Vornic, F::F0SF3, 97.91, K::Exact, 0, 0.00, 8199093271091572100ull, 0ull, 10},  // Vornic_10H_JB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 7843456197139685309ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 7843456197139685309ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF0, 99.41, K::Exact, 0, 0.00, 7843456197139685309ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 1297016841703678844ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 1297016841703678844ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF1, 98.90, K::Exact, 0, 0.00, 1297016841703678844ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 6051683609997510078ull, 0ull, 3},  // Vornic_3H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 6051683609997510078ull, 0ull, 5},  // Vornic_5H_DWB
    {G::Vornic, F::F10SF2, 97.34, K::Exact, 0, 0.00, 6051683609997510078ull, 0ull, 10},  // Vornic_10H_DWB
    {G::Vornic, F::F1SF0, 100.32, K::Exact, 0, 0.00, 13832746274786764761ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF0, 100.40, K::Exact, 0, 0.00, 13832746274786764761ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF0, 100.48, K::Exact, 0, 0.00, 13832746274786764761ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF1, 99.17, K::Exact, 0, 0.00, 16477014451721046674ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF1, 99.24, K::Exact, 0, 0.00, 16477014451721046674ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF1, 99.33, K::Exact, 0, 0.00, 16477014451721046674ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F1SF2, 98.01, K::Exact, 0, 0.00, 3334551280121614457ull, 0ull, 3},  // Vornic_3H_BP
    {G::Vornic, F::F1SF2, 98.09, K::Exact, 0, 0.00, 3334551280121614457ull, 0ull, 5},  // Vornic_5H_BP
    {G::Vornic, F::F1SF2, 98.17, K::Exact, 0, 0.00, 3334551280121614457ull, 0ull, 10},  // Vornic_10H_BP
    {G::Vornic, F::F2SF0, 100.67, K::Exact, 0, 0.00, 14146533032533181691ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF0, 100.79, K::Exact, 0, 0.00, 14146533032533181691ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF0, 100.82, K::Exact, 0, 0.00, 14146533032533181691ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF1, 99.53, K::Exact, 0, 0.00, 11354751191794423039ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF1, 99.64, K::Exact, 0, 0.00, 11354751191794423039ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF1, 99.67, K::Exact, 0, 0.00, 11354751191794423039ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F2SF2, 98.01, K::Exact, 0, 0.00, 2327621521414688224ull, 0ull, 3},  // Vornic_3H_BPD
    {G::Vornic, F::F2SF2, 98.12, K::Exact, 0, 0.00, 2327621521414688224ull, 0ull, 5},  // Vornic_5H_BPD
    {G::Vornic, F::F2SF2, 98.15, K::Exact, 0, 0.00, 2327621521414688224ull, 0ull, 10},  // Vornic_10H_BPD
    {G::Vornic, F::F3SF1, 100.42, K::Exact, 0, 0.00, 1520772844682870217ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF1, 100.50, K::Exact, 0, 0.00, 1520772844682870217ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF1, 100.58, K::Exact, 0, 0.00, 1520772844682870217ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF2, 98.86, K::Exact, 0, 0.00, 8989329230288859049ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF2, 98.94, K::Exact, 0, 0.00, 8989329230288859049ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF2, 99.02, K::Exact, 0, 0.00, 8989329230288859049ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F3SF3, 97.28, K::Exact, 0, 0.00, 16983010237442436120ull, 0ull, 3},  // Vornic_3H_DB
    {G::Vornic, F::F3SF3, 97.35, K::Exact, 0, 0.00, 16983010237442436120ull, 0ull, 5},  // Vornic_5H_DB
    {G::Vornic, F::F3SF3, 97.43, K::Exact, 0, 0.00, 16983010237442436120ull, 0ull, 10},  // Vornic_10H_DB
    {G::Vornic, F::F4SF0, 100.81, K::Exact, 0, 0.00, 11202025278717126079ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF0, 100.89, K::Exact, 0, 0.00, 11202025278717126079ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF0, 100.97, K::Exact, 0, 0.00, 11202025278717126079ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF1, 99.66, K::Exact, 0, 0.00, 8847541525655033298ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF1, 99.74, K::Exact, 0, 0.00, 8847541525655033298ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF1, 99.83, K::Exact, 0, 0.00, 8847541525655033298ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F4SF2, 98.28, K::Exact, 0, 0.00, 15837044639928064384ull, 0ull, 3},  // Vornic_3H_DDB
    {G::Vornic, F::F4SF2, 98.36, K::Exact, 0, 0.00, 15837044639928064384ull, 0ull, 5},  // Vornic_5H_DDB
    {G::Vornic, F::F4SF2, 98.44, K::Exact, 0, 0.00, 15837044639928064384ull, 0ull, 10},  // Vornic_10H_DDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 8620114902582582027ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 8620114902582582027ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF0, 99.55, K::Exact, 0, 0.00, 8620114902582582027ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 9743195996780466021ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 9743195996780466021ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF1, 98.74, K::Exact, 0, 0.00, 9743195996780466021ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16512331731622228081ull, 0ull, 3},  // Vornic_3H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16512331731622228081ull, 0ull, 5},  // Vornic_5H_TDB
    {G::Vornic, F::F7SF2, 97.33, K::Exact, 0, 0.00, 16512331731622228081ull, 0ull, 10},  // Vornic_10H_TDB
    {G::Vornic, F::F9SF1, 99.92, K::Exact, 0, 0.00, 1667844485211178846ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF1, 100.07, K::Exact, 0, 0.00, 1667844485211178846ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF1, 100.25, K::Exact, 0, 0.00, 1667844485211178846ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF2, 99.08, K::Exact, 0, 0.00, 9842220081729379870ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF2, 99.22, K::Exact, 0, 0.00, 9842220081729379870ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF2, 99.41, K::Exact, 0, 0.00, 9842220081729379870ull, 0ull, 10},  // Vornic_10H_DW
    {G::Vornic, F::F9SF3, 97.95, K::Exact, 0, 0.00, 2778535534101354480ull, 0ull, 3},  // Vornic_3H_DW
    {G::Vornic, F::F9SF3, 98.09, K::Exact, 0, 0.00, 2778535534101354480ull, 0ull, 5},  // Vornic_5H_DW
    {G::Vornic, F::F9SF3, 98.26, K::Exact, 0, 0.00, 2778535534101354480ull, 0ull, 10},  // Vornic_10H_DW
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
    {G::VornicGold, F::F0SF0, 90.54, K::Measured, 230005, 1.47, 17376995606198377341ull, 12194137214623097084ull},  // VornicGold_3H
    {G::VornicGold, F::F1SF0, 95.84, K::Measured, 518984, 1.44, 14530330587554836507ull, 10607570650116287921ull},  // VornicGold_3H
    {G::VornicGold, F::F3SF0, 98.27, K::Measured, 901228, 1.37, 15376710862051884774ull, 2504904828391348955ull},  // VornicGold_3H
    {G::VornicWheel, F::F0SF1, 111.97, K::Exact, 0, 0.00, 16922131957371383753ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF2, 113.05, K::Exact, 0, 0.00, 18193231173947467684ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF4, 108.61, K::Exact, 0, 0.00, 2458428653364523554ull, 0ull},  // VornicWheel_ROOT
    {G::VornicWheel, F::F0SF5, 104.84, K::Exact, 0, 0.00, 2666181383400611564ull, 0ull},  // VornicWheel_ROOT
    {G::VornicYorrel, F::F0SF0, 99.76, K::Exact, 0, 0.00, 17784880033887092870ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF1, 98.55, K::Exact, 0, 0.00, 4447573938830866329ull, 0ull},  // VornicYorrel_ROOT
    {G::VornicYorrel, F::F0SF3, 97.40, K::Exact, 0, 0.00, 10846774120353834065ull, 0ull},  // VornicYorrel_ROOT
    {G::Wendrak, F::F0SF0, 90.51, K::Measured, 691316, 1.39, 117887999732870192ull, 6825471175163185680ull},  // Wendrak_ROOT
    {G::Wendrak, F::F4SF0, 95.42, K::Measured, 429785, 1.45, 5935694857793710130ull, 2977545993315599802ull},  // Wendrak_ROOT
    {G::Wendrak, F::F7SF0, 92.57, K::Measured, 885835, 1.41, 1690765735366691794ull, 9528932388776876672ull},  // Wendrak_ROOT
    {G::Wendrak, F::F9SF1, 89.49, K::Measured, 368118, 1.43, 2448776701547438946ull, 4196423836454366624ull},  // Wendrak_ROOT
    {G::Yorrel, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 15964802675527579779ull, 3104910692007355023ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 16004226019810458572ull, 14485134352589269628ull},  // Yorrel_ROOT
    {G::Yorrel, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 11978624148906532228ull, 438073309256254241ull},  // Yorrel_ROOT
    {G::YorrelDeluxe, F::F0SF0, 99.543904369512248, K::Plain, 0, 0.00, 7425855189645961573ull, 10351547175061872901ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF1, 98.449807571304774, K::Plain, 0, 0.00, 9083022776456121070ull, 4735822005119021130ull},  // YorrelDeluxe_ROOT
    {G::YorrelDeluxe, F::F0SF3, 97.298433750558743, K::Plain, 0, 0.00, 9936470037226482118ull, 10869361225317065418ull},  // YorrelDeluxe_ROOT
    {G::Zindrel, F::F0SF0, 99.96, K::Exact, 0, 0.00, 18381997905805015249ull, 0ull},  // Zindrel_ROOT
    {G::Zindrel, F::F0SF3, 99.48, K::Exact, 0, 0.00, 17274276686995995906ull, 0ull},  // Zindrel_ROOT
};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
