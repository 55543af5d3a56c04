// A kill while a round's score answer is due, in every game whose state the device stores, launched from the hub
// and played by mouse against a server that keeps a ledger. The server has counted the round the moment its post
// arrives, so what the disk holds then must already be that round's state: the state a kill right there leaves is
// the one the game stores once the answer has come. The game's state was saved only when the waiting for a deal
// began, after the answer (up to 5 s): Vornic's earned multipliers, Fennoch's banks, Astravel's and Quibben's rows
// were lost to a kill two seconds after the post.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "backend/APIInterface.h"
#include "engine/testing/SlowDisk.h"
#include "engine/testing/StoreKill.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/astravel/AstravelScenes.h"
#include "poker/games/fennoch/FennochScenes.h"
#include "poker/games/kordessa/KordessaScenes.h"
#include "poker/games/quibben/QuibbenScenes.h"
#include "poker/games/quoravel/QuoravelScenes.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/games/vornicgold/VornicGoldScenes.h"
#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/ScoreLedger.h"

namespace {

using Common::Core::Game;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScoreLedger;
using Manager = Poker::GameStateManagerBehaviour;
using ShellTesting::ShellWorld;

struct StoredGame {
  Game game;
  void (*registerScenes)();
};

const StoredGame kStoredGames[] = {
    {Game::Vornic, &Poker::Vornic::RegisterScenes},
    {Game::VornicGold, &Poker::VornicGold::RegisterScenes},
    {Game::VornicBonusStreak, &Poker::VornicBonusStreak::RegisterScenes},
    {Game::VornicYorrel, &Poker::VornicYorrel::RegisterScenes},
    {Game::Fennoch, &Poker::Fennoch::RegisterScenes},
    {Game::Astravel, &Poker::Astravel::RegisterScenes},
    {Game::Quibben, &Poker::Quibben::RegisterScenes},
    {Game::Kordessa, &Poker::Kordessa::RegisterScenes},
    {Game::Quoravel, &Poker::Quoravel::RegisterScenes},
};

// What a kill leaves of the game's state: the disk's keys but the two the answer itself brings (the credits and
// the day's score), which a kill before the answer rightly leaves as they were, and the enciphered login and user
// records, which no round touches. `now`: the disk as it stands this instant, saves under way or not; else once
// they have landed.
std::map<std::string, std::string> GameStateOnDisk(bool now = false) {
  std::map<std::string, std::string> rows = now ? Engine::Testing::StoredOnDiskNow() : Engine::Testing::StoredOnDisk();
  std::erase_if(rows, [](const auto& row) {
    const std::string& key = row.first;
    return key.ends_with("_credits") || key.find("DailyScore") != std::string::npos || key.starts_with("encrypted/");
  });
  return rows;
}

// Whether a round changed the game's own keys (not only the frame's round counters, which every round moves).
bool GameKeysChanged(std::map<std::string, std::string> before, std::map<std::string, std::string> after) {
  const auto counter = [](const auto& row) {
    return row.first == "totalHandsPlayed" || row.first.find("SinceLast") != std::string::npos;
  };
  std::erase_if(before, counter);
  std::erase_if(after, counter);
  return before != after;
}

class ScoreDueKillTest : public ::testing::TestWithParam<StoredGame> {};

TEST_P(ScoreDueKillTest, AKillWhileTheScoreAnswerIsDueLeavesTheStateOfTheRoundThatWasPosted) {
  const StoredGame& stored = GetParam();
  // Each sync of the store takes a while, as on a phone's flash: a post that did not wait for the round's save
  // reaches the server well before the save lands.
  Engine::Testing::SlowDisk disk(std::chrono::milliseconds(30));
  ShellWorld shell;
  stored.registerScenes();
  shell.SetUser("b");
  shell.SetConnected(true);
  ScoreLedger ledger(shell.world.backend, 5000);
  ASSERT_TRUE(shell.Launch(stored.game));
  ASSERT_TRUE(shell.world.StepUntilReal([] { return Common::Core::API::APIInterface::IsSessionValid(); }, 10));
  ledger.HoldScoreAnswers(true);

  bool anyRoundChangedTheState = false;
  for (size_t round = 1; round <= 4; ++round) {
    SCOPED_TRACE(round);
    const auto before = GameStateOnDisk();
    ASSERT_TRUE(shell.engine.Click(shell.Bar("BetMax")));
    ASSERT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    // Pressed again while the table still waits for it: some take Draw only once the deal's features have landed.
    ASSERT_TRUE(shell.engine.StepUntil([&] {
      if (Manager::GetState() != Poker::GameStateType::WaitingForDraw) return true;
      shell.engine.Click(shell.Bar("Draw"));
      return false;
    }, 3000));
    // The post has reached the server, whose answer is held: the moment of the kill. The saves are the file
    // worker's, so the disk is read as it stands: only a post that waited for the round's save finds it there.
    ASSERT_TRUE(shell.world.StepUntilReal([&] { return ledger.Posts().size() == round; }, 30));
    const auto atTheKill = GameStateOnDisk(true);
    shell.world.backend.ReleaseHeld();
    ASSERT_TRUE(shell.world.StepUntilReal([&] { return shell.WaitingForDeal(); }, 30));
    const auto afterTheAnswer = GameStateOnDisk();
    EXPECT_EQ(atTheKill, afterTheAnswer);
    anyRoundChangedTheState = anyRoundChangedTheState || GameKeysChanged(before, afterTheAnswer);
  }
  EXPECT_TRUE(anyRoundChangedTheState) << "no round stored any of the game's own state: the kill shows nothing";
  EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
}

INSTANTIATE_TEST_SUITE_P(StoredGames, ScoreDueKillTest, ::testing::ValuesIn(kStoredGames),
                         [](const ::testing::TestParamInfo<StoredGame>& info) {
                           return std::string(Common::Core::NameOf(info.param.game));
                         });

}  // namespace
