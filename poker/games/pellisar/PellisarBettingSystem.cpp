#include "poker/games/pellisar/PellisarBettingSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/games/pellisar/PellisarAudioManagerBehaviour.h"

namespace Poker::Pellisar {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Audio = PellisarAudioManagerBehaviour;

void BonusBetChanges() { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true); }
}  // namespace

void PellisarBettingSystem::OnAutoDeal(float) {
  bBonusBetActive = true;
  Audio::PlayHighBetSound(kAutoDealHighBetSound);
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

void PellisarBettingSystem::BetMax() {
  BonusBetChanges();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    // The hand shows its bet without the bonus coins.
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  onBetChanged.Raise();
}

Engine::Routine PellisarBettingSystem::PlayLowBetSounds(int i) {
  Audio::PlayLowBetSound(i);
  co_await Engine::NextFrame();
}

void PellisarBettingSystem::BetOne() {
  bBonusBetActive = false;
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
    if (Bets[h] < MaximumBetPerHand) Tell(hand, ++Bets[h]);
    if (hand == last && Bets[h] == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
    StartRoutine(PlayLowBetSounds(hand));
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
  onBetChanged.Raise();
}

void PellisarBettingSystem::BetAllHands() {
  if (Bets.empty()) return;
  // The sound is chosen by the bet before the press.
  if (Bets.back() < 1) {
    Audio::PlayLowBetSound(2);
  } else {
    Audio::PlayHighBetSound(Bets[0] - 1);
  }
  bBonusBetActive = false;
  if (Bets.back() >= MaximumBetPerHand) {
    for (size_t i = 0; i < Bets.size(); ++i) {
      BonusBets[i] = BonusBetPerHand;
      Tell(static_cast<int>(i), Bets[i]);
    }
    BonusBetChanges();
    AutomaticallyDeal();
    onBetChanged.Raise();
    return;
  }
  const bool onlyHandZero = Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
      Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
      Tell(static_cast<int>(i), Bets[i]);
    }
  }
  const bool allAtMaximum = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; });
  const bool bonusDone = BonusBetPerHand <= 0 ||
                         std::all_of(BonusBets.begin(), BonusBets.end(), [this](int bonus) { return bonus >= BonusBetPerHand; });
  if (allAtMaximum && bonusDone) {
    BonusBetChanges();
    AutomaticallyDeal();
  }
  onBetChanged.Raise();
}

}  // namespace Poker::Pellisar
