#pragma once
// A backend that keeps the player's credits as the real one does. It answers the session endpoint (session 31, 32, ...
// at the deals it has counted, from deal 4, with the credits it holds) and the score endpoint: each post takes its
// "totalbet" and pays its "totalwin", and the answer carries the bankroll that leaves, with permitted 1. Every post
// is kept with its session, deal number, bet and win, so a test can ask whether the server's ledger and the game's
// credits agree, whether each round went with the stake it took, and whether any hand id came twice in a session.
// A server that misbehaves after counting (a figure the client cannot take, an answer past the time-out, a loop of
// redirects) is scripted with AnswerCountedWith.
//
//   ScoreLedger ledger(shell.world.backend, 5000);   // after the world: it stops answering before the world goes
//   ... rounds ...
//   EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/FakeBackend.h"

namespace Common::Core::API::Testing {

class ScoreLedger {
 public:
  struct Post {
    int sessionid = 0;
    int handid = 0;
    int totalbet = 0;
    int totalwin = 0;
  };

  ScoreLedger(FakeBackend& backend, int credits);
  ~ScoreLedger();
  ScoreLedger(const ScoreLedger&) = delete;
  ScoreLedger& operator=(const ScoreLedger&) = delete;

  // Score (or session) answers made from now on are held until FakeBackend::ReleaseHeld (at most a minute): a reply
  // that is due while the test acts.
  void HoldScoreAnswers(bool hold);
  void HoldSessionAnswers(bool hold);
  // The next posts are counted as ever, then answered with these replies in turn, "{bankroll}" in a body standing
  // for the bankroll the count leaves.
  void AnswerCountedWith(std::vector<ScriptedReply> replies);
  // The next session answer carries this deal number (the ones after it count on from the ledger again).
  void NextSessionAt(int dealnum);
  int Bankroll() const;
  std::vector<Post> Posts() const;
  // "session:handid" of every post whose hand id its session had counted already; empty when none came twice.
  std::vector<std::string> HandIdsPostedTwice() const;

 private:
  ScriptedReply Score(const RecordedRequest& request);
  ScriptedReply Session();

  FakeBackend& backend_;
  mutable std::mutex mutex_;
  int bankroll_;
  bool holdScores_ = false;
  bool holdSessions_ = false;
  int sessions_ = 0;
  std::vector<Post> posts_;
  std::deque<ScriptedReply> countedAnswers_;
  std::optional<int> nextSessionDeal_;
};

}  // namespace Common::Core::API::Testing
