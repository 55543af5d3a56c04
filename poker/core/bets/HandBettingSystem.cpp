/*
 * Turns two counters, the hands bet and the bet per hand, into per-hand bet arrays and tells the
 * dealer each hand's figure. SizeBets sets up the arrays and counters first, since SpreadBets
 * loops over the size Bets already has. A counter press finishes in EndPress, which runs the
 * model's own bet step before the previews.
 */
#include "poker/core/bets/HandBettingSystem.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void HandBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

int HandBettingSystem::GetCurrentBet(int hand) { return PayBet(Bets, BonusBets, hand); }

int HandBettingSystem::GetCurrentBetIncludingBonus(int hand) { return At(Bets, hand) + At(BonusBets, hand); }

void HandBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

void HandBettingSystem::SizeBets(int count, int handsBet) {
  SizePerHand(Bets, BonusBets, count);
  BetPerHand = 1;
  HandsBet = handsBet;
}

void HandBettingSystem::UpdateLabels() {
  if (Engine::Text* label = SelectHandsLabel.Get()) label->text = std::to_string(HandsBet);
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand);
}

void HandBettingSystem::SpreadBets(int hands, bool raiseOnBetMax, int told, bool announceBonus) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  for (size_t i = 0; i < Bets.size(); ++i) {
    const int hand = static_cast<int>(i);
    int tell = 0;
    Bets[i] = 0;
    BonusBets[i] = 0;
    if (hand < hands) {
      Bets[i] = BetPerHand;
      // With a maximum of 5 and a bonus of 5, a BetPerHand of 10 is stored as 5 plus 5, and a
      // BetPerHand of 4 as 4 without a bonus.
      if (BetPerHand > MaximumBetPerHand) {
        Bets[i] = MaximumBetPerHand;
        BonusBets[i] = BonusBetPerHand;
        if (announceBonus) PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
        if (raiseOnBetMax) onBetMax.Raise(true);
        bBonusBetActive = true;
      }
      tell = told < 0 ? BetPerHand : told;
    }
    // Hands past the limit are told 0, which replaces any earlier figure; without a dealer the
    // arrays are still written.
    if (dealer != nullptr) dealer->SetHandBet(hand, tell);
  }
}

void HandBettingSystem::EndPress(bool changed, bool hideCards) {
  if (changed) {
    // The bet is applied first so that the previews are announced from the new bets.
    ApplyBet();
    AnnounceBets();
  }
  FirstPress(hideCards, true);
}

}  // namespace Poker
