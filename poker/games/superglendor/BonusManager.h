#pragma once
// BonusManager: the bookkeeping of the three-hand bonus-coin games. A bonus hand is a hand whose full bet with the
// bonus coin is 6 credits and whose result is a four of a kind. The manager keeps the round's final results per
// hand, whether the dealt hand was a bonus (and the top blackjack category), and the pick count that the pick-bonus
// game fills. It owns no pays and changes no credits: it answers questions.
//
// Per round: every dealt result overwrites DealtBonus and BJ_DealtBonus; EvaluationsBegin starts a zero-filled
// HandResults of the betting system's hands, and each final result fills the next slot (they come in hand order,
// so slot i is hand i). Everything stays until the next round overwrites it, so it can be read through the roll-up.
// numberOfPicks changes only through AddPicks and ResetTotalPicks.
//
// Lifecycle: wakes (Instance, kept until the component goes), enabled (listens to EvaluationsBegin,
// AltFinalEvaluationReceived and AltDealEvaluationReceived), disabled (stops). The two virtual operations are the
// ones derived managers replace; the bus reaches them through the virtual slots.
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::SuperGlendor {

class BonusManager : public Engine::Behaviour {
 public:
  static constexpr int kBonusBet = 6;  // a hand's full bet with its bonus coin

  // All public: the games built on the manager read and write them directly.
  std::vector<HandResultType> HandResults;  // empty until the scene's first final evaluations
  int ResultIndex = 0;
  bool DealtBonus = false;
  int numberOfPicks = 0;
  bool BJ_DealtBonus = false;

  static BonusManager* GetInstance();

  // ---- virtual operations, in slot order
  virtual void onEvaluationsBegin(bool ignored);
  // A result beyond the betting system's hands (or before the first EvaluationsBegin) is logged and dropped: no
  // game sends one, and it has no slot to go to.
  virtual void onFinalEvaluationReceived(HandResultType result);

  void onDealEvaluationReceived(HandResultType result);

  // The bonus four of a kind of the active paytable's game type (deuces games: four deuces with or without an ace).
  static bool IsFourOfAKind(HandResultType result);
  // The same for a game type given (a paytable not yet active).
  static bool IsFourOfAKind(HandResultType result, GameType type);
  static bool IsTopBJ(HandResultType result);
  static bool IsBlackJack(HandResultType result);
  bool IsDealBonus() const { return DealtBonus; }
  bool IsDrawBonus(int hand) const;
  void AddPicks(int count) { numberOfPicks += count; }
  int GetTotalPicks() const { return numberOfPicks; }
  void ResetTotalPicks() { numberOfPicks = 0; }
  // 3 for four aces (with or without a low kicker), 2 for four 2s, 3s or 4s (likewise), 1 for anything else.
  static int GetNumberOfPicks(HandResultType result);
  // The hand's kicker four of a kind, tested on its five cards without wild cards; Nothing when it has none.
  static HandResultType GetSpecificPaycat(int hand);
  static bool IsFourOfAKindSpecific(int hand);
  bool IsActiveBonus() const;
  static bool IsBonusedPaycat(HandResultType result, bool deuces);
  bool IsActiveBJBonus() const;
  bool IsTopBJBonus() const { return BJ_DealtBonus; }

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::SuperGlendor
