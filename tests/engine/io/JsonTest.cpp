/*
 * Checks the two ways of reading JSON: whole records through FromText, and single members of a
 * parsed value through the Get functions, Find and Number. Records keep their defaults for what is
 * missing or does not fit, and a member of the wrong type makes the whole read fail. The later
 * tests guard the conditions behind these rules: that numbers are converted by Json.h's own
 * conversion, that nothing but whitespace follows the value, and that nesting is bounded.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/testing/Harness.h"

namespace Engine {
namespace {

struct HandRecord {
  int value = 0;
  std::string suit = "none";
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HandRecord, value, suit)
};

// The defaults of sessionid, credits, msg and gameIds differ from zero and empty, so a field that
// kept its default can be told from one that was cleared.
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
  // null is no record at the top level, though as a member it counts as missing. One member of the
  // wrong type, such as text for sessionid, loses the whole record.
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
  // The three bytes are U+FFFD, the replacement character, in UTF-8.
  EXPECT_NE(Json::ToText(record).find("bad \xef\xbf\xbd byte"), std::string::npos);
}

TEST(JsonTest, UntypedReadersFallBackOnMissingOrMistypedMembers) {
  auto payload = Json::Parse(R"({"0": true, "1": false, "n": 5, "f": 2.75, "s": "x", "o": {}})");
  ASSERT_TRUE(payload);
  EXPECT_TRUE(Json::GetBool(*payload, "0"));
  // The member is there and false, so the fallback of true must not be used; the next line shows
  // the fallback for an absent key.
  EXPECT_FALSE(Json::GetBool(*payload, "1", true));
  EXPECT_TRUE(Json::GetBool(*payload, "79", true));
  EXPECT_EQ(Json::GetInt(*payload, "n"), 5);
  // GetInt drops the fraction, 2.75 to 2, where Number<int> refuses a number that is not whole.
  EXPECT_EQ(Json::GetInt(*payload, "f"), 2);
  EXPECT_EQ(Json::GetDouble(*payload, "f"), 2.75);
  EXPECT_EQ(Json::GetString(*payload, "s"), "x");
  EXPECT_EQ(Json::GetString(*payload, "n", "fallback"), "fallback");
  EXPECT_EQ(Json::GetInt(*payload, "s", -1), -1);
  // The value is 2^64 - 1, far outside int, so the fallback comes back and not a wrapped number.
  EXPECT_EQ(Json::GetInt(*Json::Parse(R"({"u":18446744073709551615})"), "u", -1), -1);
  EXPECT_NE(Json::Find(*payload, "o"), nullptr);
  EXPECT_EQ(Json::Find(JsonValue::array(), "o"), nullptr);
  EXPECT_EQ(Json::Parse("{not json"), std::nullopt);
}

TEST(JsonTest, AnUntypedNumberIsTakenOnlyWhenItFitsExactly) {
  // Both helpers dereference the parse result unchecked, so they may only be given valid JSON.
  const auto asInt = [](const char* text) { return Json::Number<int>(*Json::Parse(text)); };
  const auto asLong = [](const char* text) { return Json::Number<int64_t>(*Json::Parse(text)); };
  EXPECT_EQ(asInt("7"), 7);
  EXPECT_EQ(asInt("-2147483648"), INT32_MIN);
  // A number written with a fraction is taken when its value is whole: 12.0 gives 12, while 3.5
  // gives nothing.
  EXPECT_EQ(asInt("12.0"), 12);
  EXPECT_EQ(asInt("2147483648"), std::nullopt);
  EXPECT_EQ(asInt("3.5"), std::nullopt);
  EXPECT_EQ(asInt("\"7\""), std::nullopt);
  EXPECT_EQ(asInt("true"), std::nullopt);
  EXPECT_EQ(asLong("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(asLong("9223372036854775808"), std::nullopt);  // unsigned in the parser, past the signed range
  EXPECT_EQ(asLong("18446744073709551615"), std::nullopt);
  EXPECT_EQ(Json::Number<double>(*Json::Parse("1e300")), 1e300);
}

// One field for each kind of number, each with a default other than zero, so a misfit that was
// stored as zero would show.
struct WideRecord {
  int32_t qvid = -1;
  uint32_t coins = 7;
  int64_t big = 5;
  float rate = 0.5f;
  double exact = 0.25;
  std::vector<int32_t> ids{4};
  std::vector<HandRecord> hands;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WideRecord, qvid, coins, big, rate, exact, ids, hands)
};

TEST(JsonTest, ANumberThatDoesNotFitItsFieldReadsAsAbsentAndIsLogged) {
  struct Case {
    const char* text;
    WideRecord expected;
    const char* misfit;  // the member the warning names, or none
  };
  // Starts from a default record and applies the change, so each row states only what the text
  // should alter.
  const auto with = [](auto change) {
    WideRecord r;
    change(r);
    return r;
  };
  // 4294967297 is 2^32 + 1 and would wrap to 1 in an int32_t; the field must keep its -1 instead.
  // 2147483648 is one past the limit, while -2147483648 is the limit itself and fits.
  const Case cases[] = {
      {R"({"qvid":4294967297})", WideRecord{}, "qvid"},
      {R"({"qvid":2147483648})", WideRecord{}, "qvid"},
      {R"({"qvid":-2147483648})", with([](WideRecord& r) { r.qvid = INT32_MIN; }), nullptr},
      {R"({"qvid":3.99})", WideRecord{}, "qvid"},
      {R"({"qvid":12.0})", with([](WideRecord& r) { r.qvid = 12; }), nullptr},
      {R"({"qvid":1e300})", WideRecord{}, "qvid"},
      {R"({"coins":-1})", WideRecord{}, "coins"},
      {R"({"big":18446744073709551615})", WideRecord{}, "big"},
      {R"({"big":9223372036854775807})", with([](WideRecord& r) { r.big = INT64_MAX; }), nullptr},
      {R"({"rate":1e300})", WideRecord{}, "rate"},
      {R"({"rate":3})", with([](WideRecord& r) { r.rate = 3; }), nullptr},
      {R"({"exact":1e300})", with([](WideRecord& r) { r.exact = 1e300; }), nullptr},
      // A misfit in an array drops the array; in a record of an array, that record's field only.
      {R"({"ids":[1, 5000000000]})", WideRecord{}, "ids"},
      {R"({"hands":[{"value":1e20,"suit":"clubs"}],"qvid":3})", with([](WideRecord& r) {
         r.hands = {{0, "clubs"}};
         r.qvid = 3;
       }), "hands.value"},
      // Each misfit goes on its own; what fits stays.
      {R"({"qvid":0.5,"coins":-3,"big":2})", with([](WideRecord& r) { r.big = 2; }), "coins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new harness for each case, so that the warnings of one case are not counted in the next.
    Testing::Harness engine;
    const auto read = Json::FromText<WideRecord>(c.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->qvid, c.expected.qvid);
    EXPECT_EQ(read->coins, c.expected.coins);
    EXPECT_EQ(read->big, c.expected.big);
    EXPECT_EQ(read->rate, c.expected.rate);
    EXPECT_EQ(read->exact, c.expected.exact);
    EXPECT_EQ(read->ids, c.expected.ids);
    ASSERT_EQ(read->hands.size(), c.expected.hands.size());
    for (size_t i = 0; i < read->hands.size(); ++i) {
      EXPECT_EQ(read->hands[i].value, c.expected.hands[i].value);
      EXPECT_EQ(read->hands[i].suit, c.expected.hands[i].suit);
    }
    // The name is looked for inside its quotes, so a misfit in a nested record must be given by
    // its full path, as in hands.value.
    if (c.misfit)
      EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, std::string("\"") + c.misfit + "\" does not fit"));
    else
      EXPECT_EQ(engine.log().Count(LogLevel::Warning), 0);
  }
}

enum class Consent : int { Unset = 0, Rejected = 1, Accepted = 2 };
struct ConsentRecord {
  Consent analytics = Consent::Unset;
  int other = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ConsentRecord, analytics, other)
};

// Enum fields follow the number rule too: the library alone casts 1e41 straight to the enum's int.
TEST(JsonTest, AnEnumFieldTakesOnlyNumbersThatFitItsUnderlyingType) {
  Testing::Harness engine;
  EXPECT_EQ(Json::FromText<ConsentRecord>(R"({"analytics":2})")->analytics, Consent::Accepted);
  // Far too large, one past the int limit, and not whole. The member after it shows that the rest
  // of the record is still read.
  for (const char* text : {R"({"analytics":5.5e41,"other":1})", R"({"analytics":2147483648,"other":1})",
                           R"({"analytics":1.5,"other":1})"}) {
    SCOPED_TRACE(text);
    const auto read = Json::FromText<ConsentRecord>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->analytics, Consent::Unset);
    EXPECT_EQ(read->other, 1);
  }
  EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "\"analytics\" does not fit"));
  EXPECT_FALSE(Json::FromText<ConsentRecord>(R"({"analytics":"yes"})")) << "another type is still a type error";
  EXPECT_EQ(Json::ToText(ConsentRecord{Consent::Rejected, 0}), R"({"analytics":1,"other":0})");
}

// The number rule of the records is a specialisation of the library's conversion, declared in Json.h: a file
// that includes the library itself would read its records by the library's own rule (or, with Json.h later in
// the same file, not compile at all).
TEST(JsonTest, TheLibraryIsOnlyIncludedThroughJsonH) {
  namespace fs = std::filesystem;
  const fs::path root = QUENDRAL_SOURCE_DIR;
  const std::string library = std::string("nlohmann/") + "json";
  std::vector<std::string> offenders;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    // The recursion is switched off before moving on; continue alone would skip the directory's
    // own entry but still walk its contents.
    if (it->is_directory() && (name.starts_with("build") || name.starts_with("."))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = it->path().extension().string();
    if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    // Json.h is the one place allowed to include the library.
    if (it->path() == root / "engine" / "io" / "Json.h") continue;
    std::ifstream file(it->path());
    for (std::string line; std::getline(file, line);)
      if (line.starts_with("#include") && line.find(library) != std::string::npos)
        offenders.push_back(fs::relative(it->path(), root).string());
  }
  EXPECT_TRUE(offenders.empty()) << "include engine/io/Json.h instead of the JSON library in: "
                                 << ::testing::PrintToString(offenders);
}

TEST(JsonTest, TextWithANulByteOrAnythingAfterTheValueIsMalformed) {
  // The lengths are given because a string made from a bare literal ends at its first NUL. The
  // first text is 10 bytes, the NUL and 10 more, so 21.
  for (const std::string& text : {std::string("{\"qvid\":1}\0{\"qvid\":2}", 21), std::string("{\"qvid\":1}\0", 11),
                                 std::string("{\"qvid\":1} {}"), std::string("{\"qvid\":1}x"),
                                 std::string("{\"qvid\":\"a\0b\"}", 14)}) {
    EXPECT_EQ(Json::Parse(text), std::nullopt) << text;
    EXPECT_EQ(Json::FromText<WideRecord>(text), std::nullopt) << text;
  }
  // Whitespace after the value is not content and is accepted.
  EXPECT_TRUE(Json::FromText<WideRecord>("{\"qvid\":1}\n\t "));
}

TEST(JsonTest, NestingIsTakenUpToTheLimitAndRefusedBeyondIt) {
  // nested(3) gives [[[]]], so depth is the number of arrays open at once.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)));
  EXPECT_EQ(Json::Parse(nested(Json::kMaxDepth + 1)), std::nullopt);
  // At such a depth code that recursed once per level could run out of stack, so the text must be
  // refused while it is being read.
  EXPECT_EQ(Json::Parse("{\"a\":" + nested(100000) + "}"), std::nullopt);
}

}  // namespace
}  // namespace Engine
