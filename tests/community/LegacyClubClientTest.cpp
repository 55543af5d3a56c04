// The older players-club client against the fake backend: the chained fetch in its order, one request at a time,
// a failure at any step ending the chain with what came so far, and record and redeem requests taking turns.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "community/legacyclub/PlayersClubAPI.h"
#include "engine/core/GameObject.h"
#include "tests/community/ClubWorld.h"

using namespace Common::Mother::Gamification;
using Common::Community::Testing::ClubWorld;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScriptedReply;

namespace {

// The chain's order, with a reply for each step.
struct Step {
  Endpoint endpoint;
  const char* target;  // for user 42 with token "tok"
  const char* reply;
};
// The order of this array matters: tests use a step's index both as the point of failure and as
// the number of members loaded before it. The two per-user steps, the first and the last, carry
// qvid and token; the three between them send the app parameter alone.
const Step kChain[] = {
    {Endpoint::PlayersClub_UserData, "/qv_api/playerpoints/request/?qv_app=qvmobile&qvid=42&token=tok",
     R"({"success":true,"pointsPlay":70,"videos":1})"},
    {Endpoint::PlayersClub_EarnPoints, "/qv_api/playerpoints/types/?qv_app=qvmobile",
     R"({"success":true,"videoMax":5,"photo":100})"},
    {Endpoint::PlayersClub_RedeemList, "/qv_api/playerpoints/redeem_list/?qv_app=qvmobile",
     R"({"success":true,"items":[{"productID":"1","name":"2 Gold","points":"50"}]})"},
    {Endpoint::PlayersClub_AchievementsList, "/qv_api/achievements/list/?qv_app=qvmobile",
     R"({"success":true,"items":[{"awardID":"7","name":"Royal","image":"r.png"}]})"},
    {Endpoint::PlayersClub_AchievementUnlocks, "/qv_api/achievements/user/?qv_app=qvmobile&qvid=42&token=tok",
     R"({"success":true,"awards":[{"awardID":"7","cnt":"3"}]})"},
};

class LegacyClubClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The client's operations are static, yet they work through this component. Without it they
    // answer at once with empty results, as LegacyClubClientAlone checks.
    api = club.world.facade->gameObject()->AddComponent<PlayersClubAPI>();
    // Every step succeeds by default, so a test scripts again just the endpoint whose answer it
    // wants to change.
    for (const Step& step : kChain) club.world.backend.Reply(step.endpoint, ScriptedReply::Json(step.reply));
  }
  // Runs one fetch to its end by stepping the engine until the callback has delivered a record.
  PlayersClubAPI::ClubData Fetch() {
    std::optional<PlayersClubAPI::ClubData> record;
    PlayersClubAPI::RequestClubData(42, "tok", false, [&](PlayersClubAPI::ClubData r) { record = std::move(r); });
    EXPECT_TRUE(club.world.StepUntilReal([&] { return record.has_value(); }));
    // EXPECT_TRUE does not stop the test, so a fetch that timed out must still return something;
    // an empty record avoids reading an empty optional.
    return record.value_or(PlayersClubAPI::ClubData{});
  }
  // How many members the record holds, in the chain's order.
  static int MembersLoaded(const PlayersClubAPI::ClubData& r) {
    const bool present[] = {r.userData.has_value(), r.earnData.has_value(), r.redeemData.has_value(),
                            r.achievementData.has_value(), r.unlockData.has_value()};
    // Counting stops at the first gap. With userData and redeemData present but earnData missing
    // the result is 1, so a chain that skipped a step cannot pass for a longer one.
    int count = 0;
    while (count < 5 && present[count]) ++count;
    return count;
  }

  ClubWorld club;
  PlayersClubAPI* api = nullptr;
};

TEST_F(LegacyClubClientTest, TheChainAsksForTheFiveInOrderOneAtATime) {
  // The first answer is held until released, so a slow machine cannot let it through early: nothing else goes out
  // meanwhile.
  club.world.backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Json(kChain[0].reply).After(30));
  std::optional<PlayersClubAPI::ClubData> record;
  PlayersClubAPI::RequestClubData(42, "tok", false, [&](PlayersClubAPI::ClubData r) { record = std::move(r); });
  ASSERT_TRUE(club.world.backend.WaitForRequests(1));
  // Twenty frames with the first answer still held give a client that sends ahead the chance to
  // show itself; the count must stay at 1.
  club.Frames(20);
  EXPECT_EQ(club.world.backend.RequestCount(), 1u);
  club.world.backend.ReleaseHeld();
  ASSERT_TRUE(club.world.StepUntilReal([&] { return record.has_value(); }));

  std::vector<std::string> expected;
  for (const Step& step : kChain) expected.push_back(step.target);
  // Comparing the whole list checks the order, the query strings and that no sixth request was
  // sent.
  EXPECT_EQ(club.Targets(), expected);
  EXPECT_TRUE(record->isAvailable);
  EXPECT_TRUE(record->DataValid());
  EXPECT_EQ(record->GetUserData().pointsPlay, 70);
  EXPECT_EQ(record->GetUnlockData().awards.at(0).cnt, "3");
  EXPECT_FALSE(api->requestClubDataRoutine) << "the routine is forgotten once it ends";
}

TEST_F(LegacyClubClientTest, AFailedStepEndsTheChainWithWhatCameBefore) {
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  // The failures differ in kind: an HTTP error, valid JSON whose root is an array instead of an
  // object, and an object whose success is a string where a bool belongs.
  const Case failures[] = {{"status 500", ScriptedReply::Status(500)},
                           {"a body that is not a record", ScriptedReply::Json(R"([{"success":true}])")},
                           {"a field of the wrong type", ScriptedReply::Json(R"({"success":"yes"})")}};
  for (const Case& failure : failures) {
    for (int failing = 0; failing < 5; ++failing) {
      SCOPED_TRACE(std::string(failure.name) + " at step " + std::to_string(failing + 1));
      // The previous round left a failing reply on one endpoint, so the good replies are put back
      // for the five steps before the next one is broken.
      for (const Step& step : kChain) club.world.backend.Reply(step.endpoint, ScriptedReply::Json(step.reply));
      club.world.backend.Reply(kChain[failing].endpoint, failure.reply);
      // The backend goes on counting across the 15 rounds, so each round measures its own requests
      // as a difference from here.
      const size_t before = club.world.backend.RequestCount();
      const PlayersClubAPI::ClubData record = Fetch();
      EXPECT_FALSE(record.isAvailable);
      // With failing = 2 the user data and earn data have arrived and the redeem list fails: 2
      // members are loaded and 3 requests were sent, the failed one included.
      EXPECT_EQ(MembersLoaded(record), failing);
      EXPECT_EQ(club.world.backend.RequestCount() - before, static_cast<size_t>(failing + 1));
      // A missing member reads as a fresh empty one, which is not stored into the record.
      if (failing <= 2) {
        // The redeem list is step index 2, so it is missing exactly when the failing index is 0, 1
        // or 2. Reading it through the getter first shows that the read leaves the optional empty.
        EXPECT_TRUE(record.GetRedeemData().items.empty());
        EXPECT_FALSE(record.redeemData.has_value());
      }
    }
  }
}

TEST_F(LegacyClubClientTest, ARequestMadeWhileAnotherRunsWaitsItsTurnAndBothAnswer) {
  // The delay keeps the first request open while the other two are made, so that they really have
  // to wait.
  club.world.backend.Reply(Endpoint::PlayersClub_Feedback, ScriptedReply::Json(R"({"success":true})").After(0.2));
  club.world.backend.Reply(Endpoint::PlayersClub_RedeemProduct,
                           ScriptedReply::Json(R"({"success":true,"goldStr":"2 Gold Coins"})"));
  // A refusal from the server is still an answer: its callback must run and the turn must end like
  // any other.
  club.world.backend.Reply(Endpoint::PlayersClub_RewardedAd, ScriptedReply::Json(R"({"success":false})"));
  std::vector<std::string> answers;
  // The comment holds characters with a meaning in a query string. They must arrive as
  // a%26b%3dc%20%231, or the text would split into extra parameters or be cut at the hash.
  PlayersClubAPI::RecordFeedback(42, "tok", 5, "a&b=c #1", [&](PlayersClubAPI::RecordResponse r) {
    answers.push_back(std::string("feedback ") + (r.success ? "ok" : "refused"));
  });
  PlayersClubAPI::RedeemProduct(42, "tok", 4, [&](PlayersClubAPI::RedeemResponse r) {
    answers.push_back("redeem " + r.goldStr);
  });
  PlayersClubAPI::RecordAdReward(42, "tok", [&](PlayersClubAPI::RecordResponse r) {
    answers.push_back(std::string("video ") + (r.success ? "ok" : "refused"));
  });
  ASSERT_TRUE(club.world.backend.WaitForRequests(1));
  club.Frames(10);
  EXPECT_EQ(club.world.backend.RequestCount(), 1u) << "one at a time";
  EXPECT_TRUE(api->taskRunning);
  ASSERT_TRUE(club.world.StepUntilReal([&] { return answers.size() == 3; }));
  // The answers come in the order the calls were made, although the first one is the slowest.
  EXPECT_EQ(answers, (std::vector<std::string>{"feedback ok", "redeem 2 Gold Coins", "video refused"}));
  EXPECT_EQ(club.Targets(),
            (std::vector<std::string>{
                "/qv_api/playerpoints/feedback/?qv_app=qvmobile&platform=android&qvid=42&token=tok&stars=5&comment=a%26b%3dc%20%231",
                "/qv_api/playerpoints/redeem/?qv_app=qvmobile&qvid=42&token=tok&productID=4",
                "/qv_api/playerpoints/video/?qv_app=qvmobile&qvid=42&token=tok"}));
  // The flag has to drop once the queue is empty, not just between two requests.
  EXPECT_FALSE(api->taskRunning);
}

TEST_F(LegacyClubClientTest, ANewFetchStopsTheRunningOne) {
  // The slow reply makes sure the first fetch is still waiting when the second one starts.
  club.world.backend.Reply(Endpoint::PlayersClub_UserData, ScriptedReply::Json(kChain[0].reply).After(0.2));
  int firstAnswers = 0;
  PlayersClubAPI::RequestClubData(42, "tok", false, [&](PlayersClubAPI::ClubData) { ++firstAnswers; });
  // One step lets the first fetch get under way, so the second replaces a running fetch and not
  // one that has yet to begin.
  club.world.engine.Step();
  const PlayersClubAPI::ClubData record = Fetch();
  // The extra frames give a late answer from the stopped fetch time to reach its callback, which
  // would raise firstAnswers above 0.
  club.Settle(20);
  EXPECT_TRUE(record.isAvailable);
  EXPECT_EQ(firstAnswers, 0);
}

TEST(LegacyClubClientAlone, WithoutAnInstanceEveryOperationAnswersAtOnceEmpty) {
  // The world is built without adding a PlayersClubAPI, which is the whole difference from the
  // fixture above.
  ClubWorld club;
  int answers = 0;
  PlayersClubAPI::RequestClubData(42, "tok", false, [&](PlayersClubAPI::ClubData r) {
    EXPECT_FALSE(r.isAvailable);
    EXPECT_FALSE(r.userData.has_value());
    ++answers;
  });
  // A refused answer adds 1 and a success adds 100, so a single success pushes the total past the
  // expected 5.
  PlayersClubAPI::RecordFeedback(42, "tok", 1, "", [&](auto r) { answers += r.success ? 100 : 1; });
  PlayersClubAPI::RecordAdReward(42, "tok", [&](auto r) { answers += r.success ? 100 : 1; });
  PlayersClubAPI::RedeemProduct(42, "tok", 1, [&](auto r) { answers += r.success ? 100 : 1; });
  PlayersClubAPI::RequestImageCache({"a.png"}, [&](auto cache) { answers += cache.imageDatas.empty() ? 1 : 100; });
  // The engine is not stepped before this check, so the five callbacks must have run inside the
  // calls themselves.
  EXPECT_EQ(answers, 5);
  EXPECT_EQ(club.world.backend.RequestCount(), 0u);
}

TEST(LegacyClubRecordTest, TheStoredFormKeepsMissingMembersMissing) {
  PlayersClubAPI::ClubData record;
  // One member is filled and the other four stay unset; the stored form must not turn those into
  // empty objects.
  record.userData = PlayersClubAPI::UserData{};
  record.userData->success = true;
  record.userData->pointsOther = 9;
  record.SetCached();
  const auto read = PlayersClubAPI::ClubData::FromJson(record.ToJson());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->GetUserData().pointsOther, 9);
  EXPECT_FALSE(read->earnData.has_value());
  EXPECT_TRUE(read->isCached);
  EXPECT_FALSE(read->isAvailable);
  EXPECT_TRUE(read->GetRedeemData().items.empty());
  // A member of the wrong type rejects the whole record instead of dropping that member, and a
  // root that is not an object is rejected as well.
  EXPECT_FALSE(PlayersClubAPI::ClubData::FromJson(R"({"userData":"x"})").has_value());
  EXPECT_FALSE(PlayersClubAPI::ClubData::FromJson("[]").has_value());
}

}  // namespace
