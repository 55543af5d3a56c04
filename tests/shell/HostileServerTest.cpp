// A hub-launched game against a hostile or slow server, played by mouse:
//   - the server's message shows as the text it is (no tag of it read, no escape of it in the log), and a permitted
//     past the int range sends the game to offline credits instead of leaving the round stuck;
//   - a session that arrives mid-round (late, or lost and back) posts no round that was not dealt in it;
//   - a hub whose descriptions answer late or never holds neither the session nor the rounds' posts.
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
#include "engine/ui/RichText.h"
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

}  // namespace
