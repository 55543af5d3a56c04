/*
 * Tries the peek card in hand 0 by sending the evaluator one made-up hand per place and gathering
 * the answers in ReceiveEvaluation, without touching the real cards. A royal flush ends the trial
 * and is dealt to the bet hands; otherwise the best pay is shown and the controller is told
 * whether it beats the dealt hand. The trial needs each answer to arrive before the broadcast
 * returns, because SetPeekCard reads topAwardFound straight after it. Deal then decides which of
 * hand 0's cards are hidden for a flight.
 */
#include "poker/games/gastrel/SuperGastrelHand.h"

#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/gastrel/GastrelGameStateController.h"
#include "poker/games/gastrel/PeelAnimation.h"
#include "poker/games/gastrel/SuperGastrelBurn.h"
#include "poker/games/gastrel/SuperGastrelDealingSystem.h"
#include "poker/games/gastrel/SuperGastrelGameStateController.h"

namespace Poker::SuperGastrel {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;

// A missing control counts as not burning here, unlike in the controller's AnimationComplete.
bool Burning() {
  const SuperGastrelBurn* burn = SuperGastrelBurn::Instance();
  return burn != nullptr && burn->BurnCard();
}
}  // namespace

// ---- trying the peek card --------------------------------------------------------------------------------------

void SuperGastrelHand::SetPeekCard(const Card& card) {
  peekCard = card;
  topAwardFound = false;
  // Raised before the first broadcast, so that ReceiveEvaluation collects the answers instead of
  // passing them to the base class.
  evaluatingPeekCombos = true;
  peekComboResults.clear();
  for (int slot = 0; slot < 5; ++slot) {
    TryPlace(card, slot);
    if (topAwardFound) {
      // Lowered before the royal is taken, so that evaluations from then on reach the base class
      // again.
      evaluatingPeekCombos = false;
      TakeRoyal(card, slot);
      return;
    }
  }
  evaluatingPeekCombos = false;
  ShowBestPay();
}

void SuperGastrelHand::TryPlace(const Card& card, int slot) {
  std::array<int, 5> codes{};
  for (int s = 0; s < 5; ++s) {
    const std::optional<Card>& mine = GetCard(s);
    // For slot 2 the codes are the hand's own cards at 0, 1, 3 and 4 with the peek card at 2. An
    // empty place is sent as nullJoker.
    codes[static_cast<size_t>(s)] = s == slot ? card.ToEval() : mine ? mine->ToEval() : nullJoker;
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  const std::vector<int>& wilds = bets != nullptr && bets->bUseWildcards ? DeuceWildcards : jokerWildcards;
  MessengerMessage<M::EvaluateThisHand>::Broadcast(
      EvaluationHand(codes, wilds, [this](HandResultType result) { ReceiveEvaluation(result); }, HandIndex));
}

void SuperGastrelHand::ShowBestPay() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(HandIndex) : 0;
  HandResultType best = Result;
  int bestPay = Manager::CollectWinnings(Result, bet, HandIndex, true, true);
  bool beaten = false;
  for (HandResultType result : peekComboResults) {
    if (result == HandResultType::Nothing) continue;
    const int pay = Manager::CollectWinnings(result, bet, HandIndex, true, true);
    // Strictly greater, so ties stay with the dealt hand: if it pays 5, a place paying 5 changes
    // nothing, while one paying 10 takes over and sets beaten.
    if (pay > bestPay) {
      best = result;
      bestPay = pay;
      beaten = true;
    }
  }
  // From here Result and Winnings hold what the hand could make with the peek card, not
  // necessarily what it was dealt.
  Result = best;
  Winnings = bestPay;
  ShowWinnings(best);
  if (SuperGastrelGameStateController* controller = SuperGastrelGameStateController::Instance()) {
    controller->peekComboFound = beaten;
  }
}

void SuperGastrelHand::TakeRoyal(const Card& card, int slot) {
  // Hand 0 takes the card as the copies take theirs: the dealt card goes back to its pack, the slot holds a copy
  // of the peek card that never returns to one.
  ReturnSlot(slot, true);
  Card copy(card.GetValue(), card.GetSuit());
  copy.Replace = false;
  Cards[static_cast<size_t>(slot)] = copy;
  FaceCard(slot, copy, FaceStep::Show);
  MessengerMessage<M::DealMiniCard>::Broadcast(copy);
  SuperGastrelDealingSystem* dealer = SuperGastrelDealingSystem::Instance();
  const int betHands = dealer != nullptr ? dealer->GetHandsBet() : 1;
  for (int hand = 1; dealer != nullptr && hand < betHands; ++hand) {
    // The qualified call runs Hand's own DealSpecific, bypassing any override. With three hands
    // bet, hands 1 and 2 get the card; with no dealer the loop does not run.
    if (Hand* other = dealer->GetHand(hand)) other->Hand::DealSpecific(slot, card, true, false, true);
  }
  // The trial stops at the first royal, so the last result is the royal: one found at slot 2 is
  // the third entry.
  Result = peekComboResults.back();
  SuperGastrelGameStateController* controller = SuperGastrelGameStateController::Instance();
  if (controller != nullptr && controller->peelAnimation) controller->peelAnimation->Reset();
  SuperGastrelBurn* burn = SuperGastrelBurn::Instance();
  if (burn != nullptr) burn->Hide();
  if (dealer != nullptr) dealer->TopAwardDealtWithPeekCard();
  if (burn != nullptr) burn->TopAwardDealt();
}

void SuperGastrelHand::ReceiveEvaluation(HandResultType result) {
  if (!evaluatingPeekCombos) {
    GastrelHand::ReceiveEvaluation(result);
    return;
  }
  // During the trial, results for other hands are dropped, keeping the list in step with hand 0's
  // places.
  if (HandIndex != 0) return;
  if (IsRoyalFlush(result)) topAwardFound = true;
  peekComboResults.push_back(result);
}

// ---- the draw --------------------------------------------------------------------------------------------------

Card SuperGastrelHand::Deal(int slot, bool instant, bool draw) {
  Card dealt = Hand::Deal(slot, instant, draw);
  if (HandIndex != 0 || !IsPeekRound()) return dealt;
  // The initial deal, a burned draw and a pending nextPeekCard all hide the slot and queue a
  // flight, whose landing the controller follows.
  if (!draw || Burning() || nextPeekCard) {
    HideSlot(slot);
    Gastrel::GastrelGameStateController::AddAnimation(dealt, slot);
    return dealt;
  }
  const Gastrel::GastrelDealingSystem* dealer = Gastrel::GastrelDealingSystem::Instance();
  // In a held draw the remaining cards do not fly. They are hidden while the gate is closed, and
  // AnimationComplete shows the slots after the peek card once it lands.
  if (dealer != nullptr && !dealer->canProceedToNextHand) HideSlot(slot);
  return dealt;
}

}  // namespace Poker::SuperGastrel
