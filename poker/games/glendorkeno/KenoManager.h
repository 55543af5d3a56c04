#pragma once
// KenoManager: the keno side game's round: the marked spots, the bag of 80 balls, the forced balls of the test
// pick screen, the timed draw of 10 balls after the deal and 10 after the draw, and the pay lookup after the
// twentieth ball (the multiplier of every poker hand and the keno pay, kept as the round's game-specific
// winnings). One per game scene, reached through instance().
//
// Messages (app-wide unless marked): KenoSelectBall -> SelectBall; KenoSetBet -> the keno bet (only while the
// round waits for the deal: the bet the deal leaves with is the one the lookup uses); KenoDrawBalls -> a timed
// draw; KenoGaffBall / KenoGaffReset -> the forced balls; KenoClearMarks; KenoScreenOpen / KenoScreenClose; in-game
// ResetAnyBetButtonPressed -> Reset (a new bag each round); in-game OnPaytableSet -> Reset and the boards cleared.
// Sent: KenoMarkBall, KenoUnMarkBall, KenoNumberSpotsMarked, KenoBallHit, KenoBallDrawn, KenoMultiplier.
//
// The draw: one timed draw runs at a time; a request made while one runs waits for it. Each ball is tested against
// the marks as they stand when it is taken, announced after its delay (0.3, 0.1 or 0.05 s by the game speed), and
// the round settles once, when at least 20 balls are out: the lookup, then the controller lets CollectWinnings go.
// After the first ten the Draw button is enabled (or a dealt royal is copied into the other hands first).
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker {
class Paytable;
}

namespace Poker::GlendorKeno {

class KenoConfig;
class KenoGameStateController;

class KenoManager : public Engine::Behaviour {
 public:
  static constexpr int kBallsPerRound = 20;
  static constexpr int kMostForcedBalls = 10;

  // ---- set in the scene
  Engine::Ref<KenoConfig> kenoConfig;
  int quickPick = 10;  // spots a quick pick marks when none is marked; the count reached by the last mark
  int numBalls = 80;   // highest spot a quick pick offers

  // ---- state
  int ballsDrawn = 0;
  Engine::Ref<KenoGameStateController> gameStateController;  // set by the controller when it wakes
  bool bKenoScreenOpen = false;
  int iKenoBet = 0;  // 0, 5 or 10
  int iHits = 0;

  static KenoManager* instance();
  bool kenoScreenOpen() const { return bKenoScreenOpen; }
  int marked() const { return static_cast<int>(_ballsMarked.size()); }
  int kenoBet() const { return iKenoBet; }
  const std::vector<int>& BallsMarked() const { return _ballsMarked; }
  const std::vector<int>& Bag() const { return _balls; }
  const std::vector<int>& GaffBalls() const { return _gaffBalls; }
  // A timed draw is running or waiting.
  bool IsDrawing() const { return drawing_ || !requests_.empty(); }

  // Marks an unmarked spot, unmarks a marked one (the screens keep the count within the limit).
  void SelectBall(int spot);
  void ClearMarks();
  // A new bag in random order; balls drawn, hits and forced balls back to none. Marks and the keno bet stay.
  void Reset();
  void OnPaytableSet(Paytable* paytable);
  void KenoBet(int bet);
  // Starts (or queues) a timed draw of `count` balls; nothing without a keno bet.
  void DrawKenoBalls(int count);
  // The next `count` balls: the forced ones first (used up), then the front of the bag.
  std::vector<int> Draw(int count);
  // A forced ball for the next draw: only while forcing is allowed, 1 .. the bag's balls, not held already; an
  // eleventh starts the list again.
  void GaffBall(int ball);
  void ResetGaff();
  static float GetBallDelay();

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  int BallCount() const;
  Engine::Routine DrawRoutine();
  // The end of one timed draw of `count` balls.
  void AfterDraw(int count);
  void Settle();

  std::vector<int> _balls;
  std::vector<int> _ballsMarked;
  std::vector<int> _gaffBalls;
  std::deque<int> requests_;
  bool drawing_ = false;
  bool settled_ = false;  // this round's lookup is done
};

}  // namespace Poker::GlendorKeno
