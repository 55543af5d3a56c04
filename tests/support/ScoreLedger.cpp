/*
 * Keeps a running balance behind the fake backend's score and session endpoints. Each score post
 * is logged and moves the balance before its reply is made, and session replies report the balance
 * as it then stands. The answers run on server threads while the test reads and adjusts the
 * ledger, so one mutex guards its state.
 */
#include "tests/support/ScoreLedger.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <string_view>

#include "engine/core/Str.h"

namespace Common::Core::API::Testing {

namespace {

// The form's value of a key, read as a decimal (0 when absent or unreadable).
int FormInt(std::string_view body, std::string_view key) {
  while (!body.empty()) {
    const size_t end = body.find('&');
    const std::string_view pair = body.substr(0, end);
    // Testing for '=' right after the key stops a longer key with the same beginning from
    // matching. In "handid=12&totalbet=45", totalbet skips the first pair and gives 45.
    if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=') {
      const std::string_view digits = pair.substr(key.size() + 1);
      int value = 0;
      std::from_chars(digits.data(), digits.data() + digits.size(), value);
      return value;
    }
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  return 0;
}

}  // namespace

ScoreLedger::ScoreLedger(FakeBackend& backend, int credits) : backend_(backend), bankroll_(credits) {
  // Answers run under the backend's lock and then take the ledger's, so code holding the ledger's
  // mutex must not call the backend, or the two could deadlock.
  backend_.Answer(Endpoint::ScoreUpdate, [this](const RecordedRequest& request) { return Score(request); });
  backend_.Answer(Endpoint::GameSession, [this](const RecordedRequest&) { return Session(); });
}

ScoreLedger::~ScoreLedger() {
  // The answers capture this object. Replacing one takes the backend's lock, so it also waits for
  // an answer still being made.
  backend_.Answer(Endpoint::ScoreUpdate, {});
  backend_.Answer(Endpoint::GameSession, {});
}

void ScoreLedger::HoldScoreAnswers(bool hold) {
  std::lock_guard lock(mutex_);
  holdScores_ = hold;
}

void ScoreLedger::HoldSessionAnswers(bool hold) {
  std::lock_guard lock(mutex_);
  holdSessions_ = hold;
}

int ScoreLedger::Bankroll() const {
  std::lock_guard lock(mutex_);
  return bankroll_;
}

std::vector<ScoreLedger::Post> ScoreLedger::Posts() const {
  std::lock_guard lock(mutex_);
  return posts_;
}

void ScoreLedger::AnswerCountedWith(std::vector<ScriptedReply> replies) {
  std::lock_guard lock(mutex_);
  countedAnswers_.insert(countedAnswers_.end(), replies.begin(), replies.end());
}

void ScoreLedger::NextSessionAt(int dealnum) {
  std::lock_guard lock(mutex_);
  nextSessionDeal_ = dealnum;
}

std::vector<std::string> ScoreLedger::HandIdsPostedTwice() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> twice;
  std::set<std::pair<int, int>> seen;
  // A hand id counts as repeated only within its session: 31:4 and 32:4 differ, while 31:4 posted
  // three times is listed twice.
  for (const Post& post : posts_)
    if (!seen.insert({post.sessionid, post.handid}).second) twice.push_back(Engine::Str(post.sessionid, ":", post.handid));
  return twice;
}

ScriptedReply ScoreLedger::Session() {
  std::lock_guard lock(mutex_);
  const int id = 31 + sessions_++;
  // Without a number from NextSessionAt, three logged posts give 7. A set number serves one
  // session and is then cleared.
  const int64_t dealnum = nextSessionDeal_.value_or(4 + static_cast<int>(posts_.size()));
  nextSessionDeal_.reset();
  ScriptedReply reply = ScriptedReply::Json(Engine::Str(R"({"success":true,"sessionid":)", id, R"(,"dealnum":)",
                                                        dealnum, R"(,"credits":")", bankroll_,
                                                        R"(","day":"261227","dayscore":500})"));
  return holdSessions_ ? reply.After(60) : reply;
}

ScriptedReply ScoreLedger::Score(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  const Post post{FormInt(request.body, "sessionid"), FormInt(request.body, "handid"),
                  FormInt(request.body, "totalbet"), FormInt(request.body, "totalwin")};
  posts_.push_back(post);
  // A bet of 45 and a win of 100 turn 1000 into 1055. Repeated hands are counted again.
  bankroll_ += post.totalwin - post.totalbet;
  ScriptedReply reply =
      ScriptedReply::Json(Engine::Str(R"({"success":true,"permitted":1,"bankroll":)", bankroll_, "}"));
  // A queued answer replaces only the reply, as the post is already counted. Its first mark, if
  // present, becomes the new balance.
  if (!countedAnswers_.empty()) {
    reply = countedAnswers_.front();
    countedAnswers_.pop_front();
    const std::string mark = "{bankroll}";
    if (const size_t at = reply.body.find(mark); at != std::string::npos)
      reply.body.replace(at, mark.size(), std::to_string(bankroll_));
  }
  return holdScores_ ? reply.After(60) : reply;
}

}  // namespace Common::Core::API::Testing
