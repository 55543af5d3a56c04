#pragma once
// Corlissa Poker's dealing system and hand. Hand 0 is dealt; the other bet hands copy it unless the deal is
// unbeatable by the bonus's bet-dependent lists, and an unbeatable deal is paid at once on every bet hand without
// a draw. The draw rests a quarter second after each winning hand but the last, and the collect follows the last
// card after the last win sound has had its time (1 s, or 3.5 s after the deal-win clip).
#include <functional>

#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"

namespace Poker::Corlissa {

class CorlissaDealingSystem : public DealingSystem {
 public:
  // A full bet pays its staged amount, never the bonus rows' stake.
  CorlissaDealingSystem() { bDealtRoyalAtBonusStake = false; }

  static constexpr float kWinPauseSeconds = 0.25f;
  static constexpr float kCollectAfterWin = 1.f;
  static constexpr float kCollectAfterDealWin = 3.5f;

  // ---- state
  bool handIsUnbeatable = false;
  bool waitingToCollectWinnings = false;
  float waitTime = kCollectAfterWin;
  bool waitingForSoundToFinish = false;

  void BeginDealing() override;
  // The manager's time with its own rules kept (hand 0 kept whole draws at once), whatever the base picks.
  float GetTimePerCard() override;
  void SetStateCollectWinnings() override;
  void FinishDealing() override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;

  virtual Engine::Routine Delay(float time, std::function<void()> methodCallback);

 protected:
  bool HoldsDraw() override;
  void AfterHandDrawn(int hand) override;
};

class CorlissaHand : public Hand {
 public:
  // Unbeatable by the bonus's list for hand 0's bet (a royal flush without a bonus in the scene).
  bool EndsRoundOnDeal(HandResultType result) const override;
  // A hand kept whole is announced with the deal-win clip, which the collect waits longer for.
  void PlayAllHeldWinSound(HandResultType result) override;

 protected:
  // At the hand's own bet without the bonus stake: a full bet pays its staged amount.
  int ProspectiveWin(HandResultType result) const override;
};

}  // namespace Poker::Corlissa
