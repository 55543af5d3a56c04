/*
 * Turns a hand's evaluated result into sounds, messages and pay. ReceiveEvaluation reads the
 * round's state to tell a dealt result from a drawn one, shows a prospective pay for the first and
 * fills Winnings for the second. The stakes come from the virtual stake methods, so a derived game
 * changes what is paid without touching this flow.
 */
#include "poker/games/pollandy/BonusStakeHand.h"

#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/pollandy/WinClipAudioManager.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;
}  // namespace

// Without a betting system the hand is read with NullWildcards, as in a game without wild cards.
const std::vector<int>& BonusStakeHand::Wilds() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bUseWildcards ? DeuceWildcards : NullWildcards;
}

int BonusStakeHand::BetNow() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetCurrentBet(HandIndex) : 0;
}

int BonusStakeHand::PayOf(HandResultType result, int stake) const {
  return Manager::CollectWinnings(result, stake, HandIndex, true, true);
}

// The Alt messages go out before Winnings and Result are reset, the plain ones after the pay is
// settled. A listener that needs this result's winnings must therefore use the plain ones.
void BonusStakeHand::ReceiveEvaluation(HandResultType result) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const GameStateType state = Manager::GetState();
  const bool dealing = state == GameStateType::Dealing;
  const bool drawing = state == GameStateType::Drawing;
  // Hand 0 lowers the flag for the whole deal, so it has to be evaluated first; a later hand 0
  // would wipe out a royal reported by another hand.
  if (HandIndex == 0 && dealer != nullptr) dealer->SetRoyalFlushesDealt(false);
  if (drawing) PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::AltDealEvaluationReceived>::Broadcast(result);

  const bool canPlay = Manager::CanWePlayWinSounds();
  Winnings = 0;
  Result = result;
  HandInterfaceBehaviour* view = GetInterface();
  BettingSystem* bets = BettingSystem::GetInstance();

  if (result == HandResultType::Nothing) {
    if (view != nullptr) view->ShowNoWinnings();
    if (canPlay) Audio::PlayMissSound();
  } else {
    // With every card held the draw changes nothing, so the win is sounded at the deal and the
    // draw stays silent.
    if (AreAllCardsHeld()) {
      if (dealing) Audio::PlayDealWinSound();
    } else if (!drawing) {
      Audio::PlayDealWinSound();
    } else if (canPlay) {
      if (WinClipAudioManager* audio = WinClipAudioManager::GetWinClipInstance()) audio->PlayWinSoundFromResult(result);
    }
    if (view != nullptr) view->ShowStandardEvaluation(result);
    // A dealt win below a royal may still change in the draw, so Winnings stays 0 here. With a
    // deal bet on a game that pays the deal, the amount goes to DealWinnings instead.
    if (!drawing && !IsRoyalFlush(result)) {
      if (Manager::GetWinOnDeal() && CurrentDealBet() > 0) {
        DealWinnings = Manager::CollectDealWinnings(result, DealPaytableStake(result));
        if (view != nullptr) view->ShowProspectiveEvaluation(DealWinnings);
      } else {
        const int pay = PayOf(result, DealStake(result));
        if (pay > 0 && view != nullptr) view->ShowProspectiveEvaluation(pay);
      }
    } else if (dealing) {
      // A dealt royal: the dealing system pays it (or the game draws to it).
      if (dealer != nullptr) dealer->SetRoyalFlushesDealt(true);
      if (Manager::GetWinOnDeal()) PayDealtHand(result);
    } else {
      if (view != nullptr) view->ShowFinalEvaluation(result);
      Winnings = PayOf(result, FinalStake(result));
      // The multiplier applies to the drawn pay only: a pay of 40 with a Multiplier of 3 leaves
      // Winnings at 120.
      if (bets != nullptr && bets->bPermitPerHandMultipliers) Winnings *= Multiplier;
    }
  }

  if (drawing) PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  if (dealing) PublicMessengerMessage<P::DealEvaluationReceived>::Broadcast(result);
}

}  // namespace Poker::Pollandy
