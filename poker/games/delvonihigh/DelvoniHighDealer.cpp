/*
 * Runs the bonus stack on top of the base dealing system. CheckDealtCards looks for trigger cards
 * in hand 0 and preloads the bonus hands with hidden cards; OnBonusHandsEnabled then reacts to
 * each change of hold, stacking the hands once and afterwards only showing or hiding them.
 * DrawToBonusHands follows the latest hold and decides how many hands draw and whether bonus
 * winnings count. During the draw, a trigger card goes through ProcessDrawnCard into the later
 * hands while BonusDrawPause holds the next draw. The animated steps are routines that wait for
 * callbacks from the scroll, which must come before play can go on.
 */
#include "poker/games/delvonihigh/DelvoniHighDealer.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighAttention.h"
#include "poker/games/delvonihigh/DelvoniHighAudio.h"
#include "poker/games/delvonihigh/DelvoniHighBonusHand.h"
#include "poker/games/delvonihigh/DelvoniHighBonusUI.h"
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"
#include "poker/games/delvonihigh/DelvoniHighHandInterface.h"
#include "poker/games/delvonihigh/DelvoniHighPaytableInfo.h"
#include "poker/games/delvonihigh/DelvoniHighPlayScreen.h"

namespace Poker::DelvoniHigh {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

DelvoniHighHandInterface* ViewOf(Hand* hand) {
  return hand != nullptr ? dynamic_cast<DelvoniHighHandInterface*>(hand->GetInterface()) : nullptr;
}

void Play(void (DelvoniHighAudio::*sound)()) {
  if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) (audio->*sound)();
}
}  // namespace

DelvoniHighDealer* DelvoniHighDealer::Instance() { return dynamic_cast<DelvoniHighDealer*>(DealingSystem::GetInstance()); }

// ================================================================ derived values

Card::Value DelvoniHighDealer::BonusCardRank() const {
  const Paytable* paytable = Manager::GetActivePaytable();
  const bool deuces = paytable != nullptr && PokerFamilies::IsDeucesGame(paytable->family);
  return deuces ? Card::Value::Two : Card::Value::Ace;
}

int DelvoniHighDealer::GetBonusHandsForHeld(int held) const {
  return DelvoniHighPaytableInfo::BonusHandsForHeld(Manager::GetActivePaytable(), held);
}

float DelvoniHighDealer::StackTimeDelta() const { return Manager::GetTimePerCard(false); }

Hand* DelvoniHighDealer::HandAt(int index) const {
  if (index < HandCount()) return GetHand(index);
  // With 5 main hands, index 7 gives j = 2, the third bonus hand; an index past the last bonus
  // hand gives nullptr.
  const int j = index - HandCount();
  if (j < 0 || j >= static_cast<int>(bonusHands.size())) return nullptr;
  return bonusHands[static_cast<size_t>(j)].Get();
}

DelvoniHighHand* DelvoniHighDealer::GetHandAll(int index) const { return dynamic_cast<DelvoniHighHand*>(HandAt(index)); }

bool DelvoniHighDealer::HandZeroValid() const {
  const DelvoniHighHand* hand0 = GetHandAll(0);
  return hand0 != nullptr && hand0->IsBonusHandValid();
}

// ================================================================ overrides of the dealing system

void DelvoniHighDealer::OnStart() {
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    DelvoniHighBonusHand* hand = ref.Get();
    if (hand == nullptr) continue;
    // SilentlyDealToBonusHands and CopyInto pass over a bonus hand without a pack, so the feature
    // depends on this one being set.
    hand->SetPack(CreatePack());
    if (HandInterfaceBehaviour* view = hand->GetInterface()) view->SetManager(this);
  }
  EnableBonusHands(false);
}

void DelvoniHighDealer::OnEnableComplete() {
  WirePublic<P::BonusBetChanges>(true, {this, &DelvoniHighDealer::BonusBetChanged});
}

void DelvoniHighDealer::OnDisableComplete() {
  WirePublic<P::BonusBetChanges>(false, {this, &DelvoniHighDealer::BonusBetChanged});
}

void DelvoniHighDealer::OnPaytableSet(Paytable* paytable) {
  DealingSystem::OnPaytableSet(paytable);
  HideAllCards();
  HideCardGlows(false);
  Engine::Log::Info("Max Hands = ", MaxHands(), " Max Bonus Hands = ", GetBonusHandsForHeld(3));
  // SetNumberBonusHands touches indexes only up to MaxHands, so hands beyond that, which a
  // paytable with a larger stack may have left on, are switched off here first.
  DisableExtraHands();
  SetNumberBonusHands(MaxHands());
}

// Clears last round's arming before the base deal starts, so DrawHands and BonusWinnings fall back
// to the main hands until a new valid hold.
void DelvoniHighDealer::BeginDealing() {
  HideCardGlows(false);
  DrawToBonusHands = false;
  BonusAvailableThisRound = false;
  SetNumberBonusHands(MaxHands());
  EnableBonusHands(false);
  DealingSystem::BeginDealing();
  HideAllCards();
}

void DelvoniHighDealer::BeginDrawing() {
  if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->DrawBegins();
  if (BonusAvailableThisRound) {
    // The delayed box would otherwise pop up in the middle of the draw. Without a valid hold the
    // glow on hand 0 goes too, since its trigger cards did not arm anything.
    CancelInvoke("ShowAttentionBox");
    if (!HandZeroValid()) HideCardGlows(true);
  }
  DealingSystem::BeginDrawing();
}

bool DelvoniHighDealer::ShouldDraw(int hand, int slot) {
  if (slot > 4) return false;
  Hand* target = HandAt(hand);
  // A hand that does not exist, like an empty slot, counts as still to be drawn; within the five
  // slots only a held card says no.
  if (target == nullptr) return true;
  const std::optional<Card>& card = target->GetCard(slot);
  return !card || !card->IsHeld();
}

void DelvoniHighDealer::AnnounceNextDrawnCard(const DealCardRequest& request) {
  Hand* hand = HandAt(request.Hand);
  if (hand == nullptr || !hand->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
}

void DelvoniHighDealer::OnDrawCard(const DealCardRequest& request) {
  MessengerMessage<M::DrawCard>::Broadcast(request);
  // The message goes out whatever happens to the slot, but the sticky copy follows only when
  // DrawIntoUnheldSlot returns true in an armed draw.
  if (DrawIntoUnheldSlot(HandAt(request.Hand), request) && DrawToBonusHands) ProcessDrawnCard(request.Hand, request.Card);
}

void DelvoniHighDealer::OnInterfaceRegister(HandInterfaceBehaviour* view) {
  if (!RegisterBonusHandView(view)) DealingSystem::OnInterfaceRegister(view);
}

void DelvoniHighDealer::HideAllCards() {
  DealingSystem::HideAllCards();
  for (const Engine::Ref<Hand>& ref : Hands) {
    if (DelvoniHighHandInterface* view = ViewOf(ref.Get())) view->HideAllHighlights();
  }
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    if (HandInterfaceBehaviour* view = ref ? ref->GetInterface() : nullptr) {
      view->HideAllCards();
      view->HideHandIndicator();
    }
  }
}

// The round leaves the draw half a second after a bonus draw, so its last hand is seen before the roll-up.
void DelvoniHighDealer::SetStateCollectWinnings() {
  if (Manager::GetState() != GameStateType::Drawing) return DealingSystem::SetStateCollectWinnings();
  // A repeated call while the delay runs is dropped, so the wait is not restarted and the base
  // step is not queued twice.
  if (IsInvoking("Collect")) return;
  Invoke("Collect", [this] { DealingSystem::SetStateCollectWinnings(); }, DrawToBonusHands ? kBonusCollectDelay : 0.0f);
}

// ================================================================ the feature

void DelvoniHighDealer::CheckDealtCards() {
  // Reset even when the deal brings no trigger, because OnBonusHandsEnabled and the hit sounds
  // read these later in the round.
  NumHitBonusCards = 0;
  BonusHandsStacked = false;
  DelvoniHighHand* hand0 = GetHandAll(0);
  if (hand0 == nullptr) return;
  const Card::Value rank = BonusCardRank();
  const int n = hand0->CountCards(rank);
  if (std::ranges::find(NumberOfBonusCards, n) == NumberOfBonusCards.end()) return;
  for (int i = 0; i < 5; ++i) {
    const std::optional<Card>& card = hand0->GetCard(i);
    // With aces as triggers, A K A 7 2 is stored as true, false, true, false, false;
    // ReactivateBonusHands uses this pattern for the other main hands.
    bonusCards[static_cast<size_t>(i)] = card && card->GetValue() == rank;
  }
  BonusAvailableThisRound = true;
  HighlightBonusCardsInHand(0);
  // The copies must be in the bonus hands before a hold can stack them, as stacking only shows
  // cards that are already there.
  SilentlyDealToBonusHands();
  EnableBonusHands(true);
  if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) audio->PlayFeatureTriggered(n);
  SetDealtBonusCards(n);
  const int total = GetBonusHandsForHeld(n) + HandCount();
  if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->BonusHandsAvailable(total);
  Engine::Log::Info("Awarded Hands ", total);
  SetNumberBonusHands(total);
  Invoke("ShowAttentionBox", [this] { ShowAttentionBox(); }, kAttentionDelay);
}

void DelvoniHighDealer::ShowAttentionBox() {
  if (HandZeroValid()) return;
  if (DelvoniHighAttention* attention = DelvoniHighAttention::Instance()) attention->Activate();
}

void DelvoniHighDealer::InvalidBonusHold() {
  if (DelvoniHighAttention* attention = DelvoniHighAttention::Instance()) attention->EnableAttentionLabel(true);
  Play(&DelvoniHighAudio::PlayWarning);
}

void DelvoniHighDealer::EnableAttentionLabel() { InvalidBonusHold(); }

void DelvoniHighDealer::SetDealtBonusCards(int num) {
  DelvoniHighAttention* attention = DelvoniHighAttention::Instance();
  if (attention == nullptr) return;
  if (BonusCardRank() == Card::Value::Two) {
    attention->SetNumDeuces(num);
  } else {
    attention->SetNumAces(num);
  }
}

void DelvoniHighDealer::HighlightBonusCardsInHand(int handIndex) {
  DelvoniHighHand* hand = GetHandAll(handIndex);
  DelvoniHighHandInterface* view = ViewOf(hand);
  if (view == nullptr) return;
  const Card::Value rank = BonusCardRank();
  for (int i = 0; i < 5; ++i) {
    const std::optional<Card>& card = hand->GetCard(i);
    if (card && card->GetValue() == rank) view->HighlightCard(i);
  }
}

void DelvoniHighDealer::SilentlyDealToBonusHands() {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    DelvoniHighBonusHand* hand = ref.Get();
    if (hand == nullptr || hand->GetPack() == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      const std::optional<Card>& card = hand0->GetCard(slot);
      if (!card) continue;
      // All five cards of hand 0 are copied, not only the triggers; the stack later uncovers just
      // the trigger positions.
      hand->SilentDeal(slot, *card, true);
      hand->HideCard(slot);
    }
  }
}

// Gets the verdict after each hold change while the bonus is available. For example, a first valid
// hold starts the stacking, breaking it hides the cards and brings the box back, and holding again
// shows the same stack without a second run of the routine.
void DelvoniHighDealer::OnBonusHandsEnabled(bool enable) {
  if (BonusHandsStacked) {
    if (enable) {
      ReactivateBonusHands();
    } else {
      DeactivateBonusHands();
    }
  } else if (enable) {
    StartRoutine(StackAllBonusHands());
    // Set as soon as the routine is started, not when it ends, so another call can't start a
    // second one.
    BonusHandsStacked = true;
    if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->HideAttentionBox();
  } else if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) {
    panel->ShowAttentionBox();
  }
  // Follows the newest verdict, so a hold broken before the draw leaves only the base number of
  // hands drawing.
  DrawToBonusHands = enable;
}

void DelvoniHighDealer::ReactivateBonusHands() {
  for (int h = 1; h < HandCount(); ++h) {
    DelvoniHighHandInterface* view = ViewOf(GetHand(h));
    for (int i = 0; view != nullptr && i < 5; ++i) {
      if (bonusCards[static_cast<size_t>(i)]) view->HighlightCard(i);
    }
  }
  ShowBonusCards(true);
  if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->HideAttentionBox();
}

void DelvoniHighDealer::DeactivateBonusHands() {
  HideCardGlows(false);
  ShowBonusCards(false);
  if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->ShowAttentionBox();
}

void DelvoniHighDealer::ShowBonusCards(bool shown) {
  // The held cards stay held while hidden: re-making the valid hold shows the same stack again.
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    DelvoniHighBonusHand* hand = ref.Get();
    DelvoniHighHandInterface* view = ViewOf(hand);
    for (int i = 0; view != nullptr && i < 5; ++i) {
      const std::optional<Card>& card = hand->GetCard(i);
      if (!card || !card->IsHeld()) continue;
      if (shown) {
        view->ShowCard(i);
        view->HighlightCard(i);
      } else {
        view->HideCard(i);
        view->HideHighlight(i);
      }
    }
  }
}

void DelvoniHighDealer::SetNumberBonusHands(int numHands) {
  if (DelvoniHighCardScroll* scroll = DelvoniHighCardScroll::Instance()) scroll->SetBonusHands(numHands);
  // numHands counts main and bonus hands together: 25 with 5 main hands leaves 20 bonus hands,
  // switches indexes 0 to 24 on and the rest up to last off.
  NumBonusHands = numHands - HandCount();
  // MaxHands is used as an index here, one past the largest stack, so the spare hand there is
  // switched off too; the second bound keeps to the hands the scene has.
  const int last = std::min(MaxHands(), AllHandCount() - 1);
  for (int i = 0; i <= last; ++i) {
    if (Hand* hand = HandAt(i)) hand->gameObject()->SetActive(i < numHands);
  }
}

void DelvoniHighDealer::DisableExtraHands() {
  for (int i = 0; i < AllHandCount(); ++i) {
    if (Hand* hand = HandAt(i)) hand->gameObject()->SetActive(i <= MaxHands());
  }
}

void DelvoniHighDealer::EnableBonusHands(bool enable) {
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    HandInterfaceBehaviour* view = ref ? ref->GetInterface() : nullptr;
    if (view == nullptr) continue;
    if (enable) {
      view->Enable();
    } else {
      view->Disable();
    }
  }
}

void DelvoniHighDealer::HideCardGlows(bool includeMainHand) {
  // The flag concerns hand 0 alone; the other main hands lose their glows either way.
  for (int h = includeMainHand ? 0 : 1; h < HandCount(); ++h) {
    if (DelvoniHighHandInterface* view = ViewOf(GetHand(h))) view->HideAllHighlights();
  }
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    if (DelvoniHighHandInterface* view = ViewOf(ref.Get())) view->HideAllHighlights();
  }
}

void DelvoniHighDealer::BonusBetChanged(bool bonusActive) {
  if (bonusActive) return Play(&DelvoniHighAudio::PlayFeatureActive);
  DelvoniHighCardScroll* scroll = DelvoniHighCardScroll::Instance();
  if (scroll != nullptr && !scroll->IsBottom()) scroll->UpdateTargetHand(0);
  if (Manager::GetState() == GameStateType::WaitingForDeal) HideCardGlows(false);
  EnableBonusHands(false);
}

void DelvoniHighDealer::EnableDraw() {
  if (auto* screen = dynamic_cast<DelvoniHighPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance())) screen->EnableDraw();
}

void DelvoniHighDealer::DisableDraw() {
  if (auto* screen = dynamic_cast<DelvoniHighPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance())) screen->DisableDraw();
}

Engine::Routine DelvoniHighDealer::StackAllBonusHands() {
  // DelvoniHighHand::Click ignores clicks while this is set, so the hold cannot be changed by a
  // click under the running stack.
  StackingHands = true;
  if (DelvoniHighCardScroll* scroll = DelvoniHighCardScroll::Instance()) scroll->StopUserScrolling();
  DisableDraw();
  const DelvoniHighHandInterface* view0 = ViewOf(GetHand(0));
  // Hand 0's glow pattern is copied once before the first wait and used for the whole run; a
  // missing view or a short list counts as no triggers.
  const std::vector<bool> triggers = view0 != nullptr ? view0->GetHighlightedCards() : std::vector<bool>(5, false);
  const auto isTrigger = [&triggers](int i) { return i < static_cast<int>(triggers.size()) && triggers[static_cast<size_t>(i)]; };
  Play(&DelvoniHighAudio::PlayBonusAwarded);
  for (int h = 1; h < HandCount(); ++h) {
    co_await WaitForCardScroll(h);
    if (DelvoniHighHandInterface* view = ViewOf(GetHand(h))) {
      for (int i = 0; i < 5; ++i) {
        if (isTrigger(i)) {
          view->HighlightCard(i);
        } else {
          view->HideHighlight(i);
        }
      }
    }
    if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) audio->PlayStack(1);
    co_await Engine::Seconds(StackTimeDelta());
  }
  for (int j = 0; j < NumBonusHands; ++j) {
    co_await WaitForCardScroll(HandCount() + j);
    Hand* hand = HandAt(HandCount() + j);
    DelvoniHighHandInterface* view = ViewOf(hand);
    for (int i = 0; hand != nullptr && i < 5; ++i) {
      if (isTrigger(i)) {
        if (view != nullptr) view->HighlightCard(i);
        hand->ShowCard(i);
      } else if (view != nullptr) {
        view->HideHighlight(i);
      }
    }
    if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) audio->PlayStack(1);
    co_await Engine::Seconds(StackTimeDelta());
  }
  co_await Engine::Seconds(kStackEndWait);
  StackingHands = false;
  if (DelvoniHighCardScroll* scroll = DelvoniHighCardScroll::Instance()) scroll->AllowUserScrolling();
  // Drawing comes back only from the scroll's callback, once the view has returned to the main
  // hands.
  UpdateActiveHandIndex(0, [this] { EnableDraw(); });
}

// ================================================================ the draw

int DelvoniHighDealer::GetHandsToDrawTo() {
  if (DrawToBonusHands) return HandCount() + NumBonusHands;
  return DealingSystem::DrawHands();
}

// The pause is set by a drawn trigger card and after each hand of a bonus draw; the base's own
// reason to hold still applies.
bool DelvoniHighDealer::HoldsDraw() { return BonusDrawPause || DealingSystem::HoldsDraw(); }

void DelvoniHighDealer::AfterHandDrawn(int hand) {
  (void)hand;
  if (!DrawToBonusHands) return;
  // The next hand is brought on screen before it draws.
  BonusDrawPause = true;
  UpdateActiveHandIndex(NextHand, [this] { BonusDrawPause = false; });
}

void DelvoniHighDealer::UpdateActiveHandIndex(int index, std::function<void()> completionCallback) {
  if (DelvoniHighCardScroll* scroll = DelvoniHighCardScroll::Instance()) {
    // One is added so that the view is moved for the position above the hand. For the last of 25
    // hands, index 24, the target is 25, the spare position above the stack.
    scroll->UpdateTargetHand(index + 1, std::move(completionCallback));
  } else if (completionCallback) {
    // With no scroll in the scene the callback still has to run, since callers use it to release
    // pauses and enable the draw.
    completionCallback();
  }
}

Engine::Routine DelvoniHighDealer::MinScrollTime() { co_await Engine::Seconds(kMinScrollTime); }

Engine::Routine DelvoniHighDealer::WaitForCardScroll(int updatedHandIndex) {
  // The flag outlives this routine: the scroll's callback may come after the routine was stopped.
  const auto paused = std::make_shared<bool>(true);
  UpdateActiveHandIndex(updatedHandIndex, [paused] { *paused = false; });
  // The wait lasts at least kMinScrollTime, even when the callback comes at once, and longer if
  // the move does. Only the callback ends the loop, so no other scroll may replace this one
  // meanwhile.
  co_await MinScrollTime();
  const bool* flag = paused.get();
  while (*flag) co_await Engine::NextFrame();
}

void DelvoniHighDealer::ProcessDrawnCard(int handIndex, int cardIndex) {
  Hand* hand = HandAt(handIndex);
  if (hand == nullptr) return;
  const std::optional<Card>& drawn = hand->GetCard(cardIndex);
  if (!drawn || drawn->GetValue() != BonusCardRank()) return;
  const Card card = *drawn;
  const bool firstHit = NumHitBonusCards == 0;
  ++NumHitBonusCards;
  if (bFinishingEarly || TimePerCard == 0) {
    // The instant finish (its first card too, drawn before the finish starts): the same copies, made at once,
    // before the later hands draw.
    if (DelvoniHighHandInterface* view = ViewOf(hand)) view->HighlightCard(cardIndex);
    const int last = NumBonusHands + HandCount();
    // A hit on hand 3 with 5 main and 20 bonus hands is copied into hands 4 to 24; earlier hands
    // have drawn already and stay as they are.
    for (int h = handIndex + 1; h < last; ++h) CopyInto(h, cardIndex, card);
    return;
  }
  // Raised before the routine starts, so HoldsDraw stops the next draw at once; BonusCardDrawn
  // lowers it.
  BonusDrawPause = true;
  DelvoniHighAudio* audio = DelvoniHighAudio::Instance();
  Engine::AudioClip clip;
  if (audio != nullptr) clip = firstHit ? audio->thirdCardAwarded : audio->fourthCardAwarded;
  if (audio != nullptr && NumHitBonusCards == 2) audio->PlayFourthCardAwarded();
  if (audio != nullptr && NumHitBonusCards == 1) audio->PlayThirdCardAwarded();
  StartRoutine(WaitForBonusDrawSound(clip, handIndex, cardIndex, card));
}

Engine::Routine DelvoniHighDealer::WaitForBonusDrawSound(Engine::AudioClip clip, int handIndex, int cardIndex, Card card) {
  if (DelvoniHighHandInterface* view = ViewOf(HandAt(handIndex))) view->HighlightCard(cardIndex);
  co_await Engine::Seconds(clip.length);
  co_await BonusCardDrawn(handIndex, cardIndex, card);
}

void DelvoniHighDealer::CopyInto(int index, int cardIndex, const Card& card) {
  Hand* hand = HandAt(index);
  if (hand == nullptr || hand->GetPack() == nullptr) return;
  // The copy goes in held, so ShouldDraw later skips this slot and the card sticks.
  hand->DealSpecific(cardIndex, card, true, true, true);
  hand->ShowCard(cardIndex);
  if (DelvoniHighHandInterface* view = ViewOf(hand)) view->HighlightCard(cardIndex);
}

Engine::Routine DelvoniHighDealer::BonusCardDrawn(int handIndex, int cardIndex, Card card) {
  // No hand follows the scene's last one, so there is nothing to copy and the draw is released
  // without the closing wait.
  if (handIndex == AllHandCount() - 1) {
    BonusDrawPause = false;
    co_return;
  }
  const int last = NumBonusHands + HandCount();
  for (int h = handIndex + 1; h < last; ++h) {
    co_await WaitForCardScroll(h);
    CopyInto(h, cardIndex, card);
    if (DelvoniHighAudio* audio = DelvoniHighAudio::Instance()) audio->PlayStack(NumHitBonusCards);
    co_await Engine::Seconds(StackTimeDelta());
  }
  co_await Engine::Seconds(kHitEndWait);
  // After a hit on a main hand the view goes back to the main hands, and the draw waits for it;
  // after a hit on a bonus hand the draw goes on from where the view stands.
  if (handIndex < HandCount()) {
    UpdateActiveHandIndex(0, [this] { BonusDrawPause = false; });
  } else {
    BonusDrawPause = false;
  }
}

void DelvoniHighDealer::BonusDrawComplete() {
  if (DelvoniHighBonusUI* panel = DelvoniHighBonusUI::Instance()) panel->RollupBegins();
  // The collect step is being held by InterceptGameState, and Continue lets it go on once the view
  // is back. The controller is looked up when the callback runs, so the callback keeps no pointer
  // from before the scroll.
  UpdateActiveHandIndex(0, [] {
    if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
  });
}

// ================================================================ the totals

int DelvoniHighDealer::BonusWinnings() const {
  // Without an armed draw, amounts in the bonus hands' Winnings are not counted.
  if (!DrawToBonusHands) return 0;
  int total = 0;
  for (const Engine::Ref<DelvoniHighBonusHand>& ref : bonusHands) {
    if (const DelvoniHighBonusHand* hand = ref.Get()) total += hand->Winnings;
  }
  return total;
}

int DelvoniHighDealer::GetGameWinnings(bool) { return SumBetHandWinnings() + BonusWinnings(); }

}  // namespace Poker::DelvoniHigh
