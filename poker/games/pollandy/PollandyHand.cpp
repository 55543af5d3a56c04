/*
 * Deals the sixth card from the hand's own pack and picks which reading of the six cards is paid.
 * DealSixthCard and DealSpecificSixthCard fill sixthCard and lay its picture. EvaluateMe then
 * sends the readings out one by one as EvaluateThisHand messages; the composed and pure answers
 * are only stored, and SixHandEvaluation, whose request goes out last, compares them and passes
 * one result to ReceiveEvaluation. The PollandyBonus flags are set before that call, because the
 * hand's view reads them to choose its look.
 */
#include "poker/games/pollandy/PollandyHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyDealingSystem.h"
#include "poker/games/pollandy/PollandyNoSplitHandInterface.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;

PollandyDealingSystem* Dealer() { return dynamic_cast<PollandyDealingSystem*>(DealingSystem::GetInstance()); }
bool DrawJammed() {
  const PollandyDealingSystem* dealer = Dealer();
  return dealer != nullptr && dealer->drawJammed;
}
}  // namespace

void PollandyHand::Start() {
  Hand::Start();
  DerivedInterface = dynamic_cast<PollandyNoSplitHandInterface*>(GetInterface());
  // The hand goes on without this view: DerivedInterface is checked for null before use, so the
  // sixth card is still dealt and evaluated but has no picture.
  if (DerivedInterface == nullptr) Engine::Log::Error("PollandyHand: the hand's view is not a PollandyNoSplitHandInterface");
  bonusManager = PollandyBonus::GetInstance();
}

bool PollandyHand::IsBonusActive() const { return bonusManager != nullptr && bonusManager->IsBonusActive(); }

bool PollandyHand::AreAllCardsHeld() const {
  // With the bonus a hand is never "all held": the sixth card still comes at the normal pace.
  return Hand::AreAllCardsHeld() && !IsBonusActive();
}

// ---- the sixth card --------------------------------------------------------------------------------------------

Card PollandyHand::Deal(int slot, bool instant, bool draw) {
  if (slot < PollandyDealingSystem::kSixthSlot) return Hand::Deal(slot, instant, draw);
  if (!IsBonusActive()) return Card();
  // The caller's instant flag is not passed on, so only a jam silences this card. The slot, here
  // 6, serves the sound alone.
  return DealSixthCard(PollandyDealingSystem::kSixthSlot + 1, false, true);
}

void PollandyHand::ReturnSixthCard() {
  if (DerivedInterface != nullptr) DerivedInterface->DestroySixthCardSprite();
  if (sixthCard && MyPack) MyPack->ReplaceCard(*sixthCard);
  sixthCard.reset();
}

void PollandyHand::ShowSixthCard() {
  if (DerivedInterface == nullptr || !sixthCard) return;
  DerivedInterface->SetSixthCardSprite(*sixthCard);
  DerivedInterface->MatchSixthCardPositionAndScale();
  DerivedInterface->ShowSixthCardSprite();
}

Card PollandyHand::DealSixthCard(int slot, bool instant, bool draw) {
  if (!instant && !DrawJammed()) playDealCardSound(slot, false, draw);
  // An earlier sixth card goes back first; otherwise the new one would overwrite it and the pack
  // would stay a card short.
  ReturnSixthCard();
  if (!MyPack) return Card();
  sixthCard = MyPack->Deal();
  ShowSixthCard();
  return *sixthCard;
}

Card PollandyHand::DealSpecificSixthCard(int slot, const Card& card, bool instant, bool draw, bool skipSound) {
  if (!skipSound) playDealCardSound(slot, instant, draw);
  ReturnSixthCard();
  if (!MyPack) return Card();
  sixthCard = MyPack->FindMatchingCard(card, false);
  ShowSixthCard();
  return *sixthCard;
}

void PollandyHand::ReplaceAllCardsAndShuffle() {
  if (!CardsInitialized) {
    Engine::Log::Info("Cards is Null!");
    return;
  }
  ReplaceCardsInPack();
  // Must come before the shuffle so that the sixth card is mixed in with the rest.
  ReturnSixthCard();
  if (MyPack) MyPack->Shuffle();
}

// ---- the seven readings ----------------------------------------------------------------------------------------

void PollandyHand::FillFiveCodes() {
  for (size_t slot = 0; slot < 5; ++slot) MyCardsDerived[slot] = Cards[slot] ? Cards[slot]->ToEval() : nullJoker;
}

void PollandyHand::EvaluateMe(int handIndex) {
  // During the deal, or before a sixth card has come, the five-card evaluation applies even with
  // the bonus on.
  if (IsBonusActive() && Manager::GetState() != GameStateType::Dealing && sixthCard) {
    PollandyEvaluateMe(handIndex);
  } else {
    Hand::EvaluateMe(handIndex);
  }
}

void PollandyHand::InitHandResults() {
  handResults.fill(R::Nothing);
  resultCounter = 0;
}

void PollandyHand::PollandyEvaluateMe(int handIndex) {
  if (handIndex != HandIndex || !Cards[4] || !sixthCard) return;
  InitHandResults();
  const int sixth = sixthCard->ToEval();
  // Passes 0 to 4 put the sixth card in that position and pass 5 leaves the five alone: with A B C
  // D E and sixth F, pass 2 sends A B F D E. The refill at the top undoes the previous pass's
  // swap.
  for (int i = 0; i <= 5; ++i) {
    FillFiveCodes();
    EvaluationHand::ResultCallback callback;
    if (i < 5) {
      MyCardsDerived[static_cast<size_t>(i)] = sixth;
      callback = [this](HandResultType r) { ListComposedHandEvaluations(r); };
    } else {
      callback = [this](HandResultType r) { PureHandEvaluation(r); };
    }
    CurrentHand.SetHand(MyCardsDerived, Wilds(), std::move(callback), HandIndex);
    MessengerMessage<M::EvaluateThisHand>::Broadcast(CurrentHand);
  }
  FillFiveCodes();
  std::copy(MyCardsDerived.begin(), MyCardsDerived.end(), mySixCards.begin());
  mySixCards[5] = sixth;
  CurrentHand.SetHand(mySixCards, Wilds(), [this](HandResultType r) { SixHandEvaluation(r); }, HandIndex);
  MessengerMessage<M::EvaluateThisHand>::Broadcast(CurrentHand);
}

void PollandyHand::ListComposedHandEvaluations(HandResultType result) {
  if (resultCounter < static_cast<int>(handResults.size())) handResults[static_cast<size_t>(resultCounter)] = result;
  ++resultCounter;
  // The choice waits for the fifth answer. InitHandResults must have zeroed the counter, or it
  // would run past 5 and the old choice would stay.
  if (resultCounter != static_cast<int>(handResults.size())) return;
  int best = 0;
  const int bet = BetNow();
  for (HandResultType composed : handResults) {
    const int pay = PayOf(composed, bet);
    // Starting from 0 with >= gives a choice even when nothing pays. Pays of 0, 15, 0, 15, 10 take
    // position 3.
    if (pay >= best) {
      betterComoposedResult = composed;
      best = pay;
    }
  }
}

void PollandyHand::PureHandEvaluation(HandResultType result) { pureHandResult = result; }

void PollandyHand::SixHandEvaluation(HandResultType result) {
  const int a = PayOf(pureHandResult, kBonusStake);
  const int b = PayOf(betterComoposedResult, kBonusStake);
  const int c = PayOf(result, kBonusStake);
  HandResultType taken = result;
  // With pays of 20 pure, 45 composed and 45 six-card, this test fails and the next takes the
  // composed hand. The last branch is reached only when the six-card pay beats both others.
  if (a >= b && a >= c) {
    if (bonusManager != nullptr) bonusManager->SetUsesSixthCard(HandIndex, false);
    taken = pureHandResult;
  } else if (b >= a && b >= c) {
    if (bonusManager != nullptr) bonusManager->SetUsesSixthCard(HandIndex, true);
    taken = betterComoposedResult;
  } else if (bonusManager != nullptr) {
    bonusManager->SetBonusWin(HandIndex);
  }
  ReceiveEvaluation(taken);
}

}  // namespace Poker::Pollandy
