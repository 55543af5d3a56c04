#pragma once
// VornicWheelDealingSystem: the multiplier wheel game's dealer, the wheel-bonus dealer with other rules. With the
// full bet (the maximum plus the bonus) a final full house (a straight flush in the deuces games) stops the draw
// after that hand for a spin of the 11-segment wheel. The award is drawn by weights that depend on the table's
// hand count and the paytable's family (or the paytable's own override): four credit segments (250 .. 2000, paid
// times the spinning hand's multiplier) and seven next-hand multipliers (14x .. 20x).
//
// Awards are one number: 20 or less is a multiplier, 21 or more credits.
//
// The test hook forces a segment for every spin of the round (cleared when the round moves to collecting
// winnings and on a play-mode change); it counts only while GaffChecker allows forcing, and only for a real
// segment 0 .. 10.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"

namespace Poker::VornicWheel {

class VornicWheelDealingSystem : public Fendrix::FendrixDealingSystem {
 public:
  using Weights = std::array<int32_t, kSegments>;
  static constexpr int32_t kHighestMultiplier = 20;  // awards at or below are multipliers
  static constexpr int32_t kFallbackAward = 14;
  // Weight i belongs to Awards[i]; AwardOrder is the face, segment 0 first.
  static constexpr std::array<int32_t, kSegments> Awards = {250, 500, 1000, 2000, 14, 15, 16, 17, 18, 19, 20};
  static constexpr std::array<int32_t, kSegments> AwardOrder = {20, 1000, 15, 18, 250, 16, 19, 2000, 14, 17, 500};

  std::vector<int32_t> currentWeights;  // empty until a paytable has chosen
  int32_t gaffedValue = -1;
  using WeightTable = std::map<int, std::map<GameFamily, Weights>>;  // hand count -> family -> weights
  WeightTable weights;  // the built-in table, copied at creation

  // The designer's weights, for the dealer and for the scene's choice of paytables.
  static const WeightTable& BuiltInTable();

  VornicWheelDealingSystem();

  void SetStateCollectWinnings() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void OnPaytableSet(Paytable* paytable) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void onEvalBegins(bool value) override;
  bool ResultActivatesWheel(HandResultType result) override;
  void SpinCompleted() override;
  int32_t getSegmentFromAmount(int32_t award) override;
  int32_t pickSegmentAmount() override;

  static VornicWheelDealingSystem* GetInstance();
  // FullHouse, or StraightFlush when the active paytable is a deuces game.
  static HandResultType GetActivatingResult();
  static void SetGaffWheelWin(int32_t segment);
  void SetNextWheelWin(int32_t segment) { gaffedValue = segment; }
  int GetCurrentHandIndex() const;
  // The built-in weights of a hand count and family; nullptr when there are none.
  const Weights* BuiltInWeights(int hands, GameFamily family) const;
  // The award of a draw r by the weights (0 <= r < their sum); the fallback 14, logged, past their end.
  static int32_t AwardForRoll(const std::vector<int32_t>& weights, int32_t roll);
  static bool IsMultiplierAward(int32_t award) { return award <= kHighestMultiplier; }

 private:
  Engine::EventHandle playModeHandle_;
};

}  // namespace Poker::VornicWheel
