// The cabinet keno themes played by mouse. Free draws: the trigger (the 20th ball of a board's own draw on a mark
// of a winning board), the scarab, 12 free draws per triggering board on the main board at x2 with no bet, the
// bonus meter, the main draw restored, one roll-up and one post. Eggs: three per playing board laid in three steps
// before the bet is taken, hatching only in their board's own draw, x4 and x8, the banners, the idle cycle and the
// volcano's silence while skipping. And every theme's line slots hold every paying catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoBoards.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoScreens.h"
#include "keno/games/ostrelisamire/OstrelIsamireKenoScene.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoBoards.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoRound.h"
#include "keno/games/ostrelwubblet/OstrelWubbletKenoScene.h"
#include "keno/ui/KenoInGameUIManager.h"
#include "tests/keno/CabinetKenoTable.h"

namespace KenoTest {
namespace {

namespace Isa = Keno::Ostrel_Isamire;
namespace Wub = Keno::Ostrel_Wubblet;

using IsamireGame = Scripted<Isa::OstrelGlendorIsamireKenoGame>;
using WubbletGame = Scripted<Wub::OstrelGlendorWubbletKenoGame>;

template <class Game>
Ostrel::Cabinet::CabinetDesign Themed(Ostrel::Cabinet::CabinetDesign d) {
  d.table.kinds.game = Keno::Table::Add<Game>();
  d.table.frame = Keno::Table::FrameForm::None;
  return d;
}

void BuildIsamire3(Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, Themed<IsamireGame>(Isa::OstrelIsamireKenoScene::Design(3))); }
void BuildWubblet3(Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, Themed<WubbletGame>(Wub::OstrelWubbletKenoScene::Design(3))); }
void BuildWubblet10(Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, Themed<WubbletGame>(Wub::OstrelWubbletKenoScene::Design(10))); }
void BuildIsamirePlain3(Engine::Scene& scene) {
  Ostrel::Cabinet::CabinetDesign d = Isa::OstrelIsamireKenoScene::Design(3);
  d.table.frame = Keno::Table::FrameForm::None;
  Ostrel::Cabinet::BuildCabinetTable(scene, d);
}

// ---------------------------------------------------------------- free draws

struct FreeDraws : CabinetTable {
  FreeDraws() : CabinetTable(BuildIsamire3, Isa::OstrelIsamireKeno3HScene::kName) {
    watch = Keno::KenoGameStateManager::OnGameStateBegins.Add([this](GameState s) {
      if (s == GameState::Draw && !isamire().IsPerformingAdditionalDraws()) {
        (isamire().IsBonusRound ? freeDraws : mainDraws)++;
        creditsAtDraws.push_back(manager().Credits());
      }
    });
  }
  ~FreeDraws() { Keno::KenoGameStateManager::OnGameStateBegins.Remove(watch); }

  IsamireGame& isamire() const { return scriptedAs<Isa::OstrelGlendorIsamireKenoGame>(); }
  Isa::OstrelGlendorIsamireKenoBoard& board() const { return *Isa::OstrelGlendorIsamireKenoBoard::GetInstance(); }
  Isa::OstrelGlendorIsamireKenoSlaveBoard& themedSlave(int index) const {
    return *dynamic_cast<Isa::OstrelGlendorIsamireKenoSlaveBoard*>(main().SlaveAt(index));
  }
  std::string SpotPicture(int number) const { return engine.SpriteOf(Spot(number)); }
  std::string BadgePicture(int number) const { return engine.SpriteOf(Spot(number) + "/PickBadge"); }
  // Until the doors have opened again, or the round has ended without them.
  bool PlayThrough(int frames = 60000) {
    if (!engine.Click(kStart)) return false;
    return engine.StepUntil([this] { return RoundOver() && !isamire().IsBonusRound && !isamire().recentlyPlayedBonusRound; }, frames);
  }

  Engine::EventHandle watch;
  int mainDraws = 0, freeDraws = 0;
  std::vector<int> creditsAtDraws;
};

TEST(OstrelIsamireKenoTest, ALastBallOnAMarkWithoutAWinShowsTheScarabButNeverTriggers) {
  struct Case {
    const char* what;
    std::initializer_list<int> marks;
    std::vector<int> draw;
  };
  const Case cases[] = {
      // One catch of six marks is no win.
      {"1 of 6", {1, 2, 3, 4, 5, 6}, EndingWith({}, 1)},
      // Two spots never pay, so never trigger, whatever they catch.
      {"2 of 2", {1, 2}, EndingWith({1}, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreeDraws table;
    ASSERT_TRUE(table.MarkSpots(c.marks));
    table.isamire().draws = {c.draw};
    ASSERT_TRUE(table.PlayThrough());
    EXPECT_EQ(table.freeDraws, 0);
    EXPECT_EQ(Count(table.journal, "Bonus"), 0);
    const int last = c.draw.back();
    EXPECT_EQ(table.BadgePicture(last), "ostrel_isa_scarab_picked");
    EXPECT_FALSE(table.board().bonusEligibleOverlay->activeSelf());
  }
}

TEST(OstrelIsamireKenoTest, TheMainBoardAndASlaveBoardTriggeringGiveTwentyFourFreeDrawsOnTheMainBoard) {
  FreeDraws table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3}));
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  // Both boards catch all three with the last ball on a mark: 19 each.
  table.isamire().draws = {EndingWith({1, 2}, 3), EndingWith({1, 2}, 3)};
  ASSERT_TRUE(table.engine.Click(kStart));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.state() == GameState::Bonus; }, 20000));
  // The doors show how many free draws follow.
  table.engine.Step();
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/Doors/Curtain/PlayGroup/IMG_Digit_2"));
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/Doors/Curtain/PlayGroup/IMG_Digit_4"));
  EXPECT_TRUE(table.board().bonusEligibleOverlay->activeSelf());
  EXPECT_TRUE(table.themedSlave(0).bonusEligibleOverlay->activeSelf());
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.RoundOver() && !table.isamire().IsBonusRound && !table.isamire().recentlyPlayedBonusRound; }, 80000));
  EXPECT_EQ(table.freeDraws, 24);
  EXPECT_EQ(table.mainDraws, 1);
  // One post for the whole round.
  EXPECT_EQ(Count(table.journal, "ServerConnection"), 1);
  // The bet once; the credits untouched through the free draws, then the whole round at once.
  EXPECT_EQ(table.creditsAtDraws, std::vector<int>(25, 9998));
  EXPECT_EQ(table.manager().Credits(), 9998 + 19 + 19);
  EXPECT_EQ(Engine::Prefs::GetInt("OstrelKIsamire_LastPaid", -1), 38);
  EXPECT_EQ(Engine::Prefs::GetInt("OstrelKClassic_LastPaid", -1), -1);
  // Both triggering boards show the bonus-complete banner.
  EXPECT_TRUE(table.board().bonusCompleteOverlay->activeSelf() || table.board().bonusCompleteRunCount > 0);
  EXPECT_TRUE(table.themedSlave(0).bonusCompleteOverlay->activeSelf() || table.themedSlave(0).bonusCompleteRunCount > 0);
}

TEST(OstrelIsamireKenoTest, OnlyASlaveBoardTriggeringPlaysTheFreeDrawsOnTheMainBoardWithTheSlavesBannerAlone) {
  FreeDraws table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5}));
  ASSERT_TRUE(table.BetTo({3, 3, 3}));
  // The main board wins 4 of 5 but its last ball misses; slave board 1 triggers; the first free draw catches 4.
  table.isamire().draws = {EndingWith({1, 2, 3, 4}, 60), EndingWith({}, 61), EndingWith({1, 2, 3}, 4), EndingWith({1, 2, 3, 4}, 62)};
  ASSERT_TRUE(table.engine.Click(kStart));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.isamire().IsBonusRound && table.isamire().BonusRoundsCompleted == 1; }, 20000));
  // 4 of 5 at a bet of 3, doubled: 144 on the bonus meter; the credits wait.
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.engine.TextOf("Canvas/BonusBar/BonusWin/Value") == "144"; }, 2000));
  EXPECT_EQ(table.manager().Credits(), 10000 - 9);
  EXPECT_EQ(table.engine.TextOf("Canvas/BonusBar/Bet/Value"), "9");
  EXPECT_EQ(table.engine.TextOf("Canvas/BonusBar/Marked/Value"), "5");
  // Skip does nothing in the free draws.
  dynamic_cast<Ostrel::OstrelGlendorKenoPlayBar&>(table.playBar()).SkipButtonPressed();
  EXPECT_FALSE(Ostrel::OstrelGlendorKenoDrawAnimation::GetInstance()->IsSkippingAnimations());
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.RoundOver() && !table.isamire().IsBonusRound && !table.isamire().recentlyPlayedBonusRound; }, 80000));
  EXPECT_EQ(table.freeDraws, 12);
  // Main board 24 x 3, slave board 1 24 x 3, the free draw 144.
  EXPECT_EQ(table.isamire().Winnings(), 72 + 72 + 144);
  EXPECT_EQ(table.manager().Credits(), 10000 - 9 + 288);
  // The main draw shown again: its catch of four, its scarab on its 20th ball (60, an unmarked spot).
  EXPECT_EQ(table.main().Hits(), 4);
  EXPECT_EQ(table.SpotPicture(60), "ostrel_isa_scarab");
  EXPECT_EQ(table.engine.TextOf("Canvas/Board/GRP_Boards/GRP_Main/GRP_Board/GRP_Dashboard/TXT_Win"), "72");
  EXPECT_FALSE(table.board().bonusCompleteOverlay->activeSelf() || table.board().bonusCompleteRunCount > 0);
  EXPECT_TRUE(table.themedSlave(1).bonusCompleteOverlay->activeSelf() || table.themedSlave(1).bonusCompleteRunCount > 0);
  // The next round plays from its own bag and takes its bet again.
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
}

TEST(OstrelIsamireKenoTest, ThePaysShowDoubledWholeNumbersWhileTheMultiplierIsTwo) {
  FreeDraws table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5}));
  ASSERT_TRUE(table.BetTo({2, 2, 2}));
  auto& pays = dynamic_cast<Isa::OstrelGlendorIsamireKenoPaytableBoard&>(table.pays());
  // The first three lines of a group: the lowest paying catch first.
  const auto lines = [](const std::vector<Engine::Ref<Engine::Text>>& texts) {
    std::vector<std::string> out;
    for (size_t i = 0; i < 3 && i < texts.size(); ++i) out.push_back(texts[i]->text);
    return out;
  };
  const std::vector<std::string> plain{"6", "48", "480"}, doubled{"12", "96", "960"};
  EXPECT_EQ(lines(pays.winTexts), plain);
  EXPECT_EQ(lines(pays.bonusWinTexts), plain);
  table.game().SetMultiplier(2);
  EXPECT_EQ(lines(pays.winTexts), doubled);
  EXPECT_EQ(lines(pays.bonusWinTexts), doubled);
}

TEST(OstrelIsamireKenoTest, TwentyForcedBallsInTrainingPlayTriggerAndPlayThroughTheFreeDraws) {
  CabinetTable table(BuildIsamirePlain3, Isa::OstrelIsamireKeno3HScene::kName);
  ASSERT_TRUE(table.MarkSpots({1, 2, 3}));
  const std::vector<int> balls = EndingWith({1, 2}, 3);
  table.playBar().SetTrainingMode(true);
  table.engine.Click(kPick);
  for (int n : balls) table.engine.Click(PickNumber(n));
  ASSERT_EQ(Keno::KenoPickScreen::GetPicks(), balls);
  ASSERT_TRUE(table.engine.Click(kStart));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.state() == GameState::Bonus; }, 20000));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.RoundOver() && !Isa::OstrelGlendorIsamireKenoGame::GetInstance()->IsBonusRound; }, 80000));
  EXPECT_GE(table.manager().Credits(), 9999 + 19);
}

// ---------------------------------------------------------------- eggs

struct Eggs : CabinetTable {
  explicit Eggs(void (*build)(Engine::Scene&) = BuildWubblet3, const char* name = Wub::OstrelWubbletKeno3HScene::kName) : CabinetTable(build, name) {}
  WubbletGame& wubblet() const { return scriptedAs<Wub::OstrelGlendorWubbletKenoGame>(); }
  Wub::OstrelGlendorWubbletKenoBoard& eggBoard() const { return *Wub::OstrelGlendorWubbletKenoBoard::GetInstance(); }
  Wub::OstrelGlendorWubbletKenoSlaveBoard& eggSlave(int index) const {
    return *dynamic_cast<Wub::OstrelGlendorWubbletKenoSlaveBoard*>(main().SlaveAt(index));
  }
  // The spot numbers (1..80) with an egg on a board (0: the main board).
  std::vector<int> EggNumbers(int board) const {
    std::vector<int> numbers;
    auto it = wubblet().spawnedEggs.find(board);
    if (it == wubblet().spawnedEggs.end()) return numbers;
    for (int index : it->second) numbers.push_back(index + 1);
    return numbers;
  }
};

// Twenty balls: `first`, then numbers from 7 up (the marks of these tests are 1..6) outside `first` and `avoid`, so
// no other egg hatches.
std::vector<int> TwentyAvoiding(std::vector<int> first, const std::vector<int>& avoid) {
  const auto listed = [](const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); };
  for (int n = 7; first.size() < 20; ++n) {
    if (!listed(first, n) && !listed(avoid, n)) first.push_back(n);
  }
  return first;
}

TEST(OstrelWubbletKenoTest, NineEggsAreLaidInThreeStepsBeforeTheBetIsTakenNeverOnAMarkOrTwiceOnASpot) {
  Eggs table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(table.BetTo({1, 1, 1}));
  std::vector<std::pair<float, size_t>> steps;
  ASSERT_TRUE(table.engine.Click(kStart));
  const float start = Engine::Time::time();
  size_t laid = 0;
  const auto note = [&] {
    size_t total = 0;
    for (const auto& [board, eggs] : table.wubblet().spawnedEggs) total += eggs.size();
    if (total == laid) return;
    laid = total;
    steps.emplace_back(Engine::Time::time() - start, total);
    // Held until the last step: no bet before it.
    if (total < 9) {
      EXPECT_EQ(table.manager().Credits(), 10000);
    }
  };
  note();
  while (table.state() != GameState::Draw && Engine::Time::time() - start < 5) {
    table.engine.Step();
    note();
  }
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].second, 3u);
  EXPECT_EQ(steps[1].second, 6u);
  EXPECT_EQ(steps[2].second, 9u);
  const float gap = Keno::KenoGameStateManager::GetGameSpeed() + 0.1f;
  EXPECT_NEAR(steps[1].first - steps[0].first, gap, 0.04f);
  EXPECT_NEAR(steps[2].first - steps[1].first, gap, 0.04f);
  EXPECT_EQ(table.manager().Credits(), 9997);
  for (int board : {0, 1, 2}) {
    SCOPED_TRACE(board);
    const std::vector<int> eggs = table.EggNumbers(board);
    EXPECT_EQ(eggs.size(), 3u);
    EXPECT_EQ(std::set<int>(eggs.begin(), eggs.end()).size(), 3u);
    for (int n : eggs) EXPECT_GT(n, 6) << "an egg on a mark";
  }
}

TEST(OstrelWubbletKenoTest, HatchedEggsMultiplyTheBoardsPayByFourAndEight) {
  struct Case {
    size_t hatched;
    int pays;
  };
  for (const Case c : {Case{1, 6}, Case{2, 24}, Case{3, 48}}) {
    SCOPED_TRACE(c.hatched);
    Eggs table;
    ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6}));
    table.wubblet().script = [&table, c] {
      std::vector<int> balls = {1, 2, 3, 4};
      const std::vector<int> eggs = table.EggNumbers(0);
      balls.insert(balls.end(), eggs.begin(), eggs.begin() + static_cast<long>(c.hatched));
      return TwentyAvoiding(balls, eggs);
    };
    ASSERT_TRUE(table.PlayRound());
    EXPECT_EQ(table.eggBoard().GetAlternateMultiplier(), c.hatched == 3 ? 8 : c.hatched == 2 ? 4 : 1);
    EXPECT_EQ(table.wubblet().Winnings(), c.pays);
    EXPECT_EQ(table.manager().Credits(), 9999 + c.pays);
    EXPECT_EQ(Engine::Prefs::GetInt("OstrelKWubblet_LastPaid", -1), c.pays);
    EXPECT_EQ(Engine::Prefs::GetInt("OstrelKClassic_LastPaid", -1), c.pays);
    // A win with a multiplier brings the banner up (repeating after the roll-up), with its picture.
    const bool banner = table.eggBoard().roundCompleteOverlay->activeSelf() || table.eggBoard().roundCompleteRunCount > 0;
    EXPECT_EQ(banner, c.hatched >= 2);
    if (c.hatched == 3) {
      EXPECT_EQ(table.engine.SpriteOf("Canvas/Board/GRP_Boards/GRP_Main/GRP_Board/IMG_RoundComplete"), "ostrel_wub_x8");
    }
  }
}

TEST(OstrelWubbletKenoTest, EggsHatchOnlyInTheirOwnBoardsDraw) {
  Eggs table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(table.BetTo({1, 1, 0}));
  // The main draw takes slave board 0's eggs, the slave draw the main board's.
  table.wubblet().script = [&table] {
    const bool mainDraw = table.wubblet().drawIndex == 0;
    const std::vector<int> own = table.EggNumbers(mainDraw ? 0 : 1), other = table.EggNumbers(mainDraw ? 1 : 0);
    std::vector<int> balls;
    for (int n : other) {
      if (std::find(own.begin(), own.end(), n) == own.end()) balls.push_back(n);
    }
    return TwentyAvoiding(balls, own);
  };
  ASSERT_TRUE(table.PlayRound());
  EXPECT_EQ(table.eggBoard().GetAlternateMultiplier(), 1);
  EXPECT_EQ(table.eggSlave(0).GetAlternateMultiplier(), 1);
  int hatched = 0;
  for (const auto& value : table.main().values) hatched += dynamic_cast<Wub::OstrelGlendorWubbletKenoBoardValue*>(value.Get())->eggHatched() ? 1 : 0;
  EXPECT_EQ(hatched, 0);
}

TEST(OstrelWubbletKenoTest, WhileSkippingNoEggOrEruptionSoundPlaysAndTheVolcanoRests) {
  Eggs table;
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6}));
  table.wubblet().script = [&table] { return table.EggNumbers(0); };
  ASSERT_TRUE(table.engine.Click(kStart));
  Engine::AudioLog::Clear();
  // Skipped while the first egg is still alone on the board.
  ASSERT_TRUE(table.engine.Click(kSkip));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.RoundOver(); }, 6000));
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_wub_egg"), 0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_wub_hatch"), 0);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_wub_volcano"), 0);
  EXPECT_EQ(table.eggBoard().GetAlternateMultiplier(), 8);
}

TEST(OstrelWubbletKenoTest, TheIdleCycleTakesTurnsWhileThePlayerMarksAndStopsForTheDraw) {
  Eggs table;
  auto& animation = *Wub::OstrelGlendorWubbletKenoDrawAnimation::GetInstance();
  ASSERT_TRUE(table.MarkSpots({1, 2}));
  table.wubblet().draws = {{}};
  ASSERT_TRUE(table.PlayRound());
  // A banner after 1 s for 3 s, then after another 1 s the first creature.
  table.engine.Advance(1.1);
  EXPECT_TRUE(animation.idleBanners[0]->activeSelf());
  table.engine.Advance(3.0);
  EXPECT_FALSE(animation.idleBanners[0]->activeSelf());
  table.engine.Advance(1.0);
  EXPECT_TRUE(animation.idleAnimations[0]->activeSelf());
  // The creature's end brings the next banner after 2 s.
  table.engine.Advance(2.4 + 2.1);
  EXPECT_TRUE(animation.idleBanners[1]->activeSelf());
  // The flying creature screeches a second after it shows.
  ASSERT_TRUE(table.engine.StepUntil([&animation] { return animation.idleAnimations[1]->activeSelf(); }, 1200));
  EXPECT_EQ(animation.idleAnimations[1]->name(), "Pterodactyl");
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_wub_screech"), 0);
  table.engine.Advance(1.1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("ostrel_wub_screech"), 1);
  // The draw begins once its eggs are laid, and the cycle stops with it.
  ASSERT_TRUE(table.engine.Click(kStart));
  const int draws = Count(table.journal, "Draw");
  ASSERT_TRUE(table.engine.StepUntil([&table, draws] { return Count(table.journal, "Draw") > draws; }, 600));
  for (const auto& item : animation.idleBanners) EXPECT_FALSE(item->activeSelf());
  for (const auto& item : animation.idleAnimations) EXPECT_FALSE(item->activeSelf());
  EXPECT_FALSE(animation.IdleTimerRunning());
}

TEST(OstrelWubbletKenoTest, TheTenBoardWinTableMarksABoardThatWonWithHatchedEggs) {
  Eggs table(BuildWubblet10, Wub::OstrelWubbletKeno10HScene::kName);
  ASSERT_TRUE(table.MarkSpots({1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(table.BetTo({1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  table.wubblet().script = [&table] {
    std::vector<int> balls = {1, 2, 3, 4};
    if (table.wubblet().drawIndex == 1) {
      const std::vector<int> eggs = table.EggNumbers(1);
      balls.insert(balls.end(), eggs.begin(), eggs.begin() + 2);
    }
    return balls;
  };
  ASSERT_TRUE(table.PlayRound());
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/WinRow0/TXT_Winnings"), "6");
  EXPECT_FALSE(table.engine.IsDrawn("Canvas/PayColumn/WinRow0/IMG_Hatchling"));
  EXPECT_EQ(table.engine.TextOf("Canvas/PayColumn/WinRow1/TXT_Winnings"), "24");
  EXPECT_TRUE(table.engine.IsDrawn("Canvas/PayColumn/WinRow1/IMG_Hatchling"));
  EXPECT_EQ(table.manager().Credits(), 9998 + 30);
}

// ---------------------------------------------------------------- every theme's line slots

TEST(OstrelThemesKenoTest, ARoundPlayedByClicksOnThreeBoardsOfEachThemeInsideTheKenoFrame) {
  struct Theme {
    const char* name;
    void (*build)(Engine::Scene&);
    const char* scene;
  };
  const Theme themes[] = {
      {"free draws", Isa::OstrelIsamireKeno3HScene::Build, Isa::OstrelIsamireKeno3HScene::kName},
      {"eggs", Wub::OstrelWubbletKeno3HScene::Build, Wub::OstrelWubbletKeno3HScene::kName},
  };
  for (const Theme& theme : themes) {
    SCOPED_TRACE(theme.name);
    CabinetTable table(theme.build, theme.scene);
    ASSERT_NE(dynamic_cast<Common::Keno::Core::AppUI::KenoInGameUIManager*>(Common::Core::AppUI::InGameUIManager::GetInstance()), nullptr);
    ASSERT_TRUE(table.engine.Click(kBetOne));
    ASSERT_TRUE(table.engine.Click(kBetOne));
    ASSERT_TRUE(table.engine.Click(kQuickPick));
    ASSERT_TRUE(table.engine.StepUntil([&table] { return !table.board().isQuickPicking; }, 600));
    ASSERT_TRUE(table.engine.Click(kStart));
    // A round that triggers the free draws ends after them.
    const auto* isamire = Isa::OstrelGlendorIsamireKenoGame::GetInstance();
    ASSERT_TRUE(table.engine.StepUntil(
        [&table, isamire] { return table.RoundOver() && (isamire == nullptr || (!isamire->IsBonusRound && !isamire->recentlyPlayedBonusRound)); },
        80000));
    EXPECT_GE(Count(table.journal, "Draw"), 3);
    EXPECT_EQ(table.manager().Credits(), 10000 - 3 + table.cabinet().Winnings());
  }
}

TEST(OstrelThemesKenoTest, EveryLineSlotLayoutHoldsEveryPayingCatchOfItsRows) {
  struct Theme {
    const char* name;
    void (*build)(Engine::Scene&);
    const char* scene;
    Keno::KenoPaytable::Key key;
  };
  const Theme themes[] = {
      {"classic", BuildPlain3, Ostrel::OstrelClassicKeno3HScene::kName, Keno::KenoPaytable::Key::OstrelClassic_Glendor},
      {"free draws", BuildIsamirePlain3, Isa::OstrelIsamireKeno3HScene::kName, Keno::KenoPaytable::Key::OstrelIsamire_Glendor},
      {"eggs", BuildWubblet3, Wub::OstrelWubbletKeno3HScene::kName, Keno::KenoPaytable::Key::OstrelWubblet_Glendor},
  };
  for (const Theme& theme : themes) {
    SCOPED_TRACE(theme.name);
    CabinetTable table(theme.build, theme.scene);
    auto& pays = dynamic_cast<Ostrel::OstrelGlendorKenoPaytableBoard&>(table.pays());
    const Keno::KenoPaytable* rows = Keno::KenoPaytableValues::GetPaytable(theme.key);
    for (int marks = 1; marks <= 10; ++marks) {
      const std::vector<int>& row = rows->GetWinsForPick(marks);
      const auto paying = static_cast<size_t>(std::count_if(row.begin(), row.end(), [](int pay) { return pay != 0; }));
      const std::vector<int> slots = pays.GetTextGroupsTableLayout(marks);
      EXPECT_EQ(slots.size(), paying) << marks << " marks";
      EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size());
    }
  }
}

}  // namespace
}  // namespace KenoTest
