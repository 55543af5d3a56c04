// Every poker game scene the app registers, opened by name as `--scene` opens it: it builds with a paytable, and
// every tab and button of the chooser it offers, pressed by mouse, opens a registered scene that builds with a
// paytable as well (no crash, no "couldn't be loaded"). One case per scene, read from the app's own registry, so a
// game added there is swept from the start. And every scene the README tells a player to open is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "app/returns/GameFigures.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameMenuButton.h"
#include "shell/menu/GameMenuTab.h"
#include "shell/menu/GameVariants.h"

namespace {

using Common::Core::Game;
using Common::Core::GameData;
using Common::Core::UI::GameMenu;
using Manager = Poker::GameStateManagerBehaviour;

// The registered scenes that belong to a catalogue game (every poker game has a record; keno games have none).
std::vector<std::string> PokerGameScenes() {
  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  std::vector<std::string> scenes;
  for (const std::string& name : Engine::SceneManager::RegisteredNames())
    if (GameData::GetGameFromScenePrefix(name.substr(0, name.find('_'))) != Game::Null) scenes.push_back(name);
  return scenes;
}

class ChooserSweepTest : public ::testing::TestWithParam<std::string> {
 protected:
  ChooserSweepTest() { SceneRegistry::RegisterAll(); }

  std::string Active() const { return Engine::SceneManager::GetActiveScene()->name(); }

  // Opens the scene by name and lets its paytable chooser pick the default (it waits a frame) and its game chooser
  // finish setting up.
  ::testing::AssertionResult Open(const std::string& scene) {
    engine.LoadScene(scene);
    engine.StepUntil([] {
      const GameMenu* menu = GameMenu::GetInstance();
      return Manager::GetActivePaytable() != nullptr && (menu == nullptr || !menu->IsInitialising());
    }, 120);
    if (::testing::AssertionResult played = Played(scene); !played) return played;
    for (const Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>(true))
      if (::testing::AssertionResult named = NamedForItsType(*paytable); !named) return named;
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Played(const std::string& scene) {
    if (Active() != scene) return ::testing::AssertionFailure() << "'" << Active() << "' is open instead of '" << scene << "'";
    for (const Engine::LogEntry& entry : engine.log().Entries())
      if (entry.level == Engine::LogLevel::Error && entry.message.find("couldn't be loaded") != std::string::npos)
        return ::testing::AssertionFailure() << entry.message;
    if (Manager::GetActivePaytable() == nullptr)
      return ::testing::AssertionFailure() << "'" << scene << "' plays no paytable";
    return ::testing::AssertionSuccess();
  }

  // A paytable under a game type's heading is of that type (a heading of the game's own names no type).
  static ::testing::AssertionResult NamedForItsType(const Poker::Paytable& paytable) {
    const Poker::GameType type = paytable.GetGameType(Poker::Paytable::PaytableType::Standard);
    for (int other = 0; other < static_cast<int>(Poker::GameType::None); ++other) {
      const auto named = static_cast<Poker::GameType>(other);
      if (named != type && paytable.heading == Common::Core::UI::GameVariants::PaysHeading(named))
        return ::testing::AssertionFailure() << "a " << Poker::ToString(type) << " table (" << Poker::ToString(paytable.family)
                                             << ") plays under " << paytable.heading;
    }
    return ::testing::AssertionSuccess();
  }

  // The chooser's tabs, each as the number of its buttons.
  static std::vector<int> Layout() {
    std::vector<int> tabs;
    if (const GameMenu* menu = GameMenu::GetInstance())
      for (Common::Core::UI::GameMenuTab* tab : menu->Tabs()) tabs.push_back(static_cast<int>(tab->Buttons().size()));
    return tabs;
  }

  // Opens the chooser over the table as the table's GAMES button does, presses the tab and then its button, and
  // steps until the chooser closed over the scene already played or another scene came.
  ::testing::AssertionResult Choose(const std::string& from, int tab, int button) {
    GameMenu* menu = GameMenu::GetInstance();
    if (menu == nullptr) return ::testing::AssertionFailure() << "'" << from << "' has no chooser";
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::OpenInGameMenu>::Broadcast(0.0f);
    engine.Step();
    if (!menu->IsOpen()) return ::testing::AssertionFailure() << "the chooser did not open";
    Common::Core::UI::GameMenuTab* tabObject = menu->Tabs()[static_cast<size_t>(tab)];
    if (tabObject->buttonTab && tabObject->buttonTab->gameObject()->activeInHierarchy() &&
        !engine.Click(tabObject->buttonTab->gameObject()->Path()))
      return ::testing::AssertionFailure() << "tab " << tab << " takes no press";
    Common::Core::UI::GameMenuButton* chosen = menu->ButtonAt(tab, button);
    if (chosen == nullptr) return ::testing::AssertionFailure() << "the chooser has no button " << button;
    const std::string label = engine.TextOf(chosen->gameObject()->Path());
    const Poker::GameType type = chosen->family;
    const int hands = chosen->handCount;
    if (!engine.Click(chosen->gameObject()->Path()))
      return ::testing::AssertionFailure() << "button " << label << " takes no press";
    const bool settled = engine.StepUntil([&] {
      const GameMenu* now = GameMenu::GetInstance();
      return Active() != from || now == nullptr || !now->IsOpen() || engine.log().Contains("couldn't be loaded");
    }, 600);
    if (!settled) return ::testing::AssertionFailure() << "button " << label << " leaves the chooser open";
    engine.Step(3);
    if (::testing::AssertionResult played = Played(Active()); !played) return played << " (button " << label << ")";
    // What the button said: its game type on its hand count.
    const Poker::Paytable* paytable = Manager::GetActivePaytable();
    if (paytable->GetGameType(Poker::Paytable::PaytableType::Standard) != type)
      return ::testing::AssertionFailure() << "button " << label << " opens '" << Active() << "', which plays "
                                           << paytable->heading;
    if (::testing::AssertionResult named = NamedForItsType(*paytable); !named) return named;
    // A button under a type's name opens that type (one that stands for a scene of several types names the game).
    for (int other = 0; other < static_cast<int>(Poker::GameType::None); ++other) {
      const auto named = static_cast<Poker::GameType>(other);
      if (named != type && label == Common::Core::UI::GameVariants::PaysHeading(named))
        return ::testing::AssertionFailure() << "button " << label << " opens a " << Poker::ToString(type) << " table";
    }
    if (const Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance(); dealer->HandCount() != hands)
      return ::testing::AssertionFailure() << "button " << label << " of " << hands << " hands opens '" << Active()
                                           << "', which deals " << dealer->HandCount();
    return ::testing::AssertionSuccess();
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
};

TEST_P(ChooserSweepTest, BuildsWithAPaytableAndEveryChoiceOfItsChooserOpensOneThatDoes) {
  const std::string scene = GetParam();
  ASSERT_TRUE(Open(scene));
  const std::vector<int> tabs = Layout();
  for (size_t tab = 0; tab < tabs.size(); ++tab) {
    for (int button = 0; button < tabs[tab]; ++button) {
      SCOPED_TRACE("tab " + std::to_string(tab) + ", button " + std::to_string(button));
      const GameMenu* menu = GameMenu::GetInstance();
      ASSERT_NE(menu, nullptr) << "the chooser is gone";
      ASSERT_EQ(Layout(), tabs) << "the chooser offers other choices when the scene is opened again";
      // A button shown as not offered yet takes no choice: nothing to open.
      if (!menu->ButtonAt(static_cast<int>(tab), button)->available) continue;
      EXPECT_TRUE(Choose(scene, static_cast<int>(tab), button));
      engine.log().Clear();
      ASSERT_TRUE(Open(scene));
    }
  }
}

// Rows of a game whose own rules fix the amounts that put them outside the band, each with its figure: Vornic's
// multiplier tables are the rules' own, and on its richest paytables a player who holds for the multipliers gets
// more than he bets.
struct RowFixedByItsRules {
  Game game;
  Poker::GameFamily family;
  int hands;
  double figure;
};
constexpr RowFixedByItsRules kRowsFixedByTheirRules[] = {
    {Game::Vornic, Poker::GameFamily::F0SF0, 10, 100.53}, {Game::Vornic, Poker::GameFamily::F2SF0, 3, 100.67},
    {Game::Vornic, Poker::GameFamily::F2SF0, 5, 100.79},  {Game::Vornic, Poker::GameFamily::F2SF0, 10, 100.82},
    {Game::Vornic, Poker::GameFamily::F3SF1, 10, 100.58}, {Game::Vornic, Poker::GameFamily::F4SF0, 3, 100.81},
    {Game::Vornic, Poker::GameFamily::F4SF0, 5, 100.89},  {Game::Vornic, Poker::GameFamily::F4SF0, 10, 100.97},
};

const RowFixedByItsRules* FixedRow(Game game, Poker::GameFamily family, int hands) {
  for (const RowFixedByItsRules& row : kRowsFixedByTheirRules)
    if (row.game == game && row.family == family && row.hands == hands) return &row;
  return nullptr;
}

// What the pays panel says each paytable of the scene returns lies where a fair machine's return does, 88% to
// 100.5%: a table that pays more than it takes lets a player farm credits. The games whose own rules fix the amounts
// that put them outside are kept at their figures, and so are the rows listed above.
TEST_P(ChooserSweepTest, EveryPaytableItOffersStatesTheReturnOfAFairMachine) {
  const std::string scene = GetParam();
  static const std::vector<Game> kFixedByTheirRules = {Game::Heliorn,     Game::Ossiric,         Game::Erivast,
                                                       Game::Ombrisk,     Game::VornicWheel,     Game::HalvoryPrennick,
                                                       Game::Brondel,     Game::Brondel100};
  const Game game = GameData::GetGameFromScenePrefix(scene.substr(0, scene.find('_')));
  if (std::find(kFixedByTheirRules.begin(), kFixedByTheirRules.end(), game) != kFixedByTheirRules.end())
    GTEST_SKIP() << "its rules fix the amounts";
  ASSERT_TRUE(Open(scene));
  const int hands = std::max(1, Poker::BettingSystem::GetInstance()->GetNumberOfHandsAvailable());
  for (const Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>(true)) {
    if (paytable->percentage.empty()) continue;
    const double percent = std::stod(paytable->percentage);
    if (const RowFixedByItsRules* fixed = FixedRow(game, paytable->family, hands)) {
      EXPECT_NEAR(percent, fixed->figure, 0.005) << Poker::ToString(paytable->family) << " is listed at its figure";
      continue;
    }
    EXPECT_GE(percent, 88.0) << Poker::ToString(paytable->family);
    EXPECT_LE(percent, 100.5) << Poker::ToString(paytable->family);
  }
}

// A listed row is the table's and lies outside the band: a row back inside it is checked like any other.
TEST(RowsFixedByTheirRulesTest, EachIsTheTablesRowAndOutsideTheBand) {
  for (const RowFixedByItsRules& fixed : kRowsFixedByTheirRules) {
    SCOPED_TRACE(GameData::GetSceneNamePrefix(fixed.game) + " " + Poker::ToString(fixed.family) + " at " +
                 std::to_string(fixed.hands) + " hands");
    const auto* row = Common::Stoplight::PaytableReturns::GameRow(fixed.game, fixed.family, fixed.hands);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->percentage, fixed.figure, 0.005);
    EXPECT_TRUE(fixed.figure < 88.0 || fixed.figure > 100.5) << fixed.figure;
  }
}

// Games that state their families' own figures and have no rows: the plain draw games, which have no feature. Any
// other game without rows fails the sweep below: a feature game states its own row for every paytable, measured, or
// computed, or plain where its features leave the family's own figure (a reading through the scene holds it), never
// the plain rows it would fall back to.
struct StatesItsFamiliesFigures {
  Game game;
  const char* why;
};
constexpr StatesItsFamiliesFigures kStatesItsFamiliesFigures[] = {
    {Game::QVGlendorDraw, "plain draw poker"},
    {Game::QVQuistelDraw, "plain draw poker"},
    {Game::QVDravikDraw, "plain draw poker"},
    {Game::MorvaneDraw, "plain draw poker"},
    {Game::QVTessalyDraw, "plain draw poker"},
    {Game::Ostrel, "plain draw poker in the cabinet look"},
};

// A game whose features change its return states its own row for every paytable the scene offers (its paytable
// chooser's, as the returns tool finds them): the row is
// there (never the plain rows' figure instead), the panel states it (looked up by the paytable's own family), and
// it still rests on what it was written from (the paytable's rows, the game's code, and for a row played through the
// scene the tool's own play), else the command that writes the game's rows again is named: it replays a played row
// and keeps its figure where the play is as it was.
TEST_P(ChooserSweepTest, EveryPaytableOfAFeatureGameStatesItsOwnRow) {
  using Common::Stoplight::PaytableReturns;
  const std::string scene = GetParam();
  const Game game = GameData::GetGameFromScenePrefix(scene.substr(0, scene.find('_')));
  const std::string prefix = GameData::GetSceneNamePrefix(game);
  if (!PaytableReturns::HasGameRows(game)) {
    const auto* listed = std::find_if(std::begin(kStatesItsFamiliesFigures), std::end(kStatesItsFamiliesFigures),
                                      [&](const StatesItsFamiliesFigures& entry) { return entry.game == game; });
    if (listed == std::end(kStatesItsFamiliesFigures))
      FAIL() << prefix << " has no rows of its own, so its paytables state their families' figures: write its rows ("
             << GameReturns::RewriteCommand(prefix) << ", with --plain where its features leave its families' figures)"
             << " or, for a game with no feature, list it in kStatesItsFamiliesFigures";
    GTEST_SKIP() << listed->why;
  }
  ASSERT_TRUE(Open(scene));
  // The table opens on its best paytable by what the panels state.
  double best = 0;
  for (const Poker::Paytable* paytable : GameReturns::OfferedPaytables())
    if (!paytable->percentage.empty()) best = std::max(best, std::stod(paytable->percentage));
  if (const std::string& opened = Manager::GetActivePaytable()->percentage; !opened.empty()) {
    EXPECT_EQ(std::stod(opened), best) << scene << " opens on a table that is not its best";
  }
  // A game that returns apart by its hands states each count's own row.
  const int hands = std::max(1, Poker::BettingSystem::GetInstance()->GetNumberOfHandsAvailable());
  for (const Poker::Paytable* paytable : GameReturns::OfferedPaytables()) {
    const std::string family = Poker::ToString(paytable->family);
    const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(game, paytable->family, hands);
    if (row == nullptr) {
      ADD_FAILURE() << scene << " offers " << family << " with no row: run " << GameReturns::RewriteCommand(scene);
      continue;
    }
    EXPECT_EQ(paytable->percentage, PaytableReturns::PercentageText(game, paytable->family, hands)) << family;
    EXPECT_EQ(GameReturns::RowFingerprint(game, *paytable, row->figure), row->fingerprint)
        << family << "'s row no longer rests on what " << scene << " plays (its rows, " << prefix
        << "'s code, the shared code or the tool's play changed): run " << GameReturns::RewriteCommand(prefix);
  }
}

// A game listed as stating its families' figures that has rows now states them: the entry is stale.
TEST(StatesItsFamiliesFiguresTest, NoListedGameHasRowsOfItsOwn) {
  for (const StatesItsFamiliesFigures& entry : kStatesItsFamiliesFigures)
    EXPECT_FALSE(Common::Stoplight::PaytableReturns::HasGameRows(entry.game)) << GameData::GetSceneNamePrefix(entry.game);
}

INSTANTIATE_TEST_SUITE_P(EveryPokerGameScene, ChooserSweepTest, ::testing::ValuesIn(PokerGameScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The README's paragraph of scenes to open directly: each name it puts in backticks (fragments such as `_3H`, the
// command-line options and the paths left out) is a registered scene.
TEST(ReadmeScenesTest, EverySceneTheReadmeNamesIsRegistered) {
  std::ifstream file(QUENDRAL_README);
  ASSERT_TRUE(file) << QUENDRAL_README;
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  const size_t start = readme.find("- Scenes to open directly:");
  ASSERT_NE(start, std::string::npos);
  const size_t end = readme.find("\n- ", start + 1);
  const std::string paragraph = readme.substr(start, end - start);

  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  const std::regex name("`([A-Z][A-Za-z0-9]*(_[A-Za-z0-9]+)*)`");
  int named = 0;
  for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), name), last; it != last; ++it) {
    ++named;
    EXPECT_TRUE(Engine::SceneManager::IsRegistered((*it)[1].str())) << (*it)[1].str();
  }
  EXPECT_GT(named, 100);
}

}  // namespace
