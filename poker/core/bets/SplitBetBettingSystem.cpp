/*
 * Keeps an ordinary and a bonus bet for each hand and moves them one press at a time towards a
 * full bet. The click handlers decide from the round state, the pressed flag and the credits
 * whether a press may act, then call the virtual BetOne, BetAllHands or BetMax, which change the
 * arrays and tell the hands their new bets. The first betting press of a round clears the old bet
 * before anything is placed. The derived models replace the steps but share the arrays, the
 * helpers and, in part, the handlers, so the order of raises set here matters to them too.
 */
#include "poker/core/bets/SplitBetBettingSystem.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void BonusBetChanges(bool value) { PublicMessengerMessage<P::BonusBetChanges>::Broadcast(value); }
void DisableStopLight() { MessengerMessage<M::DisableStopLight>::Broadcast(0.0f); }
}  // namespace

// ================================================================ SplitBetBettingSystem

void SplitBetBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

void SplitBetBettingSystem::SetNumberOfHandsAvailable(int count) { SizePerHand(Bets, BonusBets, count); }

int SplitBetBettingSystem::GetCurrentBet(int hand) { return PayBet(Bets, BonusBets, hand); }
int SplitBetBettingSystem::GetCurrentBetIncludingBonus(int hand) { return BetAt(hand) + BonusAt(hand); }
int SplitBetBettingSystem::GetCurrentBetWithoutBonus(int hand) { return BetAt(hand); }
int SplitBetBettingSystem::GetBonusBet(int hand) const { return BonusAt(hand); }

// Without hands the pressed flag stays as it was, because no bet has been shown that a later press
// could build on.
void SplitBetBettingSystem::SetInitialBet() {
  if (Bets.empty()) return;
  ShowInitialBet();
  SetAnyBetButtonPressed(true);
}

void SplitBetBettingSystem::ShowInitialBet() {
  if (Bets.empty()) return;
  Bets[0] = 1;
  Tell(0, 1);
  AnnounceBets();
}

int SplitBetBettingSystem::CountBetHands() const {
  return static_cast<int>(std::count_if(Bets.begin(), Bets.end(), [](int bet) { return bet > 0; }));
}

void SplitBetBettingSystem::AnnounceHandsBet(float) { AnnounceHandsWithBets(Bets); }

// The three pointers wired here and below name virtual functions, so a call through them reaches a
// derived model's handler, and a variant that overrides only the handler needs no wiring of its
// own.
void SplitBetBettingSystem::BetOneButtonAnnounced(Engine::Button* button) {
  WireClick(betOneButton, button, &SplitBetBettingSystem::BetOneClicked);
}

void SplitBetBettingSystem::BetAllHandsButtonAnnounced(Engine::Button* button) {
  WireClick(betAllHandButton, button, &SplitBetBettingSystem::BetAllHandsClicked);
}

void SplitBetBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(betMaxButton, button, &SplitBetBettingSystem::BetMaxClicked);
}

// The last hand can speak for all of them because raises go to the first lowest hand or to every
// hand: with a maximum of 5, the bets 5, 5, 4 are still below it, and 5, 5, 5 are reached only
// when the last hand gets there.
bool SplitBetBettingSystem::LastAtMaximum() const { return !Bets.empty() && Bets.back() >= MaximumBetPerHand; }

bool SplitBetBettingSystem::LastCarriesBonus() const {
  if (Bets.empty()) return false;
  return BonusBetPerHand > 0 ? BonusBets.back() > 0 : Bets.back() >= MaximumBetPerHand;
}

// Unlike the checks on the last hand, this looks at every hand. A bonus of 0 is not asked for, so
// the plain maximum is then full; a model without hands is never full, which keeps it from
// announcing or dealing a bet.
bool SplitBetBettingSystem::IsFull() const {
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (Bets[i] < MaximumBetPerHand) return false;
    if (BonusBetPerHand > 0 && BonusBets[i] != BonusBetPerHand) return false;
  }
  return !Bets.empty();
}

int SplitBetBettingSystem::FirstLowestHand() const {
  int lowest = -1;
  for (int i = 0; i < static_cast<int>(Bets.size()); ++i) {
    // The strict comparison keeps the earliest hand on a tie: 2, 2, 1, 1 gives hand 2, so the
    // coins go in from left to right.
    if (lowest < 0 || Bets[static_cast<size_t>(i)] < Bets[static_cast<size_t>(lowest)]) lowest = i;
  }
  return lowest;
}

// Prices the coming press before anything changes. With three hands and a bonus of 5, a coin below
// the maximum is priced at 1, a separate bonus at 5 and the bonus on all hands at 15.
SplitBetBettingSystem::Step SplitBetBettingSystem::NextBetOneStep() const {
  if (!LastAtMaximum()) return {1, false};
  if (BonusBetCanBeAppliedSeparately) return {BonusBetPerHand, false};
  return {BonusBetPerHand * NumberOfHandsAvailable, true};
}

// The bonus is assigned, not added, so giving it twice leaves the same bet. The hand index is not
// checked; callers pass one inside the arrays.
void SplitBetBettingSystem::GiveBonus(int hand, bool tellWithBonus) {
  const size_t i = static_cast<size_t>(hand);
  BonusBets[i] = BonusBetPerHand;
  Tell(hand, tellWithBonus ? Bets[i] + BonusBets[i] : Bets[i]);
}

int SplitBetBettingSystem::RaiseLowestHand() {
  const int hand = FirstLowestHand();
  if (hand < 0 || Bets[static_cast<size_t>(hand)] >= MaximumBetPerHand) return -1;
  Tell(hand, ++Bets[static_cast<size_t>(hand)]);
  return hand;
}

int SplitBetBettingSystem::GiveNextBonus(bool tellWithBonus) {
  Engine::Log::Info("Separate Bonus Bets");
  // An open slot is recognised by its 0, so this needs a bonus other than 0: a slot filled with 0
  // would be found again on the next call.
  const auto open = std::find(BonusBets.begin(), BonusBets.end(), 0);
  if (open == BonusBets.end()) return -1;
  const int hand = static_cast<int>(open - BonusBets.begin());
  GiveBonus(hand, tellWithBonus);
  return hand;
}

void SplitBetBettingSystem::FillToMaximum(bool tellWithBonus) {
  for (size_t i = 0; i < Bets.size(); ++i) {
    Bets[i] = MaximumBetPerHand;
    if (BonusBetPerHand > 0) BonusBets[i] = BonusBetPerHand;
    Tell(static_cast<int>(i), tellWithBonus ? Bets[i] + BonusBets[i] : MaximumBetPerHand);
  }
}

int SplitBetBettingSystem::StartFreshBet() {
  HideAllHeldIndicators();
  // The credits are read before ZeroBet because that raises onBetChanged and its listeners run in
  // between; the caller judges the press by the earlier figure.
  const int credits = Manager::GetCash();
  ZeroBet();
  HideWinnings();
  return credits;
}

void SplitBetBettingSystem::UpdateBetNumbers() { MessengerMessage<M::UpdateBetNumbers>::Broadcast(true); }
void SplitBetBettingSystem::AutomaticallyDeal() { MessengerMessage<M::AutomaticallyDeal>::Broadcast(0.0f); }
void SplitBetBettingSystem::HideWinnings() { MessengerMessage<M::HideWinnings>::Broadcast(0); }
void SplitBetBettingSystem::HideAllHeldIndicators() {
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
}

void SplitBetBettingSystem::PlaySoundForBet(int totalBet) {
  (void)totalBet;
  Click();
}

// Only hands that had a bet are told 0, while the cards are hidden and onBetChanged is raised even
// if nothing was bet. The pressed flag is left alone; the click handlers set it after this has
// run.
void SplitBetBettingSystem::ZeroBet() {
  BonusBetChanges(false);
  onBetMax.Raise(false);
  for (size_t i = 0; i < Bets.size(); ++i) {
    if (Bets[i] > 0) {
      Bets[i] = 0;
      Tell(static_cast<int>(i), 0);
    }
    if (BonusBets[i] > 0) BonusBets[i] = 0;
  }
  bBonusBetActive = false;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  onBetChanged.Raise();
}

void SplitBetBettingSystem::BetOne() { RaiseOneStep(true); }

void SplitBetBettingSystem::RaiseOneStep(bool dealWhenFull) {
  // Besides having nothing to raise, an empty model would make the last index -1, which is also
  // what the helpers return for no hand, and the comparison below would then deal.
  if (Bets.empty()) return;
  const int last = LastHand();
  if (!LastAtMaximum()) {
    const int hand = RaiseLowestHand();
    // The coin completes the bet only on the last hand and only when no bonus can follow: with
    // three hands, a maximum of 2 and no bonus, 2, 2, 1 becomes 2, 2, 2 and deals.
    if (dealWhenFull && hand == last && BetAt(hand) == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
  } else if (BonusBetCanBeAppliedSeparately) {
    if (GiveNextBonus(true) == last && dealWhenFull) AutomaticallyDeal();
  } else {
    for (int hand = 0; hand <= last; ++hand) {
      GiveBonus(hand, true);
      BonusBetChanges(true);
    }
    onBetMax.Raise(true);
    if (dealWhenFull) AutomaticallyDeal();
  }
  onBetChanged.Raise();
}

int SplitBetBettingSystem::CoinOrBonusStep() {
  if (Bets.empty()) return -1;
  const int last = LastHand();
  if (!LastAtMaximum()) {
    const int hand = FirstLowestHand();
    const size_t h = static_cast<size_t>(hand);
    // A lowest bet above 0 means that no hand is empty. From 1, 0, 0 the coin goes on hand 1, but
    // from 1, 1, 1 the press passes to BetAllHands, which does its own announcing, hence the -1.
    if (Bets[h] > 0) {
      BetAllHands();
      return -1;
    }
    Engine::Log::Info("Lowest Bet:", Bets[h]);
    Tell(hand, ++Bets[h]);
    // The coin always lands on an empty hand here, so the new bet is 1 and this can complete the
    // bet only when the maximum is 1.
    if (hand == last && Bets[h] == MaximumBetPerHand && BonusBetPerHand == 0) AutomaticallyDeal();
    return hand;
  }
  if (BonusBetCanBeAppliedSeparately) {
    const int hand = GiveNextBonus(false);
    if (hand < 0) return -1;
    if (hand == last) AutomaticallyDeal();
    return kBonusStep;
  }
  for (int hand = 0; hand <= last; ++hand) {
    BonusBets[static_cast<size_t>(hand)] = BonusBetPerHand;
    // The bonus message goes out before the hand is told its bet with the bonus.
    BonusBetChanges(true);
    Tell(hand, Bets[static_cast<size_t>(hand)] + BonusBetPerHand);
  }
  AutomaticallyDeal();
  return kBonusStep;
}

void SplitBetBettingSystem::BetAllHands() { RaiseAllHandsStep(true); }

void SplitBetBettingSystem::RaiseAllHandsStep(bool dealWhenFull) {
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, true);
  } else {
    // The check for no hands above is needed for Bets[0] and for begin() + 1. With a maximum of 5,
    // 1, 0, 0 spreads to 1, 1, 1, whereas 2, 1, 1 goes to 3, 2, 2 and 5, 4, 4 to 5, 5, 5, as hands
    // at the maximum stay put.
    const bool onlyHandZero =
        Bets[0] == 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
    for (size_t i = 0; i < Bets.size(); ++i) {
      if (onlyHandZero ? i > 0 : Bets[i] < MaximumBetPerHand) {
        Bets[i] = onlyHandZero ? 1 : Bets[i] + 1;
        Tell(static_cast<int>(i), Bets[i]);
      }
    }
  }
  // With a bonus, the press that brings every hand to the maximum is not yet full; the next one
  // adds the bonus and gets here. Without a bonus the maximum itself is enough.
  if (IsFull()) {
    onBetMax.Raise(true);
    BonusBetChanges(true);
    if (dealWhenFull) AutomaticallyDeal();
  }
  onBetChanged.Raise();
}

// Places the bet without looking at the credits; BetMaxClicked compares them with BetMaxCost
// before it calls this.
void SplitBetBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  FillToMaximum(true);
  onBetMax.Raise(true);
  BonusBetChanges(true);
  onBetChanged.Raise();
}

int SplitBetBettingSystem::BetMaxCost() const {
  // The two arrays are counted apart because they may differ in length: three hands with a maximum
  // of 5 and a bonus of 5 cost 30 with three bonus slots but 20 with one. A negative bonus counts
  // as 0.
  return MaximumBetPerHand * static_cast<int>(Bets.size()) + std::max(BonusBetPerHand, 0) * static_cast<int>(BonusBets.size());
}

void SplitBetBettingSystem::BetOneClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    // The first press throws the old bet away even when there are no credits for a new one; the
    // bet then stays at 0 and the flag is still set, so the next press is treated as a later one.
    if (!AnyBetButtonPressed) {
      if (StartFreshBet() >= 1) BetOne();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
      PlaySoundForBet(GetTotalBet());
    } else if (!LastCarriesBonus()) {
      const Step step = NextBetOneStep();
      if (CoversTotalBetPlus(step.cost)) {
        if (step.allHands) {
          BetAllHands();
        } else {
          BetOne();
        }
        AnnounceBets();
        PlaySoundForBet(GetTotalBet());
      }
    }
  }
  UpdateBetNumbers();
}

void SplitBetBettingSystem::BetAllHandsClicked() {
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      if (StartFreshBet() >= Manager::GetHandsAvailable()) BetAllHands();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else {
      // Below the maximum the check asks for one credit per available hand, even if the step
      // places fewer: 1, 0, 0 becomes 1, 1, 1 for 2 credits, but 3 are required. At the maximum
      // the price is the bonus for each hand that bets.
      const int cost = LastAtMaximum() ? BonusBetPerHand * CountBetHands() : Manager::GetHandsAvailable();
      if (!CoversTotalBetPlus(cost)) {
        UpdateBetNumbers();
        return;
      }
      BetAllHands();
      AnnounceBets();
    }
    PlaySoundForBet(GetTotalBet());
  }
  UpdateBetNumbers();
}

void SplitBetBettingSystem::BetMaxClicked() {
  if (!bInitialized) return;
  if (WaitingForDeal()) {
    // The whole of what Bet Max places, bonus coins included: a panel's look is no check of the credits.
    const bool enough = CashCovers(BetMaxCost());
    // Too few credits leave a bet already begun in this round untouched, whereas on the first
    // press the previous round's bet is cleared regardless.
    if (AnyBetButtonPressed) {
      if (!enough) {
        UpdateBetNumbers();
        return;
      }
      BetMax();
      // The bets must be in place before this call, because InitialSplitBetBettingSystem
      // broadcasts Deal from it.
      OnAutoDeal(0);
      AnnounceBets();
    } else {
      ZeroBet();
      HideWinnings();
      if (enough) {
        BetMax();
        OnAutoDeal(0);
      }
      AnnounceBets();
      // The flag is cleared here, where the other two handlers set it, so the next betting press
      // again counts as a first one and starts by zeroing the bet.
      SetAnyBetButtonPressed(false);
    }
    PlaySoundForBet(GetTotalBet());
  }
  UpdateBetNumbers();
}

// ================================================================ InitialSplitBetBettingSystem

void InitialSplitBetBettingSystem::PlayMaxBetSound() { RoundServices::Get().PlayBetMaxSound(); }

// The bonus flag and both maximum messages go ahead of Deal, so that whatever starts the round on
// that message finds them already settled.
void InitialSplitBetBettingSystem::OnAutoDeal(float) {
  bBonusBetActive = true;
  onBetMax.Raise(true);
  PublicMessengerMessage<P::BetMax>::Broadcast(true);
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  MessengerMessage<M::EnableStopLight>::Broadcast(true);
}

void InitialSplitBetBettingSystem::Completed() {
  if (betOneAutoDeals) AutomaticallyDeal();
  if (betOnePlaysMaxBetSound) PlayMaxBetSound();
}

void InitialSplitBetBettingSystem::BetOne() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  const int last = LastHand();
  bool complete = false;
  // The empty hands are filled before any hand goes to 2: three hands run 1, 0, 0, then 1, 1, 0,
  // then 1, 1, 1, and the next press hands over to BetAllHands for 2, 2, 2. In that case complete
  // stays false, since BetAllHands calls Completed itself and a second call would deal twice.
  if (!LastAtMaximum()) {
    const auto empty = std::find(Bets.begin(), Bets.end(), 0);
    if (empty == Bets.end()) {
      BetAllHands();
    } else {
      const int hand = static_cast<int>(empty - Bets.begin());
      *empty = 1;
      Tell(hand, 1);
      complete = hand == last && MaximumBetPerHand <= 1 && BonusBetPerHand == 0;
    }
  } else if (BonusBetCanBeAppliedSeparately) {
    // Completion is reported only when the last hand gets its bonus. The early return skips
    // UpdateBetNumbers, which BetOneClicked sends at its end.
    if (GiveNextBonus(false) == last) Completed();
    onBetChanged.Raise();
    return;
  } else {
    for (int hand = 0; hand <= last; ++hand) GiveBonus(hand, true);
    BonusBetChanges(true);
    onBetMax.Raise(true);
    bBonusBetActive = true;
    complete = true;
  }
  if (complete) Completed();
  UpdateBetNumbers();
  onBetChanged.Raise();
}

void InitialSplitBetBettingSystem::BetAllHands() {
  bBonusBetActive = false;
  if (Bets.empty()) return;
  if (LastAtMaximum()) {
    // With a bonus of 0 this holds as soon as the last hand is at the maximum. After ZeroBet the
    // nested call finds empty hands and takes the stepping branch, giving 1, 1, 1, or 1, 0, 0
    // through BetOne; it raises onBetChanged itself, so this call returns at once.
    if (!betOneAutoDeals && BonusBets.back() == BonusBetPerHand) {
      // A full bet that did not deal: the press starts the bet again.
      ZeroBet();
      if (betAllHandsBetAllOnReset) {
        BetAllHands();
      } else {
        BetOne();
      }
      return;
    }
    for (int hand = 0; hand <= LastHand(); ++hand) GiveBonus(hand, false);
  } else {
    StepAllHands();
  }
  // Checked after both branches because, without a bonus, a plain step to the maximum already
  // completes the bet.
  if (IsFull()) {
    BonusBetChanges(true);
    onBetMax.Raise(true);
    bBonusBetActive = true;
    Completed();
  }
  onBetChanged.Raise();
}

void SplitBetBettingSystem::StepAllHands() {
  // Hand 0's bet and both conditions are taken before the loop, so changing one hand cannot alter
  // the case chosen for the next. Callers make sure there is at least one hand.
  const int b = Bets[0];
  // The size test matters for a single hand: all_of is true for an empty range, and a lone hand at
  // 1 would then never be raised.
  const bool onlyHandZero =
      b == 1 && Bets.size() > 1 && std::all_of(Bets.begin() + 1, Bets.end(), [](int bet) { return bet == 0; });
  const bool someBelow = std::any_of(Bets.begin(), Bets.end(), [b](int bet) { return bet < b; });
  for (size_t i = 0; i < Bets.size(); ++i) {
    int next = Bets[i];
    if (onlyHandZero) {
      next = i > 0 ? 1 : next;
    } else if (someBelow) {
      next = b;
    } else if (next < MaximumBetPerHand) {
      ++next;
    }
    // Only a hand whose bet really changed is told.
    if (next != Bets[i]) {
      Bets[i] = next;
      Tell(static_cast<int>(i), next);
    }
  }
}

void InitialSplitBetBettingSystem::BetMax() {
  // Each hand is told the plain maximum although its bonus is stored as well. The bonus flag is
  // not set here; BetMaxClicked calls OnAutoDeal next, and that sets it.
  FillToMaximum(false);
  BonusBetChanges(true);
  onBetMax.Raise(true);
  PlayMaxBetSound();
  onBetChanged.Raise();
}

void InitialSplitBetBettingSystem::BetOneClicked() {
  // Sent before the state check, so a press outside waiting-for-deal hides it too.
  MessengerMessage<M::HideGameOver>::Broadcast(true);
  if (WaitingForDeal()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      ZeroBet();
      if (credits >= 1) {
        HideWinnings();
        BetOne();
        PlaySoundForBet(GetTotalBet());
      } else {
        PlaySoundForBet(GetTotalBet());
        HideWinnings();
      }
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else {
      if (LastCarriesBonus()) {
        // When a full bet deals by itself, a further press must not disturb it, so only the
        // numbers are refreshed. Otherwise the press starts over, with three hands going back to
        // 1, 0, 0.
        if (betOneAutoDeals) {
          UpdateBetNumbers();
          return;
        }
        ZeroBet();
        BetOne();  // a fresh bet of one credit, which the full bet paid for already
      } else {
        const Step step = NextBetOneStep();
        if (!CoversTotalBetPlus(step.cost)) {
          UpdateBetNumbers();
          return;
        }
        if (step.allHands) {
          BetAllHands();
        } else {
          BetOne();
        }
      }
      PlaySoundForBet(GetTotalBet());
      AnnounceBets();
    }
  }
  UpdateBetNumbers();
}

void InitialSplitBetBettingSystem::BetAllHandsClicked() {
  // Keeping the base handler in a call of its own means that its early returns, for too few
  // credits or before initialization, still lead to the message below.
  SplitBetBettingSystem::BetAllHandsClicked();
  MessengerMessage<M::HideGameOver>::Broadcast(true);
}

void InitialSplitBetBettingSystem::BetMaxClicked() {
  SplitBetBettingSystem::BetMaxClicked();
  MessengerMessage<M::HideGameOver>::Broadcast(true);
}

// ================================================================ SingleHandBettingSystem

void SingleHandBettingSystem::BetOne() {
  Engine::Log::Info("BetOne");
  if (Bets.empty()) return;
  // With a maximum of 5 and a bonus of 5 the hand is told 1 to 5, then 10, then 0 and 1 again.
  // ZeroBet clears the bonus before the nested call, so that call takes the raising branch and the
  // recursion ends there.
  if (BonusBets[0] > 0) {
    Engine::Log::Info("reset");
    ZeroBet();
    bBonusBetActive = false;
    BetOne();
  } else if (Bets[0] < MaximumBetPerHand) {
    bBonusBetActive = false;
    ++Bets[0];
    Tell(0, Bets[0]);
  } else {
    BonusBets[0] = BonusBetPerHand;
    bBonusBetActive = true;
    BonusBetChanges(true);
    Tell(0, Bets[0] + BonusBets[0]);
  }
}

void SingleHandBettingSystem::BetMax() {
  BonusBetChanges(true);
  PublicMessengerMessage<P::ZindrelClearMultiplierTabs>::Broadcast(0.0f);
  // The hand is told the maximum without its bonus, while BetOne tells it the sum. Neither
  // onBetMax nor onBetChanged is raised here; BetMaxClicked goes on to OnAutoDeal and
  // AnnounceBets.
  FillToMaximum(false);
  bBonusBetActive = true;
  RoundServices::Get().PlayBetMaxSound();
}

void SingleHandBettingSystem::BetOneClicked() {
  Engine::Log::Info("betOneClicked");
  // The check for hands protects the direct reads of Bets[0] and BonusBets[0] below.
  if (WaitingForDeal() && !Bets.empty()) {
    DisableStopLight();
    if (!AnyBetButtonPressed) {
      HideAllHeldIndicators();
      const int credits = Manager::GetCash();
      Click();
      ZeroBet();
      HideWinnings();
      if (credits > 0) BetOne();
      AnnounceBets();
      SetAnyBetButtonPressed(true);
    } else {
      Engine::Log::Info("any");
      const bool atMaximum = Bets[0] >= MaximumBetPerHand;
      if (BonusBets[0] > 0) {
        Click();
        BetOne();  // back to one credit: the bonus bet paid for it already
        AnnounceBets();
      } else if (atMaximum && !BonusBetCanBeAppliedSeparately) {
        // BetAllHands is BetOne in this class, so the press puts the bonus on hand 0; with one
        // hand available the price is just one bonus.
        if (CoversTotalBetPlus(BonusBetPerHand * NumberOfHandsAvailable)) {
          Click();
          BetAllHands();
          AnnounceBets();
        }
        UpdateBetNumbers();
        return;
      } else if (CoversTotalBetPlus(atMaximum ? BonusBetPerHand : 1)) {
        // With a maximum of 5 and a bonus of 5, a bet of 4 needs 1 more credit and a bet of 5
        // needs 5 more. If they are not covered, the bet stays and no click is heard.
        Click();
        BetOne();
        AnnounceBets();
      } else {
        UpdateBetNumbers();
        return;
      }
    }
  }
  UpdateBetNumbers();
}

}  // namespace Poker
