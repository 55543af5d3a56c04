/*
 * Runs the deal, the draw and the payout of a top award dealt before the draw, for up to three
 * hands dealt side by side. A deal step sends one card slot to each dealt hand; after the last
 * slot EndBonusDeal has the hands evaluated, then opens the draw or goes to HandIsUnbeatable. That
 * path ends in RoyalFlushDealt, which copies the winning cards into the other hands and sets their
 * wins before the state becomes CollectWinnings. TotalWinnings sums the wins for the roll-up and,
 * while a sound plays, leaves a routine to call it again. Several flags outlive one call, so
 * BeginDealing has to clear them.
 */
#include "poker/games/crandish/CrandishDealingSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishHand.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishSplitHandInterfaceBehaviour.h"

namespace Poker::Crandish {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

BettingSystem* Bets() { return BettingSystem::GetInstance(); }

// Null for a missing hand as well as for a view of another type, so callers test the result.
CrandishSplitHandInterfaceBehaviour* ViewOf(Hand* hand) {
  return hand != nullptr ? dynamic_cast<CrandishSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
}

}  // namespace

CrandishDealingSystem* CrandishDealingSystem::Current() { return dynamic_cast<CrandishDealingSystem*>(GetInstance()); }

// Looks the manager up again whenever the cached reference is empty, so one that was absent at
// OnStart is still found later. The result can still be null.
CrandishAudioManager* CrandishDealingSystem::Audio() {
  if (!audioManager) audioManager = CrandishAudioManager::Current();
  return audioManager.Get();
}

void CrandishDealingSystem::OnStart() {
  audioManager = CrandishAudioManager::Current();
  crandishHands.clear();
  // A hand of another type leaves a null entry instead of being skipped, so indices here stay
  // equal to those in Hands.
  for (const Engine::Ref<Hand>& hand : Hands) crandishHands.emplace_back(dynamic_cast<CrandishHand*>(hand.Get()));
}

bool CrandishDealingSystem::IsBonusRound() const {
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  return manager != nullptr && manager->IsBonusActive();
}

// Without bDealToAllHands, or without a betting system, the answer is 1: only hand 0 receives
// dealt cards.
int CrandishDealingSystem::HandsToDeal() const {
  BettingSystem* bets = Bets();
  return bets != nullptr && bDealToAllHands ? bets->GetDealHandsBet() : 1;
}

// Both the final and the dealt win must go to zero, because RoyalFlushDealt adds the two together
// into the credit; a leftover from the last round would be paid again.
void CrandishDealingSystem::ResetHandsAndViews() {
  for (const Engine::Ref<Hand>& ref : Hands) {
    Hand* hand = ref.Get();
    if (hand == nullptr) continue;
    if (auto* crandish = dynamic_cast<CrandishHand*>(hand)) {
      crandish->ResetWinnings();
    } else {
      hand->SetWinnings(0);
      hand->SetDealWinnings(0);
    }
    if (CrandishSplitHandInterfaceBehaviour* view = ViewOf(hand)) {
      view->ResetIndicators();
      view->HideCrandishBanners();
    }
  }
}

void CrandishDealingSystem::OnPaytableSet(Paytable* paytable) {
  DealingSystem::OnPaytableSet(paytable);
  ResetHandsAndViews();
}

// ---- the deal --------------------------------------------------------------------------------------------------

void CrandishDealingSystem::BeginDealing() {
  ResetHandsAndViews();
  // A leftover true here would make RoyalFlushDealt skip copying the cards, and a leftover
  // isWaitingForWinSound would make TotalWinnings return at once.
  alreadyMatchedRFCards = false;
  isWaitingForWinSound = false;
  if (CrandishAudioManager* audio = Audio()) audio->SkipDealRollupSound();
  DealingSystem::BeginDealing();
}

void CrandishDealingSystem::OnDealCard(const DealCardRequest& request) { DealingSystem::OnDealCard(request); }

void CrandishDealingSystem::UpdateDeal() {
  // The deal goes on while the game is paused: the featured-hand show keeps the table paused over a dealt royal.
  if (bFinishingInstantly) return;
  AccumulatedTime += Engine::Time::deltaTime();
  // Read again on each update, so a change of speed takes effect in the middle of a deal.
  TimePerCard = Manager::GetTimePerCard(false);
  if (!(AccumulatedTime > TimePerCard)) return;
  const int deal = HandsToDeal();
  // Slots 0 to 4 go out on five steps and the sixth step ends the deal, so the last card gets a
  // full interval on screen before evaluation.
  if (NextCard <= 4) {
    for (int h = 0; h < deal; ++h) MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(h, NextCard));
    ++NextCard;
  } else {
    EndBonusDeal();
  }
  // The overshoot is dropped, not carried over, so a slow frame deals one slot and not several.
  AccumulatedTime = 0;
  // At zero time per card the first step deals one slot and the rest follow in the same frame.
  // EndBonusDeal sets NextHand to the number of dealt hands, so this test fails once the deal has
  // ended and it cannot end twice here.
  if (TimePerCard == 0 && NextHand < deal) FinishDealingInstantly();
}

void CrandishDealingSystem::FinishDealingInstantly() {
  // Set before any card goes out, since UpdateDeal returns early on it and so cannot deal
  // alongside this loop.
  bFinishingInstantly = true;
  const int deal = HandsToDeal();
  // Resumes where the timed deal stopped: with NextCard at 2, slots 2, 3 and 4 are sent. With
  // NextCard at 5 no card is sent and only the evaluation remains.
  for (; NextCard <= 4; ++NextCard) {
    for (int h = 0; h < deal; ++h) MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(h, NextCard, true));
  }
  if (NextHand < deal) EndBonusDeal();
}

// Every hand is evaluated at once, hand 0 first (its reading clears the royal flag the others may set), and the
// deal ends once, whatever the number of hands dealt.
void CrandishDealingSystem::EndBonusDeal() {
  // Marks the deal as ended before the evaluation handlers run. The loop below covers HandCount,
  // not the dealt number, so undealt hands get the message too.
  NextHand = HandsToDeal();
  for (int h = 0; h < HandCount(); ++h) MessengerMessage<M::EvaluateDealtHands>::Broadcast(h);
  if (bRoyalFlushesDealt) {
    HandIsUnbeatable(false);
  } else {
    PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
    Manager::SetState(GameStateType::WaitingForDraw);
  }
}

void CrandishDealingSystem::FinishDealing() {
  BettingSystem* bets = Bets();
  // The copying and shuffling below apply only when hand 0 carries the full bet, bonus part
  // included; a smaller bet takes the base path.
  if (bets == nullptr || bets->GetCurrentBetIncludingBonus(0) < bets->GetMaximumBetPerHand(true)) {
    DealingSystem::FinishDealing();
    return;
  }
  Hand* hand0 = GetHand(0);
  const int handsBet = GetHandsBet();
  for (int i = 1; i < handsBet; ++i) {
    Hand* hand = GetHand(i);
    if (hand == nullptr) continue;
    const auto royal = [](Hand* h) {
      return h != nullptr && (h->GetResult() == HandResultType::RoyalFlush || h->GetResult() == HandResultType::RoyalFlush_NoWild);
    };
    // When only hand 0 was dealt, the other bet hands silently take its five cards, unless either
    // hand holds a royal. The null test is needed because royal() answers false for a missing
    // hand.
    if (!bDealToAllHands && !royal(hand) && !royal(hand0) && hand0 != nullptr) {
      for (int slot = 0; slot < 5; ++slot) {
        if (const std::optional<Card>& card = hand0->GetCard(slot)) hand->SilentDeal(slot, *card, true);
      }
    }
    // Done for each further bet hand, copied or not, so each draws from its own newly shuffled
    // pack.
    if (Pack* pack = hand->GetPack()) pack->Shuffle();
  }
  // HandIsUnbeatable sets bSkipEnd, which keeps Draw disabled here while a dealt award is being
  // paid.
  if (!bSkipEnd) MessengerMessage<M::EnableDrawButton>::Broadcast(0.0f);
}

// ---- the draw --------------------------------------------------------------------------------------------------

void CrandishDealingSystem::BeginDrawing() {
  Manager* manager = Manager::GetInstance();
  const int drawHands = manager != nullptr ? manager->GetHandsToDrawTo() : 0;
  // Starts at 1, leaving hand 0 to the base call. Without a state manager the count is 0 and
  // nothing is hidden.
  for (int i = 1; i < drawHands; ++i) {
    if (Hand* hand = GetHand(i)) hand->HideAllUnheldCards();
  }
  DealingSystem::BeginDrawing();
}

void CrandishDealingSystem::UpdateDraw() {
  // Each drawn card waits for the previous hand's win sound; the draw does not stop for a pause.
  CrandishAudioManager* audio = Audio();
  if (audio != nullptr && audio->IsWinSourcePlaying()) {
    // The clock keeps running during the sound, so the time spent waiting is already in
    // AccumulatedTime when StepDraw next runs.
    AccumulatedTime += Engine::Time::deltaTime();
    return;
  }
  StepDraw();
}

void CrandishDealingSystem::FinishDrawingInstantly() {
  Engine::Log::Info("Finish Drawing Instantly");
  DealingSystem::FinishDrawingInstantly();
}

void CrandishDealingSystem::FinishDrawing() {
  // During the pause for a moved award the end of the draw is ignored;
  // ChangeRFHandPositionAndSetRFDealt sends the ResetStopLightAttempts message itself.
  if (bPausingForARoyal) return;
  if (IsBonusRound()) {
    StartRoutine(WaitForDrawIndicatorsAndFinish());
  } else {
    MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
  }
}

Engine::Routine CrandishDealingSystem::WaitForDrawIndicatorsAndFinish() {
  // The fixed wait precedes the first poll, so a slide that begins within it is still waited for
  // instead of being missed.
  co_await Engine::Seconds(kDrawIndicatorsWait);
  const auto sliding = [this] {
    for (int i = 0; i < 3 && i < HandCount(); ++i) {
      if (CrandishSplitHandInterfaceBehaviour* view = ViewOf(GetHand(i)); view != nullptr && view->IsSlidingDrawIndicator()) return true;
    }
    return false;
  };
  while (sliding()) co_await Engine::NextFrame();
  MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
}

// ---- sounds ----------------------------------------------------------------------------------------------------

void CrandishDealingSystem::PlayWinSound(int hand, HandResultType result) {
  // With one hand bet only hand 0 sounds. PlayDealWinSound has no such limit, because a dealt hand
  // can win without being among the bet hands.
  if (hand >= GetHandsBet()) return;
  if (CrandishAudioManager* audio = Audio()) audio->PlayWinSoundFromResult(result, hand);
}

void CrandishDealingSystem::PlayDealWinSound(int hand, HandResultType result) {
  Engine::Log::Info("Play Deal Win Sound");
  if (CrandishAudioManager* audio = Audio()) audio->PlayWinSoundFromResult(result, hand);
}

// ---- totals ----------------------------------------------------------------------------------------------------

void CrandishDealingSystem::RevealDrawIndicators() {
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (CrandishSplitHandInterfaceBehaviour* view = ViewOf(hand.Get())) view->RevealSideDrawIndicator();
  }
}

// Starts the roll-up of the round's wins, or puts it off while a win or all-held sound is playing.
// The argument is only passed on to the retry.
void CrandishDealingSystem::TotalWinnings(float f) {
  // One retry is already pending and will total everything, so further calls are dropped.
  if (isWaitingForWinSound) return;
  CrandishAudioManager* audio = Audio();
  const GameStateType state = Manager::GetState();
  const bool collecting = state == GameStateType::CollectWinnings;
  // A collected royal does not wait for the win sound, while a win during the deal does.
  if (audio != nullptr && audio->IsWinSourcePlaying() &&
      ((collecting && !bRoyalFlushesDealt) || state == GameStateType::Dealing)) {
    isWaitingForWinSound = true;
    StartRoutine(WaitForWinSoundToRollUp(f));
    return;
  }
  if (audio != nullptr && audio->IsAllHeldSourcePlaying()) {
    StartRoutine(WaitForAllHeldSoundToRollUp());
    return;
  }
  int total = Manager::GetGameSpecificWinnings();
  const int handsBet = GetHandsBet();
  for (int i = 0; i < handsBet; ++i) {
    if (Hand* hand = GetHand(i)) total += hand->GetWinnings();
  }
  // Comes before the test for an empty total, so the draw indicators also appear after a round
  // that won nothing.
  if (collecting || state == GameStateType::WaitingForDeal) RevealDrawIndicators();
  const float duration = CalculateRollupDuration(total);
  if (total < 1) {
    // A total of zero still reports a finished roll-up, since whatever waits for that message,
    // such as the featured-hand choice, would otherwise never go on.
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    if (CrandishPlayScreenInterfaceBehaviour* screen = CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance()) screen->SetNoRollup();
    return;
  }
  if (total > kCoinShowerAbove && collecting && audio != nullptr) audio->PlayCoinShower();
  RoundServices& services = RoundServices::Get();
  if (bRoyalFlushesDealt) {
    services.PlayCreditsRollupSound(duration);
    services.PlayRoyalFlushSound();
  } else if (collecting) {
    services.PlayCreditsRollupSound(duration);
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  } else {
    if (audio != nullptr) audio->PlayDealCreditsRollup(duration);
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
    MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
  }
  Engine::Log::Info("Standard Rollup - ", total);
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

Engine::Routine CrandishDealingSystem::WaitForWinSoundToRollUp(float f) {
  // Also gives up when the state reaches WaitingForDeal, so a long sound cannot hold the total
  // back into the next round.
  while (Audio() != nullptr && Audio()->IsWinSourcePlaying() && Manager::GetState() != GameStateType::WaitingForDeal) {
    co_await Engine::NextFrame();
  }
  // Must be cleared before the call, or TotalWinnings would return at its first test and the
  // roll-up would be lost.
  isWaitingForWinSound = false;
  TotalWinnings(f);
}

Engine::Routine CrandishDealingSystem::WaitForAllHeldSoundToRollUp() {
  while (Audio() != nullptr && Audio()->IsAllHeldSourcePlaying()) co_await Engine::NextFrame();
  TotalWinnings(0);
}

// ---- the dealt top award ---------------------------------------------------------------------------------------

int CrandishDealingSystem::TopAwardHand() const {
  // The lowest index wins: with awards on hands 0 and 2 the answer is 0, and no hand has to move.
  for (int i = 0; i < 3 && i < HandCount(); ++i) {
    if (Hand* hand = GetHand(i); hand != nullptr && CrandishHand::IsTopAward(hand->GetResult())) return i;
  }
  return -1;
}

void CrandishDealingSystem::HandIsUnbeatable(bool removeListeners) {
  if (removeListeners) {
    ListenForDealEvaluation(true, false);
    ListenForDealEvaluation(false, false);
  }
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  bSkipEnd = true;
  if (!bDealToAllHands) {
    Hand* hand0 = GetHand(0);
    RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
    SetStateCollectWinnings();
    return;
  }
  // Any top award, four aces with a low kicker as well as a royal, is moved, matched and paid from its own hand.
  const int hand = TopAwardHand();
  // Only hands 1 and 2 need moving. Hand 0, and the case of no hand found (-1), take the plain
  // pause.
  if (hand == 1 || hand == 2) {
    StartRoutine(ChangeRFHandPositionAndSetRFDealt(hand));
    return;
  }
  StartRoutine(PauseThenRF(kHandZeroRoyalPause));
}

// The order matters: pause, move the hand, wait, pay, put the hands back, then collect. The
// winnings must be set before CollectWinnings, because TotalWinnings reads them in that state.
Engine::Routine CrandishDealingSystem::ChangeRFHandPositionAndSetRFDealt(int index) {
  SetStatePause();
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  if (manager != nullptr && manager->IsBonusActive()) {
    // The royal hand is the featured hand: it moves to the main position before it is paid, without waiting for
    // the count of the dealt wins (which would move it after the payout has put every hand back).
    manager->FeatureHand(index);
  }
  bPausingForARoyal = true;
  co_await Engine::Seconds(kMovedRoyalPause);
  Hand* royal = GetHand(index);
  // The index names the hand object, not its screen place, so the move to the main position does
  // not change which hand is paid.
  RoyalFlushDealt(royal != nullptr ? royal->GetResult() : HandResultType::Nothing, index);
  if (manager != nullptr) {
    manager->ResetHandPositions();
    manager->HideAllLeftAnimators();
    manager->ResetBonusFromRFDeal();
  }
  MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
  SetStateCollectWinnings();
  bPausingForARoyal = false;
}

void CrandishDealingSystem::MatchOtherHands_NonZero(int slot, const Card& card, int copiedHandIndex) {
  BettingSystem* bets = Bets();
  const int handsBet = GetHandsBet();
  // Starts at 0 because the source may be hand 1 or 2, and hand 0 must then be overwritten as
  // well. Hands without a bet keep their own cards.
  for (int h = 0; h < handsBet; ++h) {
    if (h == copiedHandIndex) continue;
    Hand* hand = GetHand(h);
    if (hand != nullptr && bets != nullptr && bets->GetCurrentBet(h) > 0) hand->MatchCard(slot, card, true);
  }
}

// For an award on hand 2, its slots 0 to 4 go to hands 0 and 1 and royalHand_ becomes 2. The flag
// then stops the other overload from copying hand 0 over them again.
void CrandishDealingSystem::RoyalFlushDealt(HandResultType result, int handIndex) {
  Hand* royal = GetHand(handIndex);
  for (int slot = 0; royal != nullptr && slot < 5; ++slot) {
    if (const std::optional<Card>& card = royal->GetCard(slot)) MatchOtherHands_NonZero(slot, *card, handIndex);
  }
  alreadyMatchedRFCards = true;
  royalHand_ = handIndex;
  RoyalFlushDealt(result);
}

void CrandishDealingSystem::RoyalFlushDealt(HandResultType result) {
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = Bets();
  if (hand0 == nullptr || bets == nullptr) return;
  if (!alreadyMatchedRFCards) {
    royalHand_ = 0;
    for (int slot = 0; slot < 5; ++slot) {
      if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
    }
  }
  // The flag serves one payout only; the next award on hand 0 must copy its cards again.
  alreadyMatchedRFCards = false;
  const bool bonus = IsBonusRound();
  // The award's own dealt pay is this payout: it is paid once, with the draw's win, and its deal plate goes.
  if (Hand* royal = GetHand(royalHand_); royal != nullptr && royal->GetDealWinnings() > 0) {
    royal->SetDealWinnings(0);
    if (CrandishSplitHandInterfaceBehaviour* view = ViewOf(royal)) view->SetDealIndicator(false, "");
  }
  if (Interface) Interface->ShowAllHeldIndicators();
  const bool multiply = bets->bPermitPerHandMultipliers;
  int win = Manager::CollectWinnings(result, bets->GetCurrentBet(0), 0, true, true);
  if (multiply) win *= hand0->GetHandMultiplier();
  Engine::Log::Info("RF WIN DEAL ", hand0->GetDealWinnings());
  hand0->SetWinnings(win);
  // Every matched hand holds the award now: its result says so, for the round's record and the displays.
  hand0->SetResult(result);
  hand0->ShowWinnings(result, true);
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  // Dealt wins of other hands are still owed. If hand 2 holds the award, hand 0 had a dealt win of
  // 5 and each hand now wins 4000, the credit is 5 + 3 x 4000 = 12005; hand 2's own dealt pay was
  // zeroed above.
  int credit = hand0->GetDealWinnings() + win;
  PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  const int handsBet = GetHandsBet();
  for (int i = 1; i < handsBet; ++i) {
    Hand* hand = GetHand(i);
    // A bet of 5 + 5 counts 10 with the bonus, so 6 is passed to CollectWinnings; a bet of 3 is
    // passed as 3.
    const int bet = bets->GetCurrentBetIncludingBonus(i) > 5 ? 6 : bets->GetCurrentBet(i);
    if (hand != nullptr && bet >= 1) {
      Engine::Log::Info("RF->DealWinnings:", hand->GetDealWinnings());
      int handWin = Manager::CollectWinnings(result, bet, i, true, true);
      if (multiply) handWin *= hand->GetHandMultiplier();
      Engine::Log::Info("I WIN = ", handWin);
      hand->SetWinnings(handWin);
      hand->SetResult(result);
      hand->ShowWinnings(result, true);
      hand->ShowAllCards();
      credit += handWin + hand->GetDealWinnings();
    }
    // Sent outside the bet test, so listeners get one result for each index below handsBet even if
    // that hand was not paid.
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  }
  for (int i = 0; i < HandCount(); ++i) {
    Hand* hand = GetHand(i);
    CrandishSplitHandInterfaceBehaviour* view = ViewOf(hand);
    if (view == nullptr) continue;
    // A bonus round updates the view of each hand, bet or not; other rounds stop at the bet hands.
    if (bonus) {
      view->StartRoutine(view->SetDrawWinnings(hand->GetDrawWinnings(), true));
    } else if (i < handsBet) {
      Engine::Log::Info("RF Winnings = ", hand->GetWinnings());
      view->SetWinIndicatorLabelPositions(hand->GetWinnings());
    } else {
      continue;
    }
    if (view->dealHandIndicatorObject) view->dealHandIndicatorObject->gameObject()->SetActive(false);
    if (view->handIndicatorObject) view->handIndicatorObject->gameObject()->SetActive(true);
    if (bonus) view->SetWinIndicatorLabelPositions(-1);
  }
  if (CrandishAudioManager* audio = Audio()) audio->PlayDealtWinAllHeld();
  // The wins are already on the hands for display; the cash itself moves here only when
  // ShouldAddCashOnRF allows it.
  if (ShouldAddCashOnRF()) Manager::AddCash(credit);
}

}  // namespace Poker::Crandish
