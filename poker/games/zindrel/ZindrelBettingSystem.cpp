#include "poker/games/zindrel/ZindrelBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker::Zindrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void ClearTabs() { PublicMessengerMessage<P::ZindrelClearMultiplierTabs>::Broadcast(0.0f); }
void BonusBetChanges() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
void HideGameOver() { MessengerMessage<M::HideGameOver>::Broadcast(true); }
}  // namespace

void ZindrelBettingSystem::OnAutoDeal(float) {
  bBonusBetActive = true;
  ClearTabs();
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

void ZindrelBettingSystem::BetOneClicked() {
  SplitBetBettingSystem::BetOneClicked();
  HideGameOver();
}

void ZindrelBettingSystem::BetAllHandsClicked() {
  SplitBetBettingSystem::BetAllHandsClicked();
  HideGameOver();
}

void ZindrelBettingSystem::BetMaxClicked() {
  SplitBetBettingSystem::BetMaxClicked();
  HideGameOver();
}

void ZindrelBettingSystem::BetOne() {
  bBonusBetActive = false;
  ClearTabs();
  if (Bets.empty()) return;
  const int last = LastHand();
  if (Bets.back() < MaximumBetPerHand) {
    const int hand = FirstLowestHand();
    const size_t h = static_cast<size_t>(hand);
    if (Bets[h] > 0) {
      BetAllHands();
      return;
    }
    Engine::Log::Info("Lowest Bet:", Bets[h]);
    Tell(hand, ++Bets[h]);
    if (hand == last && Bets[h] == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
  } else if (BonusBetCanBeAppliedSeparately) {
    Engine::Log::Info("Separate Bonus Bets");
    const auto open = std::find(BonusBets.begin(), BonusBets.end(), 0);
    if (open == BonusBets.end()) return;
    const int hand = static_cast<int>(open - BonusBets.begin());
    *open = BonusBetPerHand;
    Tell(hand, Bets[static_cast<size_t>(hand)]);
    if (hand == last) AutomaticallyDeal();
  } else {
    for (int hand = 0; hand <= last; ++hand) {
      BonusBets[static_cast<size_t>(hand)] = BonusBetPerHand;
      BonusBetChanges();
      Tell(hand, Bets[static_cast<size_t>(hand)] + BonusBetPerHand);
    }
    AutomaticallyDeal();
  }
}

void ZindrelBettingSystem::BetAllHands() {
  ClearTabs();
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (Bets.back() == MaximumBetPerHand) {
    for (size_t i = 0; i < Bets.size(); ++i) {
      BonusBets[i] = BonusBetPerHand;
      Tell(static_cast<int>(i), Bets[i]);
    }
    BonusBetChanges();
    AutomaticallyDeal();
    return;
  }
  StepAllHands();
  if (IsFull()) {
    BonusBetChanges();
    AutomaticallyDeal();
  }
}

void ZindrelBettingSystem::BetMax() {
  BonusBetChanges();
  ClearTabs();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
}

}  // namespace Poker::Zindrel
