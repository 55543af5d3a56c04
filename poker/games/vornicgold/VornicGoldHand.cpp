/*
 * Turns a hand's evaluation into its multiplier, sounds, shown result and winnings.
 * ReceiveEvaluation is the one path for deal and draw: it reads the ladder, plays the sounds,
 * updates the view, collects the pay and only then broadcasts the main result message. The deal
 * just looks at a ladder, while the draw also marks it used and lets FlyMultipliers start the
 * flight. Hand and view share the view's multiplierWon mark, which is cleared at the start of each
 * evaluation and decides whether the multiplied indicator appears.
 */
#include "poker/games/vornicgold/VornicGoldHand.h"

#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAnimationManager.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"
#include "poker/games/vornicgold/VornicGoldNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"
#include "poker/games/vornicgold/VornicGoldSideCatMultiplierManager.h"

namespace Poker::VornicGold {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using Manager = GameStateManagerBehaviour;

bool IsRoyal(R result) { return result == R::RoyalFlush || result == R::RoyalFlush_NoWild; }
}  // namespace

VornicGoldNoSplitHandInterfaceBehaviour* VornicGoldHand::GoldView() {
  // The cast result is kept once it succeeds; a view of another type leaves this empty, so callers
  // check for null.
  if (!_interface) _interface = dynamic_cast<VornicGoldNoSplitHandInterfaceBehaviour*>(GetInterface());
  return _interface.Get();
}

void VornicGoldHand::Reset() {
  Multiplier = 1;
  Winnings = 0;
  Result = R::Nothing;
  if (VornicGoldNoSplitHandInterfaceBehaviour* view = GoldView()) view->multiplierWon = false;
}

void VornicGoldHand::playDealCardSound(int, bool, bool) { Common::Core::Audio::AudioManagerBehaviour::PlayDealCardSound(); }

void VornicGoldHand::ReceiveEvaluation(HandResultType result) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance();
  VornicGoldNoSplitHandInterfaceBehaviour* view = GoldView();
  const GameStateType state = Manager::GetState();
  const bool dealing = state == GameStateType::Dealing;
  const bool drawing = state == GameStateType::Drawing;
  // Read once, so that the ladder lookup, the used mark and the drop at the end all go by the same
  // answer.
  const bool fullBet = VornicGoldSideCatMultiplierManager::AtFullBet();

  // 1. A fresh evaluation.
  Multiplier = 1;
  if (view != nullptr) view->multiplierWon = false;
  // Hand 0 clears the flag before its own result is looked at; a dealt royal sets it again further
  // down.
  if (HandIndex == 0 && dealer != nullptr) dealer->SetRoyalFlushesDealt(false);
  // 2, 3. The ladder's multiplier at the full bet; only a final result uses the ladder up.
  if (drawing) {
    // Sent before the ladder is read: Multiplier is still 1, and Result and Winnings are not yet
    // those of this evaluation. Listeners that need the finished pay have to use
    // FinalEvaluationReceived.
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
    if (fullBet && ladders != nullptr) {
      Multiplier = ladders->GetMultiplierFromEval(result);
      ladders->SetMultiplierUsed(result);
    }
  } else if (dealing) {
    PublicMessengerMessage<P::AltDealEvaluationReceived>::Broadcast(result);
    // Only read, not marked used, so the deal leaves the ladder standing for the draw.
    if (fullBet && ladders != nullptr) Multiplier = ladders->GetMultiplierFromEval(result);
  }
  // 4.
  const bool sounds = Manager::CanWePlayWinSounds();
  Winnings = 0;
  Result = result;
  const int bet = bets != nullptr ? bets->GetCurrentBet(HandIndex) : 0;

  if (result == R::Nothing) {
    // 5.
    if (view != nullptr) view->ShowNoWinnings();
    // When every card is held, hand 0 alone plays the losing sound, so the same outcome is not
    // sounded again for each further hand.
    if (drawing && sounds && dealer != nullptr && HandIndex < dealer->GetHandsBet() &&
        (HandIndex == 0 || !AreAllCardsHeld())) {
      dealer->PlayWinSound(HandIndex, result);
    }
  } else {
    // 6.
    PlayWinSounds(result, dealing, drawing, sounds);
    if (view != nullptr) view->ShowStandardEvaluation(result);
    // 7, 8.
    bool finalPay = false;
    if (drawing) {
      // Has to come before ShowFinalEvaluation: it sets multiplierWon, without which the view
      // leaves its multiplied indicator dark.
      FlyMultipliers(result, view);
      finalPay = true;
    } else if (!IsRoyal(result)) {
      // A dealt win that is no royal is only announced: a deal bet of at least 1 under win-on-deal
      // fills DealWinnings, otherwise the amount is just shown. Winnings stays 0 in both cases.
      if (Manager::GetWinOnDeal() && CurrentDealBet() >= 1) {
        DealWinnings = Manager::CollectDealWinnings(result, CurrentDealBet(), true);
        if (view != nullptr) view->ShowProspectiveEvaluation(DealWinnings);
      } else {
        const int prospective = Manager::CollectWinnings(result, bet, HandIndex, true, true);
        if (prospective >= 1 && view != nullptr) view->ShowProspectiveEvaluation(prospective);
      }
    } else if (dealing) {
      if (dealer != nullptr) dealer->SetRoyalFlushesDealt(true);
      // Without win-on-deal a dealt royal shows no prospective pay here. With it the amount goes
      // to Winnings when there is no deal bet, else to DealWinnings, and Multiplier is applied to
      // neither.
      if (Manager::GetWinOnDeal()) {
        if (CurrentDealBet() < 1) {
          Winnings = Manager::CollectWinnings(result, bet, HandIndex, true, true);
          if (view != nullptr) view->ShowProspectiveEvaluation(Winnings);
        } else {
          DealWinnings = Manager::CollectDealWinnings(result, CurrentDealBet(), true);
          if (view != nullptr) view->ShowProspectiveEvaluation(DealWinnings);
        }
      }
    } else {
      // Reached by a royal evaluated outside both the deal and the draw. It is paid as final, but
      // no ladder was read for it, so Multiplier is 1 and nothing flies.
      FlyMultipliers(result, view);
      finalPay = true;
    }
    if (finalPay) {
      if (view != nullptr) view->ShowFinalEvaluation(result);
      Winnings = Manager::CollectWinnings(result, bet, HandIndex, true, true);
      // A collected pay of 30 at Multiplier 3 becomes 90; with the permission off it stays 30.
      if (bets != nullptr && bets->bPermitPerHandMultipliers) Winnings *= Multiplier;
    }
  }

  // 9.
  if (drawing) PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::DealEvaluationReceived>::Broadcast(result);
  // 10. After the last hand (the deal's only hand too) the used ladders drop.
  Manager* manager = Manager::GetInstance();
  const int drawTo = manager != nullptr ? manager->GetHandsToDrawTo() : 0;
  // With three hands to draw to, index 2 passes this test (2 + 1 >= 3) and indices 0 and 1 do not,
  // so hands that share a result in one draw can all be paid from the same rung.
  if (HandIndex + 1 >= drawTo && fullBet && ladders != nullptr) ladders->ResetUsedSideCatsData();
}

void VornicGoldHand::PlayWinSounds(HandResultType result, bool dealing, bool drawing, bool sounds) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  // With all cards held one sound stands for every hand: the deal uses index 0, and later only
  // hand 0 plays the all-held clip. The sounds flag holds back just the ordinary draw sound.
  if (AreAllCardsHeld()) {
    if (dealing) {
      dealer->PlayDealWinSound(0, result);
    } else if (HandIndex == 0) {
      if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayDealtWinAllHeld();
    }
  } else if (drawing) {
    if (sounds) dealer->PlayWinSound(HandIndex, result);
  } else if (result != R::RoyalFlush) {
    dealer->PlayDealWinSound(HandIndex, result);
  }
}

void VornicGoldHand::FlyMultipliers(HandResultType result, VornicGoldNoSplitHandInterfaceBehaviour* view) {
  // A multiplier of 1 changes no pay, so there is no flight and multiplierWon keeps its cleared
  // value.
  if (Multiplier < 2) return;
  VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance();
  VornicGoldAnimationManager* animations = VornicGoldAnimationManager::Instance();
  if (ladders == nullptr || animations == nullptr || view == nullptr) return;
  for (VornicGoldSideCat* row : ladders->GetSideCatList()) {
    const VornicGoldSideCat::SideCatData& data = row->sideCatData;
    // A row matches by its own category or by its joint one, so a result that shares a ladder
    // still flies from the row that owns it.
    if (data.eval != result && data.jointPaycat != result) continue;
    StartRoutine(animations->PlayMultiplierWinAnimation(data.multiAnimEndPos, view->GetMultiplierPosition(), data.mult));
  }
  // Follows from Multiplier being 2 or more, not from a row having matched.
  view->multiplierWon = true;
}

}  // namespace Poker::VornicGold
