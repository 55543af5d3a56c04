// Request and reply records: the reply rule (what counts as a failed request), the name mapping of fields,
// nested records and arrays, and the request base's defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/APIRequest.h"
#include "backend/APIResponse.h"
#include "backend/SuccessValidationResponse.h"

using namespace Common::Core::API;

namespace {

// The macro writes both JSON conversions. A key missing from the text leaves the member at its
// default-constructed value, so a score that was not sent reads as 0.
struct Entry {
  std::string name;
  int score = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Entry, name, score)
};

// A reply shaped like the ones the backend sends: scalars, a nested record and an array of records.
class ScoresResponse : public SuccessValidationResponse {
 public:
  std::string msg;
  // Starts at -1 so that a value that was never sent can be told from a real balance of 0.
  int bankroll = -1;
  bool pro = false;
  double rate = 0;
  Entry top;
  std::vector<Entry> entries;
  // Only the names listed here are read and written. The inherited success has to be named too,
  // and requestFailed is left out, which keeps it from being set by a reply or stored with one.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ScoresResponse, success, msg, bankroll, pro, rate, top, entries)
};

class CredentialsRequest : public APIRequest {
 public:
  std::string username;
  std::string password;
  bool isFacebook = false;
  bool SendAsForm() const override { return true; }
  // The form carries two of the three fields. isFacebook travels only in the JSON text.
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("username", username).Add("password", password);
    return form;
  }
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CredentialsRequest, username, password, isFacebook)
};

// Checks every mapped field, so a reply that was read halfway before failing would show up here.
void ExpectInitial(const ScoresResponse& r) {
  EXPECT_FALSE(r.success);
  EXPECT_EQ(r.msg, "");
  EXPECT_EQ(r.bankroll, -1);
  EXPECT_FALSE(r.pro);
  EXPECT_EQ(r.rate, 0);
  EXPECT_EQ(r.top.name, "");
  EXPECT_EQ(r.top.score, 0);
  EXPECT_TRUE(r.entries.empty());
}

TEST(RecordTest, RepliesThatAreNoJsonObjectReadAsAFailedRequestWithInitialFields) {
  // Being valid JSON is not enough: an array, a text and a number parse well but are no object, so
  // they fail like the broken texts do.
  const char* failures[] = {
      "FAIL", "", "   ", "[1,2]", "\"text\"", "42", "{\"success\":true", "<html>error</html>",
      // a field of the wrong type fails the whole reply rather than reading half of it
      R"({"success":"yes"})", R"({"bankroll":"12"})", R"({"entries":{"name":"a"}})",
  };
  for (const char* text : failures) {
    SCOPED_TRACE(text);
    const auto reply = APIResponse::Build<ScoresResponse>(text);
    EXPECT_TRUE(reply.requestFailed);
    ExpectInitial(reply);
  }
}

TEST(RecordTest, AReplyNestedBeyondAnyRecordReadsAsFailedRatherThanExhaustingTheStack) {
  constexpr int kDepth = 200000;
  // The brackets are balanced, so the text is well-formed JSON and its depth of 200000 is what has
  // to be refused, not a syntax error.
  const std::string deep = "{\"entries\":" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
  const auto reply = APIResponse::Build<ScoresResponse>(deep);
  EXPECT_TRUE(reply.requestFailed);
  ExpectInitial(reply);
  // Brackets inside texts are no nesting.
  const auto quoted = APIResponse::Build<ScoresResponse>("{\"msg\":\"" + std::string(kDepth, '[') + "\\\"{\"}");
  EXPECT_FALSE(quoted.requestFailed);
  // The value is the run of brackets plus two characters, the escaped quote and the brace after
  // it. The escaped quote must not end the text early, or the brace would count as nesting.
  EXPECT_EQ(quoted.msg.size(), static_cast<size_t>(kDepth) + 2);
}

TEST(RecordTest, AnEmptyObjectIsARequestThatWorkedWithEveryFieldInitial) {
  const auto reply = APIResponse::Build<ScoresResponse>("{}");
  EXPECT_FALSE(reply.requestFailed);
  ExpectInitial(reply);
  // requestFailed and success answer different questions: here the request worked, yet the backend
  // did not report success, so a caller has to look at both.
  EXPECT_FALSE(APIResponse::Build<SuccessValidationResponse>("{}").success);
}

TEST(RecordTest, FieldsMapByExactNameWithExtraKeysDroppedAndNullsMissing) {
  // Each odd key tests one rule: the null leaves bankroll at -1, Msg does not overwrite msg, and
  // the requestFailed inside the text does not touch the member of that name.
  const auto reply = APIResponse::Build<ScoresResponse>(R"({
      "success": true, "msg": "hi", "bankroll": null, "pro": true, "rate": 1.5, "Msg": "other case",
      "unknown": {"deep": [1, 2]}, "requestFailed": true,
      "top": {"name": "ann", "score": 7, "extra": 1},
      "entries": [{"name": "bo", "score": 3}, {"score": 4}, {}]})");
  EXPECT_FALSE(reply.requestFailed);
  EXPECT_TRUE(reply.success);
  EXPECT_EQ(reply.msg, "hi");
  EXPECT_EQ(reply.bankroll, -1);
  EXPECT_TRUE(reply.pro);
  EXPECT_DOUBLE_EQ(reply.rate, 1.5);
  EXPECT_EQ(reply.top.name, "ann");
  EXPECT_EQ(reply.top.score, 7);
  ASSERT_EQ(reply.entries.size(), 3u);
  EXPECT_EQ(reply.entries[0].name, "bo");
  // An array element with missing keys still takes its place, with initial values for what it
  // lacks, so the three elements give three entries.
  EXPECT_EQ(reply.entries[1].name, "");
  EXPECT_EQ(reply.entries[1].score, 4);
  EXPECT_EQ(reply.entries[2].score, 0);
}

TEST(RecordTest, AStoredReplyReadsBackAsItWasAndLeavesTheTransportVerdictOut) {
  ScoresResponse reply;
  reply.success = true;
  // The two bytes of the accented letter and the quotes have to come through writing and reading
  // unchanged.
  reply.msg = "caf\xC3\xA9 \"quoted\"";
  reply.bankroll = 250;
  reply.entries = {{"a", 1}, {"b", 2}};
  // Set on purpose, so that its absence from the text and the false after reading back prove it
  // was not stored.
  reply.requestFailed = true;
  const std::string text = APIResponse::SerializeToJson(reply);
  EXPECT_EQ(text.find("requestFailed"), std::string::npos);
  const auto back = APIResponse::Build<ScoresResponse>(text);
  EXPECT_FALSE(back.requestFailed);
  EXPECT_TRUE(back.success);
  EXPECT_EQ(back.msg, reply.msg);
  EXPECT_EQ(back.bankroll, 250);
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[1].name, "b");
}

TEST(RecordTest, RequestRecordsTravelAsJsonUnlessTheySayFormAndBuildFromStoredText) {
  const APIRequest plain;
  EXPECT_FALSE(plain.SendAsForm());
  EXPECT_TRUE(plain.ToForm().empty());
  // The base record has no fields of its own, so its JSON is an empty object and not null.
  EXPECT_EQ(APIRequest::SerializeToJSON(plain), "{}");

  CredentialsRequest request;
  request.username = "ann@example.com";
  request.password = "p&ss=word";
  EXPECT_TRUE(request.SendAsForm());
  // Reserved characters inside a value are escaped with small hex digits, so the & in the password
  // cannot be taken for the start of another field.
  EXPECT_EQ(request.ToForm().Encode(), "username=ann%40example.com&password=p%26ss%3dword");

  const auto back = APIRequest::Build<CredentialsRequest>(APIRequest::SerializeToJSON(request));
  EXPECT_EQ(back.username, "ann@example.com");
  EXPECT_EQ(back.password, "p&ss=word");
  EXPECT_FALSE(back.isFacebook);
  // Nothing stored, or a stored text that no longer reads, gives fresh credentials.
  for (const char* text : {"", "not json", "[]", R"({"isFacebook":"no"})"}) {
    // The last text is a proper object with a field of the wrong type, and it too gives a fresh
    // record instead of an error.
    const auto none = APIRequest::Build<CredentialsRequest>(text);
    EXPECT_EQ(none.username, "") << text;
    EXPECT_FALSE(none.isFacebook) << text;
  }
  // A stored text with only some of the fields is still good, so records saved with fewer fields
  // keep working.
  EXPECT_EQ(APIRequest::Build<CredentialsRequest>(R"({"username":"bo"})").username, "bo");
}

}  // namespace
