/*
 * Keeps the bets and bonus bets of the hands in two parallel arrays that are rebuilt from the
 * counters HandsBet and BetPerHand. A derived model changes a counter, SpreadBets rewrites both
 * arrays and tells the dealing system each hand's bet, and the getters read the arrays back.
 * SizeBets has to come first: until then the arrays are empty and the getters here answer 0.
 */
#include "poker/core/HandBettingSystem.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/DealingSystem.h"
#include "poker/core/GameStateManagerBehaviour.h"
#include "poker/core/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void HandBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

int HandBettingSystem::GetCurrentBet(int hand) {
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return 0;
  const size_t i = static_cast<size_t>(hand);
  return IgnoreBonusInPayTables ? Bets[i] : Bets[i] + BonusBets[i];
}

int HandBettingSystem::GetCurrentBetIncludingBonus(int hand) {
  if (hand < 0 || hand >= static_cast<int>(Bets.size())) return 0;
  return Bets[static_cast<size_t>(hand)] + BonusBets[static_cast<size_t>(hand)];
}

void HandBettingSystem::AnnounceHandsBet(float) {
  int hands = 1;
  // Hand 0 is counted without a look at its bet: bets of 5, 5, 0 announce 2, and so do 0, 5, 0.
  for (size_t i = 1; i < Bets.size(); ++i) hands += Bets[i] > 0 ? 1 : 0;
  Manager::SetHandsBet(hands);
}

void HandBettingSystem::SizeBets(int count, int handsBet) {
  NumberOfHandsAvailable = count;
  Bets.assign(static_cast<size_t>(std::max(count, 0)), 0);
  BonusBets.assign(Bets.size(), 0);
  BetPerHand = 1;
  HandsBet = handsBet;
}

void HandBettingSystem::UpdateLabels() {
  if (Engine::Text* label = SelectHandsLabel.Get()) label->text = std::to_string(HandsBet);
  if (Engine::Text* label = BetPerHandLabel.Get()) label->text = std::to_string(BetPerHand);
}

void HandBettingSystem::SpreadBets(int hands, bool raiseOnBetMax, int told) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  for (size_t i = 0; i < Bets.size(); ++i) {
    const int hand = static_cast<int>(i);
    int tell = 0;
    // Cleared first, so a hand at or above `hands` loses its earlier bet and a bonus does not
    // outlast a lower BetPerHand.
    Bets[i] = 0;
    BonusBets[i] = 0;
    if (hand < hands) {
      Bets[i] = BetPerHand;
      // With a maximum of 5 and a bonus of 1, a BetPerHand of 6 is stored as 5 and 1.
      if (BetPerHand > MaximumBetPerHand) {
        Bets[i] = MaximumBetPerHand;
        BonusBets[i] = BonusBetPerHand;
        PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
        if (raiseOnBetMax) onBetMax.Raise(true);
        bBonusBetActive = true;
      }
      tell = told < 0 ? BetPerHand : told;
    }
    if (dealer != nullptr) dealer->SetHandBet(hand, tell);
  }
}

void HandBettingSystem::EndPress(bool changed, bool hideCards) {
  if (changed) {
    ApplyBet();
    AnnounceBets();
  }
  // Runs even when the press changed nothing.
  FirstPress(hideCards, true);
}

}  // namespace Poker
