// The keno board played by mouse: marking and its limits, quick pick, the stored board, and drawn numbers.
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

// Marks cells by mouse and by quick pick, and checks the counts, sounds and stored JSON that
// follow. Players see numbers 1 to 80, while the values and the stored members run from 0 to 79,
// so number 11 is values[10]. Marks made by hand set numQuickPicks, the size of the next quick
// pick. Leaving the scene writes the marks under kBoardKey, and the next load reads them back.
// Some tests go past the mouse, starting the quick pick routine or raising the draw event
// themselves.
constexpr const char* kBoardKey = "KenoClassic_Board";

// Writes all 80 members, false unless listed, from indices and not cell numbers: {2, 16, 79}
// stands for the marks 3, 17 and 80. One test compares the result with the stored text as a
// string, so the member order and the formatting matter too.
std::string StoredBoard(std::initializer_list<int> markedIndices) {
  Engine::JsonValue board = Engine::JsonValue::object();
  for (int i = 0; i < 80; ++i) board[std::to_string(i)] = false;
  for (int i : markedIndices) board[std::to_string(i)] = true;
  return Engine::Json::Write(board);
}

TEST(KenoBoardTest, CellsAreMarkedAndUnmarkedByClickingThemUpToTheMaximum) {
  Table table;
  table.Mark({5});
  EXPECT_TRUE(table.Marked().empty());  // the board opens with the round's first bet press
  table.engine.Click(kBetOne);
  std::vector<int> counts;
  Keno::KenoBoard::OnUpdatePicks.Add([&counts](int n) { counts.push_back(n); });
  EXPECT_TRUE(table.Mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(table.engine.Click(Cell(11)));  // the press lands, the eleventh mark is refused
  EXPECT_EQ(table.board().numPicked, 10);
  EXPECT_FALSE(table.board().values[10]->isPicked);
  EXPECT_TRUE(table.engine.IsDrawn(Cell(1) + "/Badge"));
  EXPECT_FALSE(table.engine.IsDrawn(Cell(1) + "/Number"));
  table.Mark({4});  // unmarking works at the maximum
  EXPECT_EQ(table.board().numPicked, 9);
  // The refused eleventh press adds no event and no sound: ten marks and one unmark make 11 of
  // each.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9}));
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_pick"), 11);
  EXPECT_EQ(table.board().numQuickPicks, 9);  // a quick pick repeats what was marked by hand
}

TEST(KenoBoardTest, AQuickPickMarksTheCountLastMarkedByHandOneATenthOfASecondApart) {
  Table table;
  EXPECT_EQ(table.board().numQuickPicks, 6);  // a fresh game
  table.engine.Click(kBetOne);
  table.engine.Click(kQuickPick);
  table.engine.StepUntil([&table] { return !table.board().isQuickPicking; });
  EXPECT_EQ(table.Marked().size(), 6u);
  EXPECT_TRUE(table.engine.IsInteractable(kStart));  // though the pick events during the pick were ignored
  table.Mark({table.Marked().front()});  // unmarking one by hand
  // Unmarking counts as a change by hand, so the six marks less one make 5 the next size.
  EXPECT_EQ(table.board().numQuickPicks, 5);

  table.engine.Click(kErase);
  EXPECT_TRUE(table.Marked().empty());
  table.Mark({1, 2, 3, 4});
  Engine::AudioLog::Clear();
  // Four marks are on the board already. Finding 3 after 0.25 s shows that a quick pick clears the
  // board first and does not add to what is there.
  table.engine.Click(kQuickPick);
  table.engine.Advance(0.25);
  EXPECT_EQ(table.Marked().size(), 3u);  // at 0, 0.1 and 0.2 seconds
  table.engine.StepUntil([&table] { return !table.board().isQuickPicking; });
  EXPECT_EQ(table.Marked().size(), 4u);
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_pick"), 4);
}

TEST(KenoBoardTest, AQuickPickLargerThanTheBoardEnds) {
  Table table;
  table.board().numQuickPicks = 90;
  // With no delay the whole routine finishes inside StartRoutine, so done can be checked without
  // stepping the engine.
  table.board().quickPickSpeed = 0;
  bool done = false;
  table.board().StartRoutine(table.board().QuickPick([&done] { done = true; }));
  EXPECT_TRUE(done);
  // The pick stops at 80 of the 90 asked for because no unmarked cell is left. The limit of ten
  // marks by hand does not hold for a count set directly.
  EXPECT_EQ(table.board().numPicked, 80);
  EXPECT_EQ(table.board().GetRandomUnpickedValue(), nullptr);
  EXPECT_NE(table.board().GetRandomPickedValue(), nullptr);
}

// One stored text and what loading it should give; stored uses indices, marked uses cell numbers.
// With marks, quickPicks is their count; with none it is the 6 of a fresh game.
struct StoredCase {
  const char* what;
  std::string stored;  // "" for none
  std::vector<int> marked;
  int quickPicks;
};

TEST(KenoBoardTest, TheStoredBoardComesBackSilentlyAndClamped) {
  // Only a boolean true counts as a mark, so the 1 and the "true" in quotes are dropped and one
  // mark remains. Text that cannot be parsed reads as an empty board.
  const StoredCase cases[] = {
      {"no stored board", "", {}, 6},
      {"three marks", StoredBoard({2, 16, 79}), {3, 17, 80}, 3},
      {"twelve marks keep the first ten", StoredBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
      {"members missing or not booleans", R"({"0": true, "1": 1, "2": "true"})", {1}, 1},
      {"no marks at all", StoredBoard({}), {}, 6},
      {"not JSON", "{\"0\": tru", {}, 6},
  };
  for (const StoredCase& c : cases) {
    Table table([&c] {
      // Set before the board loads, since that is when it reads the key. The row with no text
      // leaves the key unset.
      if (!c.stored.empty()) Engine::Prefs::SetString(kBoardKey, c.stored);
    });
    EXPECT_EQ(table.Marked(), c.marked) << c.what;
    EXPECT_EQ(table.board().numPicked, static_cast<int>(c.marked.size())) << c.what;
    EXPECT_EQ(table.board().numQuickPicks, c.quickPicks) << c.what;
    EXPECT_EQ(Engine::AudioLog::PlayCount("keno_pick"), 0) << c.what;
  }
}

TEST(KenoBoardTest, LeavingTheSceneStoresTheMarks) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({3, 17, 80});
  table.engine.LoadScene("Empty", [](Engine::Scene&) {});
  EXPECT_EQ(Engine::Prefs::GetString(kBoardKey), StoredBoard({2, 16, 79}));
  // The marks are not just set but saved, so nothing is left pending when the scene is gone.
  EXPECT_FALSE(Engine::Prefs::HasUnsavedChanges());
  table.Load();
  EXPECT_EQ(table.Marked(), (std::vector<int>{3, 17, 80}));
  EXPECT_EQ(table.board().numQuickPicks, 3);
}

TEST(KenoBoardTest, DrawnNumbersColourTheirCellsAndCountOnlyMarkedOnes) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({10, 20});
  Engine::AudioLog::Clear();
  Keno::KenoDrawAnimation::OnChosenDrawn.Raise(30);  // unmarked
  Keno::KenoDrawAnimation::OnChosenDrawn.Raise(20);  // marked
  Keno::KenoDrawAnimation::OnChosenDrawn.Raise(99);  // on no cell
  EXPECT_TRUE(table.board().values[29]->isHit);
  EXPECT_EQ(table.board().values[29]->ButtonImage()->color, Keno::KenoBoardValue::kHitColor);
  EXPECT_TRUE(table.board().values[19]->isHit);
  // Cells 30 and 20 are both flagged as hit, but the count takes only the marked one, so it is 1
  // and not 2.
  EXPECT_EQ(table.board().Hits(), 1);
  // The single miss is for 30. The 99 finds no cell and makes no sound.
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_miss"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("keno_hit"), 1);
  table.board().EraseAllHits();
  EXPECT_EQ(table.board().Hits(), 0);
  EXPECT_NE(table.board().values[29]->ButtonImage()->color, Keno::KenoBoardValue::kHitColor);
}

}  // namespace
}  // namespace KenoTest
