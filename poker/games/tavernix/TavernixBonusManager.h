#pragma once
// TavernixBonusManager: the multiplier ladders. While the bonus bet is on (hand 0 bets more than 5 with the bonus),
// every hand carries a ladder: at each deal a hand without a rung may win a x2 (a chance of about 5.9 %), a hand on
// a rung climbs to the next (x2, x4, x6, x12) and a hand at x12 falls back to x1 and gets its chance again in the
// same deal. The rung is the hand's engine multiplier, so the hand's final win pays multiplied. The climb sound
// follows the highest rung a climb reached. A forced start (the pick screen's button) makes every chance a win for
// one deal.
//
// Lifecycle: wake -> Instance; enable/disable -> the bet-changed, paytable-change and state-changed listeners.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker {
class Paytable;
}

namespace Poker::Tavernix {

class TavernixHand;

class TavernixBonusManager : public Engine::Behaviour {
 public:
  using GameStateType = GameStateBehaviour::GameStateType;
  static constexpr float ungaffedMultiplierWinRate = 0.0591716f;
  static constexpr int kBonusAbove = 5;  // hand 0's bet with bonus above this switches the ladders on
  static constexpr int kResetRung = 12;  // a hand at this rung or above starts again at x1

  // ---- set in the scene
  std::vector<int> availableMultiplierList{0, 2, 4, 6, 12};  // must end with 12 or more

  // ---- state
  float multiplierWinRate = ungaffedMultiplierWinRate;
  bool bonusBetActive = false;
  std::vector<Engine::Ref<TavernixHand>> hands;  // the dealing system's hands, taken at each paytable change

  static TavernixBonusManager* Instance();

  void OnBetChanged();
  void OnPaytableChanged(Paytable* paytable);
  void OnGameStateChanged(GameStateType state);
  void SetHandMultiplierWins();
  void ResetMultiplierWinRateGaff();
  void SetMutliplierWinRateGaff(bool gaffed);

  // The rung after `multiplier` in the list; a value missing from the list climbs to the first entry.
  int NextMultiplier(int multiplier) const;
  // Whether a draw r wins the x2 at `rate`: q(rate) >= q(r), q rounding half to even at four decimals.
  static bool WinsMultiplier(float rate, float r);
  // A fresh uniform number in [0, 1) from the app's generator, as a 32-bit float.
  static float DrawUniform();
  // The climb sound of the highest rung a climb reached: 2 or 4 -> 0, 6 -> 1, 12 -> 2, else none (-1).
  static int SoundForTop(int top);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void TakeHands();
  Engine::EventHandle betHandle_, paytableHandle_, stateHandle_;
};

}  // namespace Poker::Tavernix
