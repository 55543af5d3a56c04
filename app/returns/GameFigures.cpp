#include "app/returns/GameFigures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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
  const auto index = static_cast<size_t>(game);
  return index < Common::Core::kGameNames.size() ? Common::Core::kGameNames[index] : "Null";
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Game GameOfScene(const std::string& scene) {
  return Common::Core::GameData::GetGameFromScenePrefix(scene.substr(0, scene.find('_')));
}

std::optional<std::string> BuilderText(Game game) {
  static std::map<Game, std::optional<std::string>> read;
  if (const auto found = read.find(game); found != read.end()) return found->second;
  namespace fs = std::filesystem;
  const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(game);
  const fs::path games = fs::path(QUENDRAL_SOURCE_DIR) / "poker" / "games";
  // The family folder of the game's own name first; a game built in a sibling's folder (Super Gastrel) after.
  std::optional<fs::path> path;
  if (const fs::path own = games / Lower(prefix) / (prefix + "Scene.cpp"); fs::exists(own)) path = own;
  std::error_code error;
  for (fs::directory_iterator it(games, error), end; !path && !error && it != end; it.increment(error))
    if (const fs::path file = it->path() / (prefix + "Scene.cpp"); fs::exists(file)) path = file;
  std::optional<std::string> text;
  if (path) {
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (in || in.eof()) text = out.str();
  }
  return read.emplace(game, text).first->second;
}

std::optional<std::uint64_t> RowFingerprint(Game game, const Poker::Paytable& paytable) {
  const std::optional<std::string> builder = BuilderText(game);
  if (!builder) return std::nullopt;
  using Type = Poker::Paytable::PaytableType;
  std::vector<std::uint64_t> rows = {PaytableReturns::RowsFingerprint(paytable.GetValues(Type::Standard))};
  if (paytable.useBonusFamily) rows.push_back(PaytableReturns::RowsFingerprint(paytable.GetValues(Type::Bonus)));
  if (paytable.useDealFamily) rows.push_back(PaytableReturns::RowsFingerprint(paytable.GetValues(Type::Deal)));
  return PaytableReturns::GameFingerprint(rows, PaytableReturns::ValuesFingerprint(*builder));
}

std::vector<Poker::Paytable*> OfferedPaytables() {
  std::vector<Poker::Paytable*> offered;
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
  static const std::regex row(
      R"(^\s*\{G::(\w+), F::(\w+), ([-0-9.eE+]+), K::(\w+), (\d+), ([0-9.]+), (\d+)ull(, (\d+))?\},(\s*// (.*))?$)");
  std::vector<PaytableReturns::GameEntry> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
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
    const std::string kind = m.size() > 4 ? m[4].str() : "";
    if (!game || !family || (kind != "Measured" && kind != "Exact" && kind != "Plain")) {
      unread.push_back(line);
      continue;
    }
    const auto figure = kind == "Measured" ? PaytableReturns::Figure::Measured
                        : kind == "Exact"  ? PaytableReturns::Figure::Exact
                                           : PaytableReturns::Figure::Plain;
    rows.push_back({*game, *family, std::stod(m[3].str()), figure, std::stoll(m[5].str()), std::stod(m[6].str()),
                    std::stoull(m[7].str()), m[9].matched ? std::stoi(m[9].str()) : 0});
    scenes.push_back(m[11].str());
  }
  return rows;
}

std::string TableSource(const std::vector<PaytableReturns::GameEntry>& rows, const std::vector<std::string>& scenes) {
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const std::string_view ga = GameName(rows[a].game), gb = GameName(rows[b].game);
    if (ga != gb) return ga < gb;
    if (rows[a].family != rows[b].family) return Poker::ToString(rows[a].family) < Poker::ToString(rows[b].family);
    return rows[a].hands < rows[b].hands;
  });
  std::ostringstream out;
  out << R"(// The figures the paytables of the games whose features change their return state: for each game, a row for every
// paytable any of its scenes offers, the return with good play at Bet Max (the exact-EV best hold of the active
// paytable on hand 0, every feature's default choice). Written by quendral-game-returns --write-table (do not
// edit by hand); rewrite a game's rows after changing its values or its paytables' rows:
//
//   quendral-game-returns --jobs 6 --write-table poker/trainer/returns/GameReturnsTable.cpp GAME_OR_SCENE...
//
// Measured rows were played through the scene named beside them until their 95% interval was at most +-1.5
// points; each carries the fingerprint of the paytable rows and the builder's designer values it rests on, which
// the scene sweep (tests/app/GameFiguresTest.cpp) checks. Plain rows state the family's own exact return: the
// game's features leave it as it is (Corlissa with its stage lift 0: a 10-coin bet pays twice the 5-coin row).
// Exact rows are computed from the game's rules and the writer keeps them as they stand; a test of the game
// recomputes each: Astravel and Quibben (AstravelTest: the row's return times the tokens' mean multiplier
// 1.603448 times 5 of the 8 coins), BlackJack (BlackJackTest), Crandish (CrandishTest: every deal of three packs),
// Fennoch (FennochTest: the plain figure times its banks' long-run multiplier, paid on 5 of the 10 coins),
// Halvory Wheel (HalvoryWheelTest: the plain figure times the feature's mean multiplier, paid on 5 of the 10
// coins, and the wheel's mean prize over the round's stake),
// Halvory Prennick (HalvoryPrennickTest: the plain figure times the feature's mean multiplier times the hands
// it pays, bonus hands included, over the base hands, paid on 5 of the 10 coins),
// Hobrenn (HobrennRackTest: the rack's awards and the hands' pays together), Morkesh (MorkeshReturnTest: the plain
// figure on every hand, its dealt trips held on hand 0 and on the mean of the bonus hands drawn, each from a fresh
// pack, paid on 5 of the 6 coins), Pellisar (PellisarTest: every deal's
// best hold times the mean multiplier of its aces, paid on 5 of the 10 coins), Pimsell (half the paytable's return
// at five coins, half its deal rows'), Pollandy (PollandyReturnTest: every deal's best hold for the sixth card, each
// final six cards paid as the hand pays them, on the 5 + 5 coins bet), Super Glendor and its jackpot game
// (BonusCoinReturnsTest), Vornic and Vornic Bonus Streak (VornicSceneTest, VornicBonusStreakTest: the five-coin
// pays of the best hold on the ten coins bet, times the mean multiplier that hold's results earn for the next
// games), Vornic Yorrel (VornicYorrelReturnTest: a line's mean five-coin pay times the mean multiplier it earns,
// on the ten coins a line stakes, holding for both), Zindrel (ZindrelReturnTest: the mean over its ten columns of
// the best holds under each column's pays, paid on 5 of the 6 coins).
//
// Columns: game, family, percentage, figure, rounds, half width of the 95% interval, fingerprint, and the hand
// count of the scenes a row is for where the game returns apart by its hands (none: every scene of the game).
#include "poker/trainer/returns/PaytableReturns.h"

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
    std::snprintf(percentage, sizeof percentage, row.figure == PaytableReturns::Figure::Plain ? "%.17g" : "%.2f",
                  row.percentage);
    char line[320];
    const std::string hands = row.hands != 0 ? ", " + std::to_string(row.hands) : std::string();
    std::snprintf(line, sizeof line, "    {G::%s, F::%s, %s, K::%s, %lld, %.2f, %lluull%s},",
                  std::string(GameName(row.game)).c_str(), Poker::ToString(row.family).c_str(), percentage, figure,
                  static_cast<long long>(row.rounds), row.halfWidth, static_cast<unsigned long long>(row.fingerprint),
                  hands.c_str());
    out << line;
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
