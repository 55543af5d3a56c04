// The players-club client against the fake backend: the exact address of every request, nothing sent without a
// login, a comment that arrives as one value, failures and foreign replies read as no success, and the pictures
// kept one per address.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "community/club/PlayersClubAPI_New.h"
#include "engine/io/UrlEncoding.h"
#include "tests/community/ClubWorld.h"

using namespace Common::PlayersClub::Universal;
using Common::Community::Testing::ClubWorld;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScriptedReply;

namespace {

// One row of the table that two tests walk through. The answered callback hides the differing
// reply types, and personal decides what a missing login must lead to: silence for a personal
// request, a normal answer for the others.
struct Request {
  const char* name;
  bool personal;
  std::function<void(std::function<void()> answered)> send;
  const char* target;  // as sent for user 42 with token "t/k"
};

// One request of each kind; `answered` runs from its callback.
std::vector<Request> AllRequests() {
  // Each lambda takes its reply as auto or bool, drops it and calls done. done is captured by
  // value because the answer can come in a later step, after the lambda itself has returned.
  return {
      {"user data", true, [](auto done) { PlayersClubAPI_New::GetUserDataRequest([done](auto) { done(); }); },
       "/qv_api/playerpoints/request/?qv_app=qvmobile&qvid=42&token=t%2fk"},
      {"earn points", false, [](auto done) { PlayersClubAPI_New::GetEarnPointsRequest([done](auto) { done(); }); },
       "/qv_api/playerpoints/types/?qv_app=qvmobile"},
      {"redeem list", false, [](auto done) { PlayersClubAPI_New::GetRedeemListRequest([done](auto) { done(); }); },
       "/qv_api/playerpoints/redeem_list/?qv_app=qvmobile"},
      {"achievement list", false,
       [](auto done) { PlayersClubAPI_New::GetAchievementsListRequest([done](auto) { done(); }); },
       "/qv_api/achievements/list/?qv_app=qvmobile"},
      {"user achievements", true,
       [](auto done) { PlayersClubAPI_New::GetUserAchievementsRequest([done](auto) { done(); }); },
       "/qv_api/achievements/user/?qv_app=qvmobile&qvid=42&token=t%2fk"},
      {"feedback", true,
       [](auto done) { PlayersClubAPI_New::RecordFeedback(4, "great", [done](bool) { done(); }); },
       "/qv_api/playerpoints/feedback/?qv_app=qvmobile&platform=android&qvid=42&token=t%2fk&stars=4&comment=great"},
      {"rewarded video", true,
       [](auto done) { PlayersClubAPI_New::RecordRewardedAdWatch([done](bool) { done(); }); },
       "/qv_api/playerpoints/video/?qv_app=qvmobile&qvid=42&token=t%2fk"},
      {"redeem", true,
       [](auto done) { PlayersClubAPI_New::RedeemProductRequest(5, [done](auto) { done(); }); },
       "/qv_api/playerpoints/redeem/?qv_app=qvmobile&qvid=42&token=t%2fk&productID=5"},
  };
}

class PlayersClubClientTest : public ::testing::Test {
 protected:
  ClubWorld club;
};

TEST_F(PlayersClubClientTest, EveryRequestGoesToItsExactAddressAndAnswersOnce) {
  club.SignIn(42, "t/k");
  for (const Request& request : AllRequests()) {
    SCOPED_TRACE(request.name);
    // The backend's record grows through the whole loop, so the checks compare with the count
    // before this request: exactly one more means that nothing was sent twice.
    const size_t before = club.world.backend.RequestCount();
    int answers = 0;
    request.send([&] { ++answers; });
    ASSERT_TRUE(club.world.StepUntilReal([&] { return answers > 0; }));
    // Stepping on after the first answer gives a second callback or a repeated request time to
    // show up; checked at once, the count of 1 would prove less.
    club.Settle(3);
    EXPECT_EQ(answers, 1);
    const auto requests = club.world.backend.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().method, "GET");
    EXPECT_EQ(requests.back().target, request.target);
    EXPECT_EQ(requests.back().Header("Content-Type"), "application/json");
  }
}

TEST_F(PlayersClubClientTest, WithoutALoginPersonalRequestsSendNothingAndNeverAnswer) {
  // No user at all, and a user id whose login has no token.
  const std::pair<int, const char*> logins[] = {{0, ""}, {42, ""}, {0, "tok"}};
  // The id and the token are both needed: 42 without a token and "tok" with id 0 each count as no
  // login.
  for (const auto& [qvid, token] : logins) {
    club.SetLogin(qvid, token);
    for (const Request& request : AllRequests()) {
      SCOPED_TRACE(request.name);
      const size_t before = club.world.backend.RequestCount();
      int answers = 0;
      request.send([&] { ++answers; });
      if (request.personal) {
        // Silence has no event to wait for, so the world runs on for a while before the two
        // checks; made at once, they would also pass for a request that is merely late.
        club.Settle(10);
        EXPECT_EQ(answers, 0);
        EXPECT_EQ(club.world.backend.RequestCount(), before);
      } else {
        ASSERT_TRUE(club.world.StepUntilReal([&] { return answers > 0; }));
        EXPECT_EQ(club.world.backend.RequestCount(), before + 1);
      }
    }
  }
}

TEST_F(PlayersClubClientTest, ACommentArrivesAsOneValueUnchanged) {
  club.SignIn(42);
  // The text holds &, =, # and ?, which have a meaning in an address, as well as spaces and bytes
  // outside ASCII. An & left unencoded would end the value early and start another pair.
  const std::string comment = "Fun & fair = 5/5 #1 \xC3\xA9t\xC3\xA9 \xE2\x99\xA0 ?x=1";
  club.world.backend.Reply(Endpoint::PlayersClub_Feedback, ScriptedReply::Json(R"({"success":true})"));
  std::optional<bool> success;
  PlayersClubAPI_New::RecordFeedback(5, comment, [&](bool ok) { success = ok; });
  ASSERT_TRUE(club.world.StepUntilReal([&] { return success.has_value(); }));
  EXPECT_TRUE(*success);

  const std::string target = club.world.backend.Requests().at(0).target;
  const std::string query = target.substr(target.find('?') + 1);
  // Split the query as a server does: by "&", then at the first "=".
  std::vector<std::pair<std::string, std::string>> pairs;
  // For the query "a=1&b=2" of 7 characters the pieces end at 3 and 7: find returns npos for the
  // last one and min turns that into the size. Then start becomes 8 and the loop ends. Because of
  // <=, a trailing & would give an empty pair and fail the comparison instead of going unnoticed.
  for (size_t start = 0; start <= query.size();) {
    const size_t end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    const size_t equals = pair.find('=');
    // Splitting comes before decoding, so an & or = that was encoded inside a value isn't taken
    // for a separator.
    pairs.emplace_back(pair.substr(0, equals), *Engine::UrlEncoding::Decode(pair.substr(equals + 1)));
    start = end + 1;
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"qv_app", "qvmobile"}, {"platform", "android"}, {"qvid", "42"},
      {"token", "tok"},       {"stars", "5"},          {"comment", comment}};
  EXPECT_EQ(pairs, expected);
}

TEST_F(PlayersClubClientTest, FailuresAndRepliesThatAreNotTheRecordReadAsNoSuccess) {
  club.SignIn(42);
  club.world.backend.Reply(Endpoint::PlayersClub_Feedback, ScriptedReply::Status(500));
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  // Three of the bodies contain success:true and must still read as no success: a failed status
  // outweighs the body, an array isn't the record, and one field of the wrong type rejects the
  // whole record, not just that field.
  const Case cases[] = {
      {"status 500 (the transport's FAIL)", ScriptedReply::Status(500, R"({"success":true,"goldStr":"x"})")},
      {"an empty body", ScriptedReply::Json("")},
      {"not JSON", ScriptedReply::Json("<html>oops</html>")},
      {"a JSON array", ScriptedReply::Json(R"([{"success":true}])")},
      {"a field of the wrong type", ScriptedReply::Json(R"({"success":true,"goldStr":{"a":1}})")},
      {"the server's refusal", ScriptedReply::Json(R"({"success":false,"goldStr":""})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    club.world.backend.Reply(Endpoint::PlayersClub_RedeemProduct, c.reply);
    std::optional<PlayersClubAPI_New::RedeemProductResponse> answer;
    PlayersClubAPI_New::RedeemProductRequest(2, [&](auto reply) { answer = reply; });
    ASSERT_TRUE(club.world.StepUntilReal([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->goldStr, "");
  }
  // A list whose items are not a list, and a verdict-only reply of the transport's failure.
  club.world.backend.Reply(Endpoint::PlayersClub_RedeemList, ScriptedReply::Json(R"({"success":true,"items":"x"})"));
  std::optional<PlayersClubAPI_New::RedeemablesList> list;
  PlayersClubAPI_New::GetRedeemListRequest([&](auto reply) { list = reply; });
  std::optional<bool> feedback;
  PlayersClubAPI_New::RecordFeedback(1, "", [&](bool ok) { feedback = ok; });
  ASSERT_TRUE(club.world.StepUntilReal([&] { return list && feedback; }));
  // An items value of the wrong type sets requestFailed even though the reply came with
  // success:true, so an unreadable list doesn't pass for an empty one.
  EXPECT_TRUE(list->requestFailed);
  EXPECT_TRUE(list->items.empty());
  EXPECT_FALSE(*feedback);

  // And a good answer reads whole.
  club.world.backend.Reply(Endpoint::PlayersClub_RedeemProduct,
                           ScriptedReply::Json(R"({"success":true,"goldStr":"5 Gold Coins"})"));
  // Without this good answer, a client that refused everything would pass the checks above.
  std::optional<PlayersClubAPI_New::RedeemProductResponse> answer;
  PlayersClubAPI_New::RedeemProductRequest(2, [&](auto reply) { answer = reply; });
  ASSERT_TRUE(club.world.StepUntilReal([&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->success);
  EXPECT_EQ(answer->goldStr, "5 Gold Coins");
}

TEST_F(PlayersClubClientTest, PicturesKeepOneEntryPerAddressInOrderAndArriveOnALaterStep) {
  // The failing picture stands in the middle, so that leaving it out would move c.png from index 2
  // to 1. Its entry stays with empty bytes, and callers can match pictures to addresses by
  // position.
  club.failingImages = {"https://img.example/b.png"};
  const std::vector<std::string> urls = {"https://img.example/a.png", "https://img.example/b.png",
                                         "https://img.example/c.png"};
  std::optional<ImageCache> cache;
  PlayersClubAPI_New::RequestImageCache(urls, [&](ImageCache c) { cache = std::move(c); });
  EXPECT_FALSE(cache.has_value()) << "the callback runs from the main-thread queue, not inside the request";
  club.world.engine.Step();
  ASSERT_TRUE(cache.has_value());
  ASSERT_EQ(cache->imageDatas.size(), 3u);
  EXPECT_EQ(Engine::TextOf(cache->imageDatas[0].imageBytes), "png:https://img.example/a.png");
  EXPECT_TRUE(cache->imageDatas[1].imageBytes.empty());
  EXPECT_EQ(Engine::TextOf(cache->imageDatas[2].imageBytes), "png:https://img.example/c.png");
  EXPECT_EQ(club.imageRequests, std::vector<std::vector<std::string>>{urls});
}

}  // namespace
