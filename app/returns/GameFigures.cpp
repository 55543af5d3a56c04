/*
 * Finds the source files a game's stated figure rests on, folds them into fingerprints, and reads
 * and writes the table of figures that carries them. A game leads to its builder's folder, the
 * folder to a list of files, and the list to one number over each file's path and text.
 * RowFingerprint joins that number with the live pay rows, the shared code and, for played rows,
 * the tool's own play. Lists and fingerprints stay in function statics for the life of the
 * process, so a source edited during a run isn't noticed. ParseTable and TableSource are the two
 * halves of one text format and have to change together.
 */
#include "app/returns/GameFigures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "foundation/catalogue/GameData.h"
#include "engine/core/GameObject.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/PaytableInterface.h"

namespace GameReturns {

namespace {

using Common::Core::Game;
using Common::Stoplight::PaytableReturns;

std::string_view GameName(Game game) {
  // The cast turns a negative enumerator into a huge index, so the one range test below covers
  // both ends and falls back to "Null".
  const auto index = static_cast<size_t>(game);
  return index < Common::Core::kGameNames.size() ? Common::Core::kGameNames[index] : "Null";
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Game GameOfScene(const std::string& scene) {
  // Without an underscore find returns npos, and substr then passes the whole name as the prefix.
  return Common::Core::GameData::GetGameFromScenePrefix(scene.substr(0, scene.find('_')));
}

namespace fs = std::filesystem;

std::optional<std::string> ReadSource(const std::string& path) {
  // Binary mode hands over the bytes as they stand on disk, with no line-end translation. An empty
  // file gives an empty string; only one that won't open gives nullopt.
  std::ifstream in(fs::path(QUENDRAL_SOURCE_DIR) / path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

namespace {

bool IsSource(const fs::path& path) { return path.extension() == ".cpp" || path.extension() == ".h"; }

// The folder of the game's builder, relative to the source tree: the family folder of the game's own name first, a
// game built in a sibling's folder (Super Gastrel) after, and last the folder whose scene list names the game's root
// scene (Kaldry's table is Yorrel's builder's). `shared`: the game has no builder of its own name there.
std::optional<std::string> BuilderFolder(Game game, bool& shared) {
  // Set before the early return, so the caller can read the flag whatever comes back. It turns
  // true only in the last search, where the folder is known by its scene list alone.
  shared = false;
  const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(game);
  if (prefix.empty()) return std::nullopt;
  const fs::path games = fs::path(QUENDRAL_SOURCE_DIR) / "poker" / "games";
  if (fs::exists(games / Lower(prefix) / (prefix + "Scene.cpp"))) return "poker/games/" + Lower(prefix);
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator it(games, error), end; !error && it != end; it.increment(error))
    if (it->is_directory()) folders.push_back(it->path());
  // Directory iteration has no guaranteed order. Sorting makes the first matching folder, and with
  // it the game's fingerprint, the same on every machine.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders)
    if (fs::exists(folder / (prefix + "Scene.cpp"))) return "poker/games/" + folder.filename().string();
  // The quotes belong to the search text: they keep a root scene's name from matching inside a
  // longer scene name.
  const std::string root = "\"" + Common::Core::GameData::GetRootSceneName(game) + "\"";
  for (const fs::path& folder : folders)
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (!it->path().filename().string().ends_with("Scenes.h")) continue;
      const std::string relative = fs::relative(it->path(), QUENDRAL_SOURCE_DIR).generic_string();
      if (ReadSource(relative).value_or("").find(root) != std::string::npos) {
        shared = true;
        return "poker/games/" + folder.filename().string();
      }
    }
  return std::nullopt;
}

// A builder of another game than this one: <Prefix>Scene.cpp or <Prefix>Scenes.h of another catalogue game.
bool IsOtherBuilder(const std::string& file, Game game) {
  // Compares whole file names, so a helper whose name merely begins with another game's prefix
  // stays in the list. Games without a scene prefix are passed over, as they would otherwise match
  // a bare "Scene.cpp".
  for (size_t g = 0; g < Common::Core::kGameNames.size(); ++g) {
    if (static_cast<Game>(g) == game) continue;
    const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(static_cast<Game>(g));
    if (!prefix.empty() && (file == prefix + "Scene.cpp" || file == prefix + "Scenes.h")) return true;
  }
  return false;
}

}  // namespace

namespace {

// The sources `start` names, and every source they include that `follow` takes, directly or through others, each
// header with the source beside it; none that `leave` names.
std::vector<std::string> WithIncludes(const std::vector<std::string>& start,
                                      const std::function<bool(const std::string&)>& follow,
                                      const std::function<bool(const std::string&)>& leave) {
  // Does two jobs: a path enters `unread` only the first time it is inserted here, which ends
  // include cycles, and the set's order makes the returned list sorted however the walk went.
  std::set<std::string> sources;
  std::vector<std::string> unread;
  const auto add = [&](const std::string& path) {
    // `leave` is asked first, so a path it names is neither listed nor opened, and what that file
    // includes comes in only by way of some other file.
    if (!leave(path) && sources.insert(path).second) unread.push_back(path);
  };
  for (const std::string& path : start) add(path);
  // Takes quoted includes only. Each line is read by itself with no preprocessing, so an include
  // under an inactive #if is followed too.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  while (!unread.empty()) {
    const std::string path = unread.back();
    unread.pop_back();
    const std::optional<std::string> text = ReadSource(path);
    // A file that can't be read stays in the list, since `add` has already inserted it; it just
    // leads nowhere.
    if (!text) continue;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include) || !follow(m[1].str())) continue;
      const fs::path included = m[1].str();
      // Includes are taken as relative to the source tree's root. One written relative to the
      // including file's folder isn't found there and is skipped.
      if (!fs::exists(fs::path(QUENDRAL_SOURCE_DIR) / included)) continue;
      add(included.generic_string());
      if (included.extension() == ".h") {
        const fs::path beside = fs::path(included).replace_extension(".cpp");
        // The source beside a header goes through `leave` but not through `follow`, and it is read
        // in its turn, so what an implementation includes is followed as well.
        if (fs::exists(fs::path(QUENDRAL_SOURCE_DIR) / beside)) add(beside.generic_string());
      }
    }
  }
  return {sources.begin(), sources.end()};
}

// Each source's path and what `of` reads in its text (by default its code, comments and spacing left out), as one
// number.
std::uint64_t SourcesFingerprint(const std::vector<std::string>& sources,
                                 std::uint64_t (*of)(std::string_view) = &PaytableReturns::CodeFingerprint) {
  // Two numbers a file, so three files give six parts. With the path among them, moving or
  // renaming a file counts as a change even when its text is the same, and an unreadable file
  // counts as an empty one.
  std::vector<std::uint64_t> parts;
  for (const std::string& path : sources) {
    parts.push_back(PaytableReturns::CodeFingerprint(path));
    parts.push_back(of(ReadSource(path).value_or("")));
  }
  return PaytableReturns::GameFingerprint(parts, parts.size());
}

// Every source file under the folder (relative to the source tree), in the order the folder lists them, that
// `keep` takes.
std::vector<std::string> SourcesUnder(const std::string& folder, const std::function<bool(const fs::path&)>& keep) {
  std::vector<std::string> found;
  // With the error code a missing folder gives an empty list instead of an exception. The paths
  // found are written with forward slashes on every platform, which the prefix tests on them need.
  std::error_code error;
  for (fs::recursive_directory_iterator it(fs::path(QUENDRAL_SOURCE_DIR) / folder, error), end; !error && it != end;
       it.increment(error))
    if (it->is_regular_file() && IsSource(it->path()) && keep(it->path()))
      found.push_back(fs::relative(it->path(), QUENDRAL_SOURCE_DIR).generic_string());
  return found;
}

}  // namespace

std::vector<std::string> GameSources(Game game) {
  static std::map<Game, std::vector<std::string>> found;
  // An empty list is remembered too, so a game without a builder is searched for only once.
  if (const auto known = found.find(game); known != found.end()) return known->second;
  std::vector<std::string> own;
  bool shared = false;
  if (const std::optional<std::string> folder = BuilderFolder(game, shared))
    own = SourcesUnder(*folder, [&](const fs::path& path) { return shared || !IsOtherBuilder(path.filename().string(), game); });
  // What the game's files include from the games' folders, and what those include in turn; the shared table is
  // no game's.
  const auto games = [](const std::string& path) {
    // The second slash is looked for from index 12, just past "poker/games/". A file that stands
    // directly there, such as poker/games/PokerGames.h, has none and isn't followed; otherwise the
    // scene registration would draw in other games' code.
    return path.starts_with("poker/games/") && !path.starts_with("poker/games/table/") &&
           path.find('/', std::string_view("poker/games/").size()) != std::string::npos;
  };
  // `leave` refuses nothing here: another game's builder is kept out of the starting folder only,
  // and comes in if this game's files include it. An empty start stays empty, which callers read
  // as "no builder".
  const std::vector<std::string> sources = own.empty() ? own : WithIncludes(own, games, [](const std::string&) { return false; });
  return found.emplace(game, sources).first->second;
}

std::vector<std::string> ToolSources() {
  static const std::vector<std::string> sources = [] {
    const auto writers = [](const std::string& path) {
      // The dot after GameFigures covers the header and the source alike. An edit to either leaves
      // ToolFingerprint as it was, unlike an edit to the holds or the rounds.
      return path.starts_with("app/returns/GameFigures.") || path == "app/returns/quendral-game-returns.cpp";
    };
    std::vector<std::string> own;
    std::error_code error;
    for (fs::directory_iterator it(fs::path(QUENDRAL_SOURCE_DIR) / "app" / "returns", error), end; !error && it != end;
         it.increment(error))
      if (it->is_regular_file() && IsSource(it->path()))
        own.push_back(fs::relative(it->path(), QUENDRAL_SOURCE_DIR).generic_string());
    // Wider than the starting folder: only the files directly in app/returns start the walk, and
    // the trainer's files join it when something includes them.
    const auto tools = [](const std::string& path) {
      return path.starts_with("app/returns/") || path.starts_with("poker/trainer/");
    };
    return WithIncludes(own, tools, writers);
  }();
  return sources;
}

std::optional<std::uint64_t> CodeFingerprint(Game game) {
  static std::map<Game, std::optional<std::uint64_t>> known;
  // A remembered nullopt is an answer like any other, so the test is on the map entry and not on
  // the fingerprint in it.
  if (const auto found = known.find(game); found != known.end()) return found->second;
  const std::vector<std::string> sources = GameSources(game);
  std::optional<std::uint64_t> fingerprint;
  if (!sources.empty()) fingerprint = SourcesFingerprint(sources);
  return known.emplace(game, fingerprint).first->second;
}

std::uint64_t ToolFingerprint() {
  static const std::uint64_t fingerprint = SourcesFingerprint(ToolSources());
  return fingerprint;
}

std::vector<std::string> SharedSources() {
  static const std::vector<std::string> sources = [] {
    std::vector<std::string> found;
    // The whole of poker/core: every part of it pays, deals or credits some game's rounds (the bet lines, the side
    // bets and the count-up among them), and a game's own includes are followed under poker/games only.
    for (const char* folder : {"poker/core", "poker/games/table", "poker/trainer/engine", "poker/trainer/returns"}) {
      // The tables the writers write are what the figures are, not what they rest on.
      const std::vector<std::string> sources = SourcesUnder(folder, [](const fs::path& path) {
        // The written table stores row fingerprints that this list feeds. If it were counted,
        // writing the table would change the very fingerprint its new rows had just been given.
        return path.filename().string().find("ReturnsTable") == std::string::npos;
      });
      found.insert(found.end(), sources.begin(), sources.end());
    }
    for (const char* file : {"engine/core/Random.h", "engine/core/Random.cpp"})
      if (fs::exists(fs::path(QUENDRAL_SOURCE_DIR) / file)) found.emplace_back(file);
    // Puts the folders' arbitrary listing order right before hashing. Nothing removes duplicates
    // here, so the folders above must not overlap.
    std::sort(found.begin(), found.end());
    return found;
  }();
  return sources;
}

std::uint64_t SharedFingerprint() {
  static const std::uint64_t fingerprint = SourcesFingerprint(SharedSources());
  return fingerprint;
}

namespace {

// Code with its comments blanked out, string and character literals kept whole (as CodeFingerprint reads them).
std::string WithoutComments(std::string_view text) {
  std::string code;
  code.reserve(text.size());
  // One pass with one character of lookahead. A line comment ends before its newline, which is
  // then copied; a block comment that never closes runs to the end of the text. Each comment
  // leaves one space, so that the tokens on either side don't join.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
      code += ' ';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t close = text.find("*/", i + 2);
      i = close == std::string_view::npos ? text.size() : close + 1;
      code += ' ';
    } else if (c == '"' || (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
      code += c;
      for (++i; i < text.size() && text[i] != c; ++i) {
        // Copies a backslash together with the character after it, so an escaped quote doesn't end
        // the literal.
        if (text[i] == '\\' && i + 1 < text.size()) code += text[i++];
        code += text[i];
      }
      if (i < text.size()) code += c;
    } else {
      code += c;
    }
  }
  return code;
}

}  // namespace

std::uint64_t ValuesOfCode(std::string_view text) {
  // A statement lays something out where it names a float, a colour, a place, a size, a column or page, a type
  // face or a time: those move and paint what the player sees and pay nothing. String literals are left out first
  // (a label's words).
  static const std::regex strings(R"re("(\\.|[^"\\])*")re");
  // Matched case by case anywhere in a statement, and one hit drops all of its values. A new word
  // here therefore changes the values fingerprint of each game that has numbers beside that word.
  static const std::regex layout(
      R"re(\bfloat\b|Colou?r|Vector[23]|Rect|\bAt\(|Fill\(|Bold\(|Font|Text|Image|Sprite|Animat|Shadow|Outline|Size|Width|Height|Pos|Offset|Anchor|Gap|Margin|Pad|Scale|Seconds|Duration|Delay|Time|Alpha|Sort|Layer|\bk\w*[a-z0-9][XY]\b|\b[xywh]\b|\bk\w*Type\b|\.size\b|Column|[Pp]age\b|alpha|Move\(|resize|Slot)re");
  // A digit counts only at a word boundary, so the digits inside a name such as F8SF0 add nothing,
  // while 20'000 is taken as one number.
  static const std::regex value(
      R"re(\b(HandResultType|R|GameFamily|GameType)::\w+|\b\d[\d']*(\.\d+)?([eE][-+]?\d+)?[fFuUlL]*\b)re");
  // Comments go before strings, so a quote mark inside a comment can't open a false literal.
  const std::string code = std::regex_replace(WithoutComments(text), strings, "\"\"");
  std::vector<std::uint64_t> parts;
  size_t start = 0;
  // A statement is whatever stands between two semicolons, so a whole initializer list is judged
  // as one. For "const int kPay = 800; label.size = 24;" the first gives the value 800, and the
  // second names 24 but is dropped for ".size".
  while (start < code.size()) {
    size_t end = code.find(';', start);
    if (end == std::string::npos) end = code.size();
    const std::string statement = code.substr(start, end - start);
    start = end + 1;
    // Most statements name no value: the layout test, the costlier one, is left for those that do.
    std::vector<std::uint64_t> values;
    for (std::sregex_iterator it(statement.begin(), statement.end(), value), last; it != last; ++it)
      values.push_back(PaytableReturns::CodeFingerprint(it->str()));
    if (values.empty() || std::regex_search(statement, layout)) continue;
    parts.insert(parts.end(), values.begin(), values.end());
  }
  return PaytableReturns::GameFingerprint(parts, parts.size());
}

std::optional<std::uint64_t> ValuesFingerprint(Game game) {
  static std::map<Game, std::optional<std::uint64_t>> known;
  if (const auto found = known.find(game); found != known.end()) return found->second;
  const std::vector<std::string> sources = GameSources(game);
  std::optional<std::uint64_t> fingerprint;
  // Each file's path goes in even where its text names no value, so adding or renaming a file
  // changes this fingerprint as well.
  if (!sources.empty()) fingerprint = SourcesFingerprint(sources, &ValuesOfCode);
  return known.emplace(game, fingerprint).first->second;
}

namespace {

std::vector<std::uint64_t> PaidRows(const Poker::Paytable& paytable) {
  using Type = Poker::Paytable::PaytableType;
  // The standard rows come first, and the others only where their flag is set: editing bonus rows
  // that a paytable doesn't use makes no row stale. The rows are read as they stand now, so call
  // this before a feature alters them.
  std::vector<std::uint64_t> rows = {PaytableReturns::RowsFingerprint(paytable.GetValues(Type::Standard))};
  if (paytable.useBonusFamily) rows.push_back(PaytableReturns::RowsFingerprint(paytable.GetValues(Type::Bonus)));
  if (paytable.useDealFamily) rows.push_back(PaytableReturns::RowsFingerprint(paytable.GetValues(Type::Deal)));
  return rows;
}

}  // namespace

std::optional<std::uint64_t> RowFingerprint(Game game, const Poker::Paytable& paytable, PaytableReturns::Figure figure) {
  const std::optional<std::uint64_t> code = CodeFingerprint(game);
  if (!code) return std::nullopt;
  // An exact figure is computed and not played, so the tool's play stays out of it: a change to
  // the holds makes measured and plain rows stale and leaves exact ones current.
  if (figure == PaytableReturns::Figure::Exact)
    return PaytableReturns::GameFingerprint(PaidRows(paytable), PaytableReturns::GameFingerprint({*code}, SharedFingerprint()));
  return PaytableReturns::GameFingerprint(
      PaidRows(paytable), PaytableReturns::GameFingerprint({*code, SharedFingerprint()}, ToolFingerprint()));
}

std::uint64_t PaidValuesFingerprint(Game game, const Poker::Paytable& paytable) {
  // Without a builder this still gives a number, where RowFingerprint gives none; with 0 for the
  // values it then equals LegacyRows.
  return PaytableReturns::GameFingerprint(PaidRows(paytable), ValuesFingerprint(game).value_or(0));
}

std::uint64_t LegacyRows(const Poker::Paytable& paytable) { return PaytableReturns::GameFingerprint(PaidRows(paytable), 0); }

// Chunk 0 plays from 500,000,000 and chunk 1 from 500,007,919. The replay's 20,000 rounds take
// chunks 0 to 3, which leaves 500,031,676 for the rare prizes. Other constants would replay other
// rounds than the stored digests were taken from. An int holds the result up to chunk 208,041.
int ReplaySeed(int chunk) { return 500'000'000 + chunk * 7919; }

std::uint64_t ReplayDigest(std::uint64_t values, const Tally& replayed) {
  // `played` depends on how the rounds were split, because Tally::Merge folds each chunk's own
  // digest into the total. The same rounds played in one run, or merged in another order, give a
  // different digest.
  return PaytableReturns::GameFingerprint(
      {values, static_cast<std::uint64_t>(replayed.rounds), static_cast<std::uint64_t>(replayed.stuck)}, replayed.played);
}

std::vector<Poker::Paytable*> OfferedPaytables() {
  std::vector<Poker::Paytable*> offered;
  // Several choosers may list the same paytable; it is kept once, where it first appears, and
  // empty references are skipped.
  for (Poker::PaytableInterface* chooser : Engine::GameObject::FindObjectsOfType<Poker::PaytableInterface>())
    for (const Engine::Ref<Poker::Paytable>& paytable : chooser->paytables)
      if (Poker::Paytable* p = paytable.Get(); p != nullptr && std::find(offered.begin(), offered.end(), p) == offered.end())
        offered.push_back(p);
  if (offered.empty()) offered = Engine::GameObject::FindObjectsOfType<Poker::Paytable>();
  return offered;
}

std::string RewriteCommand(const std::string& sceneOrGame) {
  return std::string("quendral-game-returns --jobs 6 --write-table ") + kTablePath + " " + sceneOrGame;
}

std::vector<PaytableReturns::GameEntry> ParseTable(const std::string& text, std::vector<std::string>& scenes,
                                                   std::vector<std::string>& unread) {
  // Groups 1 to 8 are the fields in the order TableSource prints them, 10 is the optional hand
  // count and 12 the scene. The percentage may carry an exponent, as %.17g can print one.
  static const std::regex row(
      R"(^\s*\{G::(\w+), F::(\w+), ([-0-9.eE+]+), K::(\w+), (\d+), ([0-9.]+), (\d+)ull, (\d+)ull(, (\d+))?\},(\s*// (.*))?$)");
  std::vector<PaytableReturns::GameEntry> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Only lines that hold a row's opening are judged; the rest of the source is passed over
    // without being reported in `unread`.
    if (line.find("{G::") == std::string::npos) continue;
    std::smatch m;
    std::optional<Game> game;
    std::optional<Poker::GameFamily> family;
    if (std::regex_match(line, m, row)) {
      for (size_t g = 0; g < Common::Core::kGameNames.size(); ++g)
        if (Common::Core::kGameNames[g] == m[1].str()) game = static_cast<Game>(g);
      for (int f = 0; f < Poker::kGameFamilyCount; ++f)
        if (Poker::ToString(static_cast<Poker::GameFamily>(f)) == m[2].str()) family = static_cast<Poker::GameFamily>(f);
    }
    // After a failed match `m` is empty, so the size test leaves `kind` blank and the line goes to
    // `unread`, as does one that names an unknown game, family or figure.
    const std::string kind = m.size() > 4 ? m[4].str() : "";
    if (!game || !family || (kind != "Measured" && kind != "Exact" && kind != "Plain")) {
      unread.push_back(line);
      continue;
    }
    const auto figure = kind == "Measured" ? PaytableReturns::Figure::Measured
                        : kind == "Exact"  ? PaytableReturns::Figure::Exact
                                           : PaytableReturns::Figure::Plain;
    rows.push_back({*game, *family, std::stod(m[3].str()), figure, std::stoll(m[5].str()), std::stod(m[6].str()),
                    std::stoull(m[7].str()), std::stoull(m[8].str()), m[10].matched ? std::stoi(m[10].str()) : 0});
    // Pushed for each accepted row, even when the comment is absent and the text empty, so that
    // scenes[i] stays the scene of rows[i].
    scenes.push_back(m[12].str());
  }
  return rows;
}

std::string TableHeader(const std::string& text) {
  std::string header;
  // Stops at the first line that doesn't begin with two slashes, a blank one included; a text that
  // opens with code gives an empty header.
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line) && line.starts_with("//")) header += line + "\n";
  return header;
}

std::string TableSource(const std::string& header, const std::vector<PaytableReturns::GameEntry>& rows,
                        const std::vector<std::string>& scenes) {
  // Sorts indices and leaves the rows in place, because `scenes` is matched to `rows` by the
  // original position. For one game and family the row without a hand count, stored as 0, comes
  // first.
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const std::string_view ga = GameName(rows[a].game), gb = GameName(rows[b].game);
    if (ga != gb) return ga < gb;
    if (rows[a].family != rows[b].family) return Poker::ToString(rows[a].family) < Poker::ToString(rows[b].family);
    return rows[a].hands < rows[b].hands;
  });
  std::ostringstream out;
  out << header << R"(#include "poker/trainer/returns/PaytableReturns.h"

namespace Common::Stoplight {

namespace {

using G = Common::Core::Game;
using F = Poker::GameFamily;
using K = PaytableReturns::Figure;

constexpr PaytableReturns::GameEntry kGames[] = {
)";
  for (const size_t i : order) {
    const PaytableReturns::GameEntry& row = rows[i];
    const char* figure = row.figure == PaytableReturns::Figure::Measured ? "Measured"
                         : row.figure == PaytableReturns::Figure::Exact  ? "Exact"
                                                                         : "Plain";
    // A plain row keeps every digit of the family's exact figure; the others two decimals.
    char percentage[40];
    // Seventeen significant digits bring a double back exactly when it is parsed, so a plain row
    // can be compared with the family's figure; a measured 99.5439 is written as 99.54.
    std::snprintf(percentage, sizeof percentage, row.figure == PaytableReturns::Figure::Plain ? "%.17g" : "%.2f",
                  row.percentage);
    char line[320];
    // A count of 0 is left out of the line, and ParseTable reads a missing count back as 0.
    const std::string hands = row.hands != 0 ? ", " + std::to_string(row.hands) : std::string();
    std::snprintf(line, sizeof line, "    {G::%s, F::%s, %s, K::%s, %lld, %.2f, %lluull, %lluull%s},",
                  std::string(GameName(row.game)).c_str(), Poker::ToString(row.family).c_str(), percentage, figure,
                  static_cast<long long>(row.rounds), row.halfWidth, static_cast<unsigned long long>(row.fingerprint),
                  static_cast<unsigned long long>(row.replay), hands.c_str());
    out << line;
    // `scenes` may be shorter than `rows`; a row beyond its end, or with an empty name, is written
    // without a comment.
    if (i < scenes.size() && !scenes[i].empty()) out << "  // " << scenes[i];
    out << "\n";
  }
  out << R"(};

}  // namespace

std::span<const PaytableReturns::GameEntry> PaytableReturns::GameTable() { return kGames; }

}  // namespace Common::Stoplight
)";
  return out.str();
}

}  // namespace GameReturns
