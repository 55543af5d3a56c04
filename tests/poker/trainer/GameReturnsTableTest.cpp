// The stated figures of the games whose features change their return: a game with rows states its own figure for
// each paytable and nothing else (never the plain rows' figure for a paytable it has no row for), and the
// fingerprint of a game's code sees every value it sets but none of its comments or spacing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "poker/trainer/returns/PaytableReturns.h"

using Common::Core::Game;
using Common::Stoplight::PaytableReturns;
using Poker::GameFamily;

namespace {

TEST(GameReturnsTableTest, AGameWithRowsStatesOnlyItsOwnFigures) {
  // Ombrisk states its rows by the paytable's own family; its colour bonus family's plain rows (some 35 points more
  // than the game returns) are no figure of the game.
  ASSERT_TRUE(PaytableReturns::HasGameRows(Game::Ombrisk));
  const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(Game::Ombrisk, GameFamily::F0SF1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(PaytableReturns::Percentage(Game::Ombrisk, GameFamily::F0SF1), row->percentage);
  EXPECT_FALSE(PaytableReturns::Percentage(Game::Ombrisk, GameFamily::F200SF1));
  EXPECT_EQ(PaytableReturns::PercentageText(Game::Ombrisk, GameFamily::F200SF1), "");
  // A game without rows states its families' own figures.
  ASSERT_FALSE(PaytableReturns::HasGameRows(Game::QVGlendorDraw));
  EXPECT_EQ(PaytableReturns::Percentage(Game::QVGlendorDraw, GameFamily::F0SF0), PaytableReturns::Percentage(GameFamily::F0SF0));
  EXPECT_EQ(PaytableReturns::PercentageText(Game::QVGlendorDraw, GameFamily::F0SF0), "99.5439");
}

TEST(GameReturnsTableTest, AGameThatReturnsApartByItsHandsStatesEachCountsOwnRow) {
  // Halvory Wheel's prize and Halvory Prennick's multipliers pay by the round: three, five and ten hands return
  // apart, and each count states its own row.
  for (const Game game : {Game::HalvoryWheel, Game::HalvoryPrennick})
    for (const int hands : {3, 5, 10}) {
      const PaytableReturns::GameEntry* row = PaytableReturns::GameRow(game, GameFamily::F0SF0, hands);
      ASSERT_NE(row, nullptr) << hands;
      EXPECT_EQ(row->hands, hands);
      EXPECT_EQ(PaytableReturns::Percentage(game, GameFamily::F0SF0, hands), row->percentage);
    }
  EXPECT_NE(PaytableReturns::PercentageText(Game::HalvoryWheel, GameFamily::F0SF0, 10),
            PaytableReturns::PercentageText(Game::HalvoryWheel, GameFamily::F0SF0, 3));
  // A count without its row states nothing (the scene sweep names it), never another count's figure.
  EXPECT_EQ(PaytableReturns::GameRow(Game::HalvoryPrennick, GameFamily::F0SF0, 7), nullptr);
  EXPECT_EQ(PaytableReturns::PercentageText(Game::HalvoryPrennick, GameFamily::F0SF0, 7), "");
}

TEST(GameReturnsTableTest, EveryRowIsOnceWithAFigureOfItsKind) {
  std::set<std::tuple<Game, GameFamily, int>> seen;
  for (const PaytableReturns::GameEntry& row : PaytableReturns::GameTable()) {
    const std::string name = std::string(Common::Core::kGameNames[static_cast<size_t>(row.game)]) + "/" + Poker::ToString(row.family) +
                             (row.hands != 0 ? "/" + std::to_string(row.hands) + "H" : std::string());
    EXPECT_TRUE(seen.insert({row.game, row.family, row.hands}).second) << name << " twice";
    // A row played through its scene keeps its replay's digest; a computed one has none.
    EXPECT_EQ(row.replay != 0, row.figure != PaytableReturns::Figure::Exact) << name;
    const auto narrow = [&] {
      // A measured figure, or the reading a plain one rests on, has an interval of at most 1.5 points.
      EXPECT_LE(row.halfWidth, 1.5) << name << " rests on " << row.rounds
                                    << " rounds only: write the game's rows again (quendral-game-returns --jobs 6"
                                    << " --measure --write-table poker/trainer/returns/GameReturnsTable.cpp "
                                    << Common::Core::kGameNames[static_cast<size_t>(row.game)] << ")";
    };
    switch (row.figure) {
      case PaytableReturns::Figure::Plain:
        // The plain table's exact figure, every digit, and its text with all four decimals; the reading that
        // holds it where the writer made one (none for the readings made before the table kept them).
        EXPECT_EQ(row.percentage, PaytableReturns::Percentage(row.family)) << name;
        EXPECT_EQ(PaytableReturns::PercentageText(row.game, row.family), PaytableReturns::PercentageText(row.family)) << name;
        if (row.rounds > 0) narrow();
        break;
      case PaytableReturns::Figure::Measured:
        EXPECT_GT(row.rounds, 0) << name;
        narrow();
        break;
      case PaytableReturns::Figure::Exact: EXPECT_EQ(row.rounds, 0) << name; break;
    }
  }
}

TEST(GameReturnsTableTest, CodeFingerprintSeesTheCodeNotCommentsOrSpacing) {
  const std::string source = R"(#include "x.h"
void Layout() { int kept = 1; }
constexpr int kBet = 5;  // the bet
const std::vector<int> kWeights = {7979, 9779, 9979, 10000};
constexpr const char* kTitle = "A // B";
constexpr int kCredits = 5'000'000;
/* the parts */
void Parts() { int lift = 2; }
)";
  const auto fingerprint = PaytableReturns::CodeFingerprint(source);
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string changed = source;
    changed.replace(changed.find(from), from.size(), to);
    return PaytableReturns::CodeFingerprint(changed);
  };
  // Comments and spacing change nothing.
  EXPECT_EQ(with("// the bet", "// five coins"), fingerprint);
  EXPECT_EQ(with("{7979, 9779", "{ 7979,\n    9779"), fingerprint);
  EXPECT_EQ(with("/* the parts */", "/* the rest */"), fingerprint);
  // Every value and every line of code does, wherever it stands: a "//" inside a text included, and a digit
  // separator is no quote.
  EXPECT_NE(with("kBet = 5", "kBet = 6"), fingerprint);
  EXPECT_NE(with("9779", "9780"), fingerprint);
  EXPECT_NE(with("A // B", "A // C"), fingerprint);
  EXPECT_NE(with("5'000'000", "5'000'001"), fingerprint);
  EXPECT_NE(with("int lift = 2", "int lift = 3"), fingerprint);
  EXPECT_NE(with("int kept = 1", "int kept = 0"), fingerprint);
}

TEST(GameReturnsTableTest, GameFingerprintTellsRowsAndValuesApart) {
  const auto fingerprint = PaytableReturns::GameFingerprint({1, 2}, 3);
  EXPECT_NE(PaytableReturns::GameFingerprint({1, 2}, 4), fingerprint);
  EXPECT_NE(PaytableReturns::GameFingerprint({2, 1}, 3), fingerprint);
  EXPECT_NE(PaytableReturns::GameFingerprint({1}, 3), fingerprint);
  EXPECT_EQ(PaytableReturns::GameFingerprint({1, 2}, 3), fingerprint);
}

}  // namespace
