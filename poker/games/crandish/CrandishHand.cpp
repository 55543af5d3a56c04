/*
 * Turns one hand's evaluation into its stored result, its winnings, its view's texts and its
 * sounds. ReceiveEvaluation is the centre: it reads the round's state and the bets, then picks
 * between a final pay, a dealt top award, a dealt win of a bonus round and a mere preview. PayBet
 * sets the stake behind all of these amounts, and IsTopAward decides which dealt results are paid
 * as final. Deal winnings are kept apart from Winnings, so the draw's evaluation can reset the one
 * and leave the other.
 */
#include "poker/games/crandish/CrandishHand.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishBonusManager.h"

namespace Poker::Crandish {

namespace {

using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;

BettingSystem* Bets() { return BettingSystem::GetInstance(); }

}  // namespace

bool CrandishHand::IsTopAward(HandResultType result) {
  const Paytable* paytable = Manager::GetActivePaytable();
  return IsTopAward(result, paytable != nullptr ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::None);
}

// Four aces with a kicker count for each type but DoubleDoubleBonus. GameType::None, passed when
// no paytable is active, therefore counts them as a top award too.
bool CrandishHand::IsTopAward(HandResultType result, GameType type) {
  if (result == R::RoyalFlush || result == R::RoyalFlush_NoWild) return true;
  return result == R::FourOfAKind_AceKicker && type != GameType::DoubleDoubleBonus;
}

void CrandishHand::Start() {
  Hand::Start();
  audioManager = CrandishAudioManager::Current();
}

CrandishAudioManager* CrandishHand::Audio() {
  if (!audioManager) audioManager = CrandishAudioManager::Current();
  return audioManager.Get();
}

int CrandishHand::PayBet() const {
  BettingSystem* bets = Bets();
  if (bets == nullptr) return 0;
  // A bet of 5 with a bonus of 5 makes 10, above 5, and gives 6; a plain bet of 5 is not above 5
  // and stays 5.
  return bets->GetCurrentBetIncludingBonus(HandIndex) > 5 ? 6 : bets->GetCurrentBet(HandIndex);
}

int CrandishHand::ProspectiveWin(HandResultType result) const {
  return Manager::CollectWinnings(result, PayBet(), HandIndex, true, true);
}

void CrandishHand::ResetWinnings() {
  Winnings = 0;
  DealWinnings = 0;
  waitForDraw = false;
}

void CrandishHand::playDealCardSound(int slot, bool, bool) {
  // At turbo speed only the last slot sounds, so a hand makes one card sound instead of five.
  if (Manager::IsTurboSpeed() && slot != 4) return;
  if (CrandishAudioManager* audio = Audio()) audio->PlayDealCard(slot);
}

void CrandishHand::Click(int slot) {
  if (CrandishBonusManager* manager = CrandishBonusManager::GetInstance()) {
    manager->CardClicked(slot);
  } else {
    Hand::Click(slot);
  }
}

Engine::Routine CrandishHand::WaitForReceiveEvaluation(HandResultType result) {
  // The manager is looked up again on each pass; if there is none, the evaluation is delivered at
  // once instead of waiting for a sound that can't end.
  while (CrandishAudioManager* audio = Audio()) {
    if (!audio->IsWinSourcePlaying()) break;
    co_await Engine::NextFrame();
  }
  ReceiveEvaluation(result);
}

void CrandishHand::ShowEvaluationWinSound(HandResultType result, bool dealing, bool drawing, bool winSounds) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  if (AreAllCardsHeld()) {
    if (dealing) {
      dealer->PlayDealWinSound(0, result);
    } else if (HandIndex == 0) {
      if (CrandishAudioManager* audio = Audio()) audio->PlayDealtWinAllHeld();
    }
  } else if (drawing) {
    if (winSounds) dealer->PlayWinSound(HandIndex, result);
  } else {
    dealer->PlayDealWinSound(HandIndex, result);
  }
}

void CrandishHand::ReceiveEvaluation(HandResultType result) {
  BettingSystem* bets = Bets();
  DealingSystem* dealer = DealingSystem::GetInstance();
  const GameStateType state = Manager::GetState();
  const bool dealing = state == GameStateType::Dealing;
  const bool drawing = state == GameStateType::Drawing;
  const bool bonusRound = bets != nullptr && bets->GetCurrentBetIncludingBonus(HandIndex) >= bets->GetMaximumBetPerHand(true);
  // Without the bonus the other bet hands take hand 0's cards as the deal ends; their readings then mean nothing.
  if (!bonusRound && state == GameStateType::WaitingForDraw) return;
  // Hand 0 clears the flag that any hand may set below, so it has to be evaluated before the
  // others: coming later, it would wipe out their dealt top award.
  if (HandIndex == 0 && dealer != nullptr) dealer->SetRoyalFlushesDealt(false);
  if (drawing) PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::AltDealEvaluationReceived>::Broadcast(result);
  const bool winSounds = Manager::CanWePlayWinSounds();
  Winnings = 0;
  Result = result;
  HandInterfaceBehaviour* view = GetInterface();

  if (result == R::Nothing) {
    if (view != nullptr) view->ShowNoWinnings();
    // A losing draw sounds on bet hands only, and when all cards are held on hand 0 alone.
    if (drawing && dealer != nullptr && HandIndex < dealer->GetHandsBet() && winSounds && (!AreAllCardsHeld() || HandIndex == 0)) {
      dealer->PlayWinSound(HandIndex, result);
    }
  } else {
    ShowEvaluationWinSound(result, dealing, drawing, winSounds);
    if (view != nullptr) view->ShowStandardEvaluation(result);
    const auto payFinal = [&] {
      waitForDraw = true;
      Winnings = Manager::CollectWinnings(result, PayBet(), HandIndex, true, true);
      if (bets != nullptr && bets->bPermitPerHandMultipliers) Winnings *= Multiplier;
      if (view != nullptr) view->ShowFinalEvaluation(result);
    };
    // The order of these cases matters: a draw is final whatever the result, and a top award has
    // to be caught before the ordinary dealt wins, which are paid from the deal rows.
    if (drawing) {
      payFinal();
    } else if (IsTopAward(result)) {
      waitForDraw = true;
      if (dealing) {
        if (dealer != nullptr) dealer->SetRoyalFlushesDealt(true);
        if (Manager::GetWinOnDeal()) {
          const int amount = Manager::CollectWinnings(result, PayBet(), HandIndex, true, true);
          (bonusRound ? DealWinnings : Winnings) = amount;
          if (view != nullptr) view->ShowProspectiveEvaluation(amount);
        }
      } else {
        payFinal();
      }
    } else if (Manager::GetWinOnDeal() && bonusRound && bets != nullptr && bets->GetCurrentDealBet(HandIndex) >= 1) {
      DealWinnings = Manager::CollectDealWinnings(result, PayBet());
      if (view != nullptr) view->ShowProspectiveEvaluation(DealWinnings);
    } else {
      const int pay = Manager::CollectWinnings(result, PayBet(), HandIndex, true, true);
      if (pay >= 1 && view != nullptr) view->ShowProspectiveEvaluation(pay);
      // This pay is only shown as what the held cards would bring; nothing is owed until the draw.
      Winnings = 0;
    }
  }

  // Sent last, unlike the Alt messages above, so listeners find Result and the winnings already
  // set.
  if (drawing) PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::DealEvaluationReceived>::Broadcast(result);
}

}  // namespace Poker::Crandish
