// The stated-figure table as the returns tool writes it: the checked-in source is the writer's own text of the rows
// it holds (no row edited by hand, none the program does not hold), so every row came from a write.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/returns/GameFigures.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Common::Stoplight::PaytableReturns;

TEST(GameFiguresTest, TheTableIsTheWritersTextOfTheRowsTheProgramHolds) {
  std::ifstream file(QUENDRAL_GAME_RETURNS_TABLE, std::ios::binary);
  ASSERT_TRUE(file) << QUENDRAL_GAME_RETURNS_TABLE;
  std::ostringstream text;
  text << file.rdbuf();
  std::vector<std::string> scenes, unread;
  const auto rows = GameReturns::ParseTable(text.str(), scenes, unread);
  EXPECT_TRUE(unread.empty()) << unread.front();
  EXPECT_EQ(GameReturns::TableSource(rows, scenes), text.str())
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
  }
}

}  // namespace
