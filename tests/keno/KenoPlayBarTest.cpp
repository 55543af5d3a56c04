// The play bar: roll-up durations and jam, the meters, speed and volume, and buttons pressed out of turn.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using Keno::KenoPlayBar;

TEST(KenoPlayBarTest, RollupDurationsFollowTheTable) {
  // The time is winnings / 30 seconds, divided by a factor that rises with the size of the win.
  // The pairs sit on the band edges: 100 still has factor 1 and takes 3.33 seconds, while 101 has
  // factor 2 and takes 1.68. A larger win can therefore roll up faster than a smaller one.
  const std::pair<int, float> cases[] = {
      {90, 3.0f}, {100, 100 / 30.0f}, {101, 101 / 30.0f / 2}, {300, 5.0f}, {1000, 1000 / 30.0f / 5},
      {5000, 5000 / 30.0f / 10}, {5001, 5001 / 30.0f / 50}, {10001, 10001 / 30.0f / 100}, {20001, 20001 / 30.0f / 200},
      {50001, 50001 / 30.0f / 1000},
  };
  for (const auto& [winnings, seconds] : cases) EXPECT_FLOAT_EQ(KenoPlayBar::CalculateRollupDuration(winnings), seconds) << winnings;
}

// Three of three on a bet of 1: a win of 48, rolled up in 48 / 30 = 1.6 seconds.
void PlayAWinningRound(Table& table) {
  table.engine.Click(kBetOne);
  table.Mark({7, 3, 80});
  table.Force({7, 3, 80});
  table.engine.Click(kStart);
  // Stops as soon as the state is reached, so the roll-up still has nearly all of its time ahead
  // and the tests can measure from here.
  table.engine.StepUntil([&table] { return table.state() == GameState::CollectWinnings; });
}

TEST(KenoPlayBarTest, AWinRollsUpOnBothMetersAndTheCreditsArriveAtTheEnd) {
  Table table;
  PlayAWinningRound(table);
  EXPECT_TRUE(table.engine.IsDrawn(kJam));
  // Half of the 1.6 seconds, so the meter should stand near 24 of 48. The wide bounds below leave
  // room for the length of a step.
  table.engine.Advance(0.8);
  const int shownWin = std::stoi(table.engine.TextOf(kWin));
  EXPECT_GT(shownWin, 10);
  EXPECT_LT(shownWin, 40);
  EXPECT_EQ(table.manager().Credits(), 9999);  // the meter moves, the balance waits
  // 1.8 seconds in all, past the end at 1.6. Only now does the balance take the win: 9999 + 48 =
  // 10047.
  table.engine.Advance(1.0);
  EXPECT_EQ(table.engine.TextOf(kWin), "48");
  EXPECT_EQ(table.engine.TextOf(kCredits), "10047");
  EXPECT_EQ(table.manager().Credits(), 10047);
  EXPECT_FALSE(table.engine.IsDrawn(kJam));
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/Draw/GameOver"));
  EXPECT_EQ(table.state(), GameState::Pick);
}

// Jam has to bring the meters and the balance to their final values at once, and the roll-up it
// cuts short must not complete again later.
TEST(KenoPlayBarTest, JamEndsTheRollupOnceAndTheRoundMovesOn) {
  Table table;
  PlayAWinningRound(table);
  int completions = 0;
  KenoPlayBar::OnRollupComplete.Add([&completions] { ++completions; });
  table.engine.Step(5);
  EXPECT_TRUE(table.engine.Click(kJam));
  EXPECT_EQ(table.engine.TextOf(kWin), "48");
  EXPECT_EQ(table.manager().Credits(), 10047);
  EXPECT_EQ(table.engine.TextOf(kCredits), "10047");
  // Longer than the whole roll-up, so one that was still running after the jam would end in this
  // time and raise the event or add the win a second time.
  table.engine.Advance(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(table.manager().Credits(), 10047);  // added once
  EXPECT_EQ(table.state(), GameState::Pick);
}

TEST(KenoPlayBarTest, StartAndEraseDoNothingOutOfTurn) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({7, 3, 80});
  table.Force({7, 3, 80});
  table.engine.Click(kStart);
  // The handler is called directly, past the button itself, to show that it checks the state too.
  // A balance of 9999 means that the bet was taken once.
  table.playBar().StartButtonPressed();  // during the draw
  EXPECT_EQ(table.manager().Credits(), 9999);
  table.engine.StepUntil([&table] { return table.state() == GameState::CollectWinnings; });
  table.playBar().EraseButtonPressed();
  EXPECT_EQ(table.Marked(), (std::vector<int>{3, 7, 80}));
}

// positions counts characters, so a minus sign or a suffix uses up one of them.
struct MeterCase {
  long long value;
  int positions;
  const char* shown;
};

// The full number is tried first, then thousands with K, then millions with M, until one fits.
// 2147483647 on 6 positions: ten digits are too long, "2147483K" has eight characters, "2147M" has
// five. On a single position even "1M" is too long, so a 9 is shown. Dropped digits are cut off,
// not rounded, for negative values too.
TEST(KenoPlayBarTest, AMeterNeverShowsAWrongNumber) {
  const MeterCase cases[] = {
      {7, 8, "7"},
      {0, 8, "0"},
      {12345678, 8, "12345678"},
      {123456789, 8, "123456K"},  // too long: abbreviated, rounded down
      {-5, 8, "-5"},
      {-12345678, 8, "-12345K"},
      {2147483647, 6, "2147M"},
      {1234567, 3, "1M"},
      {1234567, 1, "9"},  // no form fits: the largest the meter can show
  };
  for (const MeterCase& c : cases) EXPECT_EQ(KenoPlayBar::MeterText(c.value, c.positions), c.shown) << c.value;
}

// A play bar with digit pictures, made apart from the scene: ten digits, the minus sign and K.
TEST(KenoPlayBarTest, DigitMetersLightOnePicturePerPositionFromTheRight) {
  Engine::Testing::Harness engine;
  KenoPlayBar* bar = nullptr;
  // The scene is built inside the callback, so the bar is handed out through the captured
  // reference. The meter settings and pictures are set there, and the 8 x 12 copies exist once the
  // scene has loaded.
  engine.LoadScene("Digits", [&bar](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::GameObject* pictures = Engine::UI::NewRect(canvas, "Pictures", Engine::UI::Fill())->gameObject();
    Engine::GameObject* holder = Engine::UI::NewImage(canvas, "Credits", "ui_white", Engine::UI::At(0, 0, 400, 40))->gameObject();
    bar = canvas->AddComponent<KenoPlayBar>();
    bar->creditImage = holder->GetComponent<Engine::Image>();
    bar->creditsNumDigits = 8;
    for (int i = 0; i < 12; ++i) {
      bar->numberImages.emplace_back(Engine::UI::NewImage(pictures, Engine::Str("D", i), "ui_white", Engine::UI::At(0, 0, 20, 30)));
    }
  });
  Engine::GameObject* holder = engine.Find("Canvas/Credits");
  ASSERT_EQ(holder->childCount(), 8 * 12);
  // The children are laid out in blocks of 12, one block per position, so i / 12 is the position
  // and the name tells which picture is lit. A position with no lit picture is blank.
  const auto activeNames = [holder] {
    std::vector<std::string> names;
    for (int i = 0; i < holder->childCount(); ++i) {
      if (holder->GetChild(i)->activeSelf()) names.push_back(Engine::Str(i / 12, ":", holder->GetChild(i)->name()));
    }
    return names;
  };
  bar->SetCredits(7);
  EXPECT_EQ(activeNames(), (std::vector<std::string>{"0:D7(Clone)"}));
  bar->SetCredits(-45);
  EXPECT_EQ(activeNames(), (std::vector<std::string>{"0:D5(Clone)", "1:D4(Clone)", "2:D10(Clone)"}));
  // Nine digits do not fit in eight positions, so the meter shows 123456K. Read from the right,
  // that is the K picture, then 6 down to 1.
  bar->SetCredits(123456789);
  EXPECT_EQ(activeNames(), (std::vector<std::string>{"0:D11(Clone)", "1:D6(Clone)", "2:D5(Clone)", "3:D4(Clone)",
                                                     "4:D3(Clone)", "5:D2(Clone)", "6:D1(Clone)"}));
  // Position 0 is the rightmost: x = 1.2 x width x (8 - position).
  EXPECT_FLOAT_EQ(holder->GetChild(0)->transform.localPosition.x, 1.2f * 20 * 8);
  // Child 7 x 12 is the first picture of position 7, the leftmost. With a width of 20 it stands at
  // x = 24, and position 0 at x = 192.
  EXPECT_FLOAT_EQ(holder->GetChild(7 * 12)->transform.localPosition.x, 1.2f * 20 * 1);
}

TEST(KenoPlayBarTest, TheSpeedLevelIsStoredPerGameAndWraps) {
  // The level is stored through the callback given to Table, so that the 9 is there when the game
  // reads it. A level out of range falls back to 0, not to the highest level.
  Table table([] { Engine::Prefs::SetInt("-1_GameSpeed", 9); });
  EXPECT_EQ(Keno::KenoGameStateManager::GetSpeedLevel(), 0);  // beyond the 4 levels
  EXPECT_TRUE(table.engine.IsDrawn(Engine::Str(kSpeed, "/Level0")));
  EXPECT_FALSE(table.engine.IsDrawn(Engine::Str(kSpeed, "/Level1")));
  for (int expected : {1, 2, 3, 0}) {
    table.engine.Click(kSpeed);
    EXPECT_EQ(Keno::KenoGameStateManager::GetSpeedLevel(), expected);
    EXPECT_EQ(Engine::Prefs::GetInt("-1_GameSpeed"), expected);
  }
  EXPECT_FLOAT_EQ(Keno::KenoGameStateManager::GetGameSpeed(), 0.35f);
}

// With nothing stored the level is 3, the top one, so the first click already wraps to 0.
TEST(KenoPlayBarTest, TheVolumeStartsLoudestAndWrapsToSilence) {
  Table table;
  EXPECT_EQ(table.playBar().volumeLevel, 3);
  EXPECT_EQ(Keno::KenoGameStateManager::GetVolume(), 3);
  table.engine.Click(kVolume);
  EXPECT_EQ(table.playBar().volumeLevel, 0);
  // The default of -1 tells a stored 0 from a missing entry. The check after it shows that the
  // click also saves the setting and does not leave it pending.
  EXPECT_EQ(Engine::Prefs::GetInt("AudioVolume", -1), 0);
  EXPECT_FALSE(Engine::Prefs::HasUnsavedChanges());
  EXPECT_TRUE(table.engine.IsDrawn(Engine::Str(kVolume, "/Level0")));
}

TEST(KenoPlayBarTest, ThePickButtonShowsInTrainingModeAndForDevelopers) {
  Table table;
  EXPECT_FALSE(table.engine.IsDrawn(kPick));
  table.playBar().SetTrainingMode(true);
  EXPECT_TRUE(table.engine.IsInteractable(kPick));
  table.playBar().SetTrainingMode(false);
  EXPECT_FALSE(table.engine.IsDrawn(kPick));
  // The developer flag alone does not redraw the bar, so SetTrainingMode is called again to work
  // out the button. Training is off in that call, which leaves the flag as the only reason for the
  // button to show.
  table.backend.user.dev = true;
  table.playBar().SetTrainingMode(false);
  EXPECT_TRUE(table.engine.IsInteractable(kPick));
}

}  // namespace
}  // namespace KenoTest
