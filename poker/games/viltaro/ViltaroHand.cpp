/*
 * Gives a hand its attached card and pays a split hand on the best of six readings. CardTaken
 * decides whether an arriving card splits and records it in attachedCard and splitSlot_, which
 * FaceCard reads to show the pair. EvaluateMe sends the six readings to the evaluator; the answers
 * come back through ListHandEvaluations, and the sixth settles the result. The stake methods price
 * the bonus category at its own stake, both in that choice and in the final pay.
 */
#include "poker/games/viltaro/ViltaroHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/viltaro/ViltaroBonus.h"
#include "poker/games/viltaro/ViltaroNoSplitHandInterface.h"

namespace Poker::Viltaro {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
}  // namespace

void ViltaroHand::Start() {
  BonusStakeHand::Start();
  // Null when the view is of another type; FaceCard then shows the card without its split.
  DerivedInterface = dynamic_cast<ViltaroNoSplitHandInterface*>(GetInterface());
}

// The scene's reference comes first, the shared instance second.
ViltaroBonus* ViltaroHand::Bonus() const { return bonusManager ? bonusManager.Get() : ViltaroBonus::GetInstance(); }

bool ViltaroHand::BonusOn() const {
  const ViltaroBonus* bonus = Bonus();
  return bonus != nullptr && bonus->IsBonusActive();
}

// An empty card matches nothing, so a hand without a secret card never splits on the draw.
bool ViltaroHand::IsSameCard(const std::optional<Card>& a, const std::optional<Card>& b) {
  return a && b && a->GetSuit() == b->GetSuit() && a->GetValue() == b->GetValue();
}

// ---- the split -------------------------------------------------------------------------------------------------

void ViltaroHand::CardTaken(int slot, const Card& card, FaceStep step, bool draw) {
  // splitSlot_ marks only the card just taken and is reset for each one, while attachedCard stays
  // for the evaluation.
  splitSlot_ = -1;
  ViltaroBonus* bonus = Bonus();
  if (bonus == nullptr || !bonus->IsBonusActive()) return;
  if (bonus->IsSplitOnDeal()) {
    // A card drawn into the splitting position later does not split.
    if (draw || slot != bonus->splitOnDealCardHandIndex) return;
    if (step == FaceStep::Hide) Engine::Log::Info("Hand ", HandIndex, " slot ", slot, ": silent splitting card");
    // Hand 0's dealt card decides the round's attached card; the copies share it.
    if (!bonus->attachedCard) bonus->MakeAtacchedCard(card);
    attachedCard = bonus->attachedCard;
    splitSlot_ = slot;
  } else if (step == FaceStep::Show && draw && IsSameCard(bonus->SecretCard(HandIndex), card)) {
    bonus->MakeAtacchedCard(card);
    // Copied into the hand at once, because the next hand to split on the draw replaces the shared
    // card.
    attachedCard = bonus->attachedCard;
    splitSlot_ = slot;
  }
}

void ViltaroHand::FaceCard(int slot, const Card& card, FaceStep step) {
  ViltaroNoSplitHandInterface* view = DerivedInterface;
  if (slot != splitSlot_ || !attachedCard || view == nullptr) {
    BonusStakeHand::FaceCard(slot, card, step);
    return;
  }
  view->SetCardSprite(slot, card);
  // Both faces are set and the pair is placed before anything is shown.
  view->SetAttachedCardSprite(*attachedCard);
  view->MatchViltaroPositionAndScale(slot);
  if (step == FaceStep::Hide) {
    // The attached card stays out of sight until the Show step.
    view->HideCardSprite(slot);
  } else {
    view->ShowCardSprite(slot);
    view->ShowAttachedCardSprite();
  }
}

// ---- best of six -----------------------------------------------------------------------------------------------

void ViltaroHand::EvaluateMe(int handIndex) {
  // An attached card counts only while the bonus is on; otherwise the hand is read as a plain five
  // cards.
  if (BonusOn() && attachedCard) {
    SplitEvaluateMe(handIndex);
  } else {
    BonusStakeHand::EvaluateMe(handIndex);
  }
}

void ViltaroHand::InitHandResults() {
  handResults.fill(HandResultType::Nothing);
  resultCounter = 0;
}

void ViltaroHand::SplitEvaluateMe(int handIndex) {
  // Requests for other hands are ignored, and an empty last slot means the hand is not complete
  // yet.
  if (handIndex != HandIndex || !Cards[4] || !attachedCard) return;
  // The counter must be back at zero before the first broadcast, since the answers are stored and
  // counted by it.
  InitHandResults();
  const int attached = attachedCard->ToEval();
  for (int i = 0; i < kReadings; ++i) {
    // Refilled for every reading, so that the previous replacement is undone.
    for (size_t slot = 0; slot < 5; ++slot) MyCardsDerived[slot] = Cards[slot] ? Cards[slot]->ToEval() : nullJoker;
    // Readings 0 to 4 put the attached card in place of that slot; the last keeps the five cards
    // as dealt. With 8 8 8 8 K and an attached 8, reading 4 replaces the King and makes five 8s.
    if (i < 5) MyCardsDerived[static_cast<size_t>(i)] = attached;
    reading_.SetHand(MyCardsDerived, Wilds(), [this](HandResultType r) { ListHandEvaluations(r); }, HandIndex);
    // Each broadcast must bring exactly one answer, because the result is settled on the sixth.
    MessengerMessage<M::EvaluateThisHand>::Broadcast(reading_);
  }
}

void ViltaroHand::ListHandEvaluations(HandResultType result) {
  if (resultCounter < kReadings) handResults[static_cast<size_t>(resultCounter)] = result;
  ++resultCounter;
  if (resultCounter < kReadings) return;
  HandResultType best = handResults[0];
  int bestPay = 0;
  for (HandResultType r : handResults) {
    // Each reading is priced at its own stake, so the choice is made by what it pays and not by
    // its category alone.
    const int pay = PayOf(r, StakeOf(r));
    if (pay > bestPay) {
      best = r;
      bestPay = pay;
    }
    // Equal pays go to the lower enum value. When all six readings pay 0, that rule alone picks
    // the result.
    if (pay == bestPay && static_cast<int>(r) < static_cast<int>(best)) best = r;
  }
  ReceiveEvaluation(best);
  // The deal hears whether the hand can be beaten for the reading it is paid on, as a five-card hand's evaluation
  // tells it after its result (a royal made with the attached card ends the deal as a dealt royal).
  bool unbeatable = false;
  // Called only for the flag it fills in; the returned category is not used.
  PayCategories::GetPCat(best, unbeatable);
  if (unbeatable) {
    MessengerMessage<M::UnbeatableHandDealt>::Broadcast(true);
  } else {
    MessengerMessage<M::BeatableHandDealt>::Broadcast(true);
  }
}

// ---- stakes ----------------------------------------------------------------------------------------------------

bool ViltaroHand::IsBonusCategory(HandResultType result) const {
  const ViltaroBonus* bonus = Bonus();
  return bonus != nullptr && result == bonus->bonusCategory;
}

int ViltaroHand::StakeOf(HandResultType result) const { return IsBonusCategory(result) ? kBonusStake : BetNow(); }

// The royal test comes first, so a royal is paid at the current bet whatever the bonus category
// is.
int ViltaroHand::FinalStake(HandResultType result) { return IsRoyalFlush(result) ? BetNow() : StakeOf(result); }

int ViltaroHand::DealPaytableStake(HandResultType result) {
  Engine::Log::Info("Win On Deal");
  // A win on the deal uses the deal's bet in place of BetNow, while the bonus category keeps its
  // fixed stake.
  return IsBonusCategory(result) ? kBonusStake : CurrentDealBet();
}

}  // namespace Poker::Viltaro
