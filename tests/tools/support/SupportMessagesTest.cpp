// The support, review and game-data messages posted to a loopback stand-in of the chat webhooks: the exact
// JSON bytes, the headers of the post, the anonymous review header, the star codes, the report back, and the
// failures that must still report (no manager, no address, an error status).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tools/SupportWorld.h"
#include "tools/support/SupportConfig.h"
#include "tools/support/SupportManager.h"

namespace Common::Support {
namespace {

using Testing::SupportWorld;
using Common::Core::API::Testing::ScriptedReply;

// One answer from the manager. The answers are kept in order of arrival, so a test can check how
// many came as well as what they said.
struct Report {
  bool success = false;
  std::string data;
};

class SupportMessagesTest : public ::testing::Test {
 protected:
  // The delegate writes into this fixture's list through the captured this, so it may only be
  // called while the fixture is alive.
  SupportManager::RequestDelegate Record() {
    return [this](bool success, std::string data) { reports.push_back({success, std::move(data)}); };
  }
  // Steps until at least count answers are in; a test that allows no more than that has to compare
  // the size itself.
  bool Reported(size_t count = 1) {
    return world.engine.StepUntilReal([&] { return reports.size() >= count; });
  }

  SupportWorld world;
  std::vector<Report> reports;
};

TEST_F(SupportMessagesTest, ASupportMessageCarriesTheTopicTheTextAndTheDeviceLines) {
  int requested = 0;
  SupportManager::OnSupportRequested.Add([&] { ++requested; });
  SupportManager::RequestSupport("Ann Lee", 41, "Quendral", "A game problem", "Cards froze \"twice\"\nthen stopped",
                                 Record());
  const auto posts = world.PostsTo(SupportWorld::kSupportPath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
  EXPECT_EQ(posts[0].Header("Accept"), "application/json");
  // The body is compared whole, so a change in field order, spacing or block ids breaks this test.
  // The header is section100 and the message section101. The quotes and the line break of the
  // player's text must arrive escaped, and each device line starts with a space after its \n.
  EXPECT_EQ(posts[0].body,
            R"({"blocks":[{"type":"section","block_id":"section100","text":{"type":"mrkdwn","text":"Ann Lee (QVID: 41) )"
            R"(left the following support message via *Quendral*:"}},{"type":"section","block_id":"section101","text":)"
            R"({"type":"mrkdwn","text":"*A game problem:* Cards froze \"twice\"\nthen stopped\n\n v2.7.1b2712\n )"
            R"(Platform: LinuxPlayer\n Device: TestPhone 7\n OS: TestOS 1.0"}}]})");
  ASSERT_TRUE(Reported());
  EXPECT_TRUE(reports[0].success);
  EXPECT_EQ(reports[0].data, "ok");
  EXPECT_EQ(requested, 1);
}

TEST_F(SupportMessagesTest, AThreeStarReviewBodyIsThreeFilledAndTwoEmptyStars) {
  SupportManager::SubmitReview("Ann Lee", 41, "Quendral", 3, "", Record());
  const auto posts = world.PostsTo(SupportWorld::kReviewPath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].body,
            R"({"blocks":[{"type":"section","block_id":"section100","text":{"type":"mrkdwn","text":"Ann Lee (QVID: 41) )"
            R"(left the following feedback for *Quendral* (LinuxPlayer) - v2.7.1b2712:"}},{"type":"section",)"
            R"("block_id":"section101","text":{"type":"mrkdwn","text":":qvstara::qvstara::qvstara::qvstarb::qvstarb:"}}]})");
  // The count is filled up to five codes: 3 gives three :qvstara: and two :qvstarb:. A text is
  // joined on with " - " and its ampersand stays as typed. The two lines below cover the ends of
  // the range, 0 and 5.
  EXPECT_EQ(SupportManager::ReviewBody(3, "Fun & fast"), ":qvstara::qvstara::qvstara::qvstarb::qvstarb: - Fun & fast");
  EXPECT_EQ(SupportManager::ReviewBody(0, ""), ":qvstarb::qvstarb::qvstarb::qvstarb::qvstarb:");
  EXPECT_EQ(SupportManager::ReviewBody(5, ""), ":qvstara::qvstara::qvstara::qvstara::qvstara:");
}

TEST_F(SupportMessagesTest, TheAnonymousHeaderServesANoIdOrABlankName) {
  const std::string anonymous =
      "An anonymous user left the following feedback for *Quendral* (LinuxPlayer) - v2.7.1b2712::";
  struct Case {
    const char* name;
    int qvid;
    bool anonymous;
  };
  // Id 0 is enough for the anonymous header even with a name, and a name of only spaces is enough
  // even with a valid id. The last case is the counter-check; it only has to differ from the
  // anonymous header, its exact wording is not compared here.
  for (const Case& c : {Case{"Ann", 0, true}, Case{"   ", 41, true}, Case{"", 41, true}, Case{"Ann", 41, false}})
    EXPECT_EQ(SupportManager::ReviewHeader(c.name, c.qvid, "Quendral") == anonymous, c.anonymous)
        << "'" << c.name << "' " << c.qvid;
}

TEST_F(SupportMessagesTest, AGameDataMessageIsTheTestersNameAndTheRecord) {
  SupportManager::SubmitGameData("tester", "{\"hand\":[\"AS\",\"KS\"]}", Record());
  const auto posts = world.PostsTo(SupportWorld::kTestDataPath);
  ASSERT_EQ(posts.size(), 1u);
  // The record is JSON itself but travels as a plain text value, so its quotes appear escaped and
  // it does not become a nested object.
  EXPECT_EQ(posts[0].body,
            R"({"blocks":[{"type":"section","block_id":"section100","text":{"type":"mrkdwn","text":"tester sent some )"
            R"(test data"}},{"type":"section","block_id":"section101","text":{"type":"mrkdwn","text":)"
            R"("{\"hand\":[\"AS\",\"KS\"]}"}}]})");
}

TEST_F(SupportMessagesTest, AnErrorStatusReportsAFailureAndTheSupportCountStillRises) {
  // The reply's body has to reach the delegate as data beside the failure, so the caller can see
  // the reason the server gave.
  world.hooks.ReplyAt(SupportWorld::kSupportPath, ScriptedReply::Status(403, "invalid_token"));
  int requested = 0;
  SupportManager::OnSupportRequested.Add([&] { ++requested; });
  SupportManager::RequestSupport("Ann", 41, "Quendral", "Topic", "Text", Record());
  ASSERT_TRUE(Reported());
  EXPECT_FALSE(reports[0].success);
  EXPECT_EQ(reports[0].data, "invalid_token");
  // The event counts requests, not deliveries, so the refused one still raises it to 1.
  EXPECT_EQ(requested, 1);
}

TEST_F(SupportMessagesTest, WithoutAnAddressTheMessageFailsAtOnceAndNoAddressIsLogged) {
  SupportConfig::SetWebhook(SupportConfig::Hook::Review, "");
  SupportManager::SubmitReview("Ann", 41, "Quendral", 4, "x", Record());
  // No step lies between the call and this check, so the failure must be reported inside
  // SubmitReview itself.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].success);
  // A few steps give a request that was wrongly queued the chance to show up before the list is
  // checked.
  world.engine.Step(3);
  EXPECT_TRUE(world.hooks.Requests().empty());
  for (const char* secret : {"review-secret", "support-secret", "testdata-secret"})
    EXPECT_FALSE(world.engine.log().Contains(secret)) << secret;
}

TEST_F(SupportMessagesTest, TheAddressesMustBeSecureAndAreNeverEchoedInTheirRefusal) {
  struct Case {
    const char* url;
    bool taken;
  };
  // Each refused address differs from the accepted one in a single point: the scheme (http, then
  // ftp), a space in the path, or a user name before the host.
  const Case cases[] = {{"https://hooks.example/services/A/B/secret", true},
                        {"http://hooks.example/services/A/B/secret", false},
                        {"ftp://hooks.example/services/A/B/secret", false},
                        {"https://hooks.example/services/A/B/se cret", false},
                        {"https://user@hooks.example/services/A/B/secret", false}};
  for (const Case& c : cases) {
    // No value means the address was taken; otherwise the result is the text that explains the
    // refusal.
    const std::optional<std::string> problem = SupportConfig::SetWebhook(SupportConfig::Hook::Support, c.url);
    EXPECT_EQ(!problem.has_value(), c.taken) << c.url;
    if (problem) {
      EXPECT_EQ(problem->find("secret"), std::string::npos) << *problem;
    }
  }
}

// Stands outside the fixture because it needs a world built without the manager.
TEST(SupportWithoutManagerTest, AMessageWithoutAManagerReportsAFailureAtOnce) {
  SupportWorld world(false);
  std::vector<bool> reports;
  SupportManager::RequestSupport("Ann", 41, "Quendral", "Topic", "Text", [&](bool success, std::string) {
    reports.push_back(success);
  });
  // Comparing the whole list demands exactly one report, a failure, and without a single engine
  // step.
  EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace Common::Support
