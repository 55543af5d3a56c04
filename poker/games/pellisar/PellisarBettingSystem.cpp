/*
 * Turns the bet presses into coins on the split hands and into an automatic deal once a press
 * completes the full bet. BetOne and BetAllHands clear the bonus-bet flag before they touch a bet,
 * while OnAutoDeal sets it, so a completing press has to clear first and deal afterwards.
 * Listeners hear of new bets through onBetChanged.
 */
#include "poker/games/pellisar/PellisarBettingSystem.h"

#include <algorithm>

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
  // Set before the Deal broadcast, so that whatever reads the flag during the deal already finds
  // it up.
  bBonusBetActive = true;
  Audio::PlayHighBetSound(kAutoDealHighBetSound);
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

void PellisarBettingSystem::BetMax() {
  BonusBetChanges();
  // The hand shows its bet without the bonus coins.
  FillToMaximum(false);
  onBetChanged.Raise();
}

Engine::Routine PellisarBettingSystem::PlayLowBetSounds(int i) {
  Audio::PlayLowBetSound(i);
  co_await Engine::NextFrame();
}

void PellisarBettingSystem::BetOne() {
  bBonusBetActive = false;
  const int hand = CoinOrBonusStep();
  // -1 ends the press with no sound and no change event. A result of 0 or more is the sound index,
  // and any other negative value raises the event silently.
  if (hand == -1) return;
  if (hand >= 0) StartRoutine(PlayLowBetSounds(hand));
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
    // The last hand at the maximum stands for all of them, so this press only adds the bonus coins
    // and deals.
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, false);
    BonusBetChanges();
    AutomaticallyDeal();
    onBetChanged.Raise();
    return;
  }
  // With bets 1, 0, 0 the press evens the hands out to 1, 1, 1 and leaves hand 0 alone; from 1, 1,
  // 1 it goes to 2, 2, 2.
  const bool onlyHandZero = Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
      Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
      Tell(static_cast<int>(i), Bets[i]);
    }
  }
  const bool allAtMaximum = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; });
  // Without a bonus bet, reaching the maximum deals at once; otherwise the bonus is left to the
  // next press, which takes the branch above.
  const bool bonusDone = BonusBetPerHand <= 0 ||
                         std::all_of(BonusBets.begin(), BonusBets.end(), [this](int bonus) { return bonus >= BonusBetPerHand; });
  if (allAtMaximum && bonusDone) {
    BonusBetChanges();
    AutomaticallyDeal();
  }
  onBetChanged.Raise();
}

}  // namespace Poker::Pellisar
