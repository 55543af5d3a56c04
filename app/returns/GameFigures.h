#pragma once
// GameFigures: the stated figures of the games whose features change their return (PaytableReturns::GameTable,
// poker/trainer/returns/GameReturnsTable.cpp) as the returns tool writes them and the scene sweep checks them.
// A row rests on the rows its paytable pays by and on the game's own values; its fingerprint says which, so that
// a row measured before either changed is found (and the command that writes it again named).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
// there (a game built by another's builder takes that folder whole), and every file of the games' folders those include, directly or through others, each header with the
// source beside it. A value the game's figures rest on stands in one of them, wherever in the game's code it is.
// The shared table (poker/games/table) and the engine under it belong to no game. Empty without a builder.
std::vector<std::string> GameSources(Common::Core::Game game);

// The fingerprint of the game's code: each of its sources' path and code, comments and spacing left out
// (PaytableReturns::CodeFingerprint). Nothing without a builder.
std::optional<std::uint64_t> CodeFingerprint(Common::Core::Game game);

// The fingerprint of what the game's row for this live paytable rests on: the rows it pays by now (standard, and
// its bonus and deal rows where it uses them) and the game's code. Nothing without a builder.
std::optional<std::uint64_t> RowFingerprint(Common::Core::Game game, const Poker::Paytable& paytable);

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
