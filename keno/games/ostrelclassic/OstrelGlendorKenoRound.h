#pragma once
// Cabinet multi-board keno (Game::OstrelClassicKeno and its themes), the round: the player marks one main board,
// and every slave board with a bet mirrors those marks. One round takes the total of the board bets once, plays the
// main board's 20-ball draw, then a fresh 20-ball draw (a new full bag, the same forced balls first) for each slave
// board with a bet, one after the other in board order, and rolls the whole win up and posts the round once.
//
// The machine, for k slave boards with a bet:
//   Pick -> Draw (bet taken, main draw) -> CollectWinnings (main win recorded; with k = 0 the roll-up, as the
//   engine does) -> [Pick (new bag only) -> Draw (no bet) -> CollectWinnings (slave win added, its sparkle)] x k
//   -> CollectWinnings entered again (the total rolls up) -> ServerConnection -> Pick.
// From the end of the main draw to the last slave's sparkle the game is in its additional draws, and the engine's
// IsPlayingAdditionalRounds is set, so the keno frames count the whole as one round.
//
// Payouts: the round record's RoundPayout holds the main board's win and BonusPayout the slave boards' wins;
// Winnings is their sum. Stored settings: "OstrelKClassic_Credits" (the credits of the three scenes) and
// "OstrelKClassic_LastPaid" (the total of the last round that paid, written when its roll-up ends).
//
// Forced balls come from the forced-draw screen only where the engine allows forced draws (training play); they
// lead the main draw and every slave draw of the round.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/PickKenoGameState.h"
#include "keno/display/KenoDrawAnimation.h"

namespace Keno::Ostrel_Classic {

class OstrelGlendorKenoSlaveBoard;

inline constexpr std::string_view kCreditsKey = "OstrelKClassic_Credits";
inline constexpr std::string_view kLastPaidKey = "OstrelKClassic_LastPaid";

class OstrelGlendorKenoGame : public KenoGame {
 public:
  using OnDrawCompleteDelegate = std::function<void()>;
  using Callback = std::function<void(bool)>;

  // The engine's game when it is of this family, else nullptr.
  static OstrelGlendorKenoGame* GetInstance();
  // Raised at the end of every draw's completion handling (the main draw and each slave draw).
  static Engine::Event<> OnDrawComplete;

  // ---- set in the scene
  bool focusAdditionalDraws = true;  // bring each slave board to the front while its draw runs

  std::vector<int> boardPicks;  // the forced balls of the round, reused in every slave draw
  int boardWinnings = 0;
  int slaveWinnings = 0;
  Engine::RoutineHandle additionalDrawsRoutine;
  bool continueAdditionalDraws = false;
  int additionalDrawsRemaining = 0;

  // RoundPayout + BonusPayout of the record; without one boardWinnings + slaveWinnings.
  int Winnings() const override;
  // "OstrelKClassic_LastPaid", then the engine's (the collect step ends).
  void OnRollupComplete() override;
  void UpdatePickCount(int picked) override;
  void StartDraw() override;
  // Slave boards and forced balls are counted on the main board's draw; each slave draw ends in CollectWinnings.
  void DrawAnimationsComplete() override;
  // The bag's first number, taken out of it.
  int DrawFromBag() override;
  void ClearLastGame() override;

  virtual bool HasCommencedAdditionalDraws() const { return hasCommencedAdditionalDraws_; }
  virtual void SetHasCommencedAdditionalDraws(bool value) { hasCommencedAdditionalDraws_ = value; }
  virtual bool IsPerformingAdditionalDraws() const { return isPerformingAdditionalDraws_; }
  virtual void SetIsPerformingAdditionalDraws(bool value) { isPerformingAdditionalDraws_ = value; }
  virtual int CurrentSlaveIndex() const { return currentSlaveIndex_; }
  virtual void SetCurrentSlaveIndex(int value) { currentSlaveIndex_ = value; }
  virtual bool HasAlreadyClearedLastGame() const { return hasAlreadyClearedLastGame_; }
  virtual void SetHasAlreadyClearedLastGame(bool value) { hasAlreadyClearedLastGame_ = value; }

  // A Draw begun outside the additional draws: the next touch clears the last round first.
  virtual void OnGameStateBegins(GameState state);
  // Once per round, right after the main draw is collected: the routine that starts each slave draw, then Pick.
  virtual void CommenceAdditionalDraws(Callback callbackValue);
  // After each slave draw is collected: its sparkle, then the next slave draw or the roll-up of the whole round.
  virtual void CommenceAdditionalAnims(Callback callbackValue);
  // Lets the routine start the next slave draw.
  virtual void ContinueAdditionalDraws();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Waits for each go-ahead, then starts the next slave board's draw (focused when the scene says so).
  Engine::Routine AdditionalDrawsRoutine();
  // The pieces of the end of a draw, for the themes that add to it. The main draw: its win recorded and, with
  // slave boards in play, the additional draws set up. A slave draw: its win added to the slave winnings.
  void RecordMainDraw();
  void RecordSlaveDraw();
  // The main board's sparkle step, then `then`.
  void SparkleMainBoard(std::function<void()> then);
  // After a slave draw's collect step: the index moves on and the slave board just drawn is returned.
  OstrelGlendorKenoSlaveBoard* AdvanceSlave();
  void RunSlaveSparkle(OstrelGlendorKenoSlaveBoard* slave, std::function<void()> then);
  // The next slave draw (Pick), or the end of the additional draws.
  void NextAdditionalDraw(const Callback& callbackValue);
  // The last slave draw has had its sparkle: the boards unfocused, the additional draws over, and CollectWinnings
  // entered again to roll up the round.
  void EndAdditionalDraws(const Callback& callbackValue);

 private:
  bool hasCommencedAdditionalDraws_ = false;
  bool isPerformingAdditionalDraws_ = false;
  int currentSlaveIndex_ = 0;
  bool hasAlreadyClearedLastGame_ = false;
  Engine::EventHandle stateBegins_;
};

// The engine's machine, with the family's states, the credits of the family and the total bet of all boards.
class OstrelGlendorKenoGameStateManager : public KenoGameStateManager {
 public:
  static OstrelGlendorKenoGameStateManager* GetInstance();

  bool ignorePreviousState = false;

  // A request for the current state returns without a log line, unless ignorePreviousState is set: then the state
  // is left and entered again. The flag is cleared on every call.
  void SetState(GameState state) override;
  void SetState(GameState state, bool ignorePrevious);
  std::string CreditsKey() const override;
  // The total of the board bets, once per round.
  void CollectBet() override;
  // The lowest catch that pays for the main board's marks (1-based); 0 when that row pays nothing.
  virtual int GetMinHitsForWin();

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
  // Whether SetState writes "Set State: <name>" (unless state logging is suppressed).
  virtual bool LogsStateChanges() const { return true; }
};

// A new bag every time; the player's controls and the last game's clearing only outside the additional draws.
class PickOstrelGlendorKenoGameState : public PickKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

// The bet only outside the additional draws.
class DrawOstrelGlendorKenoGameState : public DrawKenoGameState {
 public:
  void OnStateBegins() override;
};

class CollectWinsOstrelGlendorKenoGameState : public CollectWinsKenoGameState {
 public:
  bool shouldCallContinueAdditionalDraws = false;

  void OnStateBegins() override;
  void OnStateEnds() override;

 protected:
  // Stores the game's answer in shouldCallContinueAdditionalDraws while this state is still alive.
  OstrelGlendorKenoGame::Callback CallbackValue();
};

// The engine's pace, with a skip: skipping (read before every ball) releases the remaining balls at once, and the
// draw ends 0.1 s after the last of them. Each draw clears the balls of the draw before it.
class OstrelGlendorKenoDrawAnimation : public KenoDrawAnimation {
 public:
  static OstrelGlendorKenoDrawAnimation* GetInstance();

  bool IsSkippingAnimations() const { return isSkippingAnimations_; }
  virtual void SetSkippingAnimations(bool shouldSkip) { isSkippingAnimations_ = shouldSkip; }

  void BeginAnimation() override;
  Engine::Routine DrawChosenLoop() override;

 private:
  bool isSkippingAnimations_ = false;
};

}  // namespace Keno::Ostrel_Classic
