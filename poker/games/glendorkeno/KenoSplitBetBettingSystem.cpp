/*
 * Adds a keno side bet to the split-bet system, held apart from the per-hand bets but counted in
 * the total and collected along with them. KenoSetBet is where the keno bet changes here; it also
 * sets the two toggles and broadcasts the amount. The Clicked methods check the game state and,
 * for poker bets, the cash before they call the bet steps that change Bets. Marked spots and the
 * keno screen's open state arrive as messages, and the spot count decides whether a maximum bet
 * deals or opens the keno screen.
 */
#include "poker/games/glendorkeno/KenoSplitBetBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/games/glendorkeno/KenoSplitBettingSystemInterface.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void KenoClearBoard() { PublicMessengerMessage<P::KenoClearBoard>::Broadcast(0.0f); }
void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
void SetToggle(CoreButtonState* toggle, bool on) {
  if (toggle != nullptr) toggle->SetState(on ? 1 : 0);
}
}  // namespace

void KenoSplitBetBettingSystem::OnEnable() {
  SplitBetBettingSystem::OnEnable();
  Listen(true);
}

void KenoSplitBetBettingSystem::OnDisable() {
  // Undoes OnEnable in reverse order: the keno listeners go first, then the base class.
  Listen(false);
  SplitBetBettingSystem::OnDisable();
}

void KenoSplitBetBettingSystem::Listen(bool add) {
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) { kenoScreenOpen = true; }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) { kenoScreenOpen = false; }});
  WirePublic<P::KenoNumberSpotsMarked>(add, {this, [this](const int& count) { kenoSpotsMarked = count; }});
}

// Gives null when the interface is missing or of another type, so callers test the result before
// using it.
KenoSplitBettingSystemInterface* KenoSplitBetBettingSystem::Panel() const {
  return dynamic_cast<KenoSplitBettingSystemInterface*>(GetInterface());
}

void KenoSplitBetBettingSystem::ShowKenoBetButtons(bool show) {
  if (KenoSplitBettingSystemInterface* panel = Panel()) panel->ShowKenoBetButtons(show);
}

// ---- the keno bet ----------------------------------------------------------------------------------------------

void KenoSplitBetBettingSystem::KenoSetBet(int bet) {
  // Stored before the broadcast, so a listener that asks for the total already gets the new
  // amount. At most one toggle is on afterwards: 5 or 10 lights its own, and 0 turns both off.
  kenoBet = bet;
  SetToggle(KenoBet5Button.Get(), bet == 5);
  SetToggle(KenoBet10Button.Get(), bet == 10);
  PublicMessengerMessage<P::KenoSetBet>::Broadcast(bet);
}

void KenoSplitBetBettingSystem::KenoBetClicked(int bet) {
  // Outside the wait for a deal the press is dropped without a sound, so the keno bet can't be
  // changed by these buttons during a round.
  if (!WaitingForDeal()) return;
  Engine::Log::Warning("Keno Bet ", bet);
  Click();
  KenoSetBet(bet);
}

void KenoSplitBetBettingSystem::KenoBet5Clicked() { KenoBetClicked(5); }
void KenoSplitBetBettingSystem::KenoBet10Clicked() { KenoBetClicked(10); }

void KenoSplitBetBettingSystem::KenoBet5Announced(CoreButtonState* button) {
  Engine::Log::Warning("Keno Bet 5 announced");
  // Kept so that KenoSetBet can set the toggle later. A null button clears the reference and skips
  // the wiring.
  KenoBet5Button = button;
  if (button != nullptr) WireClick(button->GetButton(), &KenoSplitBetBettingSystem::KenoBet5Clicked);
}

void KenoSplitBetBettingSystem::KenoBet10Announced(CoreButtonState* button) {
  Engine::Log::Warning("Keno Bet 10 announced");
  KenoBet10Button = button;
  if (button != nullptr) WireClick(button->GetButton(), &KenoSplitBetBettingSystem::KenoBet10Clicked);
}

void KenoSplitBetBettingSystem::ClearKeno() {
  // The close message is sent only when the screen is open. The steps after it take the keno bet
  // off the panel and set it to 0, which listeners learn through KenoSetBet.
  if (kenoScreenOpen) PublicMessengerMessage<P::KenoScreenClose>::Broadcast(0.0f);
  ShowKenoBetButtons(false);
  if (KenoSplitBettingSystemInterface* panel = Panel()) panel->ShowBetZeroLabel(true);
  KenoSetBet(0);
}

// ---- what the round takes --------------------------------------------------------------------------------------

void KenoSplitBetBettingSystem::CollectAllBets() {
  // Each hand is collected separately with its bonus, and the keno bet comes last as its own
  // amount: hands of 5, 5 and 0 with a keno bet of 10 collect 5, 5 and 10.
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) {
    const int bet = GetCurrentBetIncludingBonus(hand);
    if (bet > 0) Manager::CollectBet(bet);
  }
  if (kenoBet != 0) {
    Engine::Log::Info("Collecting Keno Bet ", kenoBet);
    Manager::CollectBet(kenoBet);
  }
}

int KenoSplitBetBettingSystem::GetTotalBet() { return SplitBetBettingSystem::GetTotalBet() + kenoBet; }

// ---- the bet steps ---------------------------------------------------------------------------------------------

void KenoSplitBetBettingSystem::BetOne() {
  KenoClearBoard();
  if (Bets.empty()) return;
  const int last = LastHand();
  // At the maximum a press adds bonus bets instead of credits. When bonuses apply separately, one
  // is given per press and the method returns until the last hand gets its own; otherwise every
  // hand gets one at once. Either way the deal starts only after the last bonus is placed.
  if (LastAtMaximum()) {
    if (BonusBetCanBeAppliedSeparately) {
      if (GiveNextBonus(true) != last) return;
    } else {
      for (int hand = 0; hand <= last; ++hand) {
        GiveBonus(hand, true);
        BonusBetChanges(true);
      }
    }
    Engine::Log::Info("Automatically Deal");
    AutomaticallyDeal();
    return;
  }
  const int hand = RaiseLowestHand();
  // The keno buttons are offered on the press that brings the last hand to its maximum, and here
  // only when there is no bonus bet.
  if (hand == last && BetAt(hand) == MaximumBetPerHand && BonusBetPerHand == 0) {
    Engine::Log::Info("Show Keno bet buttons");
    ShowKenoBetButtons(true);
  }
}

void KenoSplitBetBettingSystem::BetAllHands() {
  KenoClearBoard();
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    ClearKeno();
    ZeroBet();
    // ZeroBet has to run before this call: with the bets at zero LastAtMaximum no longer holds, so
    // the inner call takes the raising path and the recursion stops after one level.
    BetAllHands();  // from the cleared bets: one credit a hand
    HideWinnings();
    AnnounceBets();
    if (BonusBetPerHand > 0) {
      for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
    }
    BonusBetChanges(true);
    return;
  }
  // Recognises the state one Bet One press leaves, such as 1, 0, 0. The other hands are then
  // brought up to 1 while hand 0 stays, giving 1, 1, 1. In other cases each hand below the maximum
  // rises by one, so 2, 2, 1 becomes 3, 3, 2.
  const bool onlyHandZero = Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
      Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
      Tell(static_cast<int>(i), Bets[i]);
    }
  }
  // The keno bet goes with a full poker bet: the buttons appear when all hands are full, and
  // anything less drops a keno bet already placed.
  if (IsFull()) {
    BonusBetChanges(true);
    ShowKenoBetButtons(true);
  } else {
    ClearKeno();
  }
}

void KenoSplitBetBettingSystem::BetMax() {
  Engine::Log::Info("Bet Max");
  RoundServices::Get().PlayBetMaxSound();
  BonusBetChanges(true);
  HideAllHeldIndicators();
  FillToMaximum(true);
  KenoSetBet(KenoMaxBet);
}

// ---- the presses -----------------------------------------------------------------------------------------------

void KenoSplitBetBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    // The first bet press of a round starts over: old bets, winnings and the keno bet are cleared
    // before one credit is placed. Without a credit to bet, only the poker bets and winnings are
    // cleared.
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      Click();
      if (Manager::GetCash() < 1) {
        ZeroBet();
        HideWinnings();
      } else {
        ClearKeno();
        ZeroBet();
        HideWinnings();
        BetOne();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (BonusAt(LastHand()) == 0) {
      const int hands = NumberOfHandsAvailable;
      // What this press must be able to pay for: 1 credit below the maximum, otherwise the bonus
      // for one hand or for all. With a bonus of 5 on 3 hands that is 5 or 15.
      const int cost = !LastAtMaximum() ? 1 : BonusBetCanBeAppliedSeparately ? BonusBetPerHand : BonusBetPerHand * hands;
      // Tested before the click, so a press the cash doesn't cover is silent and changes no bet.
      if (CoversTotalBetPlus(cost)) {
        Click();
        if (!LastAtMaximum()) {
          Engine::Log::Info("Bet One");
        } else if (!BonusBetCanBeAppliedSeparately) {
          // A full bet starts again at one credit on hand 0.
          ClearKeno();
          ZeroBet();
          HideWinnings();
        }
        BetOne();
        AnnounceBets();
      }
    }
  }
  UpdateBetNumbers();
}

void KenoSplitBetBettingSystem::DealOrMark() {
  // Dealing straight away needs both a keno bet and two marked spots. Otherwise the keno bet is
  // set to 10 and the keno screen opens so that the player can mark spots.
  if (kenoBet > 0 && kenoSpotsMarked >= 2) {
    OnAutoDeal(0);
    return;
  }
  KenoBet10Clicked();
  PublicMessengerMessage<P::KenoScreenOpen>::Broadcast(0.0f);
}

void KenoSplitBetBettingSystem::BetMaxClicked() {
  if (bInitialized && WaitingForDeal()) {
    Engine::Log::Info("Keno Spot ", kenoSpotsMarked);
    // Covers the highest keno bet plus a full bet on every hand: with 10 for keno and 5 on each of
    // 3 hands that is 25. It compares cash, not the current bets, so the ZeroBet below doesn't
    // affect it.
    const bool enough = Manager::GetCash() >= KenoMaxBet + MaximumBetPerHand * Manager::GetHandsAvailable();
    if (!AnyBetButtonPressed) {
      Click();
      // On a round's first press the old bets are cleared even when the cash falls short; on later
      // presses too little cash leaves them untouched.
      ZeroBet();
      HideWinnings();
      if (enough) {
        BetMax();
        Engine::Log::Info("Keno 2 Bet ", kenoBet, " Spots Marked ", kenoSpotsMarked);
        DealOrMark();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else if (enough) {
      Click();
      BetMax();
      Engine::Log::Info("Keno 1 Bet ", kenoBet, " Spots Marked ", kenoSpotsMarked);
      DealOrMark();
      AnnounceBets();
    }
  }
  // Runs for refused presses as well, so the displayed numbers are refreshed after every press.
  UpdateBetNumbers();
}

}  // namespace Poker::GlendorKeno
