#pragma once
// KordessaDealingSystem: the wheel-fill game's dealer. While the wheel bonus is bet, hand 0's dealt cards are
// looked at once the deal's last card is out: three of a kind, a straight or a flush writes its amount (by the
// amount table, 13 ranks by five columns) into one random empty normal segment, a full house or better into every
// empty one. A round that wrote holds its win back until the wheel has been shown (wheelWillReveal): the wheel
// counts it up, or pays it with the spin once the wheel is full.
#include <cstdint>

#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Kordessa {

class KordessaFlashingImage;
class KordessaSplitBettingSystem;
class KordessaWheel;

class KordessaDealingSystem : public DealingSystem {
 public:
  // The amount columns.
  enum class Column : int { FourOfAKind = 0, FullHouse, ThreeOfAKind, Flush, Straight };
  static constexpr int kStraightFlushAmount = 4000;

  // ---- scene references
  Engine::Ref<KordessaWheel> wheel;
  Engine::Ref<KordessaFlashingImage> flashingSign;
  // ---- state
  Engine::Ref<KordessaSplitBettingSystem> bettingSystem;
  int32_t spinRevealAmount = 0;
  int32_t evalCount = 0;
  bool wheelWillReveal = false;

  void OnStart() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void BeginDealing() override;
  void TotalWinnings(float ignored) override;
  int GetGameWinnings(bool isRollupCheck) override;

  void timeToCheckForSpin(bool value);
  bool revealingAllSegments();
  int32_t pickSegmentAmount();
  void onEvalBegins(bool value);
  void onEvalReceived(HandResultType result);
  void SpinPressed();
  void RollUpTotalWinnings(int32_t win);
  void wheelButtonPressed();
  void SpinCompleted();
  void ContinueNormalRollup();

  // The amount of a column at a rank (Card::Value index, ace 0 .. king 12); 0 where the table has none.
  static int32_t Amount(Column column, int rank);
  // Whether any cell of the table (or the straight flush's amount) is this amount.
  static bool IsTableAmount(int32_t amount);
  static KordessaDealingSystem* GetInstance();

 private:
  void Wire(bool add);
};

}  // namespace Poker::Kordessa
