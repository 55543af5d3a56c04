// A hub-launched game against a hostile or slow server, played by mouse:
//   - the server's message shows as the text it is (no tag of it read, no escape of it in the log), and a permitted
//     past the int range sends the game to offline credits instead of leaving the round stuck;
//   - a session that arrives mid-round (late, or lost and back) posts no round that was not dealt in it;
//   - a hub whose descriptions answer late or never holds neither the session nor the rounds' posts;
//   - a figure the table cannot hold (a negative or oversized bankroll or session credits, a deal number at the end
//     of its range) is a reply that cannot be read: logged, nothing taken or stored, the round lost as for a failure;
//   - a post refused as unauthorised (401, 403, a web page, a loop of redirects) asks for a new session, and a
//     session request that brings none is asked again with a growing wait; meanwhile the frame says the rounds are
//     not being saved, the log says why once, and the server's count replacing the credits is explained once.
// Against a server that keeps a ledger, every post carries the stake the table took and the win it paid, and the
// game's credits end on the server's bankroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/GameAPI.h"
#include "backend/NetworkRequest.h"
#include "engine/core/Str.h"
#include "engine/io/Http.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RichText.h"
#include "shell/frame/RoundsSavedLabel.h"
#include "foundation/alerts/UserAlert.h"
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

// Each post went with the stake and the win of the round it stands for, and the credits are the server's.
void ExpectTheLedgerHolds(const ScoreLedger& ledger, const std::vector<Played>& posted) {
  const std::vector<ScoreLedger::Post> posts = ledger.Posts();
  ASSERT_EQ(posts.size(), posted.size());
  for (size_t i = 0; i < posts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(posts[i].totalbet, posted[i].stake);
    EXPECT_EQ(posts[i].totalwin, posted[i].win);
  }
  EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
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

// Figures the table cannot hold. A score reply with bankroll -300 once showed CREDITS -300, stored it and locked
// the table; session credits "-250" did the same from the start, 2147483647 was taken as it was, and a deal number
// of 2147483647 overflowed at the next deal. Each is a reply that cannot be read: the credits and the store keep
// the table's own figures, and the server's count comes in with its next readable answer.
TEST(HostileServerTest, AFigureTheTableCannotHoldIsAReplyThatCannotBeRead) {
  struct Case {
    const char* name;
    Endpoint endpoint;
    ScriptedReply reply;
    const char* logged;
  };
  const auto session = [](const char* credits, const char* dealnum) {
    return ScriptedReply::Json(Engine::Str(R"({"sessionid":40,"dealnum":)", dealnum, R"(,"credits":")", credits,
                                           R"(","day":"261227"})"));
  };
  const Case cases[] = {
      {"a negative bankroll", Endpoint::ScoreUpdate,
       ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":-300})"), "bankroll -300"},
      {"a bankroll past the credit limit", Endpoint::ScoreUpdate,
       ScriptedReply::Json(R"({"success":true,"permitted":1,"bankroll":2147483647})"), "bankroll 2147483647"},
      {"negative session credits", Endpoint::GameSession, session("-250", "4"), "credits -250"},
      {"session credits that are no number", Endpoint::GameSession, session("lots", "4"), "credits \"lots\""},
      {"a deal number at the end of its range", Endpoint::GameSession, session("5000", "2147483647"),
       "dealnum 2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld shell;
    shell.SetUser("b");
    shell.SetConnected(true);
    ScoreLedger ledger(shell.world.backend, 5000);
    std::vector<Played> posted;
    if (c.endpoint == Endpoint::GameSession) {
      // The frame asks as the load ends and again as the connection is announced: both get the figure.
      shell.world.backend.Queue(Endpoint::GameSession, {c.reply, c.reply});
      ASSERT_TRUE(shell.Launch());
      ASSERT_TRUE(shell.world.StepUntilReal([&] {
        return shell.world.backend.RequestsTo(Endpoint::GameSession).size() == 2 && !GameAPI::sessionRequestActive;
      }, 10));
      EXPECT_FALSE(APIInterface::IsSessionValid());
      EXPECT_EQ(Manager::GetCash(), Manager::kOfflineCredits) << "the table's own credits";
      EXPECT_FALSE(Engine::Prefs::HasKey(kStoredCredits)) << "nothing of the reply stored";
      EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kNotSaved);
      // The session is asked again after its wait, on the engine's clock, and the server's count comes in.
      ASSERT_TRUE(GameAPI::SessionRetryPending());
      shell.engine.Advance(GameAPI::kFirstSessionRetrySeconds);
      ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
      EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
      EXPECT_TRUE(Dismiss(shell)) << "the replaced credits are explained";
    } else {
      ASSERT_TRUE(shell.Launch());
      posted.push_back(PlayRound(shell, "BetMax"));
      shell.world.backend.Queue(Endpoint::ScoreUpdate, {c.reply});
      const Played unread = PlayRound(shell, "BetMax");
      const int table = Manager::GetCash();
      EXPECT_EQ(table, ledger.Bankroll() - unread.stake + unread.win) << "the table's own figure";
      EXPECT_EQ(Engine::Prefs::GetInt(kStoredCredits), table);
      EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kNotSaved);
      EXPECT_TRUE(shell.WaitingForDeal()) << "the round is released";
    }
    EXPECT_EQ(LogLinesWith(shell, c.logged), c.endpoint == Endpoint::GameSession ? 2u : 1u) << "each reply, once";
    posted.push_back(PlayRound(shell, "BetMax"));
    Dismiss(shell);
    EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
    shell.world.Settle();
    ExpectTheLedgerHolds(ledger, posted);
    EXPECT_EQ(Engine::Prefs::GetInt(kStoredCredits), ledger.Bankroll());
  }
}

// A post answered 401 or 403, by a web page (200 or 502) or by a loop of redirects reached the game as a failure:
// the round was lost, nothing asked for a new session, and the table showed TRACKING PLAY while 0 of 6 rounds
// counted. Each asks for a new session now; the frame says the rounds are not saved until a post is accepted, the
// log says why once, and the server's count taking the credits' place is said once.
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
    // The loop is followed as the backend's would be over https (this server speaks plain http).
    Engine::Http::SetPlainHttpAllowed(true);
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
    EXPECT_EQ(explained, 1) << "said once";
    EXPECT_EQ(LogLinesWith(shell, "rounds are not being saved"), 1u);
    EXPECT_TRUE(ledger.Posts().empty());

    const std::vector<Played> posted{PlayRound(shell, "BetMax")};
    EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
    shell.world.Settle();
    ExpectTheLedgerHolds(ledger, posted);
    Engine::Http::SetPlainHttpAllowed(false);
  }
}

// A session request that was never answered was never asked again: 1,000 s at the table, 1 session request, 0 of 4
// rounds posted and TRACKING PLAY throughout. It is asked again while the player stays, 5 s after the first
// failure and twice as long after each further one, never more than a minute apart; the frame says the rounds are
// not saved until a session comes, and then the server's credits take the table's place, said once.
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

  // The server answers again.
  ledger.HoldSessionAnswers(false);
  shell.world.backend.ReleaseHeld();
  ASSERT_TRUE(shell.world.StepUntilReal([] { return GameAPI::SessionRetryPending(); }, 10));
  shell.engine.Advance(GameAPI::kLongestSessionRetrySeconds + 0.1);
  ASSERT_TRUE(shell.world.StepUntilReal([] { return APIInterface::IsSessionValid(); }, 10));
  EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
  EXPECT_TRUE(Dismiss(shell)) << "the replaced credits are explained";
  EXPECT_EQ(TrackingWord(shell), RoundsSavedLabel::kTracking);
  const std::vector<Played> posted{PlayRound(shell, "BetMax")};
  shell.world.Settle();
  ExpectTheLedgerHolds(ledger, posted);
}

}  // namespace
