#pragma once
// ViltaroHand: a hand of the split-card game. The splitting card stays an ordinary card of its slot; its attached
// card is held apart (attachedCard) and drawn by the view in the same slot. A hand with an attached card while the
// bonus is on is read six ways, each five-card hand that leaves one of the six cards out, and paid on the best:
// the highest pay wins, equal pays go to the smaller HandResultType (so no pay reports the smallest of the six).
// The bonus category (ViltaroBonus::bonusCategory) is priced at the bonus stake 6, every other result at the
// hand's bet; a royal flush never at 6.
//
// Where the attached card comes from (ViltaroBonus decides the round's split):
//   split on the deal  the slot at the split position, dealt to hand 0 (Deal, DealSpecific) or copied to the other
//                      hands (SilentDeal, hidden until the player holds it in hand 0); all share one attached card;
//   split on the draw  a drawn card that is the hand's secret card splits with an attached card of its own.
#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/games/pollandy/BonusStakeHand.h"
#include "poker/games/viltaro/ViltaroEvalManager.h"

namespace Poker::Viltaro {

class ViltaroBonus;
class ViltaroNoSplitHandInterface;

class ViltaroHand : public Pollandy::BonusStakeHand {
 public:
  static constexpr int kReadings = 6;

  // ---- set in the scene
  Engine::Ref<ViltaroBonus> bonusManager;

  // ---- state
  std::optional<Card> attachedCard;
  ViltaroNoSplitHandInterface* DerivedInterface = nullptr;
  std::array<HandResultType, kReadings> handResults{};
  std::array<int, 5> MyCardsDerived{};
  int resultCounter = 0;

  // ---- overrides, in slot order
  void EvaluateMe(int handIndex) override;

  // ---- own operations
  virtual void ListHandEvaluations(HandResultType result);
  void SplitEvaluateMe(int handIndex);
  void InitHandResults();
  static bool IsSameCard(const std::optional<Card>& a, const std::optional<Card>& b);
  void SetAttachedCard(const std::optional<Card>& card) { attachedCard = card; }
  // The slot whose card split in this hand's last deal into a slot, -1 for none.
  int SplitSlot() const { return splitSlot_; }

 protected:
  void Start() override;
  void CardTaken(int slot, const Card& card, FaceStep step, bool draw) override;
  void FaceCard(int slot, const Card& card, FaceStep step) override;
  int FinalStake(HandResultType result) override;
  int DealStake(HandResultType result) override { return StakeOf(result); }
  int DealPaytableStake(HandResultType result) override;

 private:
  ViltaroReading reading_;
  ViltaroBonus* Bonus() const;
  bool BonusOn() const;
  bool IsBonusCategory(HandResultType result) const;
  int StakeOf(HandResultType result) const;
  int splitSlot_ = -1;
};

}  // namespace Poker::Viltaro
