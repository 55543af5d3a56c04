/*
 * Adapts the shared deal, draw and collect to jokers, which take the last places of hand 0. A
 * joker royal leaves the normal path: HandIsUnbeatable starts the covers' animation,
 * HandleMagicRoyalFlush copies the cards, RevealMagicCards pays the hands and starts the reveal,
 * and RoyalRevealComplete moves on to the collect and adds the credits. Other rounds go through
 * the draw to TotalWinnings. The two paths share totalWinnings and playRoyalFlushSound, and
 * Jokers() decides between them.
 */
#include "poker/games/tirwell/TirwellDealingSystem.h"

#include <set>
#include <string>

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
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellCoverCard.h"
#include "poker/games/tirwell/TirwellGameStateController.h"
#include "poker/games/tirwell/TirwellHand.h"
#include "poker/games/tirwell/TirwellManager.h"
#include "poker/games/tirwell/TirwellPlayInterface.h"

namespace Poker::Tirwell {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

int Jokers() { return TirwellManager::NumberOfMagicCards(); }

void ReleaseHeldChange() {
  // Does nothing when the round is run by another kind of controller.
  if (auto* controller = dynamic_cast<TirwellGameStateController*>(GameStateController::GetInstance())) controller->Release();
}
}  // namespace

void TirwellDealingSystem::OnEnable() {
  DealingSystem::OnEnable();
  ListenForJam(true);
}

void TirwellDealingSystem::OnDisable() {
  ListenForJam(false);
  DealingSystem::OnDisable();
}

void TirwellDealingSystem::ListenForJam(bool add) {
  Wire<M::JamRollup>(add, {this, [this](const bool& value) { OnJamRollup(value); }});
}

// ---- the deal

void TirwellDealingSystem::UpdateDeal() {
  if (bFinishingInstantly) return;
  const int n = Jokers();
  // With two jokers, cards 0 to 2 are dealt one at a time; from card 3 on the timed branch below
  // takes over.
  if (n < 1 || NextCard < 5 - n) {
    StepDeal(GetTimePerCard());
    return;
  }
  // The joker positions come at once, face down, with the hand's evaluation.
  AccumulatedTime += Engine::Time::deltaTime();
  // StepDeal is not called on this branch, so the time is counted here, and the covered places
  // still wait out one card's time.
  TimePerCard = GetTimePerCard();
  if (TimePerCard < AccumulatedTime) FinishDealingInstantly();
}

void TirwellDealingSystem::OnDealCard(const DealCardRequest& request) {
  const int n = Jokers();
  Hand* hand = GetHand(request.Hand);
  // With two jokers this catches cards 3 and 4 and deals a joker there whatever the request holds.
  // Other places, and rounds without jokers, use the shared deal.
  if (n >= 1 && hand != nullptr && request.Card >= 5 - n && request.Card <= 4) {
    hand->DealSpecific(request.Card, Card(Card::JokerCode), true, false, true);
    return;
  }
  DealingSystem::OnDealCard(request);
}

void TirwellDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  Engine::Log::Warning("Hand is Unbeatable");
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  SkipDrawing();
  // Returning here leaves out both the payout and the state change below; RevealMagicCards and
  // RoyalRevealComplete do them once the covers have had their turn.
  if (Jokers() > 0) {
    // The round stays in Dealing: the covers land, the royal is copied and paid, every cover flips.
    TirwellManager::AnimateMagicCards();
    return;
  }
  Hand* hand0 = GetHand(0);
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
  SetStateCollectWinnings();
}

void TirwellDealingSystem::RoyalFlushDealt(HandResultType result) {
  // A joker royal is paid in RevealMagicCards, so the shared handling must not run for it as well.
  if (Jokers() > 0) return;
  // Kept until TotalWinnings, which plays the sound and clears the flag.
  playRoyalFlushSound = true;
  DealingSystem::RoyalFlushDealt(result);
}

void TirwellDealingSystem::HandleMagicRoyalFlush() {
  auto* hand0 = dynamic_cast<TirwellHand*>(GetHand(0));
  if (hand0 == nullptr) return;
  // Must come before the copy, so that the other hands receive the royal's cards and not the
  // jokers. Empty slots are passed over.
  hand0->UpdateRoyalCard();
  for (int slot = 0; slot < 5; ++slot) {
    if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
  }
  StartRoutine(RevealMagicCards());
}

Engine::Routine TirwellDealingSystem::RevealMagicCards() {
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (hand0 == nullptr || bets == nullptr) co_return;
  const HandResultType result = hand0->GetResult();
  // The other hands hold the same cards now, so they take hand 0's result without an evaluation of
  // their own.
  for (int i = 1; i < HandCount(); ++i) {
    if (Hand* hand = GetHand(i)) hand->SetResult(result);
  }
  const int n = Jokers();
  if (DealingSystemInterfaceBehaviour* view = GetInterface()) view->ShowAllHeldIndicators();
  if (HandInterfaceBehaviour* view0 = hand0->GetInterface()) {
    // The indicators have just been shown for the whole hand; those over the jokers are taken off
    // again, slots 3 and 4 with two jokers.
    for (int slot = 5 - n; slot <= 4; ++slot) view0->HideHeldIndicators(slot);
  }
  RoundServices::Get().PlayRoyalFlushSound();
  const int w = Manager::CollectWinnings(result, bets->GetCurrentBet(0), 0, true, true);
  hand0->SetWinnings(w);
  hand0->ShowWinnings(result, true);
  // Assigned, not added, so an amount left from before is dropped; the loop below adds the other
  // hands. Three hands paying 250 each end at 750.
  totalWinnings = w;
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  const int handsBet = bets->GetHandsBet();
  for (int c = 0; c < handsBet; ++c) {
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
    // Hand 0 was paid above and is in this loop just for its two messages. A hand without a bet is
    // not paid either.
    if (c == 0 || bets->GetCurrentBet(c) <= 0) continue;
    if (Hand* hand = GetHand(c)) {
      const int pay = Manager::CollectWinnings(result, bets->GetCurrentBet(c), c, true, true);
      hand->SetWinnings(pay);
      hand->ShowWinnings(result, true);
      totalWinnings += pay;
      hand->ShowAllCards();
    }
  }
  // The covers stay over the royal's cards until they flip.
  if (TirwellManager* manager = TirwellManager::GetInstance()) {
    for (const auto& cover : manager->animatedCards) {
      if (cover && cover->gameObject()->parent() != nullptr) {
        cover->gameObject()->SetSiblingIndex(cover->gameObject()->parent()->childCount() - 1);
      }
    }
  }
  co_await Engine::Seconds(0.5f);
  // Looked up again after the pause, because the manager may have gone in the meantime.
  if (TirwellManager* manager = TirwellManager::GetInstance()) manager->StartRoyalReveal();
}

void TirwellDealingSystem::RoyalRevealComplete() {
  // The collect's roll-up starts from the credits as they are and ends at them plus the total, whatever is
  // added meanwhile: the credit below lands the royal at once and the roll-up's end keeps it once.
  SetStateCollectWinnings();
  ReleaseHeldChange();
  Manager::AddCash(totalWinnings);
}

// ---- the draw

void TirwellDealingSystem::BeginDrawing() {
  DealingSystem::BeginDrawing();
  // Cleared after the shared start of the draw, so that a freeze left over or set there cannot
  // hold the new draw.
  FreezeDraw = false;
  // A round that goes on to draw must not play a dealt royal's sound at its collect.
  playRoyalFlushSound = false;
  // The words mark covered jokers; once the draw turns them over they would only hide hand 0's result.
  if (TirwellManager* manager = TirwellManager::GetInstance()) manager->HideMagicWords();
}

bool TirwellDealingSystem::HoldsDraw() { return FreezeDraw || WinSoundIsPlaying(); }

bool TirwellDealingSystem::WinSoundIsPlaying() const {
  const TirwellAudioManager* audio = TirwellAudioManager::GetInstance();
  return audio != nullptr && audio->IsWinSourcePlaying();
}

void TirwellDealingSystem::PlayWinSound(int hand, HandResultType result) {
  (void)hand;
  // During the deal the covers still hide this royal. Its sound comes from RevealMagicCards, so a
  // win clip here would come too early.
  if (Manager::GetState() == GameStateType::Dealing && Jokers() > 0 && IsRoyalFlush(result)) return;
  if (TirwellAudioManager* audio = TirwellAudioManager::GetInstance()) audio->PlayWinSoundFromResult(result);
}

void TirwellDealingSystem::OnJamRollup(bool) {
  // Jam acts during the draw, and not again once an early finish is under way.
  if (Manager::GetState() != GameStateType::Drawing || bFinishingEarly) return;
  Engine::Log::Warning("Jamming Rollup");
  TirwellManager::JamMagicReveal();
  // The draw has to be finished before the loop below, which reads the hands' results to decide
  // where an indicator is shown.
  FinishDrawingInstantly();
  for (int i = 0; i < HandCount(); ++i) {
    Hand* hand = GetHand(i);
    if (hand == nullptr || hand->GetResult() == HandResultType::Nothing) continue;
    if (HandInterfaceBehaviour* view = hand->GetInterface()) view->ShowHandIndicator();
  }
}

// ---- the collect

void TirwellDealingSystem::TotalWinnings(float) {
  TirwellAudioManager* audio = TirwellAudioManager::GetInstance();
  // The flag is cleared before the sound starts, because this method can be entered again from the
  // waiting routine and must not play it twice.
  if (playRoyalFlushSound) {
    playRoyalFlushSound = false;
    if (audio != nullptr) audio->PlayRoyalFlush();
  }
  // A royal clip started just above has replaced the all-held one on its source, so the two do not
  // add up to a wait here. While the all-held clip is still sounding, the routine calls this
  // method again later and nothing is totalled yet.
  if (audio != nullptr && audio->IsPlayingAllHeld()) {
    StartRoutine(WaitForAllHeldSoundToFinishAndRollup());
    return;
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  const int handsBet = bets != nullptr ? bets->GetHandsBet() : 1;
  // Starts from the game's own extra amount: 5 there and hands paying 10 and 0 give a total of 15.
  int total = Manager::GetGameSpecificWinnings();
  for (int i = 0; i < handsBet; ++i) {
    if (Hand* hand = GetHand(i)) total += hand->GetWinnings();
  }
  // Joker royals do not take this branch; their total goes through the normal roll-up below.
  if (GetRoyalFlushesDealt() && Jokers() == 0) {
    // Paid and credited when it was dealt.
    if (total > 0) MessengerMessage<M::ShowWinnings>::Broadcast(total);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  const float duration = CalculateRollupDuration(total);
  if (total < 1) {
    if (auto* screen = dynamic_cast<TirwellPlayInterface*>(PlayScreenInterfaceBehaviour::GetInstance())) screen->SetNoWin();
    // Sent without a roll-up, so that a round with nothing to pay still reports its end.
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  RoundServices::Get().PlayCreditsRollupSound(duration);
  PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

Engine::Routine TirwellDealingSystem::WaitForAllHeldSoundToFinishAndRollup() {
  for (;;) {
    co_await Engine::NextFrame();
    const TirwellAudioManager* audio = TirwellAudioManager::GetInstance();
    // The wait also ends when the manager is gone or another clip has taken the source, so it
    // cannot hang on a sound that was replaced.
    if (audio == nullptr || !audio->IsPlayingAllHeld()) break;
  }
  TotalWinnings(0);
}

// ---- the packs

void TirwellDealingSystem::ReplaceAllCardsInAllPacksAndShuffle(float ignored) {
  DealingSystem::ReplaceAllCardsInAllPacksAndShuffle(ignored);
  // Runs after the shared refill, since it has to see the complete packs.
  PurgeDuplicateCards();
}

void TirwellDealingSystem::PurgeDuplicateCards() {
  for (int index = 0; index < HandCount(); ++index) {
    Hand* hand = GetHand(index);
    Pack* pack = hand != nullptr ? hand->GetPack() : nullptr;
    if (pack == nullptr) continue;
    // A fresh set for each hand: the same card may be in several hands' packs, but not twice in
    // one.
    std::set<int> seen;
    // The size is read again on each pass because removal shortens the list. In a pack A, B, A the
    // walk meets the second A at index 2; the first is removed, B, A remain, and index 2 is now
    // the end.
    for (size_t i = 0; i < pack->Cards.size();) {
      const Card card = pack->Cards[i];
      // Jokers are left alone however many there are. For other cards, insert reports false when
      // the value is already in the set, which marks a repeat.
      if (card.GetValue() == Card::Value::Joker || seen.insert(card.ToEval()).second) {
        ++i;
        continue;
      }
      Engine::Log::Info("Hand ", index, " Purging Duplicate Card ", card.ToString());
      // The earlier copy goes; the walk goes on at the same place, which now holds the next card.
      pack->RemoveCard(card);
    }
  }
}

}  // namespace Poker::Tirwell
