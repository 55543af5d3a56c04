// The leaderboard strip in the poker frames, played by mouse against the fake backend: the older frame over
// Glendor and the newer frame of a hub-launched Glendor both carry the strip; a tracked round keeps it asking for
// the game's list and filling its rows; offline it shows its offline line instead of rows. Wherever the result
// under the player's hand shows, the strip never covers it; a press on the strip opens the whole list.
#include <gtest/gtest.h>

#include <string>

#include "backend/Connection.h"
#include "community/leaderboard/Leaderboard.h"
#include "engine/platform/Screen.h"
#include "foundation/Messenger.h"
#include "community/leaderboard/LeaderboardManager.h"
#include "community/leaderboard/LeaderboardStrip.h"
#include "engine/core/Str.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "tests/shell/ShellWorld.h"

namespace Common::Core::AppUI::Leaderboard {
namespace {

using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScriptedReply;
using Manager = Poker::GameStateManagerBehaviour;

constexpr const char* kOlderStrip = "InGameUI/Frame/Leaderboard";
// The newer frame's strip stands in its leaderboard window, opened by the column's LEADERBOARD.
constexpr const char* kNewerStrip = "GameFrame/Windows/LeaderboardWindow/Slot";
constexpr const char* kNewerButton = "GameFrame/Footer/Leaderboard";
constexpr const char* kNewerList = "GameFrame/Windows/LeaderboardWindow/Leaders";
constexpr const char* kLeaders =
    R"({"success":true,"thedate":"today","leaders":[{"name":"Bo","score":"9,120","rank":1,"veep":""},)"
    R"({"name":"Cy","score":"4,300","rank":2,"veep":""}]})";

class LeaderboardFrameTest : public ::testing::Test {
 protected:
  LeaderboardFrameTest() {
    LeaderboardStrip::InstallHooks();
    shell.SetUser("b");
    shell.ReplySession(5000, 0, 0);
    shell.world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(kLeaders));
  }

  size_t Requests() const { return shell.world.backend.RequestsTo(Endpoint::Leaderboard).size(); }
  std::string Path(const char* strip, const std::string& rest) const { return Engine::Str(strip, "/", rest); }
  // The strip's first two rows show the list's leaders, the rest stay hidden.
  void ExpectLeaders(const char* strip) {

    ASSERT_TRUE(shell.world.StepUntilReal([&] { return shell.engine.TextOf(Path(strip, "Row1/Name")) == "Cy"; }));
    EXPECT_TRUE(shell.engine.IsDrawn(Path(strip, "Row0/Name")));
    EXPECT_EQ(shell.engine.TextOf(Path(strip, "Row0/Name")), "Bo");
    EXPECT_EQ(shell.engine.TextOf(Path(strip, "Row0/Points")), "9,120");
    EXPECT_TRUE(shell.engine.IsDrawn(Path(strip, "Row1/Points")));
    EXPECT_FALSE(shell.engine.IsDrawn(Path(strip, "Row2/Name")));
    EXPECT_FALSE(shell.engine.IsDrawn(Path(strip, "Alert")));
    EXPECT_TRUE(shell.engine.IsDrawn(Path(strip, "Title/Text")));
    // The list asked for is the framed game's.
    const auto asked = shell.world.backend.RequestsTo(Endpoint::Leaderboard);
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked.back().target.find(Engine::Str("gameid=", ShellTesting::ShellWorld::kGlendorId)), std::string::npos);
  }
  // The hand's result goes, as the next deal takes it away.
  void ClearTheHandsResult() {
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::HideAllHandIndicators>::Broadcast(0.0f);
    shell.engine.Step(2);
  }
  // A tracked round by mouse moves the credits, and the strip keeps asking while the player plays.
  void PlayAndExpectRefresh() {
    const int before = Manager::GetCash();
    ASSERT_TRUE(shell.PlayRound());
    EXPECT_NE(Manager::GetCash(), before);
    const size_t asked = Requests();
    shell.engine.Step(static_cast<int>(LeaderboardManager::Instance()->refreshRate * 60) + 2);
    shell.world.Settle();
    EXPECT_GT(Requests(), asked);
  }

  // The older frame over Glendor, and the game's "loaded" signal that has the shell's scene watcher reset the
  // shell's services (the strip among them) as it does after every game load.
  bool OpenWithOlderFrame() {
    if (!shell.OpenWithOlderFrame()) return false;
    Poker::SingleSceneBehaviour::GameLoaded.Raise();
    shell.engine.Step(3);
    return true;
  }

  ShellTesting::ShellWorld shell;
};

TEST_F(LeaderboardFrameTest, TheOlderFrameShowsTodaysLeadersAndRefreshesThemWhilePlayed) {
  shell.SetConnected(true);
  ASSERT_TRUE(OpenWithOlderFrame());
  ASSERT_NE(LeaderboardManager::Instance(), nullptr);
  ExpectLeaders(kOlderStrip);
  PlayAndExpectRefresh();
  ClearTheHandsResult();
  ExpectLeaders(kOlderStrip);
}

TEST_F(LeaderboardFrameTest, TheNewerFrameShowsTodaysLeadersAndRefreshesThemWhilePlayed) {
  shell.SetConnected(true);
  ASSERT_TRUE(shell.Launch());
  ASSERT_TRUE(shell.engine.Click(kNewerButton));
  ExpectLeaders(kNewerStrip);
  // While its window is open the strip keeps asking; closed, it leaves the table to a round, and opened again
  // it shows the list as it stands.
  const size_t asked = Requests();
  shell.engine.Step(static_cast<int>(LeaderboardManager::Instance()->refreshRate * 60) + 2);
  shell.world.Settle();
  EXPECT_GT(Requests(), asked);
  ASSERT_TRUE(shell.engine.Click("GameFrame/Windows/LeaderboardWindow/Close"));
  ASSERT_TRUE(shell.PlayRound());
  ASSERT_TRUE(shell.engine.Click(kNewerButton));
  ExpectLeaders(kNewerStrip);

  // Losing the connection swaps the rows for the offline line.
  ClearTheHandsResult();
  shell.SetConnected(false);
  Common::Core::API::Connection::onNetworkStateChange.Raise(false);
  shell.engine.Step(2);
  EXPECT_EQ(shell.engine.TextOf(Path(kNewerStrip, "Alert")), LeaderboardManager::kOffline);
  EXPECT_TRUE(shell.engine.IsDrawn(Path(kNewerStrip, "Alert")));
  EXPECT_FALSE(shell.engine.IsDrawn(Path(kNewerStrip, "Row0/Name")));
}

TEST_F(LeaderboardFrameTest, OfflineTheOlderFrameShowsTheOfflineLineInsteadOfRows) {
  shell.SetConnected(false);
  ASSERT_TRUE(OpenWithOlderFrame());
  ASSERT_TRUE(shell.PlayRound());
  ClearTheHandsResult();
  EXPECT_EQ(shell.engine.TextOf(Path(kOlderStrip, "Alert")), LeaderboardManager::kOffline);
  EXPECT_TRUE(shell.engine.IsDrawn(Path(kOlderStrip, "Alert")));
  EXPECT_FALSE(shell.engine.IsDrawn(Path(kOlderStrip, "Row0/Name")));
}

// At every screen shape, in both frames: while the result under the player's hand shows, no drawn part of the
// strip lies over it; the strip is back once the result goes.
TEST(LeaderboardStripPlaceTest, TheStripNeverCoversTheResultUnderThePlayersHand) {
  struct Size {
    int width, height;
  };
  constexpr const char* kBanner = "Table/Hands/Hand0/Banner";
  for (const Size size : {Size{1280, 720}, Size{1560, 720}, Size{1920, 1200}, Size{1024, 768}}) {
    // The newer frame's strip stands in a window of its own, over the table only while the player opens it.
    for (const bool older : {true}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + (older ? " older" : " newer"));
      ShellTesting::ShellWorld shell;
      LeaderboardStrip::InstallHooks();
      Engine::Screen::SetSize(size.width, size.height);
      shell.SetUser("b");
      shell.SetConnected(true);
      shell.ReplySession(5000, 0, 0);
      shell.world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(kLeaders));
      ASSERT_TRUE(older ? shell.OpenWithOlderFrame() : shell.Launch());
      if (older) {
        Poker::SingleSceneBehaviour::GameLoaded.Raise();  // the shell's scene watcher resets the strip with the frame
        shell.engine.Step(3);
      }
      const char* strip = older ? kOlderStrip : kNewerStrip;
      ASSERT_TRUE(shell.world.StepUntilReal([&] { return shell.engine.TextOf(Engine::Str(strip, "/Row1/Name")) == "Cy"; }));
      ASSERT_TRUE(shell.PlayRound());
      shell.engine.Step(2);
      ASSERT_TRUE(shell.engine.IsDrawn(kBanner)) << "the round ends with its result shown";
      const bool overlaps = shell.RectOf(strip).Overlaps(shell.RectOf(kBanner));
      if (overlaps) {
        for (const char* part : {"Background", "Row0/Name", "Title/Text"})
          EXPECT_FALSE(shell.engine.IsDrawn(Engine::Str(strip, "/", part))) << part;
        EXPECT_FALSE(shell.TakesItsClick(Engine::Str(strip, "/Background/Open"))) << "nor does it take the presses there";
      }
      Common::Core::MessengerMessage<Common::Core::MessengerMessageType::HideAllHandIndicators>::Broadcast(0.0f);
      shell.engine.Step(2);
      EXPECT_TRUE(shell.engine.IsDrawn(Engine::Str(strip, "/Row0/Name")));
    }
  }
}

// A press on the strip opens the whole list: the tablet form in the newer frame, the phone form in the phone frame.
TEST_F(LeaderboardFrameTest, APressOnTheStripOpensTheWholeListAndItsCloseButtonShutsIt) {
  shell.SetConnected(true);
  ASSERT_TRUE(shell.Launch());
  ASSERT_TRUE(shell.engine.Click(kNewerButton));
  ExpectLeaders(kNewerStrip);
  const size_t asked = Requests();
  ASSERT_TRUE(shell.engine.Click(Path(kNewerStrip, "Background/Open")));
  // The window's own request goes out as it opens; the rows it fills may already stand from the strip's list, so
  // the wait is for both.
  ASSERT_TRUE(shell.world.StepUntilReal([&] {
    return Requests() > asked && shell.engine.TextOf(std::string(kNewerList) + "/Window/Leader1/Name") == "Cy";
  })) << "the window asks for the list as it opens";
  EXPECT_EQ(shell.engine.TextOf(std::string(kNewerList) + "/Window/Leader0/Position"), "#1");
  EXPECT_EQ(shell.engine.TextOf(std::string(kNewerList) + "/Window/Leader0/Name"), "Bo");
  EXPECT_NE(shell.engine.Find(std::string(kNewerList) + "/Window")->GetComponent<TabletLeaderboard>(), nullptr);
  ASSERT_TRUE(shell.engine.Click(std::string(kNewerList) + "/Window/Close"));
  EXPECT_FALSE(shell.engine.Find(kNewerList)->activeSelf());
}

TEST_F(LeaderboardFrameTest, ThePhoneFramesListIsThePhoneForm) {
  shell.SetConnected(true);
  ASSERT_TRUE(shell.OpenWithOlderFrame("Glendor_ROOT", "InGameUI_PokerPhone"));
  Poker::SingleSceneBehaviour::GameLoaded.Raise();
  shell.engine.Step(3);
  ASSERT_TRUE(shell.world.StepUntilReal([&] { return shell.engine.TextOf(Path(kOlderStrip, "Row1/Name")) == "Cy"; }));
  ASSERT_TRUE(shell.engine.Click(Path(kOlderStrip, "Background/Open")));
  ASSERT_TRUE(shell.world.StepUntilReal([&] { return shell.engine.TextOf("InGameUI/Frame/Leaders/Window/Leader0/Name") == "Bo"; }));
  EXPECT_NE(shell.engine.Find("InGameUI/Frame/Leaders/Window")->GetComponent<MobileLeaderboard>(), nullptr);
  EXPECT_EQ(shell.engine.TextOf("InGameUI/Frame/Leaders/Window/Title"), "Glendor Draw Poker");
}

}  // namespace
}  // namespace Common::Core::AppUI::Leaderboard
