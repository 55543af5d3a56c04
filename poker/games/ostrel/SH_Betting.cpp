/*
 * Implements Bet One's stake cycle and the panel that decides when the two bet buttons can be
 * pressed. The panel announces its buttons to the active bet system, and the model answers Bet
 * One's presses in BetOneClicked, which uses BetOne for a single step. Both sides read the
 * player's cash from the game state manager and accept bets only while the round waits for a deal.
 * AnyBetButtonPressed separates a round's first press, which replaces the old stake, from later
 * ones, which build on it.
 */
#include "poker/games/ostrel/SH_Betting.h"

#include "backend/APIInterface.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Ostrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

bool InWaitingForDeal() { return Manager::GetState() == GameStateType::WaitingForDeal; }
}  // namespace

// ---- the bet model -----------------------------------------------------------------------------------------------

void SH_SplitBetBettingSystem::PlayAudioBasedOnBet() { RoundServices::Get().PlayButtonClick(); }

// With one hand, a maximum of 5, no bonus coins and enough credits, successive presses give 1, 2,
// 3, 4, 5 and then 1 again.
void SH_SplitBetBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    const int credits = Manager::GetCash();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      // Without credits the press still clears the old stake and counts as the round's first, so
      // later presses take the branch below and fail its credit test.
      if (credits < 1) {
        PlayAudioBasedOnBet();
        ZeroBet();
        HideWinnings();
      } else {
        ZeroBet();
        HideWinnings();
        BetOne();
        PlayAudioBasedOnBet();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (BonusAt(LastHand()) == 0) {
      const int total = GetTotalBet();
      // Past the maximum without hand-by-hand bonus coins (or without any) the cycle starts again at one coin.
      const bool wraps = LastAtMaximum() && !(BonusBetPerHand > 0 && BonusBetCanBeAppliedSeparately);
      const int cost = !LastAtMaximum() ? 1 : wraps ? BonusBetPerHand * NumberOfHandsAvailable : BonusBetPerHand;
      // Cash is compared with the whole stake, not just the new coin: with 3 credits and 3 coins
      // bet, 3 >= 3 + 1 fails and the stake stays at 3.
      if (credits >= total + cost) {
        if (wraps) {
          // The full bet is thrown away first, so no hand keeps the maximum beside the new coin.
          ZeroBet();
          // The base version is named explicitly because this class's override only shows the
          // initial bet.
          SplitBetBettingSystem::SetInitialBet();
        } else {
          BetOne();
        }
        PlayAudioBasedOnBet();
        AnnounceBets();
      }
    }
  }
  // Reached on every path, so a refused press refreshes the numbers too.
  UpdateBetNumbers();
}

void SH_SplitBetBettingSystem::BetOne() {
  if (Bets.empty()) return;
  if (!LastAtMaximum()) {
    const int hand = RaiseLowestHand();
    // Only the coin that brings a hand to its maximum, such as 4 to 5, switches the light on; a
    // negative index means no hand to check.
    if (hand >= 0 && BetAt(hand) == MaximumBetPerHand) MessengerMessage<M::EnableStopLight>::Broadcast(true);
    return;
  }
  if (BonusBetCanBeAppliedSeparately) {
    GiveNextBonus(true);
    return;
  }
  // All hands get their bonus in the same step, with one change message sent ahead of each.
  for (int hand = 0; hand <= LastHand(); ++hand) {
    PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
    GiveBonus(hand, true);
  }
}

// ---- the panel ---------------------------------------------------------------------------------------------------

void SH_SplitBettingSystemInterfaceBehaviour::ConnectBetButtons() {
  Engine::Log::Info("Connect Bet Buttons");
  BettingSystem* bets = BettingSystem::GetInstance();
  // The announcements are meant for a split model; with another kind, or none, the buttons stay
  // unconnected.
  if (bets == nullptr || bets->GetBetSystemType() != BetSystemType::SplitBet) return;
  if (betOneButton) bets->BetOneButtonAnnounced(betOneButton.Get());
  if (betMaxButton) bets->BetMaxButtonAnnounced(betMaxButton.Get());
}

// Bet One needs one credit, Bet Max the full bet of all hands: if that is 5, a player with 4
// credits can use Bet One only. The zero-credit finding is passed on to the deal button's report.
bool SH_SplitBettingSystemInterfaceBehaviour::TestBetButtons() {
  if (!InWaitingForDeal()) return false;
  bool creditsZero = false;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->GetBetSystemType() == BetSystemType::SplitBet) {
    const int credits = Manager::GetCash();
    if (credits < 1) {
      Engine::Log::Info("Cannot bet 1");
      SetUsable(betOneButton.Get(), false);
      creditsZero = true;
    } else {
      SetUsable(betOneButton.Get(), true);
    }
    const int fullBet = bets->GetNumberOfHandsAvailable() * bets->GetMaximumBetPerHand(true);
    SetUsable(betMaxButton.Get(), credits >= fullBet);
  }
  return ReportDealButton(creditsZero);
}

void SH_SplitBettingSystemInterfaceBehaviour::DisableAllControls() { DeactivateAllBetButtons(0); }

void SH_SplitBettingSystemInterfaceBehaviour::StoreAllControls() {
  if (betOneButton) BetOneButtonState = betOneButton->interactable;
  if (betMaxButton) BetMaxButtonState = betMaxButton->interactable;
}

// Needs an earlier StoreAllControls: the saved states start as false, so restoring without one
// turns both buttons off.
void SH_SplitBettingSystemInterfaceBehaviour::RestoreAllControls() {
  if (betOneButton) betOneButton->interactable = BetOneButtonState;
  if (betMaxButton) betMaxButton->interactable = BetMaxButtonState;
}

// Credits are not looked at here; TestBetButtons is the step that limits the buttons to what the
// player can afford.
void SH_SplitBettingSystemInterfaceBehaviour::ActivateAllBetButtons(float) {
  // Bets wait until the backend has answered the posted round.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  SetUsable(betOneButton.Get(), true);
  SetUsable(betMaxButton.Get(), true);
}

void SH_SplitBettingSystemInterfaceBehaviour::DeactivateAllBetButtons(float) {
  SetUsable(betOneButton.Get(), false);
  SetUsable(betMaxButton.Get(), false);
}

// Keeps the two controls named by Controls() and ignores others, as well as the label.
void SH_SplitBettingSystemInterfaceBehaviour::TakeControl(BetControl control, Engine::Button* button, Engine::Text*) {
  if (control == BetControl::BetOne) betOneButton = button;
  if (control == BetControl::BetMax) betMaxButton = button;
}

}  // namespace Poker::Ostrel
