#pragma once
// TirwellHand: a hand of the joker game. Before the draw it works out the cards the draw will bring (the held
// cards and jokers stay, every other position takes the next card of the pack in position order), has that hand
// evaluated with the jokers wild and lets the mapper of the category turn the jokers into cards, which it takes
// out of its pack. On the draw a joker becomes its mapped card (the pack's next card when it has none) and its
// cover flips, the draw frozen until the flip ends. Jokers come into a slot without a pack and never go into one;
// a joker is never held: touching one on hand 0 bounces the word over it.
//
// Wild cards: the deuce list is 0, 13, 26, 39 and 52, so in the deuces family Twos and jokers are wild in every
// evaluation of the hand, elsewhere the joker alone.
//
// Lifecycle: start -> the base's start, the mappers, the deuce list; enabled -> the base's listeners, plus
// TirwellHandleRoyalOnDeal and TirwellPreEvaluateHands (app-wide); disabled -> removed.
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/tirwell/mapper/MapperTable.h"

namespace Poker::Tirwell {

class TirwellGameStateController;

class TirwellHand : public Hand {
 public:
  Mapper::MapperHand PreEvalCards;
  std::array<int, 5> CardsForPreEval{};
  EvaluationHand PreEvalHand;
  Engine::Ref<TirwellGameStateController> gameStateController;
  std::unique_ptr<Mapper::MapperTable> preEvalHandMap;

  // Hands that have mapped their jokers this draw.
  static int& handCounter();
  static void ResetHandCounter() { handCounter() = 0; }
  static bool IsJoker(const std::optional<Card>& card) { return card && card->GetValue() == Card::Value::Joker; }

  void OnPreEvaluateHand(bool value);
  void MapEvaluation(HandResultType result);
  void OnHandleRoyalOnDeal(HandResultType result);
  // The royal's cards under the covers of hand 0's joker positions.
  void UpdateRoyalCard();
  bool ContainsDupeCards() const;
  void OnRevealComplete();

  // ---- overrides
  Card Deal(int slot, bool instant, bool draw) override;
  Card DealSpecific(int slot, const Card& card, bool instant, bool draw, bool skipSound) override;
  using Hand::DealSpecific;
  void Click(int slot) override;
  void ReceiveEvaluation(HandResultType result) override;
  void PlayAllHeldWinSound(HandResultType result) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::Tirwell
