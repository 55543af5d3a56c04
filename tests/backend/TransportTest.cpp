// The request transport against the fake backend: the exact addresses, headers and bodies that go out, the one
// callback per request, every kind of failure arriving as "FAIL" (or no picture), and nothing in the log that
// could carry a session token.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "backend/APIEndpoints.h"
#include "backend/APIResponse.h"
#include "backend/BackendConfig.h"
#include "backend/NetworkRequest.h"
#include "backend/SuccessValidationResponse.h"
#include "engine/core/GameObject.h"
#include "engine/io/Texture2D.h"
#include "tests/support/BackendWorld.h"

using namespace Common::Core::API;
using namespace Common::Core::API::Testing;

namespace {

// A form record whose note value holds each kind of character the encoding has to treat:
// separators, a space, a plus sign and a letter of two bytes.
class ScorePost : public APIRequest {
 public:
  int qvid = 0;
  std::string token;
  std::string day;
  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    // The order of the Add calls is the order on the wire, which the expected body relies on.
    form.Add("qvid", std::to_string(qvid)).Add("token", token).Add("day", day).Add("note", "a&b=c d+\xC3\xA9");
    return form;
  }
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ScorePost, qvid, token, day)
};

// A record that keeps the JSON default, as the chat join does.
class JoinRequest : public APIRequest {
 public:
  std::string room;
  int qvid = 0;
  // Neither SendAsForm nor ToForm is overridden, so this record goes out as JSON text.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(JoinRequest, room, qvid)
};

// Requests leave through the one transport object, the fake backend answers in real time, and
// callbacks run while a test steps the engine. Tests therefore step until a condition holds and
// then read the collected replies.
class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The static send functions work through this object: without it they send nothing and call
    // nobody back.
    NetworkRequest::Build();
    ASSERT_NE(NetworkRequest::Instance(), nullptr);
  }

  // The callback writes into the fixture, in the order replies are delivered, and keeps failures
  // as the text FAIL.
  NetworkRequest::TextCallback Collect() {
    return [this](const std::string& reply) { replies.push_back(reply); };
  }
  // Sends a GET and steps until its one callback has run.
  std::string Get(const std::string& url, double wallSeconds = 5) {
    // Compares with the earlier count because replies are kept over several calls in one test.
    const size_t before = replies.size();
    NetworkRequest::SendGetRequest(url, Collect());
    EXPECT_TRUE(world.StepUntilReal([&] { return replies.size() > before; }, wallSeconds));
    // The marker differs from FAIL, so a callback that never came is not mistaken for a failed
    // request.
    return replies.size() > before ? replies.back() : "<no callback>";
  }
  std::string UrlOf(Endpoint endpoint) { return APIEndpoints::GetUrl(endpoint); }
  // The one request the backend has received, as it received it.
  void ExpectSentOnce(const char* method, const char* target, const char* contentType, const char* body) {
    const auto requests = world.backend.Requests();
    // Stops before the list is indexed, and also catches a request that was sent twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, method);
    EXPECT_EQ(requests[0].target, target);
    EXPECT_EQ(requests[0].Header("Content-Type"), contentType);
    EXPECT_EQ(requests[0].body, body);
  }

  BackendWorld world;
  std::vector<std::string> replies;
};

TEST_F(TransportTest, AGetGoesToTheExactAddressAndHandsBackTheBody) {
  world.backend.Reply(Endpoint::GameSession, ScriptedReply::Json(R"({"sessionId":9})"));
  const std::string url =
      APIEndpoints::GetUrl(APIEndpoints::GameSession, {{"qvid", 42}, {"token", "t/k=n"}, {"gameid", 7}});
  EXPECT_EQ(Get(url), R"({"sessionId":9})");
  // The query starts with the app parameter, followed by the given ones in their order. The token
  // t/k=n becomes t%2fk%3dn, so its equals sign cannot split the parameter. A GET names the JSON
  // content type although its body is empty.
  ExpectSentOnce("GET", "/qv_api/session/?qv_app=qvmobile&qvid=42&token=t%2fk%3dn&gameid=7", "application/json", "");
}

TEST_F(TransportTest, AFormPostSendsItsFieldsInOrderEncoded) {
  world.backend.Reply(Endpoint::ScoreUpdate, ScriptedReply::Json(R"({"success":true})"));
  ScorePost post;
  post.qvid = 5;
  post.token = "abc+/=";
  post.day = "2024-01-31";
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(APIEndpoints::ScoreUpdate), post, Collect());
  ASSERT_TRUE(world.StepUntilReal([&] { return !replies.empty(); }));
  EXPECT_EQ(replies, std::vector<std::string>{R"({"success":true})"});
  // A space becomes %20 and a real plus becomes %2b, so the two cannot be confused. The accented
  // letter is escaped byte by byte as %c3%a9.
  ExpectSentOnce("POST", "/qv_api/session/score/?qv_app=qvmobile", "application/x-www-form-urlencoded",
                 "qvid=5&token=abc%2b%2f%3d&day=2024-01-31&note=a%26b%3dc%20d%2b%c3%a9");
}

TEST_F(TransportTest, AJsonRecordGoesAsItsPercentEncodedJsonText) {
  world.backend.ReplyAt("chat/join/", ScriptedReply::Json("{}"));
  JoinRequest join;
  join.room = "lobby 1";
  join.qvid = 3;
  NetworkRequest::SendPostRequest(world.backend.Url("chat/join/"), join, Collect());
  ASSERT_TRUE(world.StepUntilReal([&] { return !replies.empty(); }));
  // Decoded, this is {"qvid":3,"room":"lobby 1"}. The keys come out in alphabetical order, not in
  // the order the record lists them, because the JSON library's default object sorts them.
  ExpectSentOnce("POST", "/chat/join/", "application/json", "%7b%22qvid%22%3a3%2c%22room%22%3a%22lobby%201%22%7d");
}

TEST_F(TransportTest, EveryFailureReachesTheCallerAsFailAndReadsAsAFailedRequest) {
  // Short enough to keep the test quick, and far below the 3 seconds of the late reply in the
  // table.
  NetworkRequest::Instance()->textTimeoutSeconds = 0.25;
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  // Two of the error answers carry a body that claims success. The status decides, so that body
  // must not reach the caller.
  const Case cases[] = {
      {"status 500 with a JSON body", ScriptedReply::Status(500, R"({"success":true})")},
      {"status 503", ScriptedReply::Status(503)},
      {"status 404", ScriptedReply::Status(404, "{}")},
      {"status 400", ScriptedReply::Status(400, R"({"success":true})")},
      {"connection dropped before a complete answer", ScriptedReply::Dropped()},
      {"a reply after the time-out", ScriptedReply::Json(R"({"success":true})").After(3.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.backend.Reply(Endpoint::Settings, c.reply);
    const auto start = std::chrono::steady_clock::now();
    const std::string reply = Get(UrlOf(Endpoint::Settings));
    EXPECT_EQ(reply, "FAIL");
    EXPECT_TRUE(APIResponse::Build<SuccessValidationResponse>(reply).requestFailed);
    // The late reply comes after 3 seconds, so staying under 2 shows the request gave up by itself
    // and did not wait for the answer.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  }
  // One request for each row: a failure is not tried again.
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::Settings).size(), std::size(cases));
  // A refused connection, and no backend configured at all (the address is relative and goes nowhere).
  BackendConfig::SetBaseServerUrl(FakeBackend::RefusingBaseUrl());
  EXPECT_EQ(Get(UrlOf(Endpoint::Settings)), "FAIL");
  BackendConfig::SetBaseServerUrl({});
  EXPECT_EQ(Get(UrlOf(Endpoint::Settings)), "FAIL");
  // The count has not moved, so neither of the last two requests reached the fake backend, yet
  // both were answered with FAIL.
  EXPECT_EQ(world.backend.RequestCount(), std::size(cases));
  EXPECT_EQ(replies.size(), std::size(cases) + 2);
}

TEST_F(TransportTest, ABodyWithASuccessStatusArrivesAsTextForTheRecordRuleToJudge) {
  // Pairs a body with whether the record built from it counts as failed. The transport passes all
  // four on unchanged, and only the empty object reads as a request that worked.
  const std::pair<const char*, bool> bodies[] = {{"", true}, {"{not json", true}, {"[]", true}, {"{}", false}};
  for (const auto& [body, failed] : bodies) {
    SCOPED_TRACE(body);
    world.backend.Reply(Endpoint::TopScores, ScriptedReply::Json(body));
    const std::string reply = Get(UrlOf(Endpoint::TopScores));
    EXPECT_EQ(reply, body);
    EXPECT_EQ(APIResponse::Build<SuccessValidationResponse>(reply).requestFailed, failed);
  }
}

TEST_F(TransportTest, ATextReplyOverTheRecordLimitFailsBeforeItsTextArrives) {
  // Made of spaces, as only the length matters here. A body of exactly the limit passes, and the
  // same body with two more bytes fails.
  const std::string longest(NetworkRequest::kMaxTextReplyBytes, ' ');
  world.backend.Reply(Endpoint::TopScores, ScriptedReply::Json(longest));
  // Compares sizes, so a FAIL of four characters cannot pass for the long text.
  EXPECT_EQ(Get(UrlOf(Endpoint::TopScores)).size(), longest.size());
  world.backend.Reply(Endpoint::TopScores, ScriptedReply::Json(longest + "{}"));
  EXPECT_EQ(Get(UrlOf(Endpoint::TopScores)), "FAIL");
}

TEST_F(TransportTest, AReplyKnownToBeSmallHasACapOfItsOwn) {
  const std::string small(NetworkRequest::kMaxSmallReplyBytes, ' ');
  world.backend.Reply(Endpoint::GameInfo, ScriptedReply::Json(small + "{}"));
  const size_t before = replies.size();
  // The lower cap belongs to this one request. The body is two bytes above it, so it fails here,
  // while a plain request for the same address takes it.
  NetworkRequest::SendGetRequest(NetworkRequest::TextRequest(UrlOf(Endpoint::GameInfo)).SmallReply(), Collect());
  ASSERT_TRUE(world.StepUntilReal([&] { return replies.size() > before; }));
  EXPECT_EQ(replies.back(), "FAIL");
  // The same text under the general cap arrives whole.
  EXPECT_EQ(Get(UrlOf(Endpoint::GameInfo)).size(), small.size() + 2);
}

// The hub asks for every game's description together: with large replies, all of them at once held hundreds of
// megabytes. The replies are held on the server, so each request stays on the wire while the count is read.
TEST_F(TransportTest, ABurstOfRequestsKeepsABoundedNumberOnTheWireAndAnswersEveryOne) {
  // Three full rounds and two more, so places have to be freed and filled again several times and
  // the last round is not full.
  constexpr int kBurst = 3 * NetworkRequest::kMaxTextRequestsInFlight + 2;
  world.backend.Reply(Endpoint::GameInfo, ScriptedReply::Json(R"({"success":true})").After(0.15));
  for (int i = 0; i < kBurst; ++i) NetworkRequest::SendGetRequest(UrlOf(Endpoint::GameInfo), Collect());
  int most = 0;
  ASSERT_TRUE(world.StepUntilReal([&] {
    // Keeps the highest count seen, because by the end of the burst the number in flight is back
    // to zero.
    most = std::max(most, NetworkRequest::TextRequestsInFlight());
    // Requests that reached the server minus replies taken: what the server holds right now.
    const int onTheWire = static_cast<int>(world.backend.RequestCount()) - static_cast<int>(replies.size());
    EXPECT_LE(onTheWire, NetworkRequest::kMaxTextRequestsInFlight);
    return static_cast<int>(replies.size()) == kBurst;
  }, 20));
  // Equality shows that the limit is also reached: a transport that sent one request at a time
  // would pass the check above but not this one.
  EXPECT_EQ(most, NetworkRequest::kMaxTextRequestsInFlight);
  EXPECT_EQ(replies, std::vector<std::string>(kBurst, R"({"success":true})"));
  // Both counters must return to zero, since a place that was not given back would be lost to
  // later requests.
  EXPECT_EQ(NetworkRequest::PendingRequests(), 0);
  EXPECT_EQ(NetworkRequest::TextRequestsInFlight(), 0);
}

// The hub's burst of game descriptions against a slow server held the session request and the score posts behind
// 68 requests of 4 seconds each. What a player waits on has a lane of its own, and nothing waits in the queue past
// its own time-out: the descriptions that never found a place fail without being sent.
TEST_F(TransportTest, ThePlayLaneGoesPastAFullQueueAndAQueuedRequestFailsAtItsTimeOut) {
  constexpr int kHeld = NetworkRequest::kMaxTextRequestsInFlight;
  constexpr int kQueued = 4;
  // These replies stay open until they are released, so the places remain taken for as long as the
  // test needs them.
  world.backend.Reply(Endpoint::GameInfo, ScriptedReply::Never());
  world.backend.Reply(Endpoint::GameSession, ScriptedReply::Json(R"({"sessionid":9})"));
  std::vector<std::string> descriptions;
  const auto describe = [&](const std::string& r) { descriptions.push_back(r); };
  // Every place held far longer than the queued requests may wait.
  for (int i = 0; i < kHeld; ++i) NetworkRequest::SendGetRequest(UrlOf(Endpoint::GameInfo), describe);
  ASSERT_TRUE(world.backend.WaitForRequests(kHeld));
  // Set only after the held requests have reached the server. They must keep their longer
  // time-out, or they would give up their places and the queued ones would be sent.
  NetworkRequest::Instance()->textTimeoutSeconds = 0.3;
  for (int i = 0; i < kQueued; ++i) NetworkRequest::SendGetRequest(UrlOf(Endpoint::GameInfo), describe);
  // A play request does not need one of the held places, so its reply arrives while every one of
  // them is taken.
  NetworkRequest::SendGetRequest(NetworkRequest::PlayRequest(UrlOf(Endpoint::GameSession)), Collect());
  ASSERT_TRUE(world.StepUntilReal([&] { return !replies.empty(); }, 5));
  EXPECT_EQ(replies, std::vector<std::string>{R"({"sessionid":9})"}) << "the session went while every place was held";

  // Only the queued requests can have answered by now, as the held ones have neither a reply nor a
  // time-out yet.
  ASSERT_TRUE(world.StepUntilReal([&] { return descriptions.size() == size_t{kQueued}; }, 5));
  EXPECT_EQ(descriptions, std::vector<std::string>(kQueued, "FAIL"));
  EXPECT_EQ(NetworkRequest::TextRequestsInFlight(), kHeld) << "they ran out while the places were still held";
  EXPECT_EQ(world.backend.RequestsTo(Endpoint::GameInfo).size(), size_t{kHeld}) << "and were never sent";
  world.backend.ReleaseHeld();
  // The held requests call back into the local descriptions vector, so they must all finish before
  // the test ends and the vector is gone.
  ASSERT_TRUE(world.StepUntilReal([] { return NetworkRequest::PendingRequests() == 0; }, 10));
}

TEST_F(TransportTest, TheTextTimeOutIsFiveSecondsOfTheWholeRequest) {
  world.backend.Reply(Endpoint::Contests, ScriptedReply::Json(R"({"success":true})").After(6.0));
  const auto start = std::chrono::steady_clock::now();
  // Waits up to 10 seconds, because the usual 5 could run out just as the time-out under test does
  // and give the marker for a missing callback.
  EXPECT_EQ(Get(UrlOf(Endpoint::Contests), 10), "FAIL");
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The bounds lie around 5 seconds and below the reply at 6, so the FAIL can only come from the
  // time-out. This test leaves the transport's default in place.
  EXPECT_GE(waited, 4.9);
  EXPECT_LT(waited, 5.9);
}

TEST_F(TransportTest, EachRequestCallsBackOnceInALaterFrame) {
  world.backend.Reply(Endpoint::BigHit, ScriptedReply::Json(R"({"user":"a"})"));
  for (int i = 0; i < 3; ++i) NetworkRequest::SendGetRequest(UrlOf(Endpoint::BigHit), Collect());
  NetworkRequest::SendGetRequest(UrlOf(Endpoint::BigHit), NetworkRequest::TextCallback{});  // no callback: it still goes out
  // Nothing may arrive inside the send call itself, so a caller can finish its own set-up before
  // the callback runs.
  EXPECT_TRUE(replies.empty());
  // Four requests but three replies: the one without a callback is seen only by the backend.
  ASSERT_TRUE(world.StepUntilReal([&] { return replies.size() == 3 && world.backend.RequestCount() == 4; }));
  // Gives a wrongly repeated callback thirty more frames in which to appear.
  world.engine.Step(30);
  EXPECT_EQ(replies, std::vector<std::string>(3, R"({"user":"a"})"));
}

TEST_F(TransportTest, WithoutTheTransportNothingIsSentAndNoCallbackRuns) {
  world.backend.Reply(Endpoint::Heroes, ScriptedReply::Json("{}").After(0.2));
  NetworkRequest::SendGetRequest(UrlOf(Endpoint::Heroes), Collect());
  // The request has to be on the wire before the transport is destroyed, or the test would only
  // cover requests that were not yet sent.
  ASSERT_TRUE(world.backend.WaitForRequests(1));
  // The transport goes while the request is in flight: its routine ends without the callback.
  Engine::DestroyImmediate(NetworkRequest::Instance());
  EXPECT_EQ(NetworkRequest::Instance(), nullptr);
  NetworkRequest::SendGetRequest(UrlOf(Endpoint::Heroes), Collect());
  NetworkRequest::SendPostRequest(UrlOf(Endpoint::Heroes), ScorePost{}, Collect());
  NetworkRequest::SendGetTextureRequest(world.backend.Url("a.png"), [&](auto) { replies.push_back("image"); });
  // Steps on for 0.4 seconds, past the reply due at 0.2, so a callback that outlived the transport
  // would be noticed.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  world.StepUntilReal([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_TRUE(replies.empty());
  // Only the request sent before the transport went is counted. The three after it did not leave.
  EXPECT_EQ(world.backend.RequestCount(), 1u);
}

class TextureTest : public TransportTest {
 protected:
  // Encodes a real picture of a chosen size, so a test can tell by width and height which download
  // it received.
  static std::string Png(int width, int height) {
    const Engine::Bytes bytes = Engine::Texture2D(width, height, Engine::Color::white()).EncodePng();
    return std::string(bytes.begin(), bytes.end());
  }
  // For the indexed downloads the two lists run side by side: images[i] came with indexes[i]. An
  // empty entry is a failed picture.
  std::vector<std::optional<Engine::Texture2D>> images;
  std::vector<int> indexes;
};

TEST_F(TextureTest, APictureArrivesDecodedAndAFailedOneAsNoneWithTheErrorLogged) {
  world.backend.ReplyAt("pics/ok.png", ScriptedReply::Content(Png(3, 2), "image/png"));
  world.backend.ReplyAt("pics/bad.png", ScriptedReply::Content("not a picture", "image/png"));
  const auto collect = [&](std::optional<Engine::Texture2D> image) { images.push_back(std::move(image)); };
  NetworkRequest::SendGetTextureRequest(world.backend.Url("pics/ok.png"), collect);
  // Each picture is awaited before the next is requested, which makes the positions in images
  // certain.
  ASSERT_TRUE(world.StepUntilReal([&] { return images.size() == 1; }));
  ASSERT_TRUE(images[0].has_value());
  EXPECT_EQ(images[0]->width(), 3);
  EXPECT_EQ(images[0]->height(), 2);
  // Unlike a text GET, a picture request names no content type.
  EXPECT_EQ(world.backend.Requests()[0].HasHeader("Content-Type"), false);

  // Missing, undecodable, and a session token in the address that must stay out of the log.
  NetworkRequest::SendGetTextureRequest(world.backend.Url("pics/missing.png?token=S3CR3T-T0K3N"), collect);
  ASSERT_TRUE(world.StepUntilReal([&] { return images.size() == 2; }));
  NetworkRequest::SendGetTextureRequest(world.backend.Url("pics/bad.png"), collect);
  ASSERT_TRUE(world.StepUntilReal([&] { return images.size() == 3; }));
  EXPECT_FALSE(images[1].has_value());
  EXPECT_FALSE(images[2].has_value());
  // One error for each failed picture, the missing one and the undecodable one, and none for the
  // picture that arrived.
  EXPECT_EQ(world.engine.log().Count(Engine::LogLevel::Error), 2);
  EXPECT_TRUE(world.engine.log().Contains(Engine::LogLevel::Error, "UWR ERROR "));
  EXPECT_FALSE(world.engine.log().Contains("S3CR3T"));
}

TEST_F(TextureTest, IndexedDownloadsHandBackTheirOwnIndexInTheOrderTheyFinish) {
  world.backend.ReplyAt("pics/slow.png", ScriptedReply::Content(Png(1, 1), "image/png").After(0.3));
  world.backend.ReplyAt("pics/fast.png", ScriptedReply::Content(Png(2, 2), "image/png"));
  const auto collect = [&](std::optional<Engine::Texture2D> image, int index) {
    images.push_back(std::move(image));
    indexes.push_back(index);
  };
  NetworkRequest::SendGetTextureRequestWithCallbackIndex(world.backend.Url("pics/slow.png"), 0, collect);
  NetworkRequest::SendGetTextureRequestWithCallbackIndex(world.backend.Url("pics/fast.png"), 1, collect);
  NetworkRequest::SendGetTextureRequestWithCallbackIndex(world.backend.Url("pics/none.png"), 2, collect);
  ASSERT_TRUE(world.StepUntilReal([&] { return indexes.size() == 3; }));
  // Index 0 was requested first but its reply is held for 0.3 seconds, so it must come last. Its
  // width of 1 shows that the picture stayed with its index.
  ASSERT_EQ(indexes.back(), 0);
  EXPECT_EQ(images.back()->width(), 1);
  // The other two may finish in either order, so they are checked through their index: only index
  // 1 has a picture.
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(images[i].has_value(), indexes[i] == 1) << indexes[i];
  // The indexed form says nothing in the log on failure.
  EXPECT_EQ(world.engine.log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(TextureTest, APictureSlowerThanItsTimeOutGivesNone) {
  // Wide margins on both sides of the time-out: a loaded machine must not turn either answer around.
  NetworkRequest::Instance()->textureTimeoutSeconds = 1.0;
  world.backend.ReplyAt("pics/ok.png", ScriptedReply::Content(Png(1, 1), "image/png"));
  // Due at 4 seconds against a time-out of 1, so the caller gets its empty answer long before the
  // picture would come.
  world.backend.ReplyAt("pics/late.png", ScriptedReply::Content(Png(1, 1), "image/png").After(4.0));
  const auto collect = [&](std::optional<Engine::Texture2D> image) { images.push_back(std::move(image)); };
  NetworkRequest::SendGetTextureRequest(world.backend.Url("pics/ok.png"), collect);
  // Both run at the same time. The quick one is answered well before the other times out, which is
  // why it can be expected at position 0.
  NetworkRequest::SendGetTextureRequest(world.backend.Url("pics/late.png"), collect);
  ASSERT_TRUE(world.StepUntilReal([&] { return images.size() == 2; }));
  EXPECT_TRUE(images[0].has_value());
  EXPECT_FALSE(images[1].has_value());
}

}  // namespace
