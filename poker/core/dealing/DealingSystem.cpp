/*
 * Runs the deal and the draw of a round as a cursor, NextHand and NextCard, that moves on by one
 * step when AccumulatedTime passes TimePerCard, or runs to the end in one loop when the time per
 * card is 0. BeginDealing and BeginDrawing reset that cursor, so each must come before its own
 * steps. Cards and evaluations travel as broadcasts, and a dealt hand's evaluation answers with
 * BeatableHandDealt or UnbeatableHandDealt, which moves the deal on. The deal ends in
 * WaitingForDraw, or in CollectWinnings when it is paid at once; the draw ends in CollectWinnings.
 * With LineBetting, group g is reached through hand 3g.
 */
#include "poker/core/dealing/DealingSystem.h"

#include "backend/APIInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/core/bets/FullBet.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/StopLightScenario.h"
#include "poker/core/round/WinningsInfo.h"

namespace Poker {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// A held slot and the evaluation after the fifth slot take one frame and no card time.
constexpr float kHeldSlotStep = 0.1f;

BettingSystem* Bets() { return BettingSystem::GetInstance(); }

// The fallback of 1 means hand 0 alone: the loops over the other hands start at 1 and so do
// nothing without a betting system.
int VirtualHands() {
  BettingSystem* bets = Bets();
  return bets != nullptr ? bets->GetVirtualHands() : 1;
}

int BetsHandsBet() {
  BettingSystem* bets = Bets();
  return bets != nullptr ? bets->GetHandsBet() : 0;
}

// Without a betting system a hand counts as not bet on, so the match, hide and show loops pass it
// by.
int BetOf(int hand) {
  BettingSystem* bets = Bets();
  return bets != nullptr ? bets->GetCurrentBet(hand) : 0;
}

}  // namespace

DealingSystem* DealingSystem::GetInstance() { return Engine::InstanceSlot<DealingSystem>::Get(); }

DealingSystemInterfaceBehaviour* DealingSystem::GetInterface() const { return Interface.Get(); }

// Gives null for an index outside the list, which is why callers test the result instead of
// checking the index first.
Hand* DealingSystem::GetHand(int index) const {
  if (index < 0 || index >= static_cast<int>(Hands.size())) return nullptr;
  return Hands[static_cast<size_t>(index)].Get();
}

Engine::GameObject* DealingSystem::GetFrontSprite(const Card& card, int hand) {
  // Interface is filled in Start, so a request that comes earlier falls back on the view's own
  // instance.
  DealingSystemInterfaceBehaviour* view = GetInterface();
  if (view == nullptr) view = DealingSystemInterfaceBehaviour::GetInstance();
  return view != nullptr ? view->GetFrontSprite(card, hand) : nullptr;
}

void DealingSystem::ReturnFrontSprite(Engine::GameObject* face) {
  DealingSystemInterfaceBehaviour* view = GetInterface();
  if (view == nullptr) view = DealingSystemInterfaceBehaviour::GetInstance();
  if (view != nullptr) {
    view->ReturnFrontSprite(face);
  } else if (face != nullptr) {
    // With no view to take the face back, it is destroyed here, or it would stay behind in the
    // scene.
    Engine::Destroy(face);
  }
}

// ================================================================ lifecycle

void DealingSystem::Awake() {
  // Set before the hook, so code run by OnAwake can already reach this object through GetInstance.
  Engine::InstanceSlot<DealingSystem>::Set(this);
  OnAwake();
  // The scene's slide set-up looks for the table by this tag.
  if (Engine::GameObject* parent = gameObject()->parent()) {
    if (Engine::GameObject* table = parent->parent()) table->SetTag("SlideObject");
  }
}

void DealingSystem::Start() {
  Interface = DealingSystemInterfaceBehaviour::GetInstance();
  // The view decides how many hands there are; the Hands list is counted only when there is no
  // view.
  int count = Interface ? Interface->CountInterfaces() : static_cast<int>(Hands.size());
  // Three interfaces make up one line group, so 9 of them give 3 hands to bet on.
  if (LineBetting) count /= 3;
  if (BettingSystem* bets = Bets()) bets->SetNumberOfHandsAvailable(count);
  Manager::SetNumberOfHandsAvailable(count);
  for (const Engine::Ref<Hand>& ref : Hands) {
    Hand* hand = ref.Get();
    if (hand == nullptr) continue;
    if (HandInterfaceBehaviour* view = hand->GetInterface()) {
      // A hand with a view gets its pack during the registration; one without a view gets it in
      // the branch below, unless it is a dummy.
      OnInterfaceRegister(view);
    } else if (!hand->IsDummy()) {
      LastNewPack = CreatePack();
      hand->SetPack(LastNewPack);
    }
  }
  // This second pass must follow the first, which made the packs. A hand that has none takes the
  // pack of the nearest earlier hand that has one; if the list starts with such a hand, it takes
  // the last pack made in the first pass.
  if (LineBetting) {
    for (const Engine::Ref<Hand>& ref : Hands) {
      Hand* hand = ref.Get();
      if (hand == nullptr) continue;
      if (hand->GetSharedPack()) {
        LastNewPack = hand->GetSharedPack();
      } else {
        hand->SetPack(LastNewPack);
      }
    }
  }
  OnStart();
}

void DealingSystem::OnInterfaceRegister(HandInterfaceBehaviour* view) {
  if (view == nullptr) return;
  const int index = view->GetHandIndex();
  // Views past hand 0 start out disabled.
  if (index > 0) view->Disable();
  // The view gets its manager below even when its index has no hand or the hand is a dummy; only
  // the pack is left out. Registering a view again gives its hand a new, full pack in sorted
  // order.
  if (Hand* hand = GetHand(index); hand != nullptr && !hand->IsDummy()) {
    LastNewPack = CreatePack();
    hand->SetPack(LastNewPack);
  }
  view->SetManager(this);
}

bool DealingSystem::RegisterBonusHandView(HandInterfaceBehaviour* view) {
  // Accepts only a view whose index lies past the table's own hands, and gives it a manager but no
  // pack. False means the view was not taken.
  if (view == nullptr || view->GetHandIndex() < HandCount()) return false;
  view->SetManager(this);
  return true;
}

void DealingSystem::OnEnable() {
  Listen(true);
  OnEnableComplete();
}

void DealingSystem::OnDisable() {
  Listen(false);
  OnDisableComplete();
}

void DealingSystem::OnDestroy() { Engine::InstanceSlot<DealingSystem>::Release(this); }

// OnEnable and OnDisable run this same list, so a message added here is also removed. The two
// evaluation answers are left out because they are wired for one evaluation at a time.
void DealingSystem::Listen(bool add) {
  Wire<M::DealCard>(add, {this, [this](const DealCardRequest& r) { OnDealCard(r); }});
  Wire<M::AnnounceNextDrawnCard>(add, {this, [this](const DealCardRequest& r) { AnnounceNextDrawnCard(r); }});
  Wire<M::HideAllHandIndicators>(add, {this, [this](const float&) {
                                         if (Interface) Interface->HideAllHandIndicators();
                                       }});
  Wire<M::ReplaceAllCardsInAllPacksAndShuffle>(
      add, {this, [this](const float& f) { ReplaceAllCardsInAllPacksAndShuffle(f); }});
  Wire<M::AnnouncePayTable>(add, {this, [this](const float& f) { AnnouncePayTable(f); }});
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float& f) { UpdateBetPreviews(f); }});
  Wire<M::CollectAllBets>(add, {this, [](const float&) {
                                  if (BettingSystem* bets = Bets()) bets->CollectAllBets();
                                }});
  Wire<M::HideAllUnheldCards>(add, {this, [this](const float&) {
                                      if (Hand* hand0 = GetHand(0)) hand0->HideAllUnheldCards();
                                    }});
  Wire<M::PauseMainScreen>(add, {this, [this](const float&) {
                                   if (Interface) Interface->PauseMainScreen();
                                 }});
  Wire<M::UnpauseMainScreen>(add, {this, [this](const float&) {
                                     if (Interface) Interface->UnpauseMainScreen();
                                   }});
  Wire<M::TotalWinnings>(add, {this, [this](const float& f) { TotalWinnings(f); }});
  Wire<M::CheckStopLight>(add, {this, [this](const float&) {
                                  // Without a hand 0 no CheckStopLightScenario answer is sent.
                                  if (Hand* hand0 = GetHand(0)) {
                                    MessengerMessage<M::CheckStopLightScenario>::Broadcast(
                                        hand0->GetStopLightScenario());
                                  }
                                }});
  Wire<M::ZeroDealWinnings>(add, {this, [this](const bool& b) { ZeroDealWinnings(b); }});
  Wire<M::ZeroAllResults>(add, {this, [this](const bool& b) { ZeroAllResults(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

// ================================================================ the deal

float DealingSystem::GetTimePerCard() { return Manager::GetTimePerCard(false); }

int DealingSystem::GetHandsToDealTo() {
  BettingSystem* bets = Bets();
  // One hand is dealt card by card unless bDealToAllHands is set; the others then receive hand 0's
  // cards in CopyDealtHand.
  return bDealToAllHands && bets != nullptr ? bets->GetHandsToDealTo() : 1;
}

int DealingSystem::DrawHands() {
  Manager* manager = Manager::GetInstance();
  return manager != nullptr ? manager->GetHandsToDrawTo() : 0;
}

void DealingSystem::BeginDealing() {
  NextHand = 0;
  AccumulatedTime = 0;
  NextCard = 0;
  // bSkipEnd must start false: HandIsUnbeatable sets it, and left over from an earlier deal it
  // would keep the draw button from being enabled in FinishDealing.
  bSkipEnd = bFinishingEarly = bFinishingInstantly = false;
  TimePerCard = GetTimePerCard();
  RoundServices::Get().StopRoyalFlushSound();
  RoundServices::Get().StopRollupSound();
  if (BettingSystem* bets = Bets()) {
    if (BettingSystemInterfaceBehaviour* panel = bets->GetInterface()) panel->DeactivateAllBetButtons(0);
  }
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
  // Comes back to this object through the CollectAllBets handler in Listen, so it takes effect
  // only while the object is enabled.
  MessengerMessage<M::CollectAllBets>::Broadcast(0.0f);
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  MessengerMessage<M::HideStopLight>::Broadcast(0.0f);
  PublicMessengerMessage<P::DealEvaluationsBegin>::Broadcast(true);
}

void DealingSystem::ListenForDealEvaluation(bool instant, bool add) {
  // The two modes wire different handlers for the same messages, so a pair must be removed with
  // the same value of instant it was added with.
  if (instant) {
    Wire<M::BeatableHandDealt>(add, {this, [this](const bool& b) { HandIsBeatable(b); }});
    // Marked as the timed deal marks it: the instant loop moves on from the hand by the mark, and a hand marks
    // only a royal itself, while an evaluator may end the deal on another category (Heliorn's Triple Double Bonus
    // aces with a low kicker). Unmarked, the loop dealt the paid hand again and waited for a Draw it had skipped.
    Wire<M::UnbeatableHandDealt>(add, {this, [this](const bool& b) {
                                   SetRoyalFlushesDealt(true);
                                   HandIsUnbeatable(b);
                                 }});
  } else {
    Wire<M::BeatableHandDealt>(add, {this, [this](const bool& b) { Deal_HandIsBeatable(b); }});
    Wire<M::UnbeatableHandDealt>(add, {this, [this](const bool& b) { Deal_HandIsUnbeatable(b); }});
  }
}

void DealingSystem::UpdateDeal() {
  // When StopDealBefore or StopDealAfter holds an instant deal, bFinishingInstantly stays set, so
  // this frame step does nothing and the deal goes on only through another call of
  // FinishDealingInstantly.
  if (bFinishingInstantly || Manager::IsPaused()) return;
  StepDeal(GetTimePerCard());
}

void DealingSystem::StepDeal(float timePerCard) {
  AccumulatedTime += Engine::Time::deltaTime();
  TimePerCard = timePerCard;
  // At most one step is taken per call, and the time left over is dropped: at 0.1 per card, a
  // frame of 0.25 still deals one card.
  if (!(AccumulatedTime > TimePerCard)) return;
  // NextCard 0 to 4 is a slot to deal; 5 means the hand is full and the next step evaluates it.
  // The evaluation therefore waits one card time after the fifth card.
  if (NextCard <= 4) {
    if (StopDealBefore(NextCard)) return;  // the time stays accumulated: the held-back card comes with the resume
    MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(NextHand, NextCard));
    ++NextCard;
    // The cursor has already moved on, so the slot just dealt is NextCard - 1 and a resumed deal
    // starts with the next one.
    if (StopDealAfter(NextCard - 1)) {
      AccumulatedTime = 0;
      return;
    }
  } else if (NextHand < GetHandsToDealTo()) {
    // The listeners must be in place before the broadcast, because the answer may arrive while it
    // is still running.
    ListenForDealEvaluation(false, true);
    BeforeDealtHandEvaluated(NextHand);
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
  } else {
    AfterDealtHandEvaluated();  // every deal hand is evaluated already
  }
  AccumulatedTime = 0;
  // With no time per card, the rest is dealt within this frame. If the evaluation above has just
  // finished the last hand, NextHand is no longer below the count and nothing more runs.
  if (TimePerCard == 0 && NextHand < GetHandsToDealTo()) FinishDealingInstantly();
}

void DealingSystem::AfterDealtHandEvaluated() {
  // With two hands to deal, the first call moves to hand 1, slot 0, and the second finds NextHand
  // at 2 and ends the deal. The royal mark is read only then, so a royal in hand 0 still lets the
  // timed deal finish hand 1.
  ++NextHand;
  if (NextHand < GetHandsToDealTo()) {
    NextCard = 0;
  } else if (bRoyalFlushesDealt) {
    // False because the handlers that lead here have already removed their listeners.
    HandIsUnbeatable(false);
  } else {
    DealFinished();
  }
}

void DealingSystem::DealFinished() {
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  Manager::SetState(GameStateType::WaitingForDraw);
}

void DealingSystem::Deal_HandIsBeatable(bool) {
  // Removed before moving on, since the next hand wires its own pair; a pair left in place would
  // move the cursor twice for one answer.
  ListenForDealEvaluation(false, false);
  AfterDealtHandEvaluated();
}

void DealingSystem::Deal_HandIsUnbeatable(bool) {
  ListenForDealEvaluation(false, false);
  // The mark must be set before the next call, which reads it: with a single hand the deal ends in
  // that very call.
  SetRoyalFlushesDealt(true);
  AfterDealtHandEvaluated();
}

void DealingSystem::HandIsBeatable(bool bDeleteListeners) {
  // In the instant mode the message's own flag decides whether the listeners go; the timed
  // handlers ignore it and remove theirs regardless.
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  AfterDealtHandEvaluated();
}

void DealingSystem::FinishDealingInstantly() {
  // Goes on from the cursor rather than from the start: a timed deal that stopped with NextCard at
  // 3 deals only slots 3 and 4 of that hand here.
  bFinishingInstantly = true;
  while (NextHand < GetHandsToDealTo()) {
    for (; NextCard <= 4; ++NextCard) {
      // NextCard still names the held-back slot, so the next call asks about that slot again
      // before dealing it.
      if (StopDealBefore(NextCard)) return;
      MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(NextHand, NextCard));
      if (StopDealAfter(NextCard)) {
        // The return skips the loop's own increment; without this one the slot already dealt would
        // be dealt again on resume.
        ++NextCard;
        return;
      }
    }
    ListenForDealEvaluation(true, true);
    BeforeDealtHandEvaluated(NextHand);
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    // HandIsUnbeatable ends the deal without moving on to the next hand.
    if (bRoyalFlushesDealt) ++NextHand;
    NextCard = 0;
  }
  // HandIsUnbeatable sets bSkipEnd and chooses the state itself; going to WaitingForDraw here
  // would override the payout.
  if (!bSkipEnd) DealFinished();
}

void DealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  bSkipEnd = true;
  BettingSystem* bets = Bets();
  // A deal to all hands leaves the payout to a routine, so that the table can be seen for a
  // moment. Otherwise hand 0's result is paid at once and the state changes in this call.
  if (bDealToAllHands && bets != nullptr && bets->GetHandsToDealTo() > 0) {
    StartRoutine(PauseThenRF(kRoyalPauseSeconds));
    return;
  }
  Hand* hand0 = GetHand(0);
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
  SetStateCollectWinnings();
}

Engine::Routine DealingSystem::PauseThenRF(float seconds) {
  Engine::Log::Info("Wait ", seconds, " seconds");
  // While this is set, FinishDrawing leaves ResetStopLightAttempts to this routine. It is cleared
  // after the change to CollectWinnings, so a FinishDrawing run by that change does not send the
  // message a second time.
  bPausingForARoyal = true;
  SetStatePause();
  co_await Engine::Seconds(seconds);
  Hand* hand0 = GetHand(0);
  RoyalFlushDealt(hand0 != nullptr ? hand0->GetResult() : HandResultType::Nothing);
  MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
  SetStateCollectWinnings();
  bPausingForARoyal = false;
}

void DealingSystem::SetStateCollectWinnings() { Manager::SetState(GameStateType::CollectWinnings); }

void DealingSystem::SetStatePause() { Manager::SetState(GameStateType::Pause); }

void DealingSystem::FinishDealing() {
  CopyDealtHand();
  // bSkipEnd means the deal itself was paid, so there is nothing to draw and the button stays off.
  if (!bSkipEnd) MessengerMessage<M::EnableDrawButton>::Broadcast(0.0f);
}

void DealingSystem::CopyDealtHand() {
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = Bets();
  const int virtualHands = VirtualHands();
  const int dealtVisibly = bets != nullptr ? bets->GetHandsToDealTo() : 1;
  for (int i = 1; i < virtualHands; ++i) {
    Hand* hand = GetHand(i);
    if (hand == nullptr || hand0 == nullptr) continue;
    // Nothing is copied when either hand already ends the round on the deal; the cards the other
    // hand holds are then left as they are.
    if (!hand->EndsRoundOnDeal(hand->GetResult()) && !hand0->EndsRoundOnDeal(hand0->GetResult())) {
      // With 3 hands dealt card by card out of 10, hands 1 and 2 are copied with the extra
      // argument and hands 3 to 9 without it. When bDealToAllHands is off, no hand gets it.
      const bool invisible = bDealToAllHands && i < dealtVisibly;
      for (int slot = 0; slot < 5; ++slot) {
        const std::optional<Card>& card = hand0->GetCard(slot);
        if (!card) continue;
        if (invisible) {
          hand->SilentDeal(slot, *card, true, true);
        } else {
          hand->SilentDeal(slot, *card, true);
        }
      }
    }
    // Runs after the copy, and also when the copy was skipped, so each of these hands draws from a
    // pack in a new order.
    if (Pack* pack = hand->GetPack()) pack->Shuffle();
  }
}

// ================================================================ the draw

void DealingSystem::BeginDrawing() {
  NextHand = 0;
  AccumulatedTime = 0;
  NextCard = 0;
  bSkipEnd = bFinishingEarly = bFinishingInstantly = false;
  TimePerCard = GetTimePerCard();
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
  // The handler in Listen passes this on to hand 0 alone.
  MessengerMessage<M::HideAllUnheldCards>::Broadcast(0.0f);
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  // Announces the first card; StepDraw announces each later one after moving the cursor.
  if (DrawHands() > 0) MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(0, 0));
}

bool DealingSystem::ShouldDraw(int hand, int slot) {
  // Slot 5 is the evaluation step, which therefore takes the short held-slot time. A missing hand
  // answers true and keeps the full card time.
  if (slot > 4) return false;
  Hand* target = GetHand(hand);
  return target == nullptr || target->CanDraw(slot);
}

bool DealingSystem::HoldsDraw() { return Manager::IsPaused(); }
float DealingSystem::HeldSlotSeconds() const { return kHeldSlotStep; }

void DealingSystem::UpdateDraw() {
  // Returns before any time is added, so a pause does not make the next card come sooner.
  if (HoldsDraw()) return;
  StepDraw();
}

void DealingSystem::StepDraw() {
  AccumulatedTime += Engine::Time::deltaTime();
  // Uses the TimePerCard of the previous step, so a held slot normally passes at once: 0.5 + 0.1
  // is above 0.5. If the time has just grown from 0.2 to 0.5, 0.3 is not enough and the slot
  // passes one frame later.
  if (!ShouldDraw(NextHand, NextCard)) AccumulatedTime = TimePerCard + HeldSlotSeconds();
  TimePerCard = GetTimePerCard();
  if (!(AccumulatedTime > TimePerCard)) return;
  const int drawHands = DrawHands();
  if (CheckLastCard(NextCard, NextHand)) {
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    HandDrawnAndEvaluated(NextHand);
    ++NextHand;
    if (NextHand < drawHands) {
      NextCard = 0;
      // The message names the hand that comes next, while the hook gets the one just finished:
      // after hand 0 these are 1 and 0.
      PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
      AfterHandDrawn(NextHand - 1);
    } else if (DrawsOnAfterLastHand()) {
      // Leaves the draw open: no FinalCardDrawn, no change of state, and the cursor and the
      // accumulated time stay as they are.
      return;
    } else {
      PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
      SetStateCollectWinnings();
    }
  } else {
    OnDrawCard(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  }
  AccumulatedTime = 0;
  if (NextHand < drawHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(NextHand, NextCard));
  }
  // As in the deal, a time of 0 draws the rest in this frame, from the current slot on.
  if (TimePerCard == 0 && NextHand < drawHands) FinishDrawingInstantly();
}

void DealingSystem::FinishDrawingInstantly() {
  bFinishingEarly = true;
  const int drawHands = DrawHands();
  while (NextHand < drawHands) {
    // A hand takes two turns of this loop: one draws up to NextCard 5, the next evaluates.
    // CheckLastCard must be true at 5, or the inner loop has nothing to do and the outer one never
    // ends.
    if (CheckLastCard(NextCard, NextHand)) {
      MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
      HandDrawnAndEvaluated(NextHand);
      ++NextHand;
      NextCard = 0;
    } else {
      // A hand's cards are drawn back to back, and nothing in between moves its row.
      const HandInterfaceBehaviour::FacePass pass;
      for (; NextCard <= 4; ++NextCard) OnDrawCard(DealCardRequest(NextHand, NextCard, true));
    }
  }
  DrawFinishedInstantly();
}

void DealingSystem::DrawFinishedInstantly() {
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  SetStateCollectWinnings();
}

void DealingSystem::FinishDrawing() {
  // After a royal paid on the deal, PauseThenRF sends this message itself.
  if (!bPausingForARoyal) MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
}

// ================================================================ card handlers

void DealingSystem::OnDealCard(const DealCardRequest& request) {
  Hand* hand = GetHand(request.Hand);
  if (hand == nullptr || request.Card < 0 || request.Card > 4) return;
  // A specific card is honoured for hand 0 only; for another hand the request falls through to an
  // ordinary deal.
  if (request.Hand == 0 && request.bSpecific) {
    hand->DealSpecific(request.Card, request.SpecificCard, request.bInstant, false);
  } else {
    hand->Deal(request.Card, request.bInstant);
  }
}

void DealingSystem::OnDrawCard(const DealCardRequest& request) {
  // Sent before the hand takes its card, and also when the index has no hand, so listeners can't
  // rely on the card being there yet.
  MessengerMessage<M::DrawCard>::Broadcast(request);
  if (Hand* hand = GetHand(request.Hand)) hand->Draw(request.Card, request.bInstant);
}

// Returns whether a card was asked for: false for no hand, a slot outside 0 to 4 or a held card.
// An empty slot counts as unheld.
bool DealingSystem::DrawIntoUnheldSlot(Hand* hand, const DealCardRequest& request) {
  if (hand == nullptr || request.Card < 0 || request.Card > 4) return false;
  const std::optional<Card>& current = hand->GetCard(request.Card);
  if (current && current->IsHeld()) return false;
  if (request.bSpecific) {
    hand->DealSpecific(request.Card, request.SpecificCard, request.bInstant, true, true);
  } else {
    hand->Draw(request.Card, request.bInstant);
  }
  return true;
}

void DealingSystem::AnnounceNextDrawnCard(const DealCardRequest& request) {
  Hand* hand = GetHand(request.Hand);
  // An announced card that will not be drawn, because the slot can't be or the hand is missing, is
  // skipped at the manager.
  if (hand == nullptr || !hand->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
}

bool DealingSystem::ContinueDraw() {
  RoundServices& services = RoundServices::Get();
  BettingSystem* bets = Bets();
  // The hand is checked only when all of these hold: the full app, play not being tracked, a full
  // bet, a user who is not anonymous, and the stoplight switched on. If one fails, the draw goes
  // on unchecked.
  const bool judged = services.IsFullApp() && !services.IsTrackingPlay() && bets != nullptr &&
                      HoldsFullBet(*bets) && !Common::Core::API::APIInterface::GetUser().IsAnon() &&
                      services.StoplightEnabled();
  if (!judged) return true;
  Hand* hand0 = GetHand(0);
  return hand0 == nullptr || services.VerifyHandWithStoplight(hand0->GetCards());
}

void DealingSystem::PeekDeal() {
  if (Hand* hand0 = GetHand(0)) hand0->PeekDeal();
}

void DealingSystem::PeekDraw() {
  const int handsBet = BetsHandsBet();
  for (int i = 0; i < handsBet; ++i) {
    if (LineBetting) {
      // The line hand peeks together with its two neighbours: group 2 is hand 6 with hands 5 and
      // 7.
      if (Hand* hand = GetHand(3 * i)) hand->LinePeekDraw(3 * i - 1, 3 * i + 1);
    } else if (Hand* hand = GetHand(i)) {
      hand->PeekDraw();
    }
  }
}

// ================================================================ packs

std::shared_ptr<Pack> DealingSystem::CreatePack() {
  auto pack = std::make_shared<Pack>();
  // Room for the 52 cards and the joker that OnPaytableSet may add.
  pack->Cards.reserve(53);
  for (int suit = 0; suit < 4; ++suit) {
    // Counts through the enum from 0 to King, so the values must stay contiguous and Joker must
    // stay outside that range. The pack comes back sorted by suit, not shuffled.
    for (int value = 0; value <= static_cast<int>(Card::Value::King); ++value) {
      pack->Cards.emplace_back(static_cast<Card::Value>(value), static_cast<Card::Suit>(suit));
    }
  }
  return pack;
}

void DealingSystem::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  const bool jokerGame = paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::JokerPoker;
  for (const Engine::Ref<Hand>& ref : Hands) {
    Hand* hand = ref.Get();
    Pack* pack = hand != nullptr ? hand->GetPack() : nullptr;
    if (pack == nullptr) continue;
    if (jokerGame) {
      // Keeps it to one joker when the paytable is set again, or when several hands share a pack
      // and the loop meets it more than once.
      if (!pack->ContainsMatchingCard(Card::Value::Joker, Card::Suit::Spades)) {
        pack->AddCard(Card(Card::Value::Joker, Card::Suit::Spades));
        pack->Shuffle();
      }
    } else {
      // Removes jokers of any suit. The other cards keep their order, so no shuffle follows.
      std::erase_if(pack->Cards, [](const Card& card) { return card.GetValue() == Card::Value::Joker; });
    }
  }
}

void DealingSystem::ReplaceAllCardsInAllPacksAndShuffle(float) {
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (hand) hand->ReplaceAllCardsAndShuffle();
  }
}

void DealingSystem::ReplaceAllCardsInAllPacksExceptZeroAndShuffle() {
  const int drawHands = DrawHands();
  // Starts at 1 because hand 0 keeps its pack and cards; in the other hands only the unheld cards
  // are replaced.
  for (int i = 1; i < drawHands; ++i) {
    if (Hand* hand = GetHand(i)) hand->ReplaceAllUnheldCardsAndShuffle();
  }
}

// ================================================================ results, bets and multipliers

void DealingSystem::ZeroAllResults(bool) {
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (hand) hand->SetResult(HandResultType::Nothing);
  }
}

void DealingSystem::ZeroDealWinnings(bool) {
  for (const Engine::Ref<Hand>& hand : Hands) {
    if (!hand) continue;
    // RoyalFlushDealt adds the deal winnings to its total, so an amount left from an earlier round
    // would be counted again.
    hand->SetDealWinnings(0);
    hand->SetWinnings(0);
  }
}

void DealingSystem::SetHandBet(int hand, int bet) {
  if (Hand* target = GetHand(hand)) target->SetHandBet(bet);
}

void DealingSystem::SetHandBet(int group, int line, int bet) {
  if (Hand* target = GetHand(3 * group)) target->SetHandBet(line, bet);
}

void DealingSystem::SetHandBetOnDeal(int hand, int bet) {
  if (Hand* target = GetHand(hand)) target->SetHandBetOnDeal(bet);
}

void DealingSystem::SetHandMultiplier(int hand, int multiplier) {
  // Values of 1, 0 or below all become 1, so multiplying a win by it can't wipe the win out.
  if (Hand* target = GetHand(hand)) target->SetHandMultiplier(multiplier < 2 ? 1 : multiplier);
}

void DealingSystem::SetHandMultiplier(int multiplier) {
  for (int i = 0; i < HandCount(); ++i) SetHandMultiplier(i, multiplier);
}

int DealingSystem::GetHandMultiplier(int hand) {
  Hand* target = GetHand(hand);
  return target != nullptr ? target->GetHandMultiplier() : 1;
}

int DealingSystem::GetHandsBet() {
  BettingSystem* bets = Bets();
  if (bets == nullptr) return 0;
  // Counts bets from the first hand and stops at the first one without: bets of 5, 5, 0, 5 give 2.
  const int available = bets->GetNumberOfHandsAvailable();
  int hands = 0;
  // Line bets are read by hand index: group g's are those of its line hand 3g.
  while (hands < available && (LineBetting ? bets->GetCurrentBet(3 * hands, 0) : bets->GetCurrentBet(hands)) > 0) {
    ++hands;
  }
  return hands;
}

int DealingSystem::GetHandWin(int hand) {
  Hand* target = GetHand(hand);
  return target != nullptr ? target->GetWinnings() : 0;
}

int DealingSystem::GetLineHandWin(int hand, int line) {
  Hand* target = GetHand(hand);
  return target != nullptr ? target->GetWinnings(line) : 0;
}

bool DealingSystem::DidWin() {
  for (const Engine::Ref<Hand>& hand : Hands) {
    // Looks at results whether or not the hand was bet on, and so depends on ZeroAllResults having
    // cleared those of the last round.
    if (hand && hand->GetResult() != HandResultType::Nothing) return true;
  }
  return false;
}

// ================================================================ views of the other hands

void DealingSystem::MatchOtherHands(int slot, const Card& card) {
  const int virtualHands = VirtualHands();
  for (int i = 1; i < virtualHands; ++i) {
    Hand* hand = GetHand(i);
    // Hands without a bet are left alone here, as they are in HideOtherHands and ShowOtherHands.
    if (hand != nullptr && BetOf(i) > 0) hand->MatchCard(slot, card, true);
  }
}

void DealingSystem::HideOtherHands(int slot) {
  const int virtualHands = VirtualHands();
  for (int i = 1; i < virtualHands; ++i) {
    Hand* hand = GetHand(i);
    if (hand != nullptr && BetOf(i) > 0) hand->HideCard(slot);
  }
}

void DealingSystem::ShowOtherHands(int slot, const Card&) {
  const int virtualHands = VirtualHands();
  for (int i = 1; i < virtualHands; ++i) {
    Hand* hand = GetHand(i);
    if (hand != nullptr && BetOf(i) > 0) hand->ShowCard(slot);
  }
}

void DealingSystem::HideAllCards() {
  if (!Interface) return;
  Interface->HideAllHandIndicators();
  Interface->HideAllCards();
}

void DealingSystem::UpdateBetPreviews(float) {
  if (Interface) Interface->UpdateBetPreviews();
}

// ================================================================ payouts and the roll-up

void DealingSystem::RoyalFlushDealt(HandResultType result) {
  // Pays the result straight from the deal, with hand 0's cards standing for every hand bet on.
  // Without hand 0 or a betting system nothing is paid or announced.
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = Bets();
  if (hand0 == nullptr || bets == nullptr) return;
  // The other hands get their cards first, so the winnings shown below have a hand to go with.
  for (int slot = 0; slot < 5; ++slot) {
    if (const std::optional<Card>& card = hand0->GetCard(slot)) MatchOtherHands(slot, *card);
  }
  if (Interface) Interface->ShowAllHeldIndicators();
  const bool multiply = bets->bPermitPerHandMultipliers;
  int pay = Manager::CollectWinnings(result, bets->GetCurrentBet(0), 0, true, bDealtRoyalAtBonusStake);
  if (multiply) pay *= hand0->GetHandMultiplier();
  hand0->SetWinnings(pay);
  // Deal winnings are added after the multiplier and are not multiplied here: a pay of 250 times 2
  // with 10 from the deal makes 510.
  int total = hand0->GetDealWinnings() + pay;
  hand0->ShowWinnings(result, true);
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  const int handsBet = bets->GetHandsBet();
  for (int c = 1; c < handsBet; ++c) {
    if (bets->GetCurrentBet(c) > 0 && !LineBetting) {
      if (Hand* hand = GetHand(c)) {
        // The copy holds the royal too: its result is the royal, or its view names the hand it is paid for
        // "Nothing".
        hand->SetResult(result);
        int handPay = Manager::CollectWinnings(result, bets->GetCurrentBet(c), c, true, bDealtRoyalAtBonusStake);
        if (multiply) handPay *= hand->GetHandMultiplier();
        hand->SetWinnings(handPay);
        hand->ShowWinnings(result, true);
        total += hand->GetDealWinnings() + handPay;
        hand->ShowAllCards();
      }
    } else if (LineBetting && bets->GetCurrentBet(3 * c, 0) > 0) {
      // The line bets are read by hand index, so group c's are those of its line hand 3c.
      if (Hand* hand = GetHand(3 * c)) {
        hand->SetResult(result);
        int handPay = 0;
        const int lines = bets->GetLinesBet();
        // The lines are summed before the multiplier is applied: two lines paying 250 each, times
        // 2, give 1000.
        for (int line = 0; line < lines; ++line) {
          const int lineBet = bets->GetCurrentBet(3 * c, line);
          if (lineBet > 0) handPay += Manager::CollectWinnings(result, lineBet, 3 * c, true, bDealtRoyalAtBonusStake);
        }
        if (multiply) handPay *= hand->GetHandMultiplier();
        hand->SetWinnings(handPay);
        Engine::Log::Info("Setting Winnings for Hand ", c, " Win:", total);
        hand->ShowWinnings(result, true);
        total += handPay + hand->GetDealWinnings();
        hand->ShowAllCards();
      }
    }
    // Sent once for each counted hand even if its bet or hand is missing, so 3 hands bet send each
    // message three times, hand 0 included.
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  }
  total += DealtRoyalOwnWinnings(result);
  // When the hook says no, the winnings are still set and shown on the hands, but no cash is added
  // here.
  if (ShouldAddCashOnRF()) Manager::AddCash(total);
}

int DealingSystem::SumBetHandWinnings() {
  int sum = 0;
  // The comma expression adds the win and then returns false, so the walk goes on through all the
  // hands bet on.
  ForEachBetHand([&sum](int, Hand& hand) { return sum += hand.GetWinnings(), false; });
  return sum;
}

int DealingSystem::FirstBetHandWinning(int amount) {
  int found = -1;
  // Returning true stops at the first match. The result is a hand index, not a group number, so
  // group 2 gives 6; -1 means no hand won that much.
  ForEachBetHand([&](int index, Hand& hand) { return hand.GetWinnings() >= amount && (found = index, true); });
  return found;
}

void DealingSystem::ForEachBetHand(const std::function<bool(int, Hand&)>& visit) {
  const int handsBet = BetsHandsBet();
  for (int i = 0; i < handsBet; ++i) {
    // Visits one hand per group under LineBetting, and passes over an index that has no hand.
    const int index = LineBetting ? 3 * i : i;
    if (Hand* hand = GetHand(index); hand != nullptr && visit(index, *hand)) return;
  }
}

int DealingSystem::GetGameWinnings(bool) { return SumBetHandWinnings() + Manager::GetGameSpecificWinnings(); }

float DealingSystem::CalculateRollupDuration(int total) {
  // Stays at 1000 for totals above 50000. A win of 90 gives 90 / 30 / 1 = 3, 300 gives 5 and 60000
  // gives 2, so a larger win can have a shorter roll-up.
  float divisor = 1000;
  if (total <= 100) {
    divisor = 1;
  } else if (total <= 300) {
    divisor = 2;
  } else if (total <= 1000) {
    divisor = 5;
  } else if (total <= 5000) {
    divisor = 10;
  } else if (total <= 10000) {
    divisor = 50;
  } else if (total <= 20000) {
    divisor = 100;
  } else if (total <= 50000) {
    divisor = 200;
  }
  return static_cast<float>(total) / 30.0f / divisor;
}

void DealingSystem::TotalWinnings(float) {
  const int win = GetGameWinnings(true);
  if (win > 0 && !bRoyalFlushesDealt) {
    const float duration = CalculateRollupDuration(win);
    RoundServices::Get().PlayCreditsRollupSound(duration);
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
    MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(win, duration));
    // RollUpFinished is not sent on this path, since the roll-up has only just been started.
    return;
  }
  // Reached with a win only after a royal, which is shown in one go instead of rolling up. With no
  // win, the finish is announced at once, so whatever waits for it is not held up.
  if (win > 0) {
    RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(win);
  }
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

void DealingSystem::PlayWinSound(int hand, HandResultType result) {
  RoundServices& services = RoundServices::Get();
  if (services.UseEvalWinSounds()) {
    // Evaluation sounds go by the result and play for any hand. Otherwise the last hand bet on is
    // left out: with 3 hands, hands 0 and 1 sound, and a single hand makes no sound here.
    services.PlayEvalWinSound(result);
  } else if (hand < GetHandsBet() - 1) {
    services.PlayWinSound(bCountUpWinSounds ? hand : 0);
  }
}

void DealingSystem::PlayDealWinSound(int hand, HandResultType) {
  const int handsBet = GetHandsBet();
  // Unlike PlayWinSound, a single hand does sound here; with several, the last one stays silent.
  if (handsBet == 1 || hand < handsBet - 1) RoundServices::Get().PlayDealWinSound();
}

}  // namespace Poker
