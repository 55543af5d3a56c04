// The stated-figure table as the returns tool writes it from the games' code: the checked-in source is the writer's
// own text of the rows it holds under the table's header (no row edited by hand, none the program does not hold),
// and every exact row is what its game's function gives. With the rows' fingerprints, which the scene sweep checks
// against the code, the tool's play and the paytables as they stand (tests/app/ChooserSweepTest.cpp), that is the
// table quendral-game-returns --write-table writes: the played figures as they were played (their replays' digests
// kept to tell a change that leaves the play as it was), every other figure as the code computes it now.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "app/returns/GameFigures.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/PokerGames.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Stoplight::PaytableReturns;
using Poker::Games::ExactFigureGame;

std::string TableText() {
  std::ifstream file(QUENDRAL_GAME_RETURNS_TABLE, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(GameFiguresTest, TheTableIsTheWritersTextOfTheRowsTheProgramHolds) {
  const std::string text = TableText();
  ASSERT_FALSE(text.empty()) << QUENDRAL_GAME_RETURNS_TABLE;
  std::vector<std::string> scenes, unread;
  const auto rows = GameReturns::ParseTable(text, scenes, unread);
  EXPECT_TRUE(unread.empty()) << unread.front();
  EXPECT_EQ(GameReturns::TableSource(GameReturns::TableHeader(text), rows, scenes), text)
      << "the table is not as quendral-game-returns --write-table writes it";
  const auto held = PaytableReturns::GameTable();
  ASSERT_EQ(rows.size(), held.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].game, held[i].game) << i;
    EXPECT_EQ(rows[i].family, held[i].family) << i;
    EXPECT_EQ(rows[i].percentage, held[i].percentage) << i;
    EXPECT_EQ(rows[i].figure, held[i].figure) << i;
    EXPECT_EQ(rows[i].rounds, held[i].rounds) << i;
    EXPECT_EQ(rows[i].halfWidth, held[i].halfWidth) << i;
    EXPECT_EQ(rows[i].fingerprint, held[i].fingerprint) << i;
    EXPECT_EQ(rows[i].replay, held[i].replay) << i;
    EXPECT_EQ(rows[i].hands, held[i].hands) << i;
  }
}

// A game's code, on which its rows rest: its own folder, a subfolder included, and what it includes from the games'
// folders (a header with the source beside it, and on through what those include), wherever in them a value stands;
// never another game's builder in a shared folder, nor the shared table every game is built on.
TEST(GameFiguresTest, AGamesCodeIsItsFolderAndWhatItIncludesFromTheGames) {
  using Common::Core::Game;
  const auto has = [](Game game, const std::string& path) {
    const std::vector<std::string> sources = GameReturns::GameSources(game);
    return std::find(sources.begin(), sources.end(), path) != sources.end();
  };
  EXPECT_TRUE(has(Game::Heliorn, "poker/games/heliorn/HeliornScene.cpp"));  // the trigger rates, past its values
  EXPECT_TRUE(has(Game::Heliorn, "poker/games/heliorn/HeliornDealingSystem.cpp"));
  EXPECT_TRUE(has(Game::Tirwell, "poker/games/tirwell/mapper/RoyalFlushMapper.cpp"));
  EXPECT_TRUE(has(Game::Skarnet, "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.cpp"));
  EXPECT_TRUE(has(Game::SuperGastrel, "poker/games/gastrel/GastrelBettingSystem.cpp"));
  EXPECT_FALSE(has(Game::Gastrel, "poker/games/gastrel/SuperGastrelScene.cpp"));
  EXPECT_TRUE(has(Game::Kaldry, "poker/games/yorrel/YorrelScene.cpp"));  // built by a sibling's builder
  for (const Game game : {Game::Heliorn, Game::Skarnet, Game::Zindrel, Game::Pollandy})
    for (const std::string& path : GameReturns::GameSources(game))
      EXPECT_FALSE(path.starts_with("poker/games/table/")) << path;
  EXPECT_NE(GameReturns::CodeFingerprint(Game::Gastrel), GameReturns::CodeFingerprint(Game::SuperGastrel));
}

// A row played through its scene rests on the tool's own play as well as on the game's code: the rounds, the holds
// and the values they hold by, wherever in app/returns and the trainer they stand. Not on the writer's own files
// (which play nothing), nor on the table it writes, nor on a game's files (a hold hook's game is fingerprinted as
// that game); an exact row, computed by the game's own function, rests on the game alone.
TEST(GameFiguresTest, APlayedRowRestsOnTheToolsOwnPlayToo) {
  const std::vector<std::string> sources = GameReturns::ToolSources();
  const auto has = [&sources](const std::string& path) { return std::ranges::find(sources, path) != sources.end(); };
  EXPECT_TRUE(has("app/returns/GameReturns.cpp"));  // the rounds and the best hold
  EXPECT_TRUE(has("app/returns/FeatureHolds.cpp"));  // the games' hold hooks
  EXPECT_TRUE(has("app/returns/WildJokerHolds.cpp"));
  EXPECT_TRUE(has("poker/trainer/returns/HoldValues.cpp"));  // the exact values they hold by
  EXPECT_TRUE(has("poker/trainer/engine/StoplightBinding.cpp"));  // the strategy tables
  for (const std::string& path : sources)
    EXPECT_TRUE(!path.starts_with("poker/games/") && !path.starts_with("app/returns/GameFigures.") &&
                path != "app/returns/quendral-game-returns.cpp" && path.find("ReturnsTable") == std::string::npos)
        << path;

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  SceneRegistry::RegisterAll();
  engine.LoadScene("Heliorn_ROOT");
  ASSERT_TRUE(engine.StepUntil([] { return Poker::GameStateManagerBehaviour::GetActivePaytable() != nullptr; }, 120));
  const Poker::Paytable& paytable = *Poker::GameStateManagerBehaviour::GetActivePaytable();
  using Figure = PaytableReturns::Figure;
  const auto measured = GameReturns::RowFingerprint(Common::Core::Game::Heliorn, paytable, Figure::Measured);
  ASSERT_TRUE(measured);
  EXPECT_NE(measured, GameReturns::RowFingerprint(Common::Core::Game::Heliorn, paytable, Figure::Exact));
  EXPECT_EQ(measured, GameReturns::RowFingerprint(Common::Core::Game::Heliorn, paytable, Figure::Plain));
}

// The shared code every game plays through is in every row's fingerprint: the round engine, the dealing and the
// pack, the evaluator, the paytables' pays, the bet lines and side bets (which no game's includes under poker/games
// reach), the count-up's crediting, the shared table, the random numbers and the trainer's hold values; the
// tables the writers write are not (a row would rest on itself).
TEST(GameFiguresTest, EveryRowRestsOnTheSharedCodeTheGamesPlayThrough) {
  const std::vector<std::string> shared = GameReturns::SharedSources();
  const auto has = [&shared](const std::string& path) { return std::ranges::find(shared, path) != shared.end(); };
  for (const char* path : {"poker/core/round/GameStateManagerBehaviour.cpp", "poker/core/dealing/DealingSystem.cpp",
                           "poker/core/cards/Pack.cpp", "poker/core/round/EvalManagerBehaviour.cpp",
                           "poker/core/paytables/Paytable.cpp", "poker/games/table/PokerTable.cpp",
                           "engine/core/Random.cpp", "poker/trainer/returns/SixCardHoldValues.cpp",
                           "poker/trainer/returns/HoldValues.cpp", "poker/core/lines/LineGame.cpp",
                           "poker/core/side/SideCats.cpp", "poker/core/views/PlayScreenInterfaceBehaviour.cpp"})
    EXPECT_TRUE(has(path)) << path;
  for (const std::string& path : shared) EXPECT_EQ(path.find("ReturnsTable"), std::string::npos) << path;
}

// A game's designer values are the numbers and hand categories of its code that lay nothing out: a prize, a weight,
// a trigger change them, however rare the prize; a place, a size, a colour or a label's words do not. Each case is
// one edit of a builder's own text.
TEST(GameFiguresTest, TheDesignerValuesAreThePrizesNotTheLayout) {
  struct Edit {
    const char* file;
    const char* from;
    const char* to;
    bool value;
  };
  const Edit edits[] = {
      {"poker/games/ardemon/ArdemonScene.cpp", "{100, 300, 150, 500, 200, 400, 100, 300, 150, 1000, 200}",
       "{100, 300, 150, 500, 200, 400, 100, 300, 150, 100000, 200}", true},  // the wild Gold wheel's top prize
      {"poker/games/ardemon/ArdemonScene.cpp", "{12, 6, 12, 3, 12, 8, 12, 5, 12, 2, 16}",
       "{12, 6, 12, 3, 12, 8, 12, 5, 12, 3, 15}", true},  // a wheel's weights
      {"poker/games/skarnet/SkarnetScene.cpp", "{221, 278, 349, 152}", "{221, 278, 339, 162}", true},
      {"poker/games/ardemon/ArdemonActivation.cpp", "case R::FullHouse: return Wheel(wildCards ? W::Bronze : W::Gold);",
       "case R::Flush: return Wheel(wildCards ? W::Bronze : W::Gold);", true},  // what starts a wheel
      {"poker/games/ardemon/ArdemonScene.cpp", "constexpr float kPromptX = 300;", "constexpr float kPromptX = 310;", false},
      {"poker/games/ardemon/ArdemonScene.cpp", "kBadgeX = -330, kBadgeY = -218;", "kBadgeX = -320, kBadgeY = -208;", false},
      {"poker/games/ardemon/ArdemonScene.cpp", "Color::FromBytes(150, 20, 40)", "Color::FromBytes(160, 20, 40)", false},
      {"poker/games/ardemon/ArdemonScene.cpp", "constexpr int kDigitSize = 64;", "constexpr int kDigitSize = 60;", false},
      {"poker/games/ardemon/ArdemonScene.cpp", "{\"Gold\", {100,", "{\"GOLD\", {100,", false},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(std::string(edit.file) + ": " + edit.to);
    const std::string text = GameReturns::ReadSource(edit.file).value_or("");
    const size_t at = text.find(edit.from);
    ASSERT_NE(at, std::string::npos) << "the builder no longer holds " << edit.from;
    std::string edited = text;
    edited.replace(at, std::string(edit.from).size(), edit.to);
    EXPECT_EQ(GameReturns::ValuesOfCode(edited) != GameReturns::ValuesOfCode(text), edit.value);
  }
}

// An exact row comes from a function that computes it: a game with such rows is one that computes its figures.
TEST(GameFiguresTest, EveryExactRowIsOfAGameThatComputesItsFigures) {
  const auto registered = Poker::Games::ExactFigureGames();
  std::vector<std::string> without;
  for (const PaytableReturns::GameEntry& row : PaytableReturns::GameTable()) {
    const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(row.game);
    if (row.figure == PaytableReturns::Figure::Exact && std::ranges::find(without, prefix) == without.end() &&
        std::ranges::none_of(registered, [&](const ExactFigureGame& g) { return g.game == row.game; }))
      without.push_back(prefix);
  }
  EXPECT_EQ(without, std::vector<std::string>{}) << "these games state exact rows that no function computes";
}

class ExactFiguresTest : public testing::TestWithParam<ExactFigureGame> {};

// The game's rows are its figures, each as the writer keeps it (two decimals), and nothing else: every game's, so
// that a change to the code a figure rests on (the game's, the evaluator, the trainer's hold values) fails here by
// the game's name whatever the fingerprints say.
TEST_P(ExactFiguresTest, TheGamesRowsAreTheFiguresItsFunctionGives) {
  const ExactFigureGame& registered = GetParam();
  const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(registered.game);
  std::vector<const PaytableReturns::GameEntry*> rows;
  for (const PaytableReturns::GameEntry& row : PaytableReturns::GameTable())
    if (row.game == registered.game) rows.push_back(&row);
  ASSERT_FALSE(rows.empty()) << prefix << " has no rows: run " << GameReturns::RewriteCommand(prefix);
  for (const PaytableReturns::GameEntry* row : rows)
    EXPECT_EQ(row->figure, PaytableReturns::Figure::Exact) << Poker::ToString(row->family) << " " << row->hands;
  const Common::Stoplight::ExactFigures figures = registered.figures();
  std::string differ;
  for (const Common::Stoplight::ExactFigure& figure : figures) {
    const std::string name = Poker::ToString(figure.family) + (figure.hands != 0 ? " at " + std::to_string(figure.hands) + " hands" : "");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const PaytableReturns::GameEntry* r) {
      return r->family == figure.family && r->hands == figure.hands;
    });
    if (row == rows.end()) {
      differ += name + ": no row, computed " + std::to_string(figure.percentage) + "\n";
      continue;
    }
    if ((*row)->percentage != std::round(figure.percentage * 100) / 100)
      differ += name + ": the row states " + std::to_string((*row)->percentage) + ", computed " +
                std::to_string(figure.percentage) + "\n";
  }
  for (const PaytableReturns::GameEntry* row : rows)
    if (std::none_of(figures.begin(), figures.end(), [&](const Common::Stoplight::ExactFigure& f) {
          return f.family == row->family && f.hands == row->hands;
        }))
      differ += Poker::ToString(row->family) + " " + std::to_string(row->hands) + ": a row no figure gives\n";
  EXPECT_EQ(differ, "") << "run " << GameReturns::RewriteCommand(prefix);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ExactFiguresTest, testing::ValuesIn(Poker::Games::ExactFigureGames().begin(),
                                                                         Poker::Games::ExactFigureGames().end()),
                         [](const testing::TestParamInfo<ExactFigureGame>& info) {
                           return Common::Core::GameData::GetSceneNamePrefix(info.param.game);
                         });

}  // namespace
