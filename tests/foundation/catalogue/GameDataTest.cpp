// The game catalogue: the table, the lookups (missing games included), scene names, availability codes and
// their stored keys, descriptions, and the hub's configurations joined to the records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/AppSetup.h"
#include "foundation/catalogue/GameData.h"

using namespace Common::Core;
using Common::Mother::Redesign::App::GameConfig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Keno games that have no catalogue record. GlendorKeno is absent on purpose, since it does have a
// record, under the title Glendor Keno Draw Poker. A game given a record must leave this list, or
// the completeness test fails.
constexpr Game kKenoGames[] = {
    Game::KenoClassic,         Game::WubbletKeno,         Game::ScorvelKeno,
    Game::FazzerinKeno,        Game::YendrickKeno,        Game::ObrellanKeno,
    Game::DrennowKeno,         Game::BrevvetKeno,         Game::StolvaneKeno,
    Game::IsamireKeno,         Game::WubbletPlusKeno,     Game::TripleScorvelKeno,
    Game::YendrickWubbletKeno, Game::YendrickIsamireKeno, Game::YendrickWubbletPlusKeno,
    Game::OstrelClassicKeno,   Game::OstrelWubbletKeno,   Game::OstrelIsamireKeno,
    Game::VornicKeno,          Game::HalvoryKeno,
};

// Gives each test an engine harness, a scoped data folder for the stored settings, and a map that
// plays the part of the hub. Tests that need configurations call UseHubConfigs and Configure first
// and InitialiseGameInfo afterwards, since that call joins the configurations to the records.
class GameDataTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;

  // Hub configurations that the catalogue finds through the hub's hook.
  std::map<Game, GameConfig> configs;
  // Installs a hook that looks games up in the map above. It captures the fixture, so it must not
  // be called once the fixture is gone.
  void UseHubConfigs() {
    AppHooks::hub.FindGame = [this](Game game) -> GameConfig* {
      // A plain find keeps an unconfigured game unconfigured and answers null; indexing the map
      // would create an empty configuration for every game asked about.
      auto it = configs.find(game);
      return it == configs.end() ? nullptr : &it->second;
    };
  }
  // Returns a reference into the map. References to std::map elements stay valid when others are
  // inserted, so a test can hold one configuration while it adds the next.
  GameConfig& Configure(Game game, GameConfig::Availability initial) {
    GameConfig& config = configs[game];
    config.game = game;
    config.initialAvailability = initial;
    // Called last, after the game and its initial availability are set.
    config.Initialise();
    return config;
  }
};

TEST_F(GameDataTest, EveryPokerGameHasOneRecordAndNoKenoGameHasOne) {
  std::set<Game> missing;
  // Walks every game value instead of the table, so a game added to the enum without a record
  // shows up as missing unless it is listed as keno.
  for (int value = 0; value < kGameCount; ++value) {
    const Game game = static_cast<Game>(value);
    if (!GameData::Find(game)) missing.insert(game);
  }
  std::set<Game> expected(std::begin(kKenoGames), std::end(kKenoGames));
  // Null is itself a value in the range and has no record either.
  expected.insert(Game::Null);
  EXPECT_EQ(missing, expected);
  // Together with the set of missing games this pins the table's size; a record added twice would
  // change the count.
  ASSERT_EQ(GameData::GameInfo().size(), 68u);

  std::set<int> ids;
  std::set<std::string> prefixes;
  for (const GameInformation& record : GameData::GameInfo()) {
    ids.insert(record.id);
    prefixes.insert(record.sceneNamePrefix);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // Skarnet_3H must begin with Skarnet_. The underscore keeps a longer name that merely begins
    // with the same letters from passing.
    EXPECT_EQ(record.rootSceneName.rfind(record.sceneNamePrefix + "_", 0), 0u) << record.rootSceneName;
    EXPECT_FALSE(record.isKeno);
    EXPECT_EQ(record.AvailabilityString(), "s");
  }
  // Sets drop duplicates, so 68 distinct ids and 68 distinct prefixes mean that no two records
  // share either, which the lookups by id and by prefix depend on.
  EXPECT_EQ(ids.size(), 68u);
  EXPECT_EQ(prefixes.size(), 68u);
  // Table order: the first record and the last.
  EXPECT_EQ(GameData::GameInfo().front().sceneNamePrefix, "Glendor");
  EXPECT_EQ(GameData::GameInfo().back().sceneNamePrefix, "Skarnet");
}

TEST_F(GameDataTest, RecordsCarryTheirCardSetsSizesTermsAndExtraBundles) {
  struct Case {
    Game game;
    int id;
    const char* title;
    const char* bundle;
    const char* root;
    GameSize size;
    bool spin;
    bool wilds;
  };
  // The rows favour records that don't follow from the enum name: QVTessalyDraw drops its QV and
  // Draw in the scene name, MorvaneWheel is titled Morvane Fendrix, and two root scenes end in a
  // hand count instead of ROOT.
  const Case cases[] = {
      {Game::QVTessalyDraw, 108, "Tessaly Draw Poker", "qvtessaly", "Tessaly_ROOT", GameSize::Standard, false, false},
      {Game::GlendorKeno, 25, "Glendor Keno Draw Poker", "keno", "GlendorKeno_ROOT", GameSize::Standard, false, false},
      {Game::Nesbro, 84, "Nesbro Poker", "nesbro", "Nesbro_ROOT", GameSize::Standard, true, false},
      {Game::VornicYorrel, 127, "Vornic Yorrel", "vornicyorrel", "VornicYorrel_ROOT", GameSize::Wide, true, false},
      {Game::Skarnet, 176, "Skarnet Poker", "skarnet", "Skarnet_3H", GameSize::Wide, false, true},
      {Game::MorvaneWheel, 162, "Morvane Fendrix", "morvanewheel", "MorvaneWheel_100H", GameSize::Wide, false, false},
      {Game::Brondel100, 86, "Morvane With Brondel", "brondel100", "Brondel100_ROOT", GameSize::Standard, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.game));
    // The pointer is asserted before use, because Find returns null for a game without a record.
    const GameInformation* record = GameData::Find(c.game);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, c.id);
    EXPECT_EQ(record->formattedName, c.title);
    EXPECT_EQ(record->assetBundleName, c.bundle);
    EXPECT_EQ(record->rootSceneName, c.root);
    EXPECT_EQ(record->gameSize, c.size);
    EXPECT_EQ(record->useSpinCards, c.spin);
    EXPECT_EQ(record->useWildsCards, c.wilds);
  }
  int spin = 0, wilds = 0, wide = 0;
  for (const GameInformation& record : GameData::GameInfo()) {
    // A bool adds 0 or 1, so each sum counts the records with that flag. The totals catch a flag
    // set by mistake on a record that has no row above.
    spin += record.useSpinCards;
    wilds += record.useWildsCards;
    wide += record.gameSize == GameSize::Wide;
  }
  EXPECT_EQ(spin, 4);
  EXPECT_EQ(wilds, 1);
  EXPECT_EQ(wide, 31);

  // ElementsAre checks the order as well as the contents.
  EXPECT_THAT(GameData::Find(Game::Halvory100)->searchTerms, ElementsAre("Halvory", "100"));
  EXPECT_THAT(GameData::Find(Game::Ostrel)->searchTerms, ElementsAre("Single"));
  EXPECT_THAT(GameData::Find(Game::Pimsell)->searchTerms, IsEmpty());
  EXPECT_THAT(GameData::GetAssetBundleDependencies(Game::Grevasse), ElementsAre("grevasseoverrides"));
  EXPECT_THAT(GameData::GetAssetBundleDependencies(Game::Heliorn), ElementsAre("heliornmaps"));
  EXPECT_THAT(GameData::GetAssetBundleDependencies(Game::Fendrix), IsEmpty());
}

TEST_F(GameDataTest, LookupsOfAGameWithoutARecordNeverFail) {
  // The two casts give values outside the enum's range of games, so the lookups must not use a
  // game as an unchecked index.
  for (Game game : {Game::KenoClassic, Game::Null, static_cast<Game>(-1), static_cast<Game>(500)}) {
    SCOPED_TRACE(NameOf(game));
    EXPECT_EQ(GameData::GetGameId(game), -1);
    EXPECT_EQ(GameData::GetFormattedGameName(game), "");
    EXPECT_EQ(GameData::GetAssetBundleName(game), "");
    EXPECT_THAT(GameData::GetAssetBundleDependencies(game), IsEmpty());
    EXPECT_EQ(GameData::GetSceneNamePrefix(game), "");
    EXPECT_EQ(GameData::GetRootSceneName(game), "");
  }
  // -1 is also what GetGameId returns for a missing game, so feeding that result back must lead to
  // Null and never to a record.
  EXPECT_EQ(GameData::GetGameFromId(-1), Game::Null);
  EXPECT_EQ(GameData::GetGameFromId(999), Game::Null);
  EXPECT_EQ(GameData::GetFormattedGameName(999), "");
  // The match is case sensitive: Halvory is a valid prefix, halvory is not.
  EXPECT_EQ(GameData::GetGameFromScenePrefix("halvory"), Game::Null);
  // An empty prefix is what a missing game yields, and it must not match a record either.
  EXPECT_EQ(GameData::GetGameFromScenePrefix(""), Game::Null);

  // Cleared so that the errors found below can only come from the size lookups.
  engine.log().Clear();
  // Size is the lookup that reports a missing game: it has no empty value to return, so it falls
  // back to Standard and logs an error.
  EXPECT_EQ(GameData::GetGameSize(Game::Null), GameSize::Standard);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "game NULL not found. Defaulting to standard"));
  EXPECT_EQ(GameData::GetGameSize(Game::KenoClassic), GameSize::Standard);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "game KenoClassic not found. Defaulting to standard"));
}

TEST_F(GameDataTest, LookupsOfAGameWithARecord) {
  EXPECT_EQ(GameData::GetGameId(Game::Halvory3510), 4);
  EXPECT_EQ(GameData::GetGameFromId(4), Game::Halvory3510);
  EXPECT_EQ(GameData::GetGameFromId(176), Game::Skarnet);
  // This overload takes the numeric id instead of the game.
  EXPECT_EQ(GameData::GetFormattedGameName(69), "Vornic Poker");
  // The whole prefix has to match. Halvory and Halvory100 are different games, and a lookup that
  // accepted a partial match could confuse them.
  EXPECT_EQ(GameData::GetGameFromScenePrefix("Halvory"), Game::Halvory3510);
  EXPECT_EQ(GameData::GetGameFromScenePrefix("Halvory100"), Game::Halvory100);
  EXPECT_EQ(GameData::GetGameSize(Game::Fendrix), GameSize::Wide);
  EXPECT_EQ(GameData::GetGameSize(Game::Fennoch), GameSize::Wide);
  EXPECT_EQ(GameData::GetGameSize(Game::Yorrel), GameSize::Standard);
  // The numbers are pinned because they are easy to assume the other way round: a zero-initialised
  // GameSize is Wide, while the fallback for missing games is Standard.
  EXPECT_EQ(static_cast<int>(GameSize::Wide), 0);
  EXPECT_EQ(static_cast<int>(GameSize::Standard), 1);
}

TEST_F(GameDataTest, SceneNamesFromHandCountsAndGameTypeSuffixes) {
  // The flag decides whether the name ends here: true gives _3H, false leaves a trailing
  // underscore for a game type to follow.
  EXPECT_EQ(GameData::GetSceneNameHandCount(3, true), "_3H");
  EXPECT_EQ(GameData::GetSceneNameHandCount(100, false), "_100H_");
  EXPECT_EQ(GameData::GetSingleSceneName(Game::QVGlendorDraw, 3), "Glendor_3H");
  EXPECT_EQ(GameData::GetSingleSceneName(Game::Dohven, 3), "Dohven_3H");
  // Built from prefix, hand count and suffix: Glendor, then _3H_, then JB.
  EXPECT_EQ(GameData::GetGameFamilySceneName(Game::QVGlendorDraw, "JB", 3), "Glendor_3H_JB");
  EXPECT_EQ(GameData::GetGameFamilySceneName(Game::QVGlendorDraw, "DDB", 10), "Glendor_10H_DDB");
  // An empty suffix still leaves the underscore, so the result differs from the single scene name.
  EXPECT_EQ(GameData::GetGameFamilySceneName(Game::QVGlendorDraw, "", 5), "Glendor_5H_");
  // A game without a record has no prefix: the suffixes stand alone.
  EXPECT_EQ(GameData::GetSingleSceneName(Game::KenoClassic, 4), "_4H");
}

TEST_F(GameDataTest, AvailabilityCodesReadAsHiddenOnlyForH) {
  GameInformation record;
  EXPECT_EQ(record.AvailabilityString(), "s");
  // Only the exact lowercase h hides a game. Other codes, even H, hidden and the empty one, count
  // as available and are kept as they were given, not normalised.
  for (const char* code : {"s", "a", "", "x", "H", "hidden"}) {
    record.UpdateAvailability(std::string_view(code));
    EXPECT_EQ(record.GetAvailability(), GameConfig::Availability::Available) << code;
    EXPECT_EQ(record.AvailabilityString(), code);
  }
  record.UpdateAvailability(std::string_view("h"));
  EXPECT_EQ(record.GetAvailability(), GameConfig::Availability::Hidden);

  // The result tells whether the code changed, which lets a caller avoid storing a value that is
  // already there.
  EXPECT_FALSE(record.UpdateAvailability(GameConfig::Availability::Hidden));  // "h" already
  // Going from hidden to available writes a, not the initial s, although both read as available.
  EXPECT_TRUE(record.UpdateAvailability(GameConfig::Availability::Available));
  EXPECT_EQ(record.AvailabilityString(), "a");
  EXPECT_FALSE(record.UpdateAvailability(GameConfig::Availability::Available));
  // The value 1 is turned down and the code stays a.
  EXPECT_FALSE(record.UpdateAvailability(static_cast<GameConfig::Availability>(1)));
  EXPECT_EQ(record.AvailabilityString(), "a");
}

TEST_F(GameDataTest, AStoredHiddenCodeOverridesTheConfiguredAvailabilityAtStartUp) {
  EXPECT_EQ(GameData::AvailabilityKey(Game::Halvory3510), "gamemanagementinfo_Halvory3510");
  UseHubConfigs();
  GameConfig& fendrix = Configure(Game::Fendrix, GameConfig::Availability::Available);
  GameConfig& yorrel = Configure(Game::Yorrel, GameConfig::Availability::Hidden);
  // Stored before InitialiseGameInfo runs, since start-up is when the saved code is read. It
  // contradicts the configured Available, and the saved code must win.
  Engine::Prefs::SetString("gamemanagementinfo_Fendrix", "h");

  // Nothing is hidden yet, so all 68 records count, the stored code included.
  EXPECT_EQ(GameData::CountGames(), 68);
  GameData::InitialiseGameInfo();

  EXPECT_EQ(GameData::Find(Game::Fendrix)->GetAvailability(), GameConfig::Availability::Hidden);
  EXPECT_EQ(fendrix.CurrentAvailability(), GameConfig::Availability::Hidden);
  // The configuration points at the catalogue's own record, not at a copy.
  EXPECT_EQ(fendrix.gameInformation(), GameData::Find(Game::Fendrix));
  EXPECT_EQ(fendrix.RootSceneName(), "Fendrix_ROOT");
  // The configured initial availability reaches the record; the record of a game without a configuration
  // keeps its initial code.
  EXPECT_EQ(GameData::Find(Game::Yorrel)->AvailabilityString(), "h");
  EXPECT_TRUE(yorrel.LoadSpinCards());
  EXPECT_EQ(GameData::Find(Game::Skarnet)->AvailabilityString(), "s");
  // 68 less Fendrix, hidden by its stored code, and Yorrel, hidden by its configuration.
  EXPECT_EQ(GameData::CountGames(), 66);

  // Nothing was stored by start-up itself.
  EXPECT_FALSE(GameData::HasUpdatedAvailability(Game::Yorrel));
  // Still the value this test stored itself; Yorrel became hidden at start-up without a key being
  // written for it.
  EXPECT_EQ(GameData::GetUpdatedAvailability(Game::Fendrix), "h");
  EXPECT_EQ(GameData::GetUpdatedAvailability(Game::Yorrel), "");
}

TEST_F(GameDataTest, OnlyAChangedAvailabilityIsStored) {
  GameData::UpdateGameAvailability(Game::Vornic, GameConfig::Availability::Hidden);
  EXPECT_EQ(Engine::Prefs::GetString("gamemanagementinfo_Vornic"), "h");
  // With the key removed, a second identical update would reveal itself by writing it again.
  Engine::Prefs::DeleteKey("gamemanagementinfo_Vornic");
  GameData::UpdateGameAvailability(Game::Vornic, GameConfig::Availability::Hidden);
  EXPECT_FALSE(Engine::Prefs::HasKey("gamemanagementinfo_Vornic"));
  // A game without a record has nothing to change, so no key may appear for it.
  GameData::UpdateGameAvailability(Game::KenoClassic, GameConfig::Availability::Hidden);
  EXPECT_FALSE(Engine::Prefs::HasKey("gamemanagementinfo_KenoClassic"));
  EXPECT_EQ(GameData::CountGames(), 67);
}

TEST_F(GameDataTest, LogoutRevertsConfigurationsThatDifferFromTheirRecords) {
  UseHubConfigs();
  GameConfig& fendrix = Configure(Game::Fendrix, GameConfig::Availability::Available);
  GameConfig& vornic = Configure(Game::Vornic, GameConfig::Availability::Available);
  GameData::InitialiseGameInfo();
  // Changes the configuration alone. The record still says Available, and this difference is what
  // the revert looks for.
  fendrix.UpdateAvailability(GameConfig::Availability::Hidden);

  GameData::RevertAvailabilityInAppSetup();
  // The record is the side that wins; the configuration is set back to match it.
  EXPECT_EQ(fendrix.CurrentAvailability(), GameConfig::Availability::Available);
  EXPECT_EQ(vornic.CurrentAvailability(), GameConfig::Availability::Available);
  EXPECT_TRUE(engine.log().Contains("Change for Fendrix. Was Hidden Is Now Available"));
  // Vornic already agreed with its record, so the revert reports no change for it.
  EXPECT_FALSE(engine.log().Contains("Change for Vornic"));
}

TEST_F(GameDataTest, DescriptionsAreReadFromTheStoredSettingsOnceAndWrittenThrough) {
  // The key ends in the game's id, 78 for Fendrix, not in its name as the availability keys do.
  Engine::Prefs::SetString("game_description_78", "Spin the wheel.");
  GameInformation* fendrix = GameData::Find(Game::Fendrix);
  EXPECT_EQ(fendrix->Description(), "Spin the wheel.");
  // The first read was kept in the record, so a later change to the stored setting is not seen by
  // it.
  Engine::Prefs::SetString("game_description_78", "Changed behind its back.");
  EXPECT_EQ(fendrix->Description(), "Spin the wheel.");

  // The setter writes to the stored settings at once, under the id 69.
  GameData::Find(Game::Vornic)->SetDescription("Multipliers for the next hand.");
  EXPECT_EQ(Engine::Prefs::GetString("game_description_69"), "Multipliers for the next hand.");
  // With nothing stored, the description is empty.
  EXPECT_EQ(GameData::Find(Game::Pimsell)->Description(), "");
}

TEST_F(GameDataTest, TheOlderGameListResetsToItsCopiesEveryTime) {
  Engine::Scene& scene = engine.LoadScene("List", [](Engine::Scene& s) {
    auto* setup = s.CreateRoot("AppSetup")->AddComponent<AppSetup>();
    // Two entries are enough: one Free, and one that keeps its default availability, which the
    // checks below show to be Standard.
    setup->gameInfos.resize(2);
    setup->gameInfos[0].game = Game::Halvory3510;
    setup->gameInfos[0].availability = GameInfo::Availability::Free;
    setup->gameInfos[1].game = Game::Fendrix;
  });
  AppSetup* setup = AppSetup::Instance();
  ASSERT_NE(setup, nullptr);
  ASSERT_EQ(setup, scene.Find("AppSetup")->GetComponent<AppSetup>());
  // Fills the bundle names from the catalogue; it runs before DuplicateSelf so that the copies
  // hold them too.
  setup->SetBundles();
  EXPECT_EQ(setup->gameInfos[1].bundleName, "fendrix");
  EXPECT_EQ(setup->gameInfos[1].GameName(), "Fendrix");
  EXPECT_EQ(setup->gameInfos[1].GameID(), 78);
  // Takes the copies that ResetToDefaults later restores from, so it has to come before the first
  // reset.
  setup->DuplicateSelf();

  // The second round matters: if a reset gave its copies away or let later edits reach them, the
  // first round would pass and the second would not restore Standard.
  for (int round = 0; round < 2; ++round) {
    setup->UpdateAvailabilityForGame(Game::Fendrix, GameInfo::Availability::Hidden, true);
    EXPECT_EQ(setup->GetGame(Game::Fendrix)->availability, GameInfo::Availability::Hidden);
    setup->ResetToDefaults();
    EXPECT_EQ(setup->GetGame(Game::Fendrix)->availability, GameInfo::Availability::Standard);
    EXPECT_FALSE(setup->GetGame(Game::Fendrix)->isCached);
  }

  // A changed availability is mirrored into the copies; a Free game is never made Standard.
  setup->GetGame(Game::Fendrix)->UpdateAvailability(GameInfo::Availability::Hidden);
  // The entry's own update reaches the copy, unlike UpdateAvailabilityForGame in the loop above,
  // whose change was undone by the reset.
  EXPECT_EQ(setup->gameInfoCopies[1].availability, GameInfo::Availability::Hidden);
  setup->SetAvailabilityAsStandard(Game::Fendrix);
  // Called on a Free game to show that it is left alone, while the hidden one before it becomes
  // Standard.
  setup->SetAvailabilityAsStandard(Game::Halvory3510);
  EXPECT_EQ(setup->GetGame(Game::Fendrix)->availability, GameInfo::Availability::Standard);
  EXPECT_EQ(setup->GetGame(Game::Halvory3510)->availability, GameInfo::Availability::Free);
  // Vornic has a catalogue record but isn't in this list, and the lookup here covers only the
  // list.
  EXPECT_EQ(setup->GetGame(Game::Vornic), nullptr);

  std::vector<std::string> asked;
  // Records each address and answers inside the call, so the result can be checked straight away
  // without stepping the engine.
  AppHooks::hub.IsGameFullyCached = [&](const std::string& address, std::function<void(bool)> answer) {
    asked.push_back(address);
    answer(true);
  };
  // The cache is asked about by root scene name, so the entry needs one before the check.
  setup->gameInfos[1].rootSceneName = "Fendrix_ROOT";
  bool answered = false;
  setup->CheckCacheForGame(Game::Fendrix, [&](bool cached) { answered = cached; });
  EXPECT_TRUE(answered);
  // The answer is also kept on the entry, besides being passed to the caller.
  EXPECT_TRUE(setup->GetGame(Game::Fendrix)->isCached);
  EXPECT_THAT(asked, ElementsAre("Fendrix_ROOT"));
}

}  // namespace
