#pragma once
// GameFigures: the stated figures of the games whose features change their return (PaytableReturns::GameTable,
// poker/trainer/returns/GameReturnsTable.cpp) as the returns tool writes them and the scene sweep checks them.
// A row rests on the rows its paytable pays by, on the game's own code and on the shared code every game plays
// through, and a row played through the scene on the tool's own play too; its fingerprint says which, so that a
// row written before any changed is found (and the command that writes it again named). A played row keeps a
// digest of a seeded replay besides, of the values it rests on (the pay rows and the game's designer values) and
// of the rounds: a change that leaves the values and the play as they were (a label moved) is told from one that
// changes either by playing the replay again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/returns/GameReturns.h"
#include "foundation/catalogue/Game.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace Poker {
class Paytable;
}

namespace GameReturns {

// The game a scene plays, by its name's prefix ("Ardemon_3H_DW": Ardemon); Null for none.
Common::Core::Game GameOfScene(const std::string& scene);

// The source files of the game's code, relative to the source tree this program was built from, in order: every
// file of the folder of the game's builder (poker/games/<folder>/<Prefix>Scene.cpp) but the builders of other games
// there (a game built by another's builder takes that folder whole), and every file of the games' folders those
// include, directly or through others, each header with the source beside it. A value the game's figures rest on
// stands in one of them, wherever in the game's code it is.
// The shared table (poker/games/table) and the engine under it belong to no game. Empty without a builder.
std::vector<std::string> GameSources(Common::Core::Game game);
// The text of a source file, its path relative to the source tree; nothing where it cannot be read.
std::optional<std::string> ReadSource(const std::string& path);

// The fingerprint of the game's code: each of its sources' path and code, comments and spacing left out
// (PaytableReturns::CodeFingerprint). Nothing without a builder.
std::optional<std::uint64_t> CodeFingerprint(Common::Core::Game game);

// The source files of the tool's own play, relative to the source tree, in order: every file of app/returns but the
// writer's (GameFigures, the command), and what they include from app/returns and poker/trainer, directly or
// through others, each header with the source beside it: the rounds, the holds and the values they hold by.
std::vector<std::string> ToolSources();
// Their fingerprint, as CodeFingerprint's.
std::uint64_t ToolFingerprint();

// The shared code every game's rounds and every computed figure go through, relative to the source tree, in order:
// the round engine, the bets, the dealing and the pack, the evaluator, the paytables, the bet lines, the side bets
// and the views that credit a round's count-up (all of poker/core), the shared table the games are built on
// (poker/games/table), the random numbers (engine/core/Random) and the trainer's hold values and strategy tables
// (poker/trainer/engine and poker/trainer/returns, the written tables left out). The engine under them (objects, frames, drawing) is not:
// it moves no card and pays no credit, and a change there is seen by the replays of whichever rows go stale next.
std::vector<std::string> SharedSources();
std::uint64_t SharedFingerprint();

// The designer values of source text: every number, and every hand category, family and game type it names, of
// each statement that lays nothing out (no float, colour, position, size, type or timing in it), in order. A prize,
// a weight, a pay, a trigger or a bet limit changes it; moving a label does not.
std::uint64_t ValuesOfCode(std::string_view text);
// The designer values of the game's code (GameSources), each file's path with them; nothing without a builder.
std::optional<std::uint64_t> ValuesFingerprint(Common::Core::Game game);

// The fingerprint of what the game's row of that kind for this live paytable rests on: the rows it pays by now
// (standard, and its bonus and deal rows where it uses them), the game's code and the shared code; a row played
// through the scene (measured, or plain as a reading holds it) the tool's own play as well. Nothing without a
// builder.
std::optional<std::uint64_t> RowFingerprint(Common::Core::Game game, const Poker::Paytable& paytable,
                                            Common::Stoplight::PaytableReturns::Figure figure);
// The fingerprint of the values alone: the rows the paytable pays by and the game's designer values
// (ValuesFingerprint). A played row's figure is never kept through a change there.
std::uint64_t PaidValuesFingerprint(Common::Core::Game game, const Poker::Paytable& paytable);

// A played row's replay: kReplayRounds rounds at the row's bet through its scene, in chunks of kReplayChunk rounds
// from the seeds ReplaySeed gives (0, 1, ...), the chunks' tallies merged in that order, then the rare prizes'
// rounds (PlayRarePrizes: kRarePrizeRounds for each pay row, from the seed after the last chunk's). Its digest is the values the row
// rests on (PaidValuesFingerprint) and every round's stake and win (Tally::played): the same where the play is the
// same, on this build. So a changed value is never replayed (its digest differs whatever the rounds pay), and a
// code change shows wherever it changes a round: whatever comes once in a few thousand rounds comes several times
// in twenty thousand, and every pay row's hand is dealt in the rare prizes' rounds, with the features it starts
// (a wheel, a bonus game) played out each time.
inline constexpr std::int64_t kReplayRounds = 20'000;
inline constexpr std::int64_t kReplayChunk = 5'000;
inline constexpr int kRarePrizeRounds = 100;
int ReplaySeed(int chunk);
// What a digest written before the values and the rare prizes were in it rests on: the rows the paytable pays by
// alone. Such a digest is ReplayDigest(LegacyRows, the seeded rounds); the writer adopts a row of that kind where
// its seeded rounds still play as it says, and writes the digest of now (a branch's rows written before this
// scheme keep their figures where their play is the same).
std::uint64_t LegacyRows(const Poker::Paytable& paytable);
std::uint64_t ReplayDigest(std::uint64_t values, const Tally& replayed);

// The paytables the loaded table offers: those of its paytable chooser (a paytable kept aside for a feature's own
// hands is none), else every active one.
std::vector<Poker::Paytable*> OfferedPaytables();

// The command that writes a game's rows again.
std::string RewriteCommand(const std::string& sceneOrGame);
inline constexpr const char* kTablePath = "poker/trainer/returns/GameReturnsTable.cpp";

// The rows of a table's source text as TableSource writes them (each row's scene comment in `scenes`); rows it
// can't read are left out and named in `unread`.
std::vector<Common::Stoplight::PaytableReturns::GameEntry> ParseTable(const std::string& text, std::vector<std::string>& scenes,
                                                                      std::vector<std::string>& unread);

// The comment that heads a table's source text: its lines up to the first that is no comment. The table says what
// it holds there, once; the writer keeps it as it stands.
std::string TableHeader(const std::string& text);

// The source text of the table under that header, its rows sorted by game name and family; `scenes` names, for
// each row, the scene it was written for (a comment), where known.
std::string TableSource(const std::string& header, const std::vector<Common::Stoplight::PaytableReturns::GameEntry>& rows,
                        const std::vector<std::string>& scenes);

}  // namespace GameReturns
