// A hub-launched game against a hostile or slow server, played by mouse:
//   - the server's message shows as the text it is (no tag of it read, no escape of it in the log), and a permitted
//     past the int range sends the game to offline credits instead of leaving the round stuck;
//   - a session that arrives mid-round (late, or lost and back) posts no round that was not dealt in it;
//   - a hub whose descriptions answer late or never holds neither the session nor the rounds' posts;
//   - session credits or a deal number the table cannot hold (negative, no whole number, past the int) make a
//     session reply that cannot be read: logged, nothing taken or stored; credits past the meter are the server's;
//   - no hand id goes twice in a session whatever the reply: a counted round whose reply carries a figure the table
//     cannot take stays counted, and a post answered late, unreadably, refused or sent round in redirects (over
//     plain http too) ends the session for counting, the next round waiting for a new one; so do spent deal numbers;
//   - a post refused as unauthorised (401, 403, a web page, a loop of redirects) asks for a new session, and a
//     session request that brings none is asked again with a growing wait; meanwhile the frame says the rounds are
//     not being saved, the log says why once, and when a round is counted again after uncounted play the server's
//     count replacing the credits is explained once;
//   - a round whose save is still landing when the player leaves the table is posted all the same, once.
// Against a server that keeps a ledger, every post carries the stake the table took and the win it paid, and the
// game's credits end on the server's bankroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/GameAPI.h"
#include "backend/NetworkRequest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/Invariant.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RichText.h"
#include "shell/frame/RoundsSavedLabel.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/App.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/ScoreLedger.h"

namespace {

using Common::Core::API::APIInterface;
using Common::Core::API::Endpoint;
using Common::Core::API::GameAPI;
using Common::Core::API::NetworkRequest;
using Common::Core::API::Testing::ScoreLedger;
using Common::Core::AppUI::Universal::UserAlert;
using Manager = Poker::GameStateManagerBehaviour;
using ShellTesting::ScriptedReply;
using ShellTesting::ShellWorld;
using Common::Mother::Universal::Game::RoundsSavedLabel;

constexpr const char* kTrackingLabel = "GameFrame/Header/Profile/Tracking";
constexpr const char* kStoredCredits = "17_credits";  // Glendor's

// Closes an open alert by its button; whether one was open.
bool Dismiss(ShellWorld& shell) {
  shell.engine.Step(2);
  if (UserAlert::Instance() == nullptr || !UserAlert::IsOpen()) return false;
  EXPECT_TRUE(shell.engine.Click(UserAlert::Instance()->confirmButton->gameObject()->Path()));
  shell.engine.Step(2);
  return true;
}

// The frame's word for tracked play, as the next frame shows it.
std::string TrackingWord(ShellWorld& shell) {
  shell.engine.Step(1);
  return shell.engine.TextOf(kTrackingLabel);
}

size_t LogLinesWith(ShellWorld& shell, const std::string& part) {
  size_t count = 0;
  for (const Engine::LogEntry& entry : shell.engine.log().Entries())
    if (entry.message.find(part) != std::string::npos) ++count;
  return count;
}

// One round by mouse: `press` deals ("BetMax", or "Deal" at the bet set), `midRound` runs between the deal and the
// draw, and the round ends with its post answered. The stake is what the deal took from the credits.
struct Played {
  int stake = 0;
  int win = 0;
};
Played PlayRound(ShellWorld& shell, const char* press, const std::function<void()>& midRound = {}) {
  Played played;
  const int before = Manager::GetCash();
  EXPECT_TRUE(shell.engine.Click(shell.Bar(press)));
  EXPECT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  played.stake = before - Manager::GetCash();
  if (midRound) midRound();
  EXPECT_TRUE(shell.FinishRound());
  played.win = Poker::DealingSystem::GetInstance()->GetGameWinnings(false);
  return played;
}

// Each post went with the stake and the win of the round it stands for, no hand id twice in a session, and the
// credits are the server's.
void ExpectTheLedgerHolds(const ScoreLedger& ledger, const std::vector<Played>& posted) {
  const std::vector<ScoreLedger::Post> posts = ledger.Posts();
  EXPECT_EQ(ledger.HandIdsPostedTwice(), std::vector<std::string>{});
  ASSERT_EQ(posts.size(), posted.size());
  for (size_t i = 0; i < posts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(posts[i].totalbet, posted[i].stake);
    EXPECT_EQ(posts[i].totalwin, posted[i].win);
  }
  EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
}

// The frame says the rounds are saved, the ledger holds, and the stored credits are the server's too.
void ExpectTrackedAndTheLedgerHolds(ShellWorld& shell, const ScoreLedger& ledger, const std::vector<Played>& posted) {
  EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
  shell.world.Settle();
  ExpectTheLedgerHolds(ledger, posted);
  EXPECT_EQ(Engine::Prefs::GetInt(kStoredCredits), ledger.Bankroll());
}

// How many requests to `counted` reached the server before the first one to `first` (all of them when none did).
size_t RequestsBeforeTheFirst(const ShellWorld& shell, Endpoint counted, Endpoint first) {
  using Common::Core::API::Testing::FakeBackend;
  const std::string firstPath = "/" + FakeBackend::PathOf(first);
  const std::string countedPath = "/" + FakeBackend::PathOf(counted);
  size_t count = 0;
  for (const auto& request : shell.world.backend.Requests()) {
    if (request.path == firstPath) break;
    if (request.path == countedPath) ++count;
  }
  return count;
}

TEST(HostileServerTest, TheServersMessageShowsAsPlainTextAndAnOutOfRangePermitGoesOffline) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  ASSERT_TRUE(shell.Launch());

  shell.world.backend.Reply(
      Endpoint::ScoreUpdate,
      ScriptedReply::Json(R"({"success":true,"permitted":1,"message":"<size=400><color=red>You won</color></size>\u001b]0;owned\u0007"})"));
  ASSERT_TRUE(shell.PlayRound());
  shell.engine.Step(2);
  ASSERT_NE(UserAlert::Instance(), nullptr);
  const Engine::Text* message = UserAlert::Instance()->messageText.Get();
  ASSERT_NE(message, nullptr);
  for (const Engine::RichSpan& span : Engine::RichText::Parse(message->text)) {
    EXPECT_FALSE(span.size.has_value()) << "a size tag of the server's was read";
    EXPECT_FALSE(span.color.has_value()) << "a colour tag of the server's was read";
  }
  EXPECT_NE(Engine::RichText::Strip(message->text).find("You won"), std::string::npos);
  for (const Engine::LogEntry& entry : shell.engine.log().Entries())
    EXPECT_EQ(entry.message.find('\x1b'), std::string::npos) << entry.message;
  ASSERT_TRUE(shell.engine.Click(UserAlert::Instance()->confirmButton->gameObject()->Path()));

  shell.world.backend.Reply(Endpoint::ScoreUpdate,
                            ScriptedReply::Json(R"({"success":true,"permitted":4294967297,"bankroll":1})"));
  ASSERT_TRUE(shell.PlayRound()) << "the round is released";
  EXPECT_TRUE(Poker::GameStateManagerBehaviour::IsUsingOfflineCredits());
  shell.engine.Step(2);
  ASSERT_NE(UserAlert::Current(), nullptr);
  EXPECT_EQ(UserAlert::Current()->message, "Updating daily score failed. Activating offline credits.");
  ASSERT_TRUE(shell.engine.Click(UserAlert::Instance()->confirmButton->gameObject()->Path()));
  shell.engine.Step(2);
  EXPECT_TRUE(shell.PlayRound()) << "and the next one plays";
}

// A late session answer once let a round dealt before it go as "handid=1&totalbet=0&totalwin=1": the server paid a
// win on a bet it never took. A round dealt without the session, or in one since lost, is not posted; the rounds
// dealt in a session are, each with its own stake (a lost session's next round once went with the one before's).
TEST(HostileServerTest, ASessionThatArrivesMidRoundPostsNoRoundThatWasNotDealtInIt) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  ScoreLedger ledger(shell.world.backend, 5000);
  ledger.HoldSessionAnswers(true);
  ASSERT_TRUE(shell.Launch(Common::Core::Game::QVGlendorDraw, /*waitForTheSession=*/false));
  ASSERT_TRUE(shell.world.StepUntilReal([] { return GameAPI::sessionRequestActive; }, 5));
  ASSERT_FALSE(APIInterface::IsSessionValid());
  ledger.HoldSessionAnswers(false);

  const auto sessionComes = [&] {
    shell.world.backend.ReleaseHeld();
    ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
  };
  std::vector<Played> posted;
  PlayRound(shell, "BetMax", sessionComes);
  EXPECT_TRUE(ledger.Posts().empty()) << "dealt before the session came";
  posted.push_back(PlayRound(shell, "BetMax"));
  ASSERT_EQ(ledger.Posts().size(), 1u);
  EXPECT_TRUE(Dismiss(shell)) << "the round before the session was the table's own: its credits are the server's now";

  // The session is lost (as a scene change drops it); the next round is dealt on one hand without one, and the
  // connection's return brings a new session before the draw.
  GameAPI::ClearSession();
  for (int press = 0; press < 10 && Poker::DealingSystem::GetInstance()->GetHandsBet() != 1; ++press)
    ASSERT_TRUE(shell.engine.Click(shell.Bar("SelectHands")));
  ASSERT_EQ(Poker::DealingSystem::GetInstance()->GetHandsBet(), 1);
  const Played lost = PlayRound(shell, "Deal", [&] {
    Common::Core::API::Connection::onNetworkStateChange.Raise(true);
    ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
  });
  EXPECT_NE(lost.stake, posted[0].stake) << "the stakes must differ to show whose is posted";
  EXPECT_EQ(ledger.Posts().size(), 1u) << "dealt without the session that came";
  posted.push_back(PlayRound(shell, "Deal"));
  shell.world.Settle();
  ExpectTheLedgerHolds(ledger, posted);
  const std::vector<ScoreLedger::Post> posts = ledger.Posts();
  EXPECT_EQ(posts[0].handid, 5);  // session 31 at deal 4
  EXPECT_EQ(posts[1].handid, 6);  // session 32 at deal 5
}

// The hub asks for all 68 game descriptions at once. Against descriptions that answered after 4 s the session
// request never left in 35 s and 40 rounds went untracked; against ones that never answered the first post left after
// 5.7 s. The session and the posts have a lane of their own, and a queued description gives up at its time-out.
TEST(HostileServerTest, ASlowHubHoldsNeitherTheSessionNorThePostsAndNoRequestWaitsPastItsTimeOut) {
  struct Hub {
    const char* name;
    ScriptedReply descriptions;
  };
  const Hub hubs[] = {
      {"descriptions that answer late", ScriptedReply::Json(R"({"success":true,"desc":"A game"})").After(1.0)},
      {"descriptions that never answer", ScriptedReply::Never()},
  };
  constexpr int kDescriptions = 68;
  for (const Hub& hub : hubs) {
    SCOPED_TRACE(hub.name);
    ShellWorld shell;
    shell.SetUser("b");
    shell.SetConnected(true);
    ScoreLedger ledger(shell.world.backend, 5000);
    // Shortened from 5 s, so the queue's end comes in a test's time.
    NetworkRequest::Instance()->textTimeoutSeconds = 1.5;
    shell.world.backend.Reply(Endpoint::GameInfo, hub.descriptions);
    for (int id = 0; id < kDescriptions; ++id) GameAPI::RequestGameInfo(id);
    ASSERT_TRUE(shell.Launch());
    ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
    // Queued behind the hub, the session went after every description; in its own lane it goes while they wait,
    // and the descriptions stop at their time-out after a round or two of places (never the whole burst).
    constexpr size_t kFewRoundsOfPlaces = 3 * NetworkRequest::kMaxTextRequestsInFlight;
    EXPECT_LE(RequestsBeforeTheFirst(shell, Endpoint::GameInfo, Endpoint::GameSession), kFewRoundsOfPlaces);

    std::vector<Played> posted;
    for (int round = 0; round < 2; ++round) posted.push_back(PlayRound(shell, "BetMax"));
    EXPECT_LE(RequestsBeforeTheFirst(shell, Endpoint::GameInfo, Endpoint::ScoreUpdate), kFewRoundsOfPlaces);
    ExpectTheLedgerHolds(ledger, posted);

    // Each description on the wire ends at its time-out, and the ones that never found a place end at theirs unsent.
    ASSERT_TRUE(shell.world.StepUntilReal([] { return NetworkRequest::PendingRequests() == 0; }, 10));
    EXPECT_LE(shell.world.backend.RequestsTo(Endpoint::GameInfo).size(), kFewRoundsOfPlaces);
  }
}

// Session figures the table cannot hold. Session credits "-250" once showed CREDITS -250, stored it and locked the
// table, and a deal number of 2147483647 overflowed at the next deal; a deal number of 2^31 was read as absent, so
// the session was taken at deal 0 and its rounds went as hand ids 1, 2, ... Each is a reply that cannot be read:
// the credits and the store keep the table's own figures, and the server's count comes in with its next readable
// answer (with nothing to explain: no round was played meanwhile).
TEST(HostileServerTest, SessionFiguresTheTableCannotHoldMakeAReplyThatCannotBeRead) {
  struct Case {
    const char* credits;
    const char* dealnum;
    const char* logged;
  };
  const Case cases[] = {
      {"-250", "4", "credits -250"},
      {"lots", "4", "credits \"lots\""},
      {"2147483648", "4", "credits \"2147483648\""},
      {"5000", "2147483647", "dealnum 2147483647"},
      {"5000", "2147483648", "dealnum \"2147483648\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    ShellWorld shell;
    shell.SetUser("b");
    shell.SetConnected(true);
    ScoreLedger ledger(shell.world.backend, 5000);
    const ScriptedReply reply = ScriptedReply::Json(Engine::Str(R"({"sessionid":40,"dealnum":)", c.dealnum,
                                                                R"(,"credits":")", c.credits, R"(","day":"261227"})"));
    // The frame asks as the load ends and again as the connection is announced: both get the figure.
    shell.world.backend.Queue(Endpoint::GameSession, {reply, reply});
    ASSERT_TRUE(shell.Launch());
    ASSERT_TRUE(shell.world.StepUntilReal([&] {
      return shell.world.backend.RequestsTo(Endpoint::GameSession).size() == 2 && !GameAPI::sessionRequestActive;
    }, 10));
    EXPECT_FALSE(APIInterface::IsSessionValid());
    EXPECT_EQ(Manager::GetCash(), Manager::kOfflineCredits) << "the table's own credits";
    EXPECT_FALSE(Engine::Prefs::HasKey(kStoredCredits)) << "nothing of the reply stored";
    EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kNotSaved);
    EXPECT_EQ(LogLinesWith(shell, c.logged), 2u) << "each reply, once";
    // The session is asked again after its wait, on the engine's clock, and the server's count comes in.
    ASSERT_TRUE(GameAPI::SessionRetryPending());
    shell.engine.Advance(GameAPI::kFirstSessionRetrySeconds);
    ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
    EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
    EXPECT_FALSE(Dismiss(shell)) << "no round was played uncounted: nothing to explain";
    const std::vector<Played> posted{PlayRound(shell, "BetMax")};
    EXPECT_FALSE(Dismiss(shell));
    ExpectTrackedAndTheLedgerHolds(shell, ledger, posted);
  }
}

// A player with more than the meter's 9,999,999 credits on the server never played tracked again: the session reply
// was unreadable and asked again every minute for ever. The server's count is taken as it is.
TEST(HostileServerTest, ASessionWithCreditsPastTheMeterPlaysTrackedRounds) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  ScoreLedger ledger(shell.world.backend, 10'000'000);
  ASSERT_TRUE(shell.Launch());
  ASSERT_TRUE(APIInterface::IsSessionValid());
  EXPECT_EQ(Manager::GetCash(), 10'000'000);
  EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
  std::vector<Played> posted;
  for (int round = 0; round < 3; ++round) posted.push_back(PlayRound(shell, "BetMax"));
  ExpectTrackedAndTheLedgerHolds(shell, ledger, posted);
}

// The server counts a round the moment its post arrives; its answer may still be one the table cannot use. The old
// client undid the deal for any such answer, so the next round went out under the same hand id in the same session
// (with bankroll -300 byte for byte the post before): a server that refuses a repeated hand id drops a real round,
// one that does not counts it twice. A reply that came keeps its round counted (a figure in it the table cannot
// take is logged and left); one that came too late, could not be read or went round in redirects ends the session
// for counting, and the next round waits for a new one. Either way no hand id goes twice, no finished round is
// missing, and the credits end on the server's bankroll.
TEST(HostileServerTest, NoHandIdTheServerMayHaveCountedIsSentAgain) {
  const std::string counted = R"({"success":true,"permitted":1,"bankroll":{bankroll}})";
  struct Case {
    const char* name;
    ScriptedReply answer;  // what the server answers the counted round with
    bool sessionEnds;
    const char* logged;
  };
  const Case cases[] = {
      {"a negative bankroll", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":-300})"), false,
       "bankroll -300 is below nothing"},
      {"a bankroll in text", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":"4997"})"), false,
       "bankroll \"4997\" is no whole number"},
      {"a bankroll that is no whole number", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":2.5})"),
       false, "bankroll \"2.5\" is no whole number"},
      {"a bankroll past the int", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":4294967297})"),
       false, "bankroll \"4294967297\" is no whole number"},
      {"a bankroll of NaN", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":NaN})"), true,
       "the score reply could not be read"},
      {"an answer after the time-out", ScriptedReply::Json(counted).After(2.5), true,
       "the score post went unanswered"},
      {"a loop of redirects over plain http", ScriptedReply::Redirect("/loop/"), true, "loop of redirects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld shell;
    shell.SetUser("b");
    shell.SetConnected(true);
    ScoreLedger ledger(shell.world.backend, 5000);
    shell.world.backend.ReplyAt("loop/", ScriptedReply::Redirect("/loop/"));
    ASSERT_TRUE(shell.Launch());
    std::vector<Played> posted{PlayRound(shell, "BetMax")};
    const size_t sessionsBefore = shell.world.backend.RequestsTo(Endpoint::GameSession).size();
    ledger.AnswerCountedWith({c.answer});
    // Shortened from 5 s, so the late answer comes past it in a test's time.
    NetworkRequest::Instance()->textTimeoutSeconds = 1;
    posted.push_back(PlayRound(shell, "BetMax"));
    NetworkRequest::Instance()->textTimeoutSeconds = 5;
    ASSERT_TRUE(shell.world.StepUntilReal([] { return !GameAPI::sessionRequestActive; }, 10));
    EXPECT_EQ(shell.world.backend.RequestsTo(Endpoint::GameSession).size() - sessionsBefore, c.sessionEnds ? 1u : 0u)
        << "a new session for a round whose count the client cannot know";
    EXPECT_EQ(LogLinesWith(shell, c.logged), 1u);
    for (int round = 0; round < 2; ++round) posted.push_back(PlayRound(shell, "BetMax"));
    EXPECT_FALSE(Dismiss(shell)) << "the table's credits were the server's all along";
    ExpectTrackedAndTheLedgerHolds(shell, ledger, posted);
  }
}

// A session counted near the end of its deal numbers (2147483646): one post, then every round unposted while the
// frame said TRACKING PLAY. Once its last number is spent the session ends for counting, a new one is asked for and
// the next round waits for it: every round reaches the server.
TEST(HostileServerTest, ASessionWhoseDealNumbersRunOutIsReplacedBeforeTheNextRound) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  ScoreLedger ledger(shell.world.backend, 5000);
  ledger.NextSessionAt(2147483646);
  ASSERT_TRUE(shell.Launch());
  ASSERT_TRUE(APIInterface::IsSessionValid());
  std::vector<Played> posted;
  for (int round = 0; round < 3; ++round) posted.push_back(PlayRound(shell, "BetMax"));
  ExpectTrackedAndTheLedgerHolds(shell, ledger, posted);
  const std::vector<ScoreLedger::Post> posts = ledger.Posts();
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].handid, 2147483647);
  EXPECT_NE(posts[1].sessionid, posts[0].sessionid) << "in a new session";
  EXPECT_EQ(LogLinesWith(shell, "deal numbers have run out"), 1u);
}

// The post waits for the round's save to land (the server counts the round on arrival). A player who left the table
// in that window lost the round: the scene load ended the session, and the post found its round no longer the
// session's. The post is made as the round ends and goes when the save has landed, table or no table; the table the
// player goes to waits for nothing.
TEST(HostileServerTest, ARoundIsPostedOnceWhenThePlayerLeavesTheTableWhileItsSaveLands) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  ScoreLedger ledger(shell.world.backend, 5000);
  ASSERT_TRUE(shell.Launch());
  std::vector<Played> posted{PlayRound(shell, "BetMax")};

  // The file worker is held, so the round's save waits on it (for at most a while, should the test fail).
  struct HeldWorker {
    std::promise<void> gate;
    bool open = false;
    HeldWorker() {
      Engine::BackgroundQueue::Run([held = gate.get_future().share()] { held.wait_for(std::chrono::seconds(20)); });
    }
    void Open() {
      if (!std::exchange(open, true)) gate.set_value();
    }
    ~HeldWorker() { Open(); }
  } worker;
  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.engine.Click(shell.Bar("BetMax")));
  ASSERT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  const int stake = before - Manager::GetCash();
  ASSERT_TRUE(shell.engine.Click(shell.Bar("Draw")));
  shell.engine.Step(2);
  if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) {
    ASSERT_TRUE(shell.engine.Click(shell.Bar("Draw")));
  }
  ASSERT_TRUE(shell.engine.StepUntil([] { return APIInterface::AwaitingScoreResponse(); }, 3000));
  const int win = Poker::DealingSystem::GetInstance()->GetGameWinnings(false);
  ASSERT_TRUE(Engine::Prefs::SavesUnderWay()) << "the round's save is still landing";
  EXPECT_EQ(ledger.Posts().size(), 1u) << "nothing posted before the save";

  // The player leaves the table: its scene goes, as on the way to the hub (through the memory-flush scene), and
  // the session ends with the load.
  Engine::SceneManager::LoadScene(Common::Core::App::kMemoryFlushSceneName);
  ASSERT_TRUE(shell.world.StepUntilReal([] { return !APIInterface::IsSessionValid(); }, 10));
  EXPECT_FALSE(APIInterface::AwaitingScoreResponse()) << "the hub waits for no answer";
  worker.Open();
  ASSERT_TRUE(shell.world.StepUntilReal([&] { return ledger.Posts().size() == 2; }, 10));
  shell.world.Settle();
  posted.push_back({stake, win});
  ExpectTheLedgerHolds(ledger, posted);
  EXPECT_EQ(Engine::Prefs::GetInt(kStoredCredits), ledger.Bankroll()) << "the round's own state, as the server holds it";
  EXPECT_TRUE(shell.engine.log().Contains("the answer to the round of a table since left: counted"));
}

// A post answered 401 or 403, by a web page (200 or 502) or by a loop of redirects reached the game as a failure:
// the round was lost, nothing asked for a new session, and the table showed TRACKING PLAY while 0 of 6 rounds
// counted (and a loop from a plain-http backend was not even seen as one: the client stopped on the scheme, so the
// post counted as unanswered). Each asks for a new session now; the frame says the rounds are not saved until a post
// is accepted, the log says why once, and the server's count having taken the credits' place is said once, when a
// round is counted again (not at each new session, while the posts are still refused).
TEST(HostileServerTest, APostRefusedAsUnauthorisedAsksForANewSessionAndTheFrameSaysTheRoundsAreNotSaved) {
  ScriptedReply htmlError = ScriptedReply::Content("<html><body>Bad gateway</body></html>", "text/html");
  htmlError.status = 502;
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  const Case cases[] = {
      {"401", ScriptedReply::Status(401)},
      {"403", ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":1})", 403)},
      {"a sign-in page", ScriptedReply::Content("<!DOCTYPE html><html><form>Sign in</form></html>", "text/html")},
      {"an error page", htmlError},
      {"a loop of redirects", ScriptedReply::Redirect("/loop/")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld shell;
    shell.SetUser("b");
    shell.SetConnected(true);
    ScoreLedger ledger(shell.world.backend, 5000);
    shell.world.backend.ReplyAt("loop/", ScriptedReply::Redirect("/loop/"));
    ASSERT_TRUE(shell.Launch());
    EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);

    shell.world.backend.Queue(Endpoint::ScoreUpdate, {c.reply, c.reply});
    int explained = 0;
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      PlayRound(shell, "BetMax");
      ASSERT_TRUE(shell.world.StepUntilReal([] { return !GameAPI::sessionRequestActive; }, 10));
      EXPECT_EQ(shell.world.backend.RequestsTo(Endpoint::GameSession).size(), size_t(round) + 2) << "a new session";
      EXPECT_TRUE(APIInterface::IsSessionValid());
      EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kNotSaved);
      EXPECT_EQ(Manager::GetCash(), ledger.Bankroll()) << "the server's count, from the new session";
      explained += Dismiss(shell) ? 1 : 0;
    }
    EXPECT_EQ(explained, 0) << "not while the posts are refused";
    EXPECT_EQ(LogLinesWith(shell, "rounds are not being saved"), 1u);
    EXPECT_TRUE(ledger.Posts().empty());

    const std::vector<Played> posted{PlayRound(shell, "BetMax")};
    EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
    ASSERT_NE(UserAlert::Current(), nullptr) << "the round counted again after uncounted ones";
    EXPECT_EQ(UserAlert::Current()->message,
              Engine::Str(GameAPI::kCreditsReplacedStart, Engine::Invariant::N0(ledger.Bankroll()),
                          GameAPI::kCreditsReplacedEnd));
    EXPECT_TRUE(Dismiss(shell));
    PlayRound(shell, "BetMax");
    EXPECT_FALSE(Dismiss(shell)) << "said once";
    shell.world.Settle();
    EXPECT_EQ(ledger.Posts().size(), 2u);
    EXPECT_EQ(ledger.HandIdsPostedTwice(), std::vector<std::string>{});
    EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
  }
}

// A session request that was never answered was never asked again: 1,000 s at the table, 1 session request, 0 of 4
// rounds posted and TRACKING PLAY throughout. It is asked again while the player stays, 5 s after the first
// failure and twice as long after each further one, never more than a minute apart; the frame says the rounds are
// not saved until a session comes, and then the server's credits take the table's place. A round played meanwhile
// is not the server's: that is said once, when a round is counted again (the session's coming was once said at
// once, even with no round played).
TEST(HostileServerTest, ASessionThatNeverAnswersIsAskedAgainWithAGrowingWaitWhileThePlayerStays) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  ScoreLedger ledger(shell.world.backend, 5000);
  ledger.HoldSessionAnswers(true);
  NetworkRequest::Instance()->textTimeoutSeconds = 0.3;  // the queue's 5 s, shortened
  ASSERT_TRUE(shell.Launch(Common::Core::Game::QVGlendorDraw, /*waitForTheSession=*/false));

  const double waits[] = {5, 10, 20, 40, 60, 60};
  size_t asked = 1;
  for (const double wait : waits) {
    SCOPED_TRACE(wait);
    ASSERT_TRUE(shell.world.StepUntilReal([] { return GameAPI::SessionRetryPending(); }, 10));
    EXPECT_FALSE(APIInterface::IsSessionValid());
    EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kNotSaved);
    EXPECT_EQ(shell.world.backend.RequestsTo(Endpoint::GameSession).size(), asked);
    // Not before its time, and at it.
    shell.engine.Advance(wait - 1);
    EXPECT_EQ(shell.world.backend.RequestsTo(Endpoint::GameSession).size(), asked);
    shell.engine.Advance(1.1);
    ASSERT_TRUE(shell.world.backend.WaitForRequests(shell.world.backend.RequestCount()));
    ASSERT_TRUE(shell.world.StepUntilReal([&] { return shell.world.backend.RequestsTo(Endpoint::GameSession).size() > asked; }, 5));
    ++asked;
    ASSERT_TRUE(shell.world.StepUntilReal([] { return !GameAPI::sessionRequestActive; }, 10));
  }
  EXPECT_EQ(LogLinesWith(shell, "rounds are not being saved"), 1u);
  EXPECT_TRUE(ledger.Posts().empty());
  PlayRound(shell, "BetMax");
  EXPECT_TRUE(ledger.Posts().empty()) << "no session, no post";

  // The server answers again.
  ledger.HoldSessionAnswers(false);
  shell.world.backend.ReleaseHeld();
  ASSERT_TRUE(shell.world.StepUntilReal([] { return GameAPI::SessionRetryPending(); }, 10));
  shell.engine.Advance(GameAPI::kLongestSessionRetrySeconds + 0.1);
  ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
  EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
  EXPECT_FALSE(Dismiss(shell)) << "not before a round is counted";
  EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
  const std::vector<Played> posted{PlayRound(shell, "BetMax")};
  EXPECT_TRUE(Dismiss(shell)) << "the replaced credits are explained";
  shell.world.Settle();
  ExpectTheLedgerHolds(ledger, posted);
}

}  // namespace
