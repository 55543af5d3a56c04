#pragma once
// PollandyHand: a hand of the six-card game. Beside its five slots it holds a sixth card, dealt after the draw
// while the bonus is on, and it is then paid on the best of seven readings of its cards:
//   the pure hand        the five cards as drawn;
//   five composed hands  the five with the sixth card in place of card 0, 1, 2, 3 or 4;
//   the six-card hand    all six, which can only make a six-card category (HandResultType 38..48).
// The pays compared are those of the hand's bet with the bonus (the bonus list at stake 5). Ties prefer the pure
// hand, then the composed one (of two composed hands paying alike, the later position), then the six-card hand.
// The deal, and every evaluation while the bonus is off, is the engine's five-card hand.
//
// Every hand sits beside a PollandyNoSplitHandInterface, which shows the sixth card over its sixth slot. The
// sixth card comes out of the hand's own pack and goes back to it when the cards are collected for a new deal.
#include <array>
#include <optional>

#include "poker/core/cards/Card.h"
#include "poker/games/pollandy/BonusStakeHand.h"

namespace Poker::Pollandy {

class PollandyBonus;
class PollandyNoSplitHandInterface;

class PollandyHand : public BonusStakeHand {
 public:
  // ---- state
  std::optional<Card> sixthCard;
  PollandyBonus* bonusManager = nullptr;
  PollandyNoSplitHandInterface* DerivedInterface = nullptr;
  std::array<HandResultType, 5> handResults{};
  std::array<int, 5> MyCardsDerived{};
  std::array<int, 6> mySixCards{};
  int resultCounter = 0;
  HandResultType betterComoposedResult = HandResultType::Nothing;
  HandResultType pureHandResult = HandResultType::Nothing;

  // ---- overrides, in slot order
  bool AreAllCardsHeld() const override;
  void EvaluateMe(int handIndex) override;
  void ReplaceAllCardsAndShuffle() override;
  Card Deal(int slot, bool instant, bool draw) override;
  using Hand::Deal;

  // ---- own operations
  Card DealSixthCard(int slot, bool instant, bool draw);
  Card DealSpecificSixthCard(int slot, const Card& card, bool instant, bool draw, bool skipSound);
  void PollandyEvaluateMe(int handIndex);
  void InitHandResults();
  void ListComposedHandEvaluations(HandResultType result);
  void PureHandEvaluation(HandResultType result);
  void SixHandEvaluation(HandResultType result);

  bool IsBonusActive() const;

 protected:
  void Start() override;
  // A drawn result is paid at the bonus stake while the bonus is on, royals included.
  int FinalStake(HandResultType result) override { return (void)result, IsBonusActive() ? kBonusStake : BetNow(); }

 private:
  void FillFiveCodes();
  // The sixth card's picture out and the card back to the bottom of the pack.
  void ReturnSixthCard();
  void ShowSixthCard();
};

}  // namespace Poker::Pollandy
