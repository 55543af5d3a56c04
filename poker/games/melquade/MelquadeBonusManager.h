#pragma once
// MelquadeBonusManager: the multiplier offer. With the bonus bet on (hand 0 above 5 credits with its bonus) a deal
// may award an offer of 2; every later deal with the bonus bet on climbs it 2, 3, 5, 8, 12. While the round waits
// for the draw the player taps the bonus box to apply it to every hand of the round; 12 applies itself. An
// applied offer multiplies every hand's final win and is used up at the next WaitingForDeal; a paytable change
// drops any offer. Nothing is stored: every load starts without an offer.
//
// The award test draws from the app's shared generator (so a seed replays it) and compares the draw and the rate
// rounded to 4 places, halves to even; a draw equal to the rate wins.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker {
class Paytable;
}  // namespace Poker

namespace Poker::Melquade {

class MelquadeBonusManager : public Engine::Behaviour {
 public:
  static constexpr int kArmingBet = 5;  // hand 0's bet with its bonus must exceed it
  static constexpr int kLastIndex = 5;  // the ladder's 12, applied without a tap
  static constexpr std::array<int, 6> availableMultiplierList = {0, 2, 3, 5, 8, 12};

  // ---- set in the scene
  Engine::Ref<Engine::Text> multiRateText;  // may be absent
  Engine::Ref<Engine::GameObject> backgroundSparkleAnimation;

  // ---- state
  float multiplierWinRate = 0.1165f;
  bool bonusBetActive = false;
  bool multipliersActive = false;
  bool wasMultiplierUsed = false;
  int currentMultiplierIndex = 0;
  int currentOfferedMultiplier = 0;

  static MelquadeBonusManager* Instance();

  // The rate and the draw rounded to 4 places, halves to even; a tie wins.
  static bool WinsAt(float rate, float draw);
  // "11.65%".
  static std::string RateText(float rate);

  bool HasMultiplierBeenWon();
  void SetNextMultiplier();
  void ResetMultiplier();
  void SetBonusVariables(Paytable* paytable);
  void ApplyMultipliersToHands();
  void UnsetHandMultipliers();

  int GetCurrentOfferedMultiplier() const { return currentOfferedMultiplier; }
  int GetCurrentMultiplierIndex() const { return currentMultiplierIndex; }
  void SetMultiplierUsed(bool used) { wasMultiplierUsed = used; }
  int GetMultiplierIfUsed() const { return wasMultiplierUsed ? currentOfferedMultiplier : 1; }

  void OnBetChanged();
  void OnPaytableChanged(Paytable* paytable);
  void OnGameStateChanged(GameStateType state);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void RefreshBox(GameStateType state);
  Engine::EventHandle betHandle_, paytableHandle_, stateHandle_;
};

}  // namespace Poker::Melquade
