/*
 * Keeps one bet per hand plus a single bonus bet for the whole table, and turns presses of the bet
 * buttons into steps of that bet. The Clicked methods check the round's state and the cash, then
 * call BetOne or BetAllHands, which change the bets, and finally send the messages that refresh
 * the display. betIndex counts the steps since ZeroBet and picks the step's sound, so it has to
 * advance in line with the bets. Some steps also trigger the deal when betOneAutoDeals is set.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBetSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeAudio.h"

namespace Poker::FendrixDeluxe {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
void SendAutomaticallyDeal() { MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f); }
void SendUpdateBetNumbers() { MessengerMessage<M::UpdateBetNumbers>::Broadcast(true); }
void SendUpdateBetPreviews() { MessengerMessage<M::UpdateBetPreviews>::Broadcast(0.0f); }
void SendDisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
void SendHideAllHeldIndicators() { MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f); }
void SendHideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
}  // namespace

void FendrixDeluxeBetSystem::Awake() {
  // Each hand is paid at its own bet: the one bonus entry must never reach hand 0's pay column.
  IgnoreBonusInPayTables = true;
  InitialSplitBetBettingSystem::Awake();
}

void FendrixDeluxeBetSystem::SetNumberOfHandsAvailable(int count) {
  NumberOfHandsAvailable = count;
  // A new number of hands drops the bets placed so far; a negative count gives no hands. The bonus
  // list has one entry however many hands there are.
  Bets.assign(static_cast<size_t>(std::max(count, 0)), 0);
  BonusBets.assign(1, 0);
}

// Returns the hand's own bet without the bonus, which belongs to the table and to no single hand.
int FendrixDeluxeBetSystem::GetCurrentBetIncludingBonus(int hand) { return BetAt(hand); }

void FendrixDeluxeBetSystem::SetInitialBet() {
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
  SendUpdateBetPreviews();
  // Marks the bet as begun, so the next press of a bet button adds to this coin and does not start
  // from zero.
  SetAnyBetButtonPressed(true);
}

bool FendrixDeluxeBetSystem::IsBonusBetActive() { return !BonusBets.empty() && BonusBets[0] == BonusBetPerHand; }

void FendrixDeluxeBetSystem::CollectAllBets() {
  // The bonus is collected as a bet of its own, apart from the hands, and zero bets are not
  // collected at all.
  if (BonusBet() > 0) Manager::CollectBet(BonusBet());
  for (int bet : Bets) {
    if (bet > 0) Manager::CollectBet(bet);
  }
}

int FendrixDeluxeBetSystem::GetTotalBet() {
  // The bonus counts once, not per hand: three hands at 5 with a bonus of 1 make 16.
  int total = BonusBet();
  for (int hand = 0; hand < NumberOfHandsAvailable; ++hand) total += BetAt(hand);
  return total;
}

int FendrixDeluxeBetSystem::WholeBet() const { return std::accumulate(Bets.begin(), Bets.end(), BonusBet()); }

void FendrixDeluxeBetSystem::PlayStepSound() const {
  if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->BetUp(betIndex);
}

void FendrixDeluxeBetSystem::CompleteWithBonus() {
  BonusBetChanges(true);
  bBonusBetActive = true;
  if (betOneAutoDeals) SendAutomaticallyDeal();
}

// ---- the bet steps ---------------------------------------------------------------------------------------------

void FendrixDeluxeBetSystem::ZeroBet() {
  // One below the first step, so the first coin raises it to 0.
  betIndex = -1;
  bBonusBetActive = false;
  BonusBetChanges(false);
  onBetMax.Raise(false);
  for (size_t i = 0; i < Bets.size(); ++i) {
    // Hands without a bet are not announced again, as nothing changes for them.
    if (Bets[i] > 0) {
      Bets[i] = 0;
      Tell(static_cast<int>(i), 0);
    }
  }
  std::fill(BonusBets.begin(), BonusBets.end(), 0);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  onBetChanged.Raise();
}

void FendrixDeluxeBetSystem::BetOne() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  const int last = LastHand();
  // Hands are filled from the first to the last, so the last one at the maximum means that all are
  // full and just the bonus is left.
  if (Bets.back() < MaximumBetPerHand) {
    const int hand = FirstLowestHand();
    // Once each hand has a coin, this button raises all hands together. Three hands go 1,0,0 then
    // 1,1,0 then 1,1,1 then 2,2,2 up to 5,5,5 and the bonus: eight steps, as many as
    // betSoundSortOrders_3 has entries.
    if (Bets[static_cast<size_t>(hand)] > 0) {
      BetAllHands();
      // BetAllHands has already raised onBetChanged, so falling through would raise it twice.
      return;
    }
    ++betIndex;
    Tell(hand, ++Bets[static_cast<size_t>(hand)]);
    // Can hold only when MaximumBetPerHand is 1, because a hand that already had a coin was sent
    // to BetAllHands above. With a bonus still to place, the deal waits for it.
    if (hand == last && Bets[static_cast<size_t>(hand)] == MaximumBetPerHand && BonusBetPerHand == 0 && betOneAutoDeals) {
      SendAutomaticallyDeal();
    }
  } else {
    ++betIndex;
    if (BonusBetCanBeAppliedSeparately) {
      Engine::Log::Info("Separate Bonus Bets");
      // Takes one open bonus entry per press and deals once the last entry is filled.
      const auto open = std::find(BonusBets.begin(), BonusBets.end(), 0);
      if (open != BonusBets.end()) {
        *open = BonusBetPerHand;
        const int position = static_cast<int>(open - BonusBets.begin());
        Tell(position, BetAt(position));
        // The badge follows the bonus bet however it was placed.
        BonusBetChanges(true);
        if (open + 1 == BonusBets.end() && betOneAutoDeals) SendAutomaticallyDeal();
      }
    } else {
      std::fill(BonusBets.begin(), BonusBets.end(), BonusBetPerHand);
      Tell(0, Bets[0] + BonusBetPerHand);
      CompleteWithBonus();
    }
  }
  onBetChanged.Raise();
}

void FendrixDeluxeBetSystem::BetAllHands() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (Bets.back() == MaximumBetPerHand) {
    if (!betOneAutoDeals && BonusBet() == BonusBetPerHand) {
      // A full bet that did not deal: the press starts again from nothing.
      ZeroBet();
      // The bets are all zero now, so this call takes the raising path below and puts one coin on
      // each hand.
      BetAllHands();
      return;
    }
    BonusBets.assign(1, BonusBetPerHand);
    Tell(0, Bets[0]);
    ++betIndex;
    CompleteWithBonus();
    onBetChanged.Raise();
    return;
  }
  const int b0 = Bets[0];
  // Three cases follow. With 1,0,0 the others are filled to 1; with 1,1,0 the lower hands are
  // brought up to the first; with 2,2,2 each hand goes up by one, to 3,3,3.
  const bool onlyFirst = b0 == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  const bool someBelow = std::any_of(Bets.begin(), Bets.end(), [b0](int bet) { return bet < b0; });
  bool raisedAll = false;
  for (size_t i = 0; i < Bets.size(); ++i) {
    int next = Bets[i];
    if (onlyFirst) {
      next = i > 0 ? 1 : next;
    } else if (someBelow) {
      next = b0;
    } else if (next < MaximumBetPerHand) {
      ++next;
      raisedAll = true;
    }
    if (next == Bets[i]) continue;
    Bets[i] = next;
    Tell(static_cast<int>(i), next);
    // Filling 1,0,0 to 1,1,1 moves betIndex by 2, to where two presses of BetOne would have left
    // it, so both buttons stay on the same sound sequence.
    if (!raisedAll) ++betIndex;  // one step for every hand filled or levelled
  }
  if (raisedAll) ++betIndex;  // a raise of all hands is one step
  const bool allAtMaximum = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet == MaximumBetPerHand; });
  // Reaching the maximum completes the bet just when no bonus remains to be placed. Otherwise the
  // next press adds it in the branch at the top.
  if (allAtMaximum && (BonusBetPerHand <= 0 || BonusBet() >= BonusBetPerHand)) CompleteWithBonus();
  onBetChanged.Raise();
}

// Sets the full bet in one go; it neither checks the cash nor deals.
void FendrixDeluxeBetSystem::BetMax() {
  Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    Tell(static_cast<int>(i), MaximumBetPerHand);
  }
  if (BonusBetPerHand > 0) {
    BonusBets.assign(1, BonusBetPerHand);
    bBonusBetActive = true;
  }
  BonusBetChanges(true);
  onBetChanged.Raise();
}

// ---- the buttons -----------------------------------------------------------------------------------------------

void FendrixDeluxeBetSystem::BetOneClicked() {
  MessengerMessage<M::HideGameOver>::Broadcast(true);
  if (WaitingForDeal()) {
    SendDisableStopLight();
    if (AnyBetButtonPressed) {
      // With the bonus on, the bet is complete. Under automatic dealing a further press changes
      // nothing; otherwise it starts a new bet from one coin.
      if (IsBonusBetActive()) {
        if (betOneAutoDeals) {
          SendUpdateBetNumbers();
          return;
        }
        ZeroBet();
        BetOne();
      } else if (Bets.empty()) {
        SendUpdateBetNumbers();
        return;
      } else if (Bets.back() >= MaximumBetPerHand) {
        const bool separately = BonusBetCanBeAppliedSeparately;
        const int cost = separately ? BonusBetPerHand : BonusBetPerHand * NumberOfHandsAvailable;
        if (Manager::GetCash() < Manager::GetTotalBet() + cost) {
          SendUpdateBetNumbers();
          return;
        }
        if (separately) {
          BetOne();
        } else {
          BetAllHands();
        }
      } else {
        if (Manager::GetCash() < Manager::GetTotalBet() + 1) {
          SendUpdateBetNumbers();
          return;
        }
        BetOne();
      }
      // Comes after the bet step, because the sound is chosen by the betIndex that the step has
      // just advanced.
      PlayStepSound();
      SendUpdateBetPreviews();
    } else {
      SendHideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      SendHideWinnings();
      // Without a credit the old bet is still cleared and the press still counts as the first one,
      // but no coin is placed and no sound plays.
      if (credits < 1) {
        SendUpdateBetPreviews();
        SetAnyBetButtonPressed(true);
      } else {
        BetOne();
        SendUpdateBetPreviews();
        SetAnyBetButtonPressed(true);
        PlayStepSound();
      }
    }
  }
  SendUpdateBetNumbers();
}

void FendrixDeluxeBetSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    SendDisableStopLight();
    const int hands = Manager::GetHandsAvailable();
    if (AnyBetButtonPressed) {
      const int without = static_cast<int>(std::count(Bets.begin(), Bets.end(), 0));
      const int cost = !Bets.empty() && Bets.back() == MaximumBetPerHand ? (hands - without) * BonusBetPerHand : hands;
      // The cash must cover the whole bet and not just the added coins, since CollectAllBets takes
      // the bets later. With a total of 6 and a cost of 3, cash of 9 is enough and 8 is not.
      if (Manager::GetCash() >= Manager::GetTotalBet() + cost) {
        BetAllHands();
        PlayStepSound();
        SendUpdateBetPreviews();
      }
    } else {
      SendHideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      SendHideWinnings();
      // From zero this step puts one coin on each hand, so it needs a credit per hand.
      if (credits < hands) {
        SendUpdateBetPreviews();
        SetAnyBetButtonPressed(true);
      } else {
        BetAllHands();
        SendUpdateBetPreviews();
        SetAnyBetButtonPressed(true);
        PlayStepSound();
      }
    }
  }
  // Sent for a refused press as well, so the numbers shown are refreshed whatever happened above.
  SendUpdateBetNumbers();
}

}  // namespace Poker::FendrixDeluxe
