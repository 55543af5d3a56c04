#pragma once
// HalvoryDealingSystem: the deal of the pay-multiplier game. With the multiplier bet on, each deal draws a pay
// multiplier (1, 2, 3, 4, 5, 8 or 10 from a roll of 0..1498); a multiplier above 1 stops the deal before the card
// it is revealed on (positions 0..3) with HalvoryTriggerMultiplier, and the reveal's HalvoryStartPimsell deals
// that card and lets the deal go on. The timed and the instant deal both stop there.
//
// Forcing (the test pick screen's HalvoryPickMultiplier) only takes when forced outcomes are allowed, and a round
// that is tracked never uses a forced value: it draws its own.
#include <cstdint>
#include <random>

#include "poker/core/dealing/DealingSystem.h"

namespace Games::Poker::Halvory {

class HalvoryDealingSystem : public ::Poker::DealingSystem {
 public:
  static constexpr int kRollRange = 1499;

  int32_t multiply = 1;
  int32_t multiplyCard = 0;
  bool multiplyPicked = false;
  int32_t multiplyBet = 0;
  bool pauseDealing = false;
  std::mt19937 urand;

  // The band table: the multiplier of a roll of 0..1499.
  static int32_t MultiplierForRoll(int roll);

  void OnAwake() override;
  void BeginDealing() override;
  void UpdateDeal() override;
  // The instant deal is the engine's, stopping here before the reveal's card.
  bool StopDealBefore(int slot) override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;

  // ---- own virtual operations, in slot order
  virtual void OnStartPimsell(bool ignored);
  virtual void OnPickMultiplier(int forced);
  virtual void ResetMultiplier(float ignored);
  virtual void PickMultiplier();

  // The integer part of a uniform [0, 1) value times max, in single precision.
  int GetRandom(int max);

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::Halvory
