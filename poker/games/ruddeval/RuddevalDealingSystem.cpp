/*
 * Deals, draws and totals a round whose bonus hands are numbered straight after the base hands, so
 * one hand index covers both kinds. CheckDealtCards takes over the awarded hands, gives them packs
 * and starts a routine that copies hand 0's cards into them; BeginDrawing then fixes bonusCardRank
 * from the holds. A drawn card passes through OnDrawCard to ProcessDrawnCard, which may set
 * BonusDrawPause and start the timed copies, and the draw is held until the last copy routine
 * clears the flag. BeginDealing resets this shared state before the next deal.
 */
#include "poker/games/ruddeval/RuddevalDealingSystem.h"

#include "engine/core/GameObject.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalAnimationController.h"
#include "poker/games/ruddeval/RuddevalAudioManager.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalHand.h"
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalScreenScroll.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"

namespace Poker::Ruddeval {

namespace {
using V = Card::Value;
using Manager = GameStateManagerBehaviour;

// Decides which held pairs are sticky in natural games: a held pair of jacks passes, a held pair
// of nines gives no sticky rank.
constexpr bool IsHigh(V rank) { return rank == V::Ace || rank == V::Jack || rank == V::Queen || rank == V::King; }

// Gives null both for a missing hand and for a view of another type, so callers need to test only
// one pointer.
RuddevalHandInterfaceBehaviour* ViewOf(Hand* hand) {
  return hand != nullptr ? dynamic_cast<RuddevalHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
}
}  // namespace

// Null when the current dealing system is of another kind; callers check before use.
RuddevalDealingSystem* RuddevalDealingSystem::Instance() {
  return dynamic_cast<RuddevalDealingSystem*>(DealingSystem::GetInstance());
}

// Counts the held cards by rank, then picks up to two ranks from the counts. Unused entries stay
// None, which IsStickyRank never matches.
RuddevalDealingSystem::Ranks RuddevalDealingSystem::StickyRanks(const Cards& cards, bool deuces) {
  std::array<int, 13> held{};
  for (const std::optional<Card>& card : cards) {
    // The test against Joker keeps it and the values above it out of the 13 counters; empty and
    // unheld slots add nothing.
    if (card && card->IsHeld() && card->GetValue() < V::Joker) ++held[static_cast<size_t>(card->GetValue())];
  }
  Ranks ranks{V::None, V::None};
  if (!deuces) {
    // i is the next free entry for a high pair: holding J J Q Q fills both entries, while holding
    // 9 9 fills neither.
    size_t i = 0;
    for (int r = 0; r < 13; ++r) {
      const V rank = static_cast<V>(r);
      const int n = held[static_cast<size_t>(r)];
      if (n >= 3) {
        ranks[0] = rank;
      } else if (n == 2 && IsHigh(rank) && i < ranks.size()) {
        ranks[i++] = rank;
      }
    }
    return ranks;
  }
  const int twos = held[static_cast<size_t>(V::Two)];
  V lastPaired = V::None;
  for (int r = 0; r < 13; ++r) {
    // Later ranks overwrite earlier ones, so of two held pairs only the one with the higher enum
    // value remains.
    if (r != static_cast<int>(V::Two) && held[static_cast<size_t>(r)] >= 2) lastPaired = static_cast<V>(r);
  }
  if (twos == 0) {
    ranks[0] = lastPaired;
  } else {
    // Holding 2 2 7 7 gives Two and Seven; holding 2 2 2 7 7 gives Two alone, because three held
    // Twos leave the second entry at None.
    ranks[0] = V::Two;
    if (twos < 3) ranks[1] = lastPaired;
  }
  return ranks;
}

// Base hands come first, then the bonus hands. Empty bonus references are left out, so a position
// here equals the hand index only while every bonus reference is live.
std::vector<Hand*> RuddevalDealingSystem::allHands() const {
  std::vector<Hand*> hands;
  for (const Engine::Ref<Hand>& hand : Hands) hands.push_back(hand.Get());
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    if (RuddevalBonusHand* h = hand.Get()) hands.push_back(h);
  }
  return hands;
}

// Turns a round-wide index into a place in bonusHands: with three base hands, index 4 is bonus
// hand 1. Base indices and indices past the end give null.
Hand* RuddevalDealingSystem::BonusHandAt(int index) const {
  const int j = index - HandCount();
  if (j < 0 || j >= static_cast<int>(bonusHands.size())) return nullptr;
  return bonusHands[static_cast<size_t>(j)].Get();
}

// Three base hands and four bonus hands make 7. The base class is called by its qualified name
// because this class's DrawHands calls back here, and a virtual call would recurse without end.
int RuddevalDealingSystem::GetHandsToDrawTo() {
  if (!bonusHands.empty()) return HandCount() + static_cast<int>(bonusHands.size());
  return DealingSystem::DrawHands();
}

RuddevalHand* RuddevalDealingSystem::GetHandAll(int index) const {
  Hand* hand = index < HandCount() ? GetHand(index) : BonusHandAt(index);
  return dynamic_cast<RuddevalHand*>(hand);
}

// None is ruled out first, since an unused entry of bonusCardRank holds None and would otherwise
// match.
bool RuddevalDealingSystem::IsStickyRank(V rank) const {
  return rank != V::None && (bonusCardRank[0] == rank || bonusCardRank[1] == rank);
}

void RuddevalDealingSystem::BeginDealing() {
  bonusCardRank = {V::None, V::None};
  BonusDrawPause = false;
  if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) {
    look->SetBackgroundFlames(false);
    look->StopBonusInfoBoxAnimating(false);
  }
  // Runs before the base deal, so that every override that looks at bonusHands sees an empty list
  // and treats the new round as one of base hands only.
  ResetBonusHands();
  DealingSystem::BeginDealing();
  HideAllCards();
}

void RuddevalDealingSystem::BeginDrawing() {
  if (RuddevalStickyHand* sticky = RuddevalStickyHand::Instance(); sticky != nullptr && sticky->IsStickyHandActive()) {
    // The ranks are read here, once the holds are made, and before the base call starts the draw.
    // If no sticky hand is active they stay None from BeginDealing, and ProcessDrawnCard returns
    // at once.
    SetBonusCardRank();
  }
  if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) look->StopBonusInfoBoxAnimating(false);
  DealingSystem::BeginDrawing();
}

bool RuddevalDealingSystem::ShouldDraw(int hand, int slot) {
  if (slot > 4) return false;
  Hand* target = hand < HandCount() ? GetHand(hand) : BonusHandAt(hand);
  return target == nullptr || target->CanDraw(slot);
}

// An index outside the round's hands, or a missing hand, gives the neutral multiplier 1.
int RuddevalDealingSystem::GetHandMultiplier(int hand) {
  const std::vector<Hand*> hands = allHands();
  if (hand < 0 || hand >= static_cast<int>(hands.size()) || hands[static_cast<size_t>(hand)] == nullptr) return 1;
  return hands[static_cast<size_t>(hand)]->GetHandMultiplier();
}

int RuddevalDealingSystem::BonusWinnings() const {
  int total = 0;
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    if (RuddevalBonusHand* h = hand.Get()) total += h->Winnings;
  }
  return total;
}

// The argument is ignored: both parts are summed afresh on each call, so base winnings of 15 and
// bonus winnings of 20 give 35.
int RuddevalDealingSystem::GetGameWinnings(bool) { return SumBetHandWinnings() + BonusWinnings(); }

void RuddevalDealingSystem::HideAllCards() {
  DealingSystem::HideAllCards();
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    if (HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr) {
      view->HideAllCards();
      view->HideHandIndicator();
    }
  }
}

// Listeners get the request before the card is placed in the hand. Only a draw that
// DrawIntoUnheldSlot reports as done goes on to the sticky test.
void RuddevalDealingSystem::OnDrawCard(const DealCardRequest& request) {
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::DrawCard>::Broadcast(request);
  if (DrawIntoUnheldSlot(GetHandAll(request.Hand), request) && !bonusHands.empty()) ProcessDrawnCard(request.Hand, request.Card);
}

void RuddevalDealingSystem::AnnounceNextDrawnCard(const DealCardRequest& request) {
  Hand* hand = request.Hand < HandCount() ? GetHand(request.Hand) : BonusHandAt(request.Hand);
  if (hand == nullptr || !hand->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
}

void RuddevalDealingSystem::HideOtherHands(int slot) {
  if (bonusHands.empty()) return DealingSystem::HideOtherHands(slot);
  const std::vector<Hand*> hands = allHands();
  // Starts at 1 because hand 0 is the hand the others mirror; here the other base hands and the
  // bonus hands are treated alike.
  for (size_t i = 1; i < hands.size(); ++i) {
    if (hands[i] != nullptr) hands[i]->HideCard(slot);
  }
}

// The card is needed only by the base path. With bonus hands in play, each hand is told just the
// slot and shows what it has there.
void RuddevalDealingSystem::ShowOtherHands(int slot, const Card& card) {
  if (bonusHands.empty()) return DealingSystem::ShowOtherHands(slot, card);
  const std::vector<Hand*> hands = allHands();
  for (size_t i = 1; i < hands.size(); ++i) {
    if (hands[i] != nullptr) hands[i]->ShowCard(slot);
  }
}

void RuddevalDealingSystem::OnInterfaceRegister(HandInterfaceBehaviour* view) {
  // RegisterBonusHandView gets the first chance at the view; the base registration runs only when
  // it declines.
  if (!RegisterBonusHandView(view)) DealingSystem::OnInterfaceRegister(view);
}

void RuddevalDealingSystem::SetStateCollectWinnings() {
  if (Manager::GetState() != GameStateType::Drawing) return DealingSystem::SetStateCollectWinnings();
  // A repeated call while the collect is pending must not queue a second one or start the scroll
  // again.
  if (IsInvoking("Collect")) return;
  if (!bonusHands.empty()) {
    if (RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance()) scroll->StartScroll(false, 0, false);
  }
  const float delay = bonusHands.empty() ? 0.0f : kBonusEndDelay;
  // The base version is named explicitly: calling this override again during Drawing would lead
  // back into the delay instead of collecting. The wait is 0.5 seconds after a bonus round,
  // otherwise zero.
  Invoke("Collect", [this] { DealingSystem::SetStateCollectWinnings(); }, delay);
}

bool RuddevalDealingSystem::HoldsDraw() { return BonusDrawPause || DealingSystem::HoldsDraw(); }

// Acts once per draw, after the last base hand: with three base hands, hand 2 passes because 2 + 1
// equals HandCount().
void RuddevalDealingSystem::AfterHandDrawn(int hand) {
  // The view scrolls up to the bonus hands before the first of them draws; the scroll holds the draw meanwhile.
  if (bonusHands.empty() || hand + 1 != HandCount()) return;
  if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) look->PlayMainLightningAnimation();
  if (RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance()) scroll->StartScroll(true, 0, false);
}

// ================================================================ the award

void RuddevalDealingSystem::CheckDealtCards() {
  RuddevalBonusManager* bonus = RuddevalBonusManager::Instance();
  Hand* hand0 = GetHand(0);
  if (bonus == nullptr || hand0 == nullptr) return;
  const HandResultType dealt = hand0->GetResult();
  if (!bonus->CheckBonusWon()) return;
  bonus->OnBonusAwarded(dealt);
  const RuddevalBonusHandManager* manager = RuddevalBonusHandManager::Instance();
  // Read after OnBonusAwarded, so that hands added by the award are included. This is a copy of
  // the references, so later changes to the manager's list do not show here; without a manager the
  // list becomes empty.
  bonusHands = manager != nullptr ? manager->bonusHands : std::vector<Engine::Ref<RuddevalBonusHand>>{};
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    // The cards of bonus hands take no presses, because their holds follow those of hand 0.
    if (RuddevalHandInterfaceBehaviour* view = ViewOf(hand.Get())) view->SetButtonStates(false);
  }
  if (!bonusHands.empty()) ShowAward();
  // Packs must be in place before the silent deal starts, since SilentlyDealToBonusHands passes
  // over a hand that has none.
  SetBonusHandPacks();
  if (!bonusHands.empty()) StartRoutine(SilentDealAtEndOfFrame());
}

void RuddevalDealingSystem::ShowAward() {
  if (RuddevalAnimationController* look = RuddevalAnimationController::Instance()) {
    look->SetBonusBoxState(2);
    look->PlayHandLightningAnimation();
  }
  // The time at the top grows with the award: ten hands stay 10 * 0.2 = 2 seconds plus kWait.
  const float stay = static_cast<float>(bonusHands.size()) * kLightUpStep + RuddevalScreenScroll::kWait;
  if (RuddevalScreenScroll* scroll = RuddevalScreenScroll::Instance()) return scroll->StartScroll(true, stay, true);
  // Without a scrolled screen the hands light up where they stand.
  if (RuddevalBonusHandManager* lights = RuddevalBonusHandManager::Instance()) lights->StartRoutine(lights->BonusWonAnimation());
}

void RuddevalDealingSystem::SetBonusHands(const std::vector<Engine::Ref<RuddevalBonusHand>>& hands) { bonusHands = hands; }

// CreatePack is called once per hand, so what one bonus hand draws does not use up another's
// cards. The view is also told which dealing system it belongs to.
void RuddevalDealingSystem::SetBonusHandPacks() {
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    RuddevalBonusHand* h = hand.Get();
    if (h == nullptr) continue;
    h->SetPack(CreatePack());
    if (HandInterfaceBehaviour* view = h->GetInterface()) view->SetManager(this);
  }
}

// The check reads bonusHands afresh each time. Empty references do not block it, and a list
// cleared meanwhile counts as started, so the routine then ends without copying anything.
Engine::Routine RuddevalDealingSystem::SilentDealAtEndOfFrame() {
  // A new hand clears its slots when it starts: the copy waits until every bonus hand has.
  const auto started = [this] {
    for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
      if (hand && !hand->CardsInitialized) return false;
    }
    return true;
  };
  if (!started()) co_await Engine::Until(started);
  SilentlyDealToBonusHands();
}

// Copies hand 0 slot by slot, skipping its empty slots. Hand 0 must already be dealt.
void RuddevalDealingSystem::SilentlyDealToBonusHands() {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    RuddevalBonusHand* h = hand.Get();
    if (h == nullptr || h->GetPack() == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      const std::optional<Card>& card = hand0->GetCard(slot);
      if (!card) continue;
      h->SilentDeal(slot, *card, true);
      // Holds made before the copy reach the bonus hand too.
      if (card->IsHeld()) h->ShowCard(slot);
    }
  }
}

void RuddevalDealingSystem::ResetBonusHands() {
  // Has to come before the clear, because the highlights are found by walking bonusHands.
  ResetAllCardHighlights();
  bonusHands.clear();
}

void RuddevalDealingSystem::ResetAllCardHighlights() {
  for (const Engine::Ref<RuddevalBonusHand>& hand : bonusHands) {
    if (RuddevalHandInterfaceBehaviour* view = ViewOf(hand.Get())) view->HideAllHighlights();
  }
}

// ================================================================ sticky cards

void RuddevalDealingSystem::SetBonusCardRank() {
  Hand* hand0 = GetHand(0);
  const RuddevalBonusManager* bonus = RuddevalBonusManager::Instance();
  if (hand0 == nullptr) return;
  Cards cards;
  for (int slot = 0; slot < 5; ++slot) cards[static_cast<size_t>(slot)] = hand0->GetCard(slot);
  // The held flags travel with the copied cards. Without a bonus manager the natural rules apply;
  // without hand 0 the method has already returned and the ranks stay as they were.
  bonusCardRank = StickyRanks(cards, bonus != nullptr && RuddevalBonusManager::IsDeucesGame(bonus->activeGameType));
}

void RuddevalDealingSystem::ProcessDrawnCard(int handIndex, int slot) {
  if (bonusCardRank[0] == V::None && bonusCardRank[1] == V::None) return;
  RuddevalHand* hand = GetHandAll(handIndex);
  if (hand == nullptr) return;
  const std::optional<Card>& card = hand->GetCard(slot);
  if (!card || !IsStickyRank(card->GetValue())) return;
  // Only a bonus hand with another after it can pass a card on. With three base and four bonus
  // hands, last is 6, so hands 3 to 5 copy and hand 6 neither copies nor marks its card.
  const int last = HandCount() + static_cast<int>(bonusHands.size()) - 1;
  if (handIndex < HandCount() || handIndex >= last) return;
  if (bFinishingEarly) {
    // The instant finish: the same copies, at once, before the later hands draw.
    if (RuddevalHandInterfaceBehaviour* view = hand->Interface()) view->HighlightCard(slot);
    CopyIntoLaterHands(handIndex, slot, *card, -1);
    return;
  }
  // Set before the routine starts, so that no later hand draws into the slot before its copy
  // arrives.
  SetDrawPause(true);
  const RuddevalAudioManager* audio = RuddevalAudioManager::Instance();
  // The routine takes the card by value, as it runs on after this reference into the hand is out
  // of scope. Without an audio manager the wait for the sound is zero.
  StartRoutine(WaitForBonusDrawSound(audio != nullptr ? audio->bonusRankHit.length : 0.0f, handIndex, slot, *card));
}

// With onlyHand at -1 every hand after handIndex gets the card; otherwise just that one does,
// which lets BonusCardDrawn space the copies out. Hands that are missing or have no pack are
// skipped.
void RuddevalDealingSystem::CopyIntoLaterHands(int handIndex, int slot, const Card& card, int onlyHand) {
  const int end = HandCount() + static_cast<int>(bonusHands.size());
  for (int next = handIndex + 1; next < end; ++next) {
    if (onlyHand >= 0 && next != onlyHand) continue;
    RuddevalHand* later = GetHandAll(next);
    if (later == nullptr || later->GetPack() == nullptr) continue;
    later->DealSpecific(slot, card, true, true, true);
    later->ShowCard(slot);
    if (RuddevalHandInterfaceBehaviour* view = later->Interface()) view->HighlightCard(slot);
  }
}

// Marks the card that hit, waits out the sound, then hands over to BonusCardDrawn. The draw stays
// paused throughout, and this routine relies on BonusCardDrawn to release it.
Engine::Routine RuddevalDealingSystem::WaitForBonusDrawSound(float seconds, int handIndex, int slot, Card card) {
  if (RuddevalHand* hand = GetHandAll(handIndex)) {
    if (RuddevalHandInterfaceBehaviour* view = hand->Interface()) view->HighlightCard(slot);
  }
  if (RuddevalAudioManager* audio = RuddevalAudioManager::Instance()) audio->PlayBonusRankHit();
  co_await Engine::Seconds(seconds);
  co_await BonusCardDrawn(handIndex, slot, card);
}

// Both ways out clear the pause; an exit that did not would leave the draw held.
Engine::Routine RuddevalDealingSystem::BonusCardDrawn(int handIndex, int slot, Card card) {
  const int end = HandCount() + static_cast<int>(bonusHands.size());
  if (handIndex >= end - 1) {
    SetDrawPause(false);
    co_return;
  }
  // A hit in hand 3 of seven copies to hands 4, 5 and 6 at 0.25 seconds each, then waits 1 second,
  // so the draw resumes 1.75 seconds after the hit sound.
  for (int next = handIndex + 1; next < end; ++next) {
    CopyIntoLaterHands(handIndex, slot, card, next);
    if (RuddevalAudioManager* audio = RuddevalAudioManager::Instance()) audio->PlayBonusRankHeld();
    co_await Engine::Seconds(kStickyCopyStep);
  }
  co_await Engine::Seconds(kStickyCopyEnd);
  SetDrawPause(false);
}

float RuddevalDealingSystem::StackTimeDelta() { return Manager::GetTimePerCard(false); }

}  // namespace Poker::Ruddeval
