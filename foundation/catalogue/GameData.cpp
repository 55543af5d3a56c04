/*
 * Turns a compile-time table into one mutable record per row and answers lookups from either.
 * Lookups by game go through an index to the record, while those by server id or scene prefix scan
 * the constant table. Row i and record i describe the same game, and the availability loops rely
 * on that. At start-up the configured availabilities are written into the records and the stored
 * codes go over them. Later changes reach the record and the settings first, and a separate step
 * copies them to the hub's configurations.
 */
#include "foundation/catalogue/GameData.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameConfig.h"

namespace Common::Core {

namespace {

using G = Game;
using GameConfig = Mother::Redesign::App::GameConfig;

// Which extra card sprite set a game needs besides the main cards.
enum class CardSet { Plain, Spin, Wilds };

constexpr GameSize Standard = GameSize::Standard;
constexpr GameSize Wide = GameSize::Wide;
constexpr CardSet Plain = CardSet::Plain;
constexpr CardSet Spin = CardSet::Spin;
constexpr CardSet Wilds = CardSet::Wilds;

// Rows are filled by position, so the order of these fields is part of the table's format. The
// trailing defaults let a row stop early, but a later field needs the ones before it spelled out:
// Nesbro writes {}, Standard, Spin to reach its card set. There is room for two search terms and
// one dependency bundle.
struct CatalogueRow {
  Game game;
  int id;
  std::string_view sceneNamePrefix;
  std::string_view formattedName;
  std::string_view assetBundleName;
  std::string_view rootSceneName;
  std::array<std::string_view, 2> searchTerms{};
  GameSize gameSize = Standard;
  CardSet cards = Plain;
  std::string_view dependencyBundle{};
};

// The catalogue in table order: game, server id, scene prefix, title, bundle, root scene, search terms, then the
// size, card set and dependency bundle where they differ from Standard, Plain and none.
constexpr std::array<CatalogueRow, GameData::kRecordCount> kRows = {{
    {G::QVGlendorDraw, 17, "Glendor", "Glendor Draw Poker", "glendor", "Glendor_ROOT", {"3"}},
    {G::QVQuistelDraw, 46, "Quistel", "Quistel Draw Poker", "quistel", "Quistel_ROOT", {"5"}},
    {G::QVDravikDraw, 16, "Dravik", "Dravik Draw Poker", "dravik", "Dravik_ROOT", {"10"}},
    {G::MorvaneDraw, 20, "Morvane", "Morvane Draw Poker", "morvane", "Morvane_ROOT", {"100"}},
    {G::Ostrel, 65, "Ostrel", "Ostrel", "ostrel", "Ostrel_ROOT", {"Single"}},
    {G::QVTessalyDraw, 108, "Tessaly", "Tessaly Draw Poker", "qvtessaly", "Tessaly_ROOT", {"25"}},
    {G::Pimsell, 102, "Pimsell", "Pimsell Poker", "pimsell", "Pimsell_ROOT"},
    {G::SuperGlendor, 59, "SuperGlendor", "Super Glendor Poker", "superglendor", "SuperGlendor_ROOT", {}, Wide},
    {G::Kaldry, 104, "Kaldry", "Kaldry Poker", "kaldry", "Kaldry_ROOT"},
    {G::Nesbro, 84, "Nesbro", "Nesbro Poker", "nesbro", "Nesbro_ROOT", {}, Standard, Spin},
    {G::Yorrel, 14, "Yorrel", "Yorrel", "yorrel", "Yorrel_ROOT", {}, Standard, Spin},
    {G::YorrelDeluxe, 41, "YorrelDeluxe", "Yorrel Deluxe", "yorreldeluxe", "YorrelDeluxe_ROOT", {}, Standard, Spin},
    {G::Fendrix, 78, "Fendrix", "Fendrix", "fendrix", "Fendrix_ROOT", {}, Wide},
    {G::Brondel, 66, "Brondel", "Brondel Poker", "brondel", "Brondel_ROOT"},
    {G::Brondel100, 86, "Brondel100", "Morvane With Brondel", "brondel100", "Brondel100_ROOT"},
    {G::Halvory3510, 4, "Halvory", "Halvory Poker", "halvory", "Halvory_ROOT", {"Halvory"}},
    {G::Halvory100, 90, "Halvory100", "Morvane with Halvory", "halvory100", "Halvory100_ROOT", {"Halvory", "100"}},
    {G::Dohven, 88, "Dohven", "Dohven Poker", "dohven", "Dohven_ROOT", {"Halvory", "Dohven"}},
    {G::Kordessa, 105, "Kordessa", "Kordessa", "kordessa", "Kordessa_ROOT"},
    {G::GlendorKeno, 25, "GlendorKeno", "Glendor Keno Draw Poker", "keno", "GlendorKeno_ROOT"},
    {G::Luvenor, 101, "Luvenor", "Luvenor Poker", "luvenor", "Luvenor_ROOT"},
    {G::Morkesh, 23, "Morkesh", "Morkesh Poker", "morkesh", "Morkesh_ROOT"},
    {G::BlackJack, 24, "BlackJack", "BlackJack", "blackjack", "BlackJack_ROOT"},
    {G::Pellisar, 26, "Pellisar", "Pellisar Poker", "pellisar", "Pellisar_ROOT"},
    {G::Vornic, 69, "Vornic", "Vornic Poker", "vornic", "Vornic_ROOT", {"Vornic"}},
    {G::Tramedo, 106, "Tramedo", "Tramedo Bonus", "tramedo", "Tramedo_ROOT"},
    {G::Tazzeri, 27, "Tazzeri", "Tazzeri Poker", "tazzeri", "Tazzeri_ROOT"},
    {G::Zindrel, 28, "Zindrel", "Zindrel Poker", "zindrel", "Zindrel_ROOT"},
    {G::Quoravel, 29, "Quoravel", "Quoravel Poker", "quoravel", "Quoravel_ROOT"},
    {G::Delvoni, 30, "Delvoni", "Delvoni Bonus Poker", "delvoni", "Delvoni_ROOT"},
    {G::Hobrenn, 31, "Hobrenn", "Hobrenn Up Poker", "hobrenn", "Hobrenn_ROOT"},
    {G::Gastrel, 36, "Gastrel", "Gastrel Poker", "gastrel", "Gastrel_ROOT"},
    {G::Fennoch, 35, "Fennoch", "Fennoch", "fennoch", "Fennoch_ROOT", {}, Wide},
    {G::Ardemon, 117, "Ardemon", "Ardemon Poker", "ardemon", "Ardemon_ROOT"},
    {G::Viltaro, 118, "Viltaro", "Viltaro Poker", "viltaro", "Viltaro_ROOT"},
    {G::Crandish, 119, "Crandish", "Crandish Poker", "crandish", "Crandish_ROOT", {}, Wide},
    {G::Pollandy, 120, "Pollandy", "Pollandy Card Poker", "pollandy", "Pollandy_ROOT"},
    {G::Erivast, 116, "Erivast", "Erivast Poker", "erivast", "Erivast_ROOT", {}, Wide},
    {G::Jundrel, 121, "Jundrel", "Jundrel Poker", "jundrel", "Jundrel_ROOT", {}, Wide},
    {G::Lutteram, 115, "Lutteram", "Lutteram Poker", "lutteram", "Lutteram_ROOT"},
    {G::Halvory25, 107, "Halvory25", "Tessaly Halvory", "halvory25", "Halvory25_ROOT", {"Halvory", "25"}},
    {G::Ombrisk, 122, "Ombrisk", "Ombrisk", "ombrisk", "Ombrisk_ROOT", {}, Wide},
    {G::VornicBonusStreak, 126, "VornicBonusStreak", "Vornic Bonus Streak",
     "vornicbonusstreak", "VornicBonusStreak_ROOT", {}, Wide},
    {G::SuperGlendorJackpots, 129, "SuperGlendorJackpots", "Super Glendor Jackpots",
     "superglendorjackpots", "SuperGlendorJackpots_ROOT", {}, Wide},
    {G::VornicYorrel, 127, "VornicYorrel", "Vornic Yorrel",
     "vornicyorrel", "VornicYorrel_ROOT", {"Vornic"}, Wide, Spin},
    {G::Tirwell, 128, "Tirwell", "Tirwell", "tirwell", "Tirwell_ROOT", {}, Wide},
    {G::Grevasse, 133, "Grevasse", "Grevasse", "grevasse", "Grevasse_ROOT", {}, Wide, Plain, "grevasseoverrides"},
    {G::SuperGastrel, 135, "SuperGastrel", "Super Gastrel", "supergastrel", "SuperGastrel_ROOT", {}, Wide},
    {G::Astravel, 134, "Astravel", "Astravel", "astravel", "Astravel_ROOT", {}, Wide},
    {G::Quibben, 138, "Quibben", "Quibben", "quibben", "Quibben_ROOT", {}, Wide},
    {G::FendrixDeluxe, 83, "FendrixDeluxe", "Fendrix Deluxe", "fendrixdeluxe", "FendrixDeluxe_ROOT", {}, Wide},
    {G::Noxabel, 141, "Noxabel", "Noxabel", "noxabel", "Noxabel_ROOT", {}, Wide},
    {G::Wendrak, 140, "Wendrak", "Wendrak", "wendrak", "Wendrak_ROOT"},
    {G::Corlissa, 146, "Corlissa", "Corlissa", "corlissa", "Corlissa_ROOT"},
    {G::VornicWheel, 148, "VornicWheel", "Vornic Wheel", "vornicwheel", "VornicWheel_ROOT", {"Vornic"}, Wide},
    {G::Heliorn, 147, "Heliorn", "Heliorn", "heliorn", "Heliorn_ROOT", {}, Wide, Plain, "heliornmaps"},
    {G::Brunkeel, 151, "Brunkeel", "Brunkeel", "brunkeel", "Brunkeel_ROOT", {}, Wide},
    {G::Ossiric, 152, "Ossiric", "Ossiric", "ossiric", "Ossiric_ROOT", {}, Wide},
    {G::DelvoniHigh, 155, "DelvoniHigh", "Delvoni High", "delvonihigh", "DelvoniHigh_5H", {}, Wide},
    {G::Sulvane, 153, "Sulvane", "Sulvane", "sulvane", "Sulvane_5H", {}, Wide},
    {G::HalvoryWheel, 154, "HalvoryWheel", "Halvory Wheel", "halvorywheel", "HalvoryWheel_3H", {"Halvory"}, Wide},
    {G::VornicGold, 156, "VornicGold", "Vornic Gold", "vornicgold", "VornicGold_3H", {"Vornic"}, Wide},
    {G::HalvoryPrennick, 161, "HalvoryPrennick", "Halvory Prennick",
     "halvoryprennick", "HalvoryPrennick_3H", {"Halvory"}, Wide},
    {G::MorvaneWheel, 162, "MorvaneWheel", "Morvane Fendrix", "morvanewheel", "MorvaneWheel_100H", {"100"}, Wide},
    {G::Melquade, 172, "Melquade", "Melquade Poker", "melquade", "Melquade_3H", {}, Wide},
    {G::Tavernix, 174, "Tavernix", "Tavernix Poker", "tavernix", "Tavernix_3H", {}, Wide},
    {G::Ruddeval, 175, "Ruddeval", "Ruddeval Poker", "ruddeval", "Ruddeval_3H", {}, Wide},
    {G::Skarnet, 176, "Skarnet", "Skarnet Poker", "skarnet", "Skarnet_3H", {}, Wide, Wilds},
}};

// Compares each pair of rows once, at compile time. The lookups by id and by prefix return the
// first match, so a duplicate would hide the later row. Two rows left blank would also collide,
// both having id 0.
constexpr bool RowsAreUnique() {
  for (size_t i = 0; i < kRows.size(); ++i) {
    for (size_t j = i + 1; j < kRows.size(); ++j) {
      if (kRows[i].game == kRows[j].game || kRows[i].id == kRows[j].id ||
          kRows[i].sceneNamePrefix == kRows[j].sceneNamePrefix)
        return false;
    }
  }
  return true;
}
static_assert(RowsAreUnique(), "games, server ids and scene prefixes are each unique in the catalogue");

// Copies the row's views into strings the record owns. Fields the row doesn't carry keep their
// defaults, so the availability code starts as "s" and isKeno as false.
GameInformation MakeRecord(const CatalogueRow& row) {
  GameInformation record(row.id, std::string(row.sceneNamePrefix), std::string(row.formattedName),
                         std::string(row.assetBundleName));
  record.rootSceneName = row.rootSceneName;
  // Unused slots of the fixed array are empty and are dropped: {"3"} gives one term, {"Halvory",
  // "100"} gives two and {} gives none.
  for (std::string_view term : row.searchTerms)
    if (!term.empty()) record.searchTerms.emplace_back(term);
  record.gameSize = row.gameSize;
  // Both flags come from one card set, so a fresh record has at most one of them set.
  record.useSpinCards = row.cards == CardSet::Spin;
  record.useWildsCards = row.cards == CardSet::Wilds;
  if (!row.dependencyBundle.empty()) record.dependencyBundleNames.emplace_back(row.dependencyBundle);
  return record;
}

// The records and the index from a game's number to its record. The vector is filled once and
// never grows afterwards, which keeps pointers to its elements valid.
struct Catalogue {
  std::vector<GameInformation> records;
  std::array<int, kGameCount> indexOfGame{};  // -1 for a game without a record

  Catalogue() {
    records.reserve(kRows.size());
    // The index starts out zeroed, and 0 is a real position, that of QVGlendorDraw, so games
    // without a row have to be marked with -1 first.
    indexOfGame.fill(-1);
    for (const CatalogueRow& row : kRows) {
      // The size before the push is the position the new record will get.
      indexOfGame[static_cast<size_t>(row.game)] = static_cast<int>(records.size());
      records.push_back(MakeRecord(row));
    }
  }

  // Back to the initial records, in place: the hub's configurations may still point at them.
  void Reset() {
    // Assigning to the elements keeps their addresses, where clearing and refilling the vector
    // would not promise that. Availability codes and cached descriptions go back to their
    // defaults, the stored settings are untouched, and the index still fits because the row order
    // is constant.
    for (size_t i = 0; i < kRows.size(); ++i) records[i] = MakeRecord(kRows[i]);
  }
};

// Built on first use, so code that runs during static initialisation can call it without depending
// on the order of source files.
Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

const bool registered = Engine::Statics::Register([] { TheCatalogue().Reset(); });

// The configurations belong to the hub, which is reached only through this hook. The result can be
// nullptr, and each caller tests for it.
GameConfig* FindConfig(Game game) {
  return AppHooks::Call(AppHooks::hub.FindGame, static_cast<GameConfig*>(nullptr), game);
}

// A field of the game's record; the fallback for a game without one.
template <class T>
T FieldOf(Game game, T GameInformation::*field, T fallback = T()) {
  // The field is returned by value, so a caller's copy does not follow later changes to the
  // record.
  const GameInformation* record = GameData::Find(game);
  return record ? record->*field : fallback;
}

}  // namespace

// The view allows writing and covers the live records, not copies of them.
std::span<GameInformation> GameData::GameInfo() { return TheCatalogue().records; }

GameInformation* GameData::Find(Game game) {
  // This test must come before the cast below, which uses the game's number as an array position.
  if (!IsGameMember(game)) return nullptr;
  Catalogue& catalogue = TheCatalogue();
  const int index = catalogue.indexOfGame[static_cast<size_t>(game)];
  return index < 0 ? nullptr : &catalogue.records[static_cast<size_t>(index)];
}

// The fallback is given explicitly because the default would be 0, the id of a default-constructed
// record. No row uses -1, so GetGameFromId(-1) leads back to Null.
int GameData::GetGameId(Game game) { return FieldOf(game, &GameInformation::id, -1); }

// Reads the constant rows, so a change to a record's id would not be seen here. For example, 17
// gives QVGlendorDraw.
Game GameData::GetGameFromId(int id) {
  for (const CatalogueRow& row : kRows)
    if (row.id == id) return row.game;
  return Game::Null;
}

std::string GameData::GetFormattedGameName(Game game) { return FieldOf(game, &GameInformation::formattedName); }

// An unknown id becomes Null on the way, which has no record, so the answer is empty text; 46
// gives "Quistel Draw Poker".
std::string GameData::GetFormattedGameName(int id) { return GetFormattedGameName(GetGameFromId(id)); }

std::string GameData::GetAssetBundleName(Game game) { return FieldOf(game, &GameInformation::assetBundleName); }

std::vector<std::string> GameData::GetAssetBundleDependencies(Game game) {
  return FieldOf(game, &GameInformation::dependencyBundleNames);
}

std::string GameData::GetSceneNamePrefix(Game game) { return FieldOf(game, &GameInformation::sceneNamePrefix); }

std::string GameData::GetRootSceneName(Game game) { return FieldOf(game, &GameInformation::rootSceneName); }

// Expects the bare prefix, without hand count or suffix: "Halvory" gives Halvory3510 and not
// Halvory100, while "Glendor_3H" matches nothing.
Game GameData::GetGameFromScenePrefix(std::string_view prefix) {
  for (const CatalogueRow& row : kRows)
    if (row.sceneNamePrefix == prefix) return row.game;
  return Game::Null;
}

// Does not go through FieldOf, whose default value would be 0, and that is Wide rather than
// Standard. It also lets the missing record be logged.
GameSize GameData::GetGameSize(Game game) {
  if (const GameInformation* record = Find(game)) return record->gameSize;
  Engine::Log::Error("game ", NameOf(game), " not found. Defaulting to standard");
  return GameSize::Standard;
}

// For 3 hands this gives "_3H" for a single scene and "_3H_" for a family scene. The count is
// written as it comes, without a range check.
std::string GameData::GetSceneNameHandCount(int handCount, bool singleScene) {
  return Engine::Str("_", handCount, singleScene ? "H" : "H_");
}

std::string GameData::GetSingleSceneName(Game game, int hands) {
  return GetSceneNamePrefix(game) + GetSceneNameHandCount(hands, true);
}

// The underscore before the suffix comes from the hand-count part, so an empty suffix leaves a
// name such as "Glendor_3H_".
std::string GameData::GetGameFamilySceneName(Game game, std::string_view gameTypeSuffix, int handCount) {
  return Engine::Str(GetSceneNamePrefix(game), GetSceneNameHandCount(handCount, false), gameTypeSuffix);
}

// A record still at its initial "s" counts too, since only "h" reads as Hidden. With every record
// in its initial state the result is 68.
int GameData::CountGames() {
  int count = 0;
  for (const GameInformation& record : GameInfo())
    if (record.GetAvailability() != Availability::Hidden) ++count;
  return count;
}

// The order matters because both steps write the same code in the record: the other way round, the
// configured value would replace what the server had set in an earlier run.
void GameData::InitialiseGameInfo() {
  SetInitialAvailability();
  CheckForUpdatedAvailability();
}

// Also joins each configuration to its record, which the configuration's own getters depend on.
// Nothing is written to the settings, so a stored code continues to mean a change from the server.
// A game the hub has no configuration for keeps its record's code.
void GameData::SetInitialAvailability() {
  Catalogue& catalogue = TheCatalogue();
  for (size_t i = 0; i < kRows.size(); ++i) {
    GameConfig* config = FindConfig(kRows[i].game);
    if (!config) continue;
    catalogue.records[i].UpdateAvailability(config->initialAvailability);
    config->SetGameInformation(&catalogue.records[i]);
  }
}

void GameData::CheckForUpdatedAvailability() {
  Catalogue& catalogue = TheCatalogue();
  for (size_t i = 0; i < kRows.size(); ++i) {
    const Game game = kRows[i].game;
    // Without a stored code, the configured availability from the step before stands.
    if (!HasUpdatedAvailability(game)) continue;
    GameInformation& record = catalogue.records[i];
    // The view selects the overload that takes the text unchanged. The configuration then receives
    // the decoded value, so a stored "h" hides the game and any other text makes it Available.
    record.UpdateAvailability(std::string_view(GetUpdatedAvailability(game)));
    if (GameConfig* config = FindConfig(game)) config->UpdateAvailability(record.GetAvailability());
  }
}

// The key is built from the game's name, not its server id, so renaming a member would leave its
// stored code behind under the old key.
std::string GameData::AvailabilityKey(Game game) { return Engine::Str(kAvailabilityKeyPrefix, NameOf(game)); }

bool GameData::HasUpdatedAvailability(Game game) { return Engine::Prefs::HasKey(AvailabilityKey(game)); }

std::string GameData::GetUpdatedAvailability(Game game) { return Engine::Prefs::GetString(AvailabilityKey(game)); }

// Changes the record and the settings but not the hub's configuration, which catches up in
// RevertAvailabilityInAppSetup. A first change from "s" to Available is stored as "a", and
// repeating it writes nothing.
void GameData::UpdateGameAvailability(Game game, Availability availability) {
  GameInformation* record = Find(game);
  if (record && record->UpdateAvailability(availability)) SaveGameInformation(game, record->AvailabilityString());
}

// Writes the given text without checking it and leaves the record alone; the next
// CheckForUpdatedAvailability reads it back.
void GameData::SaveGameInformation(Game game, std::string_view code) {
  Engine::Prefs::SetString(AvailabilityKey(game), code);
}

void GameData::RevertAvailabilityInAppSetup() {
  Catalogue& catalogue = TheCatalogue();
  for (size_t i = 0; i < kRows.size(); ++i) {
    GameConfig* config = FindConfig(kRows[i].game);
    if (!config) continue;
    const Availability recorded = catalogue.records[i].GetAvailability();
    // Decoded values are compared, so a record at "s" and a configuration at Available count as
    // equal and nothing is logged.
    if (config->CurrentAvailability() == recorded) continue;
    // Logged before the update, while the configuration still holds the old value.
    Engine::Log::Info("Change for ", NameOf(kRows[i].game), ". Was ", NameOf(config->CurrentAvailability()),
                      " Is Now ", NameOf(recorded));
    config->UpdateAvailability(recorded);
  }
}

}  // namespace Common::Core
