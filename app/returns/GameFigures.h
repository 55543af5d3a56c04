#pragma once
// GameFigures: the stated figures of the games whose features change their return (PaytableReturns::GameTable,
// poker/trainer/returns/GameReturnsTable.cpp) as the returns tool writes them and the scene sweep checks them.
// A row rests on the rows its paytable pays by and on the game's own values, and a row played through the scene on
// the tool's own play too; its fingerprint says which, so that a row written before any changed is found (and the
// command that writes it again named). A played row keeps a digest of a seeded replay besides: a change that
// leaves the play as it was (a label moved) is told from one that changes it by playing the replay again.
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

// The fingerprint of the game's code: each of its sources' path and code, comments and spacing left out
// (PaytableReturns::CodeFingerprint). Nothing without a builder.
std::optional<std::uint64_t> CodeFingerprint(Common::Core::Game game);

// The source files of the tool's own play, relative to the source tree, in order: every file of app/returns but the
// writer's (GameFigures, the command), and what they include from app/returns and poker/trainer, directly or
// through others, each header with the source beside it: the rounds, the holds and the values they hold by.
std::vector<std::string> ToolSources();
// Their fingerprint, as CodeFingerprint's.
std::uint64_t ToolFingerprint();

// The fingerprint of what the game's row of that kind for this live paytable rests on: the rows it pays by now
// (standard, and its bonus and deal rows where it uses them) and the game's code; a row played through the scene
// (measured, or plain as a reading holds it) the tool's own play as well. Nothing without a builder.
std::optional<std::uint64_t> RowFingerprint(Common::Core::Game game, const Poker::Paytable& paytable,
                                            Common::Stoplight::PaytableReturns::Figure figure);
// The fingerprint of the rows alone.
std::uint64_t PaidRowsFingerprint(const Poker::Paytable& paytable);

// A played row's replay: kReplayRounds rounds at the row's bet through its scene, in chunks of kReplayChunk rounds
// from the seeds ReplaySeed gives (0, 1, ...), the chunks' tallies merged in that order. Its digest is the rows the
// paytable pays by (PaidRowsFingerprint) and every round's stake and win (Tally::played): the same where the play
// is the same, on this build. A changed value shows there when what it changes comes in the replay: whatever comes
// once in a few thousand rounds comes several times in twenty thousand, while a prize rarer than one in twenty
// thousand rounds may not come at all (the paytable's rows, the royal's among them, are in the digest for that).
inline constexpr std::int64_t kReplayRounds = 20'000;
inline constexpr std::int64_t kReplayChunk = 5'000;
int ReplaySeed(int chunk);
std::uint64_t ReplayDigest(std::uint64_t rows, const Tally& replayed);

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
