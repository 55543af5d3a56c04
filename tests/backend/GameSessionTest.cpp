// Game sessions and round posting against the fake backend: the session reply and the local deal count, the score
// post's form and digest, every branch of the score reply, one post at a time, big hits and the per-game lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/BackendHooks.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "engine/io/Prefs.h"
#include "foundation/Messenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/catalogue/GameData.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core;
using namespace Common::Core::API;
using namespace Common::Core::API::Testing;
using Common::Core::AppUI::Universal::UserAlert;

namespace {

// The test's own digest texts (the app's come from its settings file).
constexpr const char* kFirstText = "Tq7pLmX";
constexpr const char* kSecondText = "z9K";

// What the round engine hears from the backend.
struct RoundProbe {
  std::vector<int> cash;
  int offline = 0;
  int finishCustomState = 0;
  int released = 0;  // onScoreUpdateFinished: the score update was finished
  int win = 1250;
};

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(BackendConfig::SetScoreDigestTexts(kFirstText, kSecondText).has_value());
    BackendHooks::round.GetGameWinnings = [this] { return round.win; };
    BackendHooks::round.SetTrackedCash = [this](int credits) { round.cash.push_back(credits); };
    BackendHooks::round.ActivateOfflineCredits = [this] { ++round.offline; };
    BackendHooks::round.IsWaitingForDealPending = [] { return true; };
    BackendHooks::round.FinishCustomState = [this] { ++round.finishCustomState; };
    BackendHooks::shell.GetActiveGameId = [] { return 42; };
    APIInterface::onScoreUpdateFinished.Add([this] { ++round.released; });
    LoginResponse login;
    login.success = true;
    login.qvid = 7;
    login.token = "tok-1";
    login.loginStamp = 99;
    Persistence::SetLogin(login);
  }
  void TearDown() override { BackendConfig::SetScoreDigestTexts("", ""); }

  static void OpenSession(int sessionid, int dealnum) {
    SessionResponse session;
    session.sessionid = sessionid;
    session.dealnum = dealnum;
    session.day = "240131";
    session.sessionValid = true;
    Persistence::SetSession(session);
  }
  // A round dealt in a session, as the shells count it at the deal: the session held at dealnum - 1, then the
  // round's deal counted, so its post carries dealnum.
  static void DealIn(int sessionid, int dealnum) {
    OpenSession(sessionid, dealnum - 1);
    GameAPI::UpdateDealNumber();
  }

  static std::string AlertMessage() { return UserAlert::Current() ? UserAlert::Current()->message : "<none>"; }

  AccountWorld world;
  RoundProbe round;
};

TEST_F(GameSessionTest, TheDigestIsSha1OverTheRoundAndTheSharedTexts) {
  // sha1("12" "Tq7pLmX" "7" "z9K" "0") and sha1("12" "Tq7pLmX" "1" "z9K" "1250"), worked out with sha1sum.
  EXPECT_EQ(GameAPI::ScoreDigest(12, 7, 0), "480f0316ddc30a7812634356b77c60bb9a3a84f8");
  EXPECT_EQ(GameAPI::ScoreDigest(12, 1, 1250), "474a3cf28b1abc4874c5376547fde6fc796394bd");
  // The texts are a configured secret: without them there is no digest, and they must be of 7 and 3 characters.
  EXPECT_TRUE(BackendConfig::SetScoreDigestTexts("short", "xyz").has_value());
  BackendConfig::SetScoreDigestTexts("", "");
  EXPECT_EQ(GameAPI::ScoreDigest(12, 7, 0), "");
}

TEST_F(GameSessionTest, TheScorePostSendsTheRoundAsAFormAndStartsDealsAtOne) {
  OpenSession(12, 0);
  EXPECT_EQ(GameAPI::BuildScoreUpdate(0).dealNum, 1);
  EXPECT_EQ(Persistence::Session().dealnum, 1);
  DealIn(12, 1);
  GameAPI::totalBetOnRound = 25;
  world.backend.Reply(Endpoint::ScoreUpdate, ScriptedReply::Json(R"({"success":true,"permitted":1})"));
  APIInterface::SendRoundDetails();
  EXPECT_TRUE(APIInterface::AwaitingScoreResponse());
  world.Settle();
  const auto posts = world.backend.RequestsTo(Endpoint::ScoreUpdate);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].body,
            "qvid=7&token=tok-1&sessionid=12&day=240131&handid=1&totalbet=25&totalwin=1250"
            "&encstr=474a3cf28b1abc4874c5376547fde6fc796394bd");
  EXPECT_EQ(Persistence::Session().dealnum, 1);
  EXPECT_FALSE(APIInterface::AwaitingScoreResponse());
}

TEST_F(GameSessionTest, EveryScoreReplyBranch) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    const char* alert;           // "<none>" when no alert shows
    bool kickout;                // the alert's Confirm returns to the hub
    bool released;               // the update is finished (buttons on, the held state may begin)
    bool newSession;             // a new session is asked for
    int offline;                 // offline credits switched on
    std::vector<int> cash;       // credits set
    std::optional<int> dayScore; // day score stored
    int dealAfter;               // the session's deal number after the reply (posted with 5)
  };
  const Case cases[] = {
      // The server may have counted the round: its hand id is spent, and a new session says where the count stands.
      {"no usable reply", ScriptedReply::Status(500), "<none>", false, false, true, 0, {}, {}, 5},
      {"refused with a message", ScriptedReply::Json(R"({"success":false,"message":"Session ended"})"),
       "Session ended", false, false, true, 0, {}, {}, 5},
      {"refused, msg as the message", ScriptedReply::Json(R"({"success":false,"msg":"Try later"})"), "Try later",
       false, false, true, 0, {}, {}, 5},
      {"success only: offline credits", ScriptedReply::Json(R"({"success":true})"),
       "Updating daily score failed. Activating offline credits.", false, true, false, 1, {}, {}, 5},
      {"no keys at all: offline credits", ScriptedReply::Json("{}"),
       "Updating daily score failed. Activating offline credits.", false, true, false, 1, {}, {}, 5},
      {"not permitted, empty message", ScriptedReply::Json(R"({"success":true,"permitted":0,"message":""})"), "",
       true, false, false, 0, {}, {}, 5},
      {"permitted with bankroll, day score and message",
       ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":5000,"dayscore":300,"message":"Nice hand"})"),
       "Nice hand", false, true, false, 0, {5000}, 300, 5},
      {"permitted without bankroll", ScriptedReply::Json(R"({"success":true,"permitted":1})"), "<none>", false, true,
       false, 0, {}, {}, 5},
      {"permitted with bankroll 0", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":0})"), "<none>",
       false, true, false, 0, {0}, {}, 5},
      // Keys are read from the parsed reply: words inside a message are not keys.
      {"a message that mentions the keys", ScriptedReply::Json(R"({"permitted":1,"message":"success: bankroll up"})"),
       "success: bankroll up", false, true, false, 0, {}, {}, 5},
      // A number that does not fit its field is missing for the record and for the key check alike: the round
      // goes offline and is released, instead of ending on an empty alert and sticking.
      {"permitted past the int range", ScriptedReply::Json(R"({"success":true,"permitted":4294967297})"),
       "Updating daily score failed. Activating offline credits.", false, true, false, 1, {}, {}, 5},
      {"bankroll past the int range", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":4294967297})"),
       "<none>", false, true, false, 0, {}, {}, 5},
  };
  world.backend.Reply(Endpoint::GameSession,
                      ScriptedReply::Json(R"({"sessionid":13,"dealnum":0,"credits":"900","day":"240131"})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    round = RoundProbe{};
    GameAPI::ClearSession();  // each reply at a table of its own
    UserAlert::ForceClose();
    world.engine.Step();  // the closed alert goes at the end of the frame; a Show before then would refill it
    APIInterface::SetDailyScore(0);
    DealIn(12, 5);
    const size_t sessionsBefore = world.backend.RequestsTo(Endpoint::GameSession).size();
    world.backend.Reply(Endpoint::ScoreUpdate, c.reply);
    APIInterface::SendRoundDetails();
    world.Settle();

    EXPECT_FALSE(APIInterface::AwaitingScoreResponse());
    EXPECT_EQ(AlertMessage(), c.alert);
    if (c.kickout) {
      ASSERT_NE(UserAlert::Current(), nullptr);
      EXPECT_TRUE(static_cast<bool>(UserAlert::Current()->onConfirm));
      EXPECT_FALSE(UserAlert::Current()->showCancel);
    }
    EXPECT_EQ(round.released, c.released ? 1 : 0);
    const auto sessions = world.backend.RequestsTo(Endpoint::GameSession);
    ASSERT_EQ(sessions.size() - sessionsBefore, c.newSession ? 1u : 0u);
    if (c.newSession) {
      EXPECT_EQ(sessions.back().target, "/qv_api/session/?qv_app=qvmobile&qvid=7&token=tok-1&gameid=42");
      // The new session's reply lets the held round go, with the session's credits.
      EXPECT_EQ(round.finishCustomState, 1);
      EXPECT_EQ(Persistence::Session().sessionid, 13);
      EXPECT_EQ(round.cash, std::vector<int>{900});
    } else {
      EXPECT_EQ(round.cash, c.cash);
      EXPECT_EQ(Persistence::Session().dealnum, c.dealAfter);
    }
    EXPECT_EQ(round.offline, c.offline);
    EXPECT_EQ(APIInterface::GetDailyScore(), c.dayScore.value_or(0));
  }
}

TEST_F(GameSessionTest, ARefusedPostThatGetsNoNewSessionStillReleasesTheRound) {
  struct Case {
    const char* name;
    std::function<void(AccountWorld&)> arrange;
  };
  const Case cases[] = {
      {"the session reply has no session",
       [](AccountWorld& w) { w.backend.Reply(Endpoint::GameSession, ScriptedReply::Json(R"({"sessionid":0})")); }},
      {"the session reply fails", [](AccountWorld& w) { w.backend.Reply(Endpoint::GameSession, ScriptedReply::Status(503)); }},
      {"no game menu: no session request is sent", [](AccountWorld&) { BackendHooks::shell.GetActiveGameId = nullptr; }},
  };
  world.backend.Reply(Endpoint::ScoreUpdate, ScriptedReply::Json(R"({"success":false})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    round = RoundProbe{};
    DealIn(12, 5);
    c.arrange(world);
    APIInterface::SendRoundDetails();
    world.Settle();
    EXPECT_EQ(round.released, 1);
    EXPECT_EQ(round.finishCustomState, 0);
    EXPECT_FALSE(APIInterface::IsSessionValid()) << "the refused session counts no more rounds";
  }
}

TEST_F(GameSessionTest, ASecondPostWhileOneWaitsIsRefused) {
  DealIn(12, 5);
  world.backend.Reply(Endpoint::ScoreUpdate, ScriptedReply::Json(R"({"success":true,"permitted":1})").After(0.3));
  APIInterface::SendRoundDetails();
  APIInterface::SendRoundDetails();
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::ScoreUpdate).size(), 1u);
  EXPECT_EQ(round.released, 1);
  // The next round posts again.
  GameAPI::UpdateDealNumber();
  APIInterface::SendRoundDetails();
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::ScoreUpdate).size(), 2u);
}

// The session's answer may come after the deal (0.3-1.5 s late in the field): such a round went with "totalbet" 0, or
// the bet of an earlier round, and its win, so the server paid a win on a bet it never took. Only a round whose deal
// was counted in the session held now is posted, once; any other ends at once, nothing awaited.
TEST_F(GameSessionTest, ARoundIsPostedOnlyInTheSessionItsDealWasCountedIn) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"dealt before the session came", [] { OpenSession(12, 5); }},
      {"dealt without a session, the session came mid-round",
       [] {
         GameAPI::ClearSession();
         GameAPI::UpdateDealNumber();
         OpenSession(12, 5);
       }},
      {"dealt in one session, another came mid-round",
       [] {
         DealIn(12, 5);
         OpenSession(13, 0);
       }},
      {"dealt in a session that was lost and came back mid-round",
       [] {
         DealIn(12, 5);
         const SessionResponse same = Persistence::Session();
         GameAPI::ClearSession();
         Persistence::SetSession(same);
       }},
  };
  world.backend.Reply(Endpoint::ScoreUpdate, ScriptedReply::Json(R"({"success":true,"permitted":1})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    round = RoundProbe{};
    GameAPI::totalBetOnRound = 25;
    c.arrange();
    APIInterface::SendRoundDetails();
    EXPECT_FALSE(APIInterface::AwaitingScoreResponse());
    world.Settle();
    EXPECT_TRUE(world.backend.RequestsTo(Endpoint::ScoreUpdate).empty());
    EXPECT_EQ(round.released, 0) << "the round engine goes on by itself";
    EXPECT_FALSE(GameAPI::IsRoundInSession());
  }
  EXPECT_TRUE(world.engine.log().Contains("the round was not dealt in this session"));

  // A round dealt in the session is posted once: the deal is spent by its post.
  DealIn(12, 5);
  EXPECT_TRUE(GameAPI::IsRoundInSession());
  APIInterface::SendRoundDetails();
  world.Settle();
  APIInterface::SendRoundDetails();
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::ScoreUpdate).size(), 1u);
}

TEST_F(GameSessionTest, WithoutTheDigestTextsNoRoundIsPostedAndTheGameGoesOn) {
  BackendConfig::SetScoreDigestTexts("", "");
  DealIn(12, 5);
  APIInterface::SendRoundDetails();
  EXPECT_EQ(round.released, 0);  // not inside the round engine's own step
  world.engine.Step(2);
  EXPECT_TRUE(world.backend.RequestsTo(Endpoint::ScoreUpdate).empty());
  EXPECT_EQ(round.released, 1);
  EXPECT_EQ(Persistence::Session().dealnum, 5) << "a hand id is never used twice";
  EXPECT_TRUE(APIInterface::IsSessionValid()) << "nothing went to the server: its session stands";
  EXPECT_TRUE(world.engine.log().Contains("the score digest is not configured"));
}

TEST_F(GameSessionTest, ASessionReplyAddsTheDealsCountedWithoutOne) {
  for (int i = 0; i < 3; ++i) GameAPI::UpdateDealNumber();
  EXPECT_EQ(GameAPI::localDealNum, 3);
  world.backend.Reply(Endpoint::GameSession, ScriptedReply::Json(
      R"({"sessionid":12,"dealnum":40,"credits":"0","day":"240131","screenHand":800,"screenTotal":4000,"dayscore":77})"));
  EXPECT_FALSE(GameAPI::PostSessionRequest(-1));
  EXPECT_TRUE(GameAPI::PostSessionRequest(42));
  EXPECT_FALSE(GameAPI::PostSessionRequest(42));  // one in flight
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::GameSession).size(), 1u);
  EXPECT_TRUE(APIInterface::IsSessionValid());
  EXPECT_EQ(Persistence::Session().dealnum, 43);
  EXPECT_EQ(GameAPI::localDealNum, 0);
  EXPECT_EQ(round.cash, std::vector<int>{0});
  EXPECT_EQ(APIInterface::GetDailyScore(), 77);
  EXPECT_EQ(APIInterface::GetScreenHand(), 800);
  EXPECT_EQ(APIInterface::GetScreenTotal(), 4000);
  EXPECT_EQ(round.finishCustomState, 1);
  GameAPI::UpdateDealNumber();
  EXPECT_EQ(Persistence::Session().dealnum, 44);
  // A session reply without a session changes nothing and lets nothing go.
  world.backend.Reply(Endpoint::GameSession, ScriptedReply::Json(R"({"sessionid":0})"));
  GameAPI::PostSessionRequest(42);
  world.Settle();
  EXPECT_EQ(Persistence::Session().sessionid, 12);
  EXPECT_EQ(round.finishCustomState, 1);
}

TEST_F(GameSessionTest, ABigHitIsStoredUntilItsUploadSucceedsAndRetriedAfterwards) {
  Persistence::SetLoginCredentials(LoginRequest{});
  OpenSession(12, 9);
  world.backend.Reply(Endpoint::PostScreenshot, ScriptedReply::Status(500));
  APIInterface::PostBigHitScreenshot("QUJD", 42, true, 4000, false);
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::PostScreenshot).at(0).body,
            "qvid=7&token=tok-1&gameid=42&img=data%3aimage%2fjpeg%3bbase64%2cQUJD&handid=9&totalwin=4000&ar=1.6"
            "&debug=False");
  EXPECT_EQ(Persistence::UserBigHit(), "42|w|4000|QUJD|False");
  EXPECT_TRUE(world.engine.log().Contains("Screenshot post failed. Will try again later"));

  world.backend.Reply(Endpoint::PostScreenshot, ScriptedReply::Json(R"({"success":true,"shareUrl":"https://s/1"})"));
  world.engine.Advance(GameAPI::kFirstRetrySeconds + 1);
  APIInterface::RetryStoredBigHitUpload();
  world.Settle();
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::PostScreenshot).size(), 2u);
  EXPECT_EQ(Persistence::UserBigHit(), "");
  ASSERT_TRUE(Persistence::BigHitValidation().has_value());
  EXPECT_EQ(Persistence::BigHitValidation()->shareUrl, "https://s/1");

  // Unreadable stored big hits are dropped with their log line, not uploaded.
  for (const char* stored : {"-1|n|10|QUJD|True", "42|n|10"}) {
    Persistence::SetUserBigHit(stored);
    APIInterface::RetryStoredBigHitUpload();
    world.Settle();
    EXPECT_EQ(Persistence::UserBigHit(), "");
  }
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::PostScreenshot).size(), 2u);
  EXPECT_TRUE(world.engine.log().Contains("Game ID not found. -1"));
  EXPECT_TRUE(world.engine.log().Contains("Split Screenshot string wrong length 3"));
}

// Every connection check asks for a retry; a failing upload must not go out at each of them.
TEST_F(GameSessionTest, AFailedBigHitIsRetriedAfterGrowingWaitsAndAtMostABoundedNumberOfTimes) {
  Persistence::SetLoginCredentials(LoginRequest{});
  OpenSession(12, 9);
  world.backend.Reply(Endpoint::PostScreenshot, ScriptedReply::Status(500));
  APIInterface::PostBigHitScreenshot("QUJD", 42, true, 4000, false);
  world.Settle();
  const auto sends = [this] { return world.backend.RequestsTo(Endpoint::PostScreenshot).size(); };
  const auto check = [this] {
    APIInterface::RetryStoredBigHitUpload();
    world.Settle();
  };
  size_t sent = 1;
  double wait = GameAPI::kFirstRetrySeconds;
  for (int retry = 1; retry <= GameAPI::kRetriesPerRun; ++retry) {
    // The wait runs from the failed reply, a frame or so after the check that sent it.
    world.engine.Advance(wait - 1);
    check();
    EXPECT_EQ(sends(), sent) << "retry " << retry << " came before its wait of " << wait << " s";
    world.engine.Advance(2);
    check();
    EXPECT_EQ(sends(), ++sent) << "retry " << retry << " after " << wait << " s";
    wait = std::min(wait * 2, GameAPI::kLongestRetrySeconds);
  }
  EXPECT_EQ(wait, GameAPI::kLongestRetrySeconds);
  // The bound is reached: no more sends this run, and the picture stays stored for the next.
  world.engine.Advance(2 * GameAPI::kLongestRetrySeconds);
  check();
  EXPECT_EQ(sends(), sent);
  EXPECT_EQ(Persistence::UserBigHit(), "42|w|4000|QUJD|False");

  // A new big hit starts the count again, and an accepted upload ends the retries.
  world.backend.Reply(Endpoint::PostScreenshot, ScriptedReply::Json(R"({"success":true,"shareUrl":"https://s/2"})"));
  APIInterface::PostBigHitScreenshot("QUJE", 42, true, 5000, false);
  world.Settle();
  EXPECT_EQ(sends(), ++sent);
  EXPECT_EQ(Persistence::UserBigHit(), "");
  check();
  EXPECT_EQ(sends(), sent);
}

TEST_F(GameSessionTest, PerGameLookups) {
  int overrides = 0;
  BackendHooks::shell.SetStoplightOverride = [&] { return ++overrides, true; };
  std::string description;
  BackendHooks::shell.OnGameDescription = [&](const std::string& d) { description = d; };
  std::vector<LeaderboardResponse> boards;
  GameAPI::leaderboardRetrieved.Add([&](const LeaderboardResponse& r) { boards.push_back(r); });
  world.backend.Reply(Endpoint::Stoplight, ScriptedReply::Json(R"({"success":true,"training":1})"));
  world.backend.Reply(Endpoint::GameInfo, ScriptedReply::Json(R"({"success":true,"desc":"Deuces are wild."})"));
  world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(
      R"({"success":true,"thedate":"Jan 31","leaders":[{"name":"Jack &amp; Jill","score":"1200","rank":1,"profile_pic":"\\/pics\\/1.png"}]})"));
  GameAPI::RequestStoplightStatus(42);
  GameAPI::RequestGameInfo(42);
  GameAPI::RequestLeaderboard(42);
  GameAPI::RequestLeaderboard(-1);
  world.Settle();
  EXPECT_TRUE(APIInterface::UseStoplight(42));
  EXPECT_EQ(overrides, 1);
  EXPECT_EQ(description, "Deuces are wild.");
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::Leaderboard).size(), 1u);
  const LeaderboardResponse& held = APIInterface::GetLeaderboard();
  EXPECT_EQ(held.game, GameData::GetGameFromId(42));
  ASSERT_EQ(held.LeaderCount(), 1);
  EXPECT_EQ(held.leaders[0].Username(), "Jack & Jill");
  EXPECT_EQ(held.leaders[0].Score(), 1200);
  EXPECT_EQ(held.leaders[0].ProfilePictureUrl(), world.backend.Url("pics/1.png"));
}

}  // namespace
