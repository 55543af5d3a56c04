/*
 * Moves the stakes up a ladder of base bets and bonus levels. The click handlers decide whether a
 * press counts and test the credits, then call the step methods, which change the bets, the bonus
 * coins and the ladder index without testing credits themselves. The bet clip is chosen from that
 * index, so it is played only after the step. A press while AnyBetButtonPressed is unset clears
 * the old bets first; later ones climb from where the ladder stands.
 */
#include "poker/games/noxabel/NoxabelBetSystem.h"

#include <algorithm>

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelDealingSystem.h"
#include "poker/games/noxabel/NoxabelPlayScreen.h"
#include "poker/games/ombrisk/OmbriskAudioManager.h"

namespace Poker::Noxabel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool on) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(on); }
// The whole new stake is compared with the cash, not just the increase: a total bet of 3 and a
// cost of 3 need 6 credits.
bool Covers(int cost) { return Manager::GetCash() >= Manager::GetTotalBet() + cost; }
}  // namespace

NoxabelBetSystem* NoxabelBetSystem::GetInstance() { return dynamic_cast<NoxabelBetSystem*>(BettingSystem::GetInstance()); }

void NoxabelBetSystem::OnStart() {
  InitialSplitBetBettingSystem::OnStart();
  audioManager = Ombrisk::OmbriskAudioManager::GetInstance();
}

void NoxabelBetSystem::SetInitialBet() {
  ZeroBet();
  BetOne();
  SetAnyBetButtonPressed(true);
  AnnounceBets();
}

bool NoxabelBetSystem::IsBonusBetActive(int hand) {
  if (BonusBetPerHand <= 0) return false;
  // The sum is matched exactly: with the scene's 5, 1 and 5, only 6 or 10 counts.
  const int bet = GetCurrentBetIncludingBonus(hand);
  return bet == MaximumBetPerHand + BonusBetPerHand || bet == MaximumBetPerHand + secondBonusBet;
}

bool NoxabelBetSystem::IsSecondBonusBetActive() {
  return BonusBetPerHand > 0 && GetCurrentBetIncludingBonus(0) == MaximumBetPerHand + secondBonusBet;
}

int NoxabelBetSystem::BonusLevel() const {
  // Reading hand 0 alone is enough only while all hands get their bonus together.
  const int bonus = BonusAt(0);
  if (bonus <= 0) return 0;
  return bonus == BonusBetPerHand ? 1 : 2;
}

void NoxabelBetSystem::SetHasBetMax(bool value) {
  bBonusBetActive = value;
  if (NoxabelPlayScreen* screen = NoxabelPlayScreen::GetInstance()) screen->SetBonusActive(value);
}

void NoxabelBetSystem::RaiseBonusLevel() {
  // The new amount replaces the old one, so a hand at 5 goes to 6 and then to 10, not 11. Callers
  // turn level 2 away first, since it would only set the same amount again.
  const int next = BonusLevel() == 0 ? BonusBetPerHand : secondBonusBet;
  for (size_t i = 0; i < BonusBets.size(); ++i) {
    BonusBets[i] = next;
    Tell(static_cast<int>(i), Bets[i] + BonusBets[i]);
  }
}

int NoxabelBetSystem::NextLevelCost() const {
  // From the first level only the difference is due: 5 - 1 = 4 a hand, 12 credits on three bet
  // hands.
  const int increase = BonusLevel() == 0 ? BonusBetPerHand : secondBonusBet - BonusBetPerHand;
  return increase * CountBetHands();
}

void NoxabelBetSystem::BetUpSound() {
  if (audioManager == nullptr) audioManager = Ombrisk::OmbriskAudioManager::GetInstance();
  if (audioManager != nullptr) audioManager->BetUp(betIndex);
}

void NoxabelBetSystem::ZeroBet() {
  SplitBetBettingSystem::ZeroBet();
  // One below the first step, so that the next BetOne lands on index 0.
  betIndex = -1;
  SetHasBetMax(false);
}

void NoxabelBetSystem::BetOne() {
  if (Bets.empty()) return;
  bBonusBetActive = false;
  const int last = LastHand();
  if (!LastAtMaximum()) {
    const int hand = FirstLowestHand();
    // If the lowest hand already holds a bet, none is empty and all go up together. On three hands
    // 1,0,0 becomes 1,1,0, then 1,1,1, and the next step gives 2,2,2.
    if (BetAt(hand) > 0) {
      BetAllHands();
      return;
    }
    ++Bets[static_cast<size_t>(hand)];
    ++betIndex;
    Tell(hand, BetAt(hand));
    if (hand == last && BetAt(hand) == MaximumBetPerHand && BonusBetPerHand == 0 && betOneAutoDeals) AutomaticallyDeal();
    onBetChanged.Raise();
    return;
  }
  ++betIndex;
  if (BonusLevel() == 2) return;
  // The bonus coins go in before the broadcast because the bonus panels read this bet system when
  // they hear it.
  RaiseBonusLevel();
  for (size_t i = 0; i < Bets.size(); ++i) BonusBetChanges(true);
  SetHasBetMax(true);
  onBetChanged.Raise();
}

void NoxabelBetSystem::BetAllHands() {
  if (Bets.empty()) return;
  bBonusBetActive = false;
  if (LastAtMaximum()) {
    if (BonusLevel() == 2) {
      ZeroBet();
      BetOne();
      return;
    }
    RaiseBonusLevel();
    BonusBetChanges(true);
    SetHasBetMax(true);
    ++betIndex;
    onBetChanged.Raise();
    return;
  }
  const int first = BetAt(0);
  const bool othersEmpty = std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  const bool noneBelow = std::none_of(Bets.begin(), Bets.end(), [first](int bet) { return bet < first; });
  // The other hands join at 1 and the index moves once for each, so three hands go from index 0 to
  // 2, as they would by single steps.
  if (first == 1 && othersEmpty) {
    for (size_t i = 1; i < Bets.size(); ++i) {
      Bets[i] = 1;
      ++betIndex;
      Tell(static_cast<int>(i), 1);
    }
  } else if (noneBelow) {
    // Hands below the maximum rise by one, and the index moves once however many of them rise.
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (Bets[i] >= MaximumBetPerHand) continue;
      ++Bets[i];
      Tell(static_cast<int>(i), Bets[i]);
    }
    ++betIndex;
  } else {
    // A partly joined row is levelled to hand 0: 1,1,0 becomes 1,1,1 and the index goes from 1 to
    // 2.
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (Bets[i] == first) continue;
      Bets[i] = first;
      ++betIndex;
      Tell(static_cast<int>(i), first);
    }
  }
  const bool allAtMaximum = std::all_of(Bets.begin(), Bets.end(), [this](int bet) { return bet >= MaximumBetPerHand; });
  const bool bonusesPlaced =
      std::all_of(BonusBets.begin(), BonusBets.end(), [this](int bonus) { return bonus >= BonusBetPerHand; });
  // Where the game has no bonus, the full base bet alone is announced as the bonus change;
  // otherwise each hand must also hold at least the first level's coins.
  if (allAtMaximum && (BonusBetPerHand == 0 || bonusesPlaced)) BonusBetChanges(true);
  onBetChanged.Raise();
}

void NoxabelBetSystem::BetMax() {
  PlayMaxBetSound();
  // Goes straight to the top whatever was bet before, with the scene's values 5 + 5 = 10 a hand.
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = secondBonusBet;
    Tell(static_cast<int>(i), Bets[i] + BonusBets[i]);
  }
  BonusBetChanges(true);
  SetHasBetMax(true);
  onBetMax.Raise(true);
  onBetChanged.Raise();
}

int NoxabelBetSystem::BetMaxCost() const {
  // The full price, not the increase: three hands at 5 + 5 cost 30.
  const int bonus = BonusBetPerHand > 0 ? secondBonusBet : 0;
  return (MaximumBetPerHand + bonus) * static_cast<int>(Bets.size());
}

void NoxabelBetSystem::BetOneClicked() {
  MessengerMessage<M::HideGameOver>::Broadcast(true);
  if (WaitingForDeal()) {
    NoxabelDealingSystem::StopPaycatsFlashing();
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    if (AnyBetButtonPressed) {
      bool stepped = false;
      // The second level is tested first: its hands are at the maximum as well, and the next
      // branch would look for a further level to pay.
      if (BonusLevel() == 2) {
        ZeroBet();
        BetOne();
        stepped = true;
      } else if (LastAtMaximum()) {
        if ((stepped = Covers(NextLevelCost()))) BetAllHands();
      } else if ((stepped = Covers(1))) {
        BetOne();
      }
      if (stepped) {
        BetUpSound();
        AnnounceBets();
      }
    } else {
      HideAllHeldIndicators();
      // Without a credit the table is left empty, yet the press still counts.
      if (Manager::GetCash() < 1) {
        Click();
        ZeroBet();
        HideWinnings();
      } else {
        ZeroBet();
        HideWinnings();
        BetOne();
        BetUpSound();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    }
  }
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

void NoxabelBetSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    NoxabelDealingSystem::StopPaycatsFlashing();
    MessengerMessage<M::DisableStopLight>::Broadcast(0.0f);
    if (AnyBetButtonPressed) {
      // From the second level the ladder restarts at one credit: 1 minus the total cancels the
      // total inside Covers, which then asks for just 1 credit. Otherwise the price is the next
      // bonus level or one credit for each available hand.
      const int cost = LastAtMaximum() ? (BonusLevel() == 2 ? 1 - Manager::GetTotalBet() : NextLevelCost())
                                       : Manager::GetHandsAvailable();
      if (Covers(cost)) {
        BetAllHands();
        BetUpSound();
        AnnounceBets();
      }
    } else {
      HideAllHeldIndicators();
      ZeroBet();
      HideWinnings();
      if (Manager::GetCash() >= Manager::GetHandsAvailable()) {
        BetAllHands();
        AnnounceBets();
        SetAnyBetButtonPressed(true);
        BetUpSound();
      } else {
        AnnounceBets();
        SetAnyBetButtonPressed(true);
      }
    }
  }
  MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
}

}  // namespace Poker::Noxabel
