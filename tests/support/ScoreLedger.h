#pragma once
// A backend that keeps the player's credits as the real one does. It answers the session endpoint (session 31, 32, ...
// at the deals it has counted, from deal 4, with the credits it holds) and the score endpoint: each post takes its
// "totalbet" and pays its "totalwin", and the answer carries the bankroll that leaves, with permitted 1. Every post
// is kept with its deal number, bet and win, so a test can ask whether the server's ledger and the game's credits
// agree and whether each round went with the stake it took.
//
//   ScoreLedger ledger(shell.world.backend, 5000);   // after the world: it stops answering before the world goes
//   ... rounds ...
//   EXPECT_EQ(Manager::GetCash(), ledger.Bankroll());
#include <mutex>
#include <vector>

#include "tests/support/FakeBackend.h"

namespace Common::Core::API::Testing {

class ScoreLedger {
 public:
  struct Post {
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
  int Bankroll() const;
  std::vector<Post> Posts() const;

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
};

}  // namespace Common::Core::API::Testing
