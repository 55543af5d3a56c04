#pragma once
// Halvory100DealingSystem: the free game's multiplier on a hundred hands, drawn knowing the coming hand. Before
// the first card, hand 0's five coming cards are classified (Halvory100PreEvaluateDeal -> Halvory100PreDealHandResult),
// and the multiplier's table narrows when they are a royal flush (1 or 2) or, in double double bonus, four aces
// with a 2, 3 or 4 kicker (at most 5): a hundred copies of such a deal would pay on every played hand. A forced
// multiplier is capped the same way instead of drawn.
//
// The coming hand's category is forgotten at every deal start, so a pre-evaluation nobody answers reads Nothing
// (the plain table), never last round's hand.
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/halvory/HalvoryDealingSystem.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100DealingSystem : public Games::Poker::Halvory::HalvoryDealingSystem {
 public:
  ::Poker::HandResultType dealHandResult = ::Poker::HandResultType::Nothing;
  ::Poker::GameType gameType = ::Poker::GameType::Jacks;

  // The multiplier of a roll of 0..1499 for the coming hand's category in a game of that type.
  static int32_t MultiplierFor(int roll, ::Poker::HandResultType coming, ::Poker::GameType type);
  // A forced multiplier capped for the coming hand.
  static int32_t CapForced(int32_t forced, ::Poker::HandResultType coming, ::Poker::GameType type);

  void BeginDealing() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void OnPaytableSet(::Poker::Paytable* paytable) override;
  void PlayWinSound(int hand, ::Poker::HandResultType result) override;
  void PickMultiplier() override;

  void OnPreDealHandResult(::Poker::HandResultType result) { dealHandResult = result; }

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::MorvaneHalvory
