#include "engine/io/Json.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct HandRecord {
  int value = 0;
  std::string suit = "none";
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HandRecord, value, suit)
};

struct SessionRecord {
  bool requestFailed = false;
  int sessionid = -1;
  float credits = 12.5f;
  std::string msg = "initial";
  HandRecord best;
  std::vector<HandRecord> hands;
  std::vector<int> gameIds{9};
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SessionRecord, requestFailed, sessionid, credits, msg, best, hands,
                                              gameIds)
};

TEST(JsonTest, MissingKeysKeepTheirInitialValuesAndExtraKeysAreIgnored) {
  auto record = Json::FromText<SessionRecord>(
      R"({"sessionid": 42, "unknown": {"deep": [1, 2]}, "best": {"suit": "hearts", "extra": true},
          "hands": [{"value": 3}, {}], "msg": null})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->sessionid, 42);
  EXPECT_EQ(record->credits, 12.5f);
  EXPECT_EQ(record->msg, "initial");  // null counts as missing
  EXPECT_EQ(record->best.value, 0);
  EXPECT_EQ(record->best.suit, "hearts");
  ASSERT_EQ(record->hands.size(), 2u);
  EXPECT_EQ(record->hands[0].value, 3);
  EXPECT_EQ(record->hands[1].suit, "none");
  EXPECT_EQ(record->gameIds, std::vector<int>{9});

  auto empty = Json::FromText<SessionRecord>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->sessionid, -1);
}

TEST(JsonTest, TextThatIsNotARecordGivesNothing) {
  for (const char* bad : {"", "FAIL", "[1,2]", "\"text\"", "{\"sessionid\": \"seven\"}", "{\"hands\": 3}",
                          "{\"sessionid\": 1", "null"})
    EXPECT_EQ(Json::FromText<SessionRecord>(bad), std::nullopt) << bad;
}

TEST(JsonTest, RecordsWriteByFieldNameAndReadBack) {
  SessionRecord record;
  record.sessionid = 7;
  record.msg = "Zoë \"quoted\"";
  record.hands = {{1, "clubs"}};
  const std::string text = Json::ToText(record);
  EXPECT_NE(text.find("\"sessionid\":7"), std::string::npos);
  auto back = Json::FromText<SessionRecord>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->msg, record.msg);
  EXPECT_EQ(back->hands[0].suit, "clubs");

  record.msg = std::string("bad \xff byte");  // invalid UTF-8 is replaced, not thrown
  EXPECT_NE(Json::ToText(record).find("bad \xef\xbf\xbd byte"), std::string::npos);
}

TEST(JsonTest, UntypedReadersFallBackOnMissingOrMistypedMembers) {
  auto payload = Json::Parse(R"({"0": true, "1": false, "n": 5, "f": 2.75, "s": "x", "o": {}})");
  ASSERT_TRUE(payload);
  EXPECT_TRUE(Json::GetBool(*payload, "0"));
  EXPECT_FALSE(Json::GetBool(*payload, "1", true));
  EXPECT_TRUE(Json::GetBool(*payload, "79", true));
  EXPECT_EQ(Json::GetInt(*payload, "n"), 5);
  EXPECT_EQ(Json::GetInt(*payload, "f"), 2);
  EXPECT_EQ(Json::GetDouble(*payload, "f"), 2.75);
  EXPECT_EQ(Json::GetString(*payload, "s"), "x");
  EXPECT_EQ(Json::GetString(*payload, "n", "fallback"), "fallback");
  EXPECT_EQ(Json::GetInt(*payload, "s", -1), -1);
  EXPECT_NE(Json::Find(*payload, "o"), nullptr);
  EXPECT_EQ(Json::Find(JsonValue::array(), "o"), nullptr);
  EXPECT_EQ(Json::Parse("{not json"), std::nullopt);
}

TEST(JsonTest, NestingIsTakenUpToTheLimitAndRefusedBeyondIt) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)));
  EXPECT_EQ(Json::Parse(nested(Json::kMaxDepth + 1)), std::nullopt);
  EXPECT_EQ(Json::Parse("{\"a\":" + nested(100000) + "}"), std::nullopt);
}

}  // namespace
}  // namespace Engine
