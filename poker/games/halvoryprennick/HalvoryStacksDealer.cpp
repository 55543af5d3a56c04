/*
 * Deals, draws and pays a set of base hands plus the bonus hands that a roll may add. BeginDealing
 * clears the last game, makes the roll and loads it into two cards; when the multiplier card fires
 * in AfterPreDealCard, BonusDealPause holds the deal until the reveal routine clears it. Bonus
 * hands are numbered after the base hands, and GetHandAll turns such a number into a hand. Many
 * overrides run the base dealer's step and then repeat it for the bonus hands, passing over those
 * switched off wherever cards or wins are involved.
 */
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusBoxes.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusCards.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusHand.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusLogic.h"
#include "poker/games/halvoryprennick/HalvoryStacksBonusUI.h"
#include "poker/games/halvoryprennick/HalvoryStacksCardScroll.h"
#include "poker/games/halvoryprennick/HalvoryStacksSideCatController.h"

namespace Poker::HalvoryPrennick {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

HalvoryStacksCardScroll* Scroll() { return HalvoryStacksCardScroll::Instance(); }
HalvoryStacksBonusUI* BonusUI() { return HalvoryStacksBonusUI::Instance(); }
}  // namespace

// The cast gives nullptr when the current dealing system is some other dealer, so callers have to
// check the result.
HalvoryStacksDealer* HalvoryStacksDealer::Instance() { return dynamic_cast<HalvoryStacksDealer*>(GetInstance()); }

// The award is split over two scroll screens: 16 bonus hands with 5 base hands fill the middle
// screen with 8 and leave 8 for the top. A base count outside the three cases gives 0.
int HalvoryStacksDealer::GetBonusHandsForAmountOfHands(int baseHands) {
  switch (baseHands) {
    case 3: return 9;
    case 5: return 16;
    case 10: return 30;
    default: return 0;
  }
}

// ================================================================ hands

HalvoryStacksHand* HalvoryStacksDealer::GetHalvoryHand(int index) const {
  return dynamic_cast<HalvoryStacksHand*>(GetHand(index));
}

HalvoryStacksBonusHand* HalvoryStacksDealer::GetBonusHand(int i) const {
  // An index out of range and an empty slot both answer nullptr, so callers need a single check.
  if (i < 0 || i >= static_cast<int>(bonusHands.size())) return nullptr;
  return bonusHands[static_cast<size_t>(i)].Get();
}

// With 5 base hands, index 4 is the last base hand, 5 is bonus slot 0 and 20 is bonus slot 15. An
// index past the last slot gives nullptr.
Hand* HalvoryStacksDealer::GetHandAll(int index) const {
  return index < HandCount() ? GetHand(index) : GetBonusHand(index - HandCount());
}

int HalvoryStacksDealer::GetHandsToDrawTo() {
  // After an award of 16 to 5 base hands the draw covers 21 hands. Before an award the manager's
  // own number is used.
  if (DrawToBonusHands) return NumBonusHands + HandCount();
  Manager* manager = Manager::GetInstance();
  return manager != nullptr ? manager->GetHandsToDrawTo() : 0;
}

// Switches the first n slots on and the rest off at once, without the reveal. It leaves
// DrawToBonusHands alone, so this call by itself does not extend the draw.
void HalvoryStacksDealer::SetNumberBonusHands(int n) {
  NumBonusHands = n;
  for (int i = 0; i < static_cast<int>(bonusHands.size()); ++i) {
    if (HalvoryStacksBonusHand* hand = GetBonusHand(i)) {
      if (i < n) {
        hand->EnableBonusHand();
      } else {
        hand->DisableBonusHand();
      }
    }
  }
}

// Switches all slots alike and does not touch NumBonusHands.
void HalvoryStacksDealer::EnableBonusHands(bool enable) {
  for (const auto& ref : bonusHands) {
    if (HalvoryStacksBonusHand* hand = ref.Get()) {
      if (enable) {
        hand->EnableBonusHand();
      } else {
        hand->DisableBonusHand();
      }
    }
  }
}

void HalvoryStacksDealer::ResetAllCardStates() {
  // Cards are hidden while the awarded hands are still on; switching those off then clears their
  // winnings.
  HideAllCards();
  SetNumberBonusHands(0);
}

void HalvoryStacksDealer::BonusBetChanged(bool active) {
  // Turning the bet on needs no work here, because BeginDealing reads the bet itself when it
  // decides whether to roll.
  if (active) return;
  DisableExtraHands();
  if (HalvoryStacksBonusUI* ui = BonusUI()) ui->SetDefaultMidScreenTextMessages();
}

// ================================================================ multipliers

void HalvoryStacksDealer::SetSpecificHandMultiplier(int hand, int multiplier) {
  // Values below 2 are stored as 1, so a 0 cannot wipe out a hand's pay.
  if (Hand* target = GetHandAll(hand)) target->SetHandMultiplier(multiplier < 2 ? 1 : multiplier);
}

void HalvoryStacksDealer::SetHandMultiplier(int multiplier) {
  // Counts the slots and not NumBonusHands, so bonus hands that are still switched off carry the
  // multiplier before they are revealed.
  const int all = HandCount() + static_cast<int>(bonusHands.size());
  for (int i = 0; i < all; ++i) SetSpecificHandMultiplier(i, multiplier);
}

int HalvoryStacksDealer::GetHandMultiplier(int hand) {
  Hand* target = GetHandAll(hand);
  // A missing hand answers 1, which leaves a product unchanged, just as GetHandWin answers 0,
  // which leaves a sum unchanged.
  return target != nullptr ? target->GetHandMultiplier() : 1;
}

int HalvoryStacksDealer::GetHandWin(int hand) {
  Hand* target = GetHandAll(hand);
  return target != nullptr ? target->GetWinnings() : 0;
}

void HalvoryStacksDealer::ResetMultipliers() {
  if (HalvoryStacksSideCatController* sides = HalvoryStacksSideCatController::Instance()) sides->SetMultiplier(1);
  SetHandMultiplier(1);
}

void HalvoryStacksDealer::DealComplete() {
  // The side controller gets the multiplier only now, while the hands had it at the award. Setting
  // NextMultiplier back to 1 makes a second call do nothing.
  if (NextMultiplier <= 1) return;
  if (HalvoryStacksSideCatController* sides = HalvoryStacksSideCatController::Instance()) {
    sides->SetMultiplier(NextMultiplier);
  }
  NextMultiplier = 1;
}

void HalvoryStacksDealer::HalvoryMultiplierAwarded(int m) {
  NextMultiplier = m;
  SetHandMultiplier(m);
}

void HalvoryStacksDealer::HalvoryBonusHandsAwarded(int n) {
  // Set before the reveal starts: from here on GetHandsToDrawTo counts the bonus hands and
  // AnnounceNextDrawnCard accepts them.
  DrawToBonusHands = true;
  reveal_ = StartRoutine(SetNumberBonusHandsWithAnimation(n));
}

// ================================================================ lifecycle and messages

void HalvoryStacksDealer::OnStart() {
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand == nullptr) continue;
    // Each bonus hand gets a pack from its own CreatePack call, so it does not draw from the pack
    // of another hand. LastNewPack ends up as the one made last.
    LastNewPack = CreatePack();
    hand->SetPack(LastNewPack);
    if (HandInterfaceBehaviour* view = hand->GetInterface()) view->SetManager(this);
  }
  DisableExtraHands();
}

void HalvoryStacksDealer::OnEnableComplete() { Listen(true); }

void HalvoryStacksDealer::OnDisableComplete() { Listen(false); }

// The same lines add and remove the handlers, with this object as their owner, so a message added
// here is also given up on disable.
void HalvoryStacksDealer::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& active) { BonusBetChanged(active); }});
  Wire<M::PreDealCard>(add, {this, [this](const DealCardRequest& r) { AfterPreDealCard(r); }});
}

void HalvoryStacksDealer::OnPaytableSet(Paytable* paytable) {
  HalvoryStacksBonusLogic::OnPayTableSet(paytable);
  if (HalvoryStacksCardScroll* scroll = Scroll()) scroll->SetSecondScreenHandAmount();
  DealingSystem::OnPaytableSet(paytable);
  Engine::Log::Info("Max Hands = ", maxHands(), " Max Bonus Hands = ", maxBonusHands());
  // The slots of the previous paytable are cleared before the banners are set, and the default
  // banner text shows the maximum for the new hand count.
  DisableExtraHands();
  HideAllCards();
  SetNumberBonusHands(0);
  if (HalvoryStacksBonusUI* ui = BonusUI()) {
    ui->SetHandTypeBanners(HandCount());
    ui->SetDefaultMidScreenTextMessages();
  }
}

// ================================================================ the deal

void HalvoryStacksDealer::BeginDealing() {
  if (HalvoryStacksCardScroll* scroll = Scroll()) {
    // UpdateScrollPosition does not touch the flags, so they are set by hand here. Without that
    // the first bonus hand of a new deal would not move the view if the last game had ended higher
    // up.
    scroll->UpdateScrollPosition("bottom");
    scroll->isBottom = true;
    scroll->isTop = false;
    scroll->SetScrollButtonsActive(false);
  }
  HideAllCards();
  SetNumberBonusHands(0);
  if (HalvoryStacksBonusUI* ui = BonusUI()) {
    ui->ResetTopScreenAnimation();
    ui->SetDefaultMidScreenTextMessages();
  }
  DrawToBonusHands = false;
  BonusDealPause = false;
  NextMultiplier = 1;
  SetHandMultiplier(1);
  // Arms the roll, so it has to come before CheckForMultiplierAndBonusHands; otherwise
  // RollForHalvory would return without drawing and the last game's values would stand.
  HalvoryStacksBonusLogic::OnGameStart();
  if (HalvoryStacksBonusBox* box = HalvoryStacksBonusBox::Instance()) box->SetLastGame(false);
  if (HalvoryStacksBonusHandsBox* box = HalvoryStacksBonusHandsBox::Instance()) box->SetLastGame(false);
  if (HalvoryStacksBonusCard* card = HalvoryStacksBonusCard::Instance()) card->Hide();
  if (HalvoryStacksBonusHandCard* card = HalvoryStacksBonusHandCard::Instance()) card->Hide();
  // Both cards are loaded before the base class starts dealing, because AfterPreDealCard asks the
  // multiplier card about the cards of hand 0 as they come.
  CheckForMultiplierAndBonusHands();
  DealingSystem::BeginDealing();
}

void HalvoryStacksDealer::CheckForMultiplierAndBonusHands() {
  HalvoryStacksBonusCard* multiplierCard = HalvoryStacksBonusCard::Instance();
  HalvoryStacksBonusHandCard* handsCard = HalvoryStacksBonusHandCard::Instance();
  // Both cards get 1, the value for no feature, so nothing from the last game is left in them.
  auto noFeature = [&] {
    if (multiplierCard != nullptr) multiplierCard->Multiplier = 1;
    if (handsCard != nullptr) handsCard->BonusHands = 1;
  };
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without the bonus bet no roll is made, and the logic keeps the multiplier 1 that OnGameStart
  // gave it.
  if (bets == nullptr || !bets->IsBonusBetActive(0)) {
    noFeature();
    return;
  }
  HalvoryStacksBonusLogic::RollForHalvory();
  // A scene with fewer slots than the roll awards shows the slots it has; without two, no feature can play.
  const int hands = std::min(HalvoryStacksBonusLogic::AmountOfBonusHands(), static_cast<int>(bonusHands.size()));
  if (HalvoryStacksBonusLogic::Multiplier() <= 1 || hands < 2 || multiplierCard == nullptr || handsCard == nullptr) {
    noFeature();
    return;
  }
  multiplierCard->Multiplier = HalvoryStacksBonusLogic::Multiplier();
  multiplierCard->CardIndex = Engine::Random::Range(0, 4);
  handsCard->BonusHands = hands;
  // The hands card takes the place right after the multiplier card: index 2 for one gives index 3
  // for the other.
  handsCard->CardIndex = multiplierCard->CardIndex + 1;
}

void HalvoryStacksDealer::AfterPreDealCard(const DealCardRequest& request) {
  // Only hand 0 can carry the feature card, only during the deal, and a pause already running is
  // not started twice.
  if (request.Hand != 0 || Manager::GetState() != GameStateType::Dealing || BonusDealPause) return;
  HalvoryStacksBonusCard* card = HalvoryStacksBonusCard::Instance();
  if (card != nullptr && card->Trigger(request.Card)) BonusDealPause = true;
}

void HalvoryStacksDealer::UpdateDeal() {
  // resumeWaiting_ covers the moment after the pause ends but before the waiting routine has run;
  // without it an ordinary deal step could slip in ahead of the instant finish.
  if (BonusDealPause || resumeWaiting_) return;
  DealingSystem::UpdateDeal();
}

void HalvoryStacksDealer::FinishDealingInstantly() {
  // The base call can itself set the pause, when it deals the card that fires. That is why the
  // pause is tested again below instead of in an else branch.
  if (!BonusDealPause) DealingSystem::FinishDealingInstantly();
  // The card that fired counts as dealt; the rest of the deal follows once the reveal lets it go.
  if (BonusDealPause && !resumeWaiting_) {
    // The mark is set again so that the deal still counts as finishing instantly during the pause,
    // and resumeWaiting_ keeps repeated presses from starting more routines.
    bFinishingInstantly = true;
    resumeWaiting_ = true;
    StartRoutine(FinishDealingAfterPause());
  }
}

Engine::Routine HalvoryStacksDealer::FinishDealingAfterPause() {
  while (BonusDealPause) co_await Engine::NextFrame();
  // Cleared before the second call, so that a pause met there could start a wait of its own. The
  // state is checked because the game may have left the deal in the meantime.
  resumeWaiting_ = false;
  if (Manager::GetState() == GameStateType::Dealing) FinishDealingInstantly();
}

// Gives each enabled bonus hand a copy of hand 0's five cards, passing over slots where hand 0 has
// no card yet.
void HalvoryStacksDealer::DealHandZeroIntoBonusHands() {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand == nullptr || !hand->IsEnabled) continue;
    for (int slot = 0; slot < 5; ++slot) {
      if (const std::optional<Card>& card = hand0->GetCard(slot)) hand->SilentDeal(slot, *card, true, true);
    }
  }
}

void HalvoryStacksDealer::FinishDealing() {
  DealingSystem::FinishDealing();
  // After a dealt royal the copy was already made in RoyalFlushDealt, so it is not made again.
  if (!GetRoyalFlushesDealt()) DealHandZeroIntoBonusHands();
}

// Brings one slot of the enabled bonus hands in line with hand 0: a held card is shown and held,
// another is hidden and released until the draw replaces it. The slot must be 0 to 4, as it
// indexes Cards directly.
void HalvoryStacksDealer::HoldBonusHandCards(int slot) {
  HandInterfaceBehaviour* view0 = nullptr;
  if (Hand* hand0 = GetHand(0)) view0 = hand0->GetInterface();
  // The hold is read from the indicator on screen, not from the card; without a view the slot
  // counts as not held.
  const bool held = view0 != nullptr && view0->IsHeldIndicatorShown(slot);
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand == nullptr || !hand->IsEnabled) continue;
    std::optional<Card>& card = hand->Cards[static_cast<size_t>(slot)];
    if (held) {
      hand->ShowCard(slot);
      if (card) card->Hold();
    } else {
      hand->HideCard(slot);
      if (card) card->Unhold();
    }
  }
}

// Shows and holds all five slots whatever hand 0 has held, unlike HoldBonusHandCards.
void HalvoryStacksDealer::HoldAllCardsInBonusHands() {
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand == nullptr || !hand->IsEnabled) continue;
    for (int slot = 0; slot < 5; ++slot) {
      hand->ShowCard(slot);
      if (std::optional<Card>& card = hand->Cards[static_cast<size_t>(slot)]) card->Hold();
    }
  }
}

// ================================================================ the draw

void HalvoryStacksDealer::UpdateDraw() {
  // Repeated at each draw update, so the player cannot scroll away while the view follows the
  // hands being drawn.
  if (HalvoryStacksCardScroll* scroll = Scroll()) scroll->SetScrollButtonsActive(false);
  DealingSystem::UpdateDraw();
}

void HalvoryStacksDealer::AfterHandDrawn(int hand) {
  // The view moves on to the hand after the one just drawn: with 5 base hands, finishing hand 4
  // opens the middle screen and finishing hand 12 the top one.
  if (DrawToBonusHands && NumBonusHands > 0) UpdateActiveHandIndex(hand + 1);
}

bool HalvoryStacksDealer::ShouldDraw(int hand, int slot) {
  if (slot > 4) return false;
  Hand* target = GetHandAll(hand);
  // A hand that does not exist answers true; OnDrawCard then broadcasts the request and does
  // nothing more with it.
  return target == nullptr || target->CanDraw(slot);
}

void HalvoryStacksDealer::AnnounceNextDrawnCard(const DealCardRequest& request) {
  const bool bonus = request.Hand >= HandCount();
  // Before an award a bonus index is treated as having no hand, so its card is skipped, as is a
  // slot that cannot draw.
  Hand* hand = bonus && !DrawToBonusHands ? nullptr : GetHandAll(request.Hand);
  if (hand == nullptr || !hand->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
}

void HalvoryStacksDealer::OnDrawCard(const DealCardRequest& request) {
  // Sent before the checks, so listeners also hear of requests that are dropped below, such as one
  // for a held card.
  Common::Core::MessengerMessage<M::DrawCard>::Broadcast(request);
  Hand* hand = GetHandAll(request.Hand);
  if (hand == nullptr || request.Card < 0 || request.Card > 4) return;
  if (const std::optional<Card>& card = hand->GetCard(request.Card); card && card->IsHeld()) return;
  if (request.bSpecific) {
    hand->DealSpecific(request.Card, request.SpecificCard, request.bInstant, true, false);
  } else {
    hand->Draw(request.Card, request.bInstant);
  }
}

void HalvoryStacksDealer::SetStateCollectWinnings() {
  if (HalvoryStacksBonusLogic::Multiplier() > 1) {
    if (HalvoryStacksBonusBox* box = HalvoryStacksBonusBox::Instance()) box->SetLastGame(true);
  }
  if (Manager::GetState() == GameStateType::Drawing) {
    // Going back to hand 0 sets the scroll flags to the bottom, so the next line brings up only
    // the up button. This happens only when the winnings are collected straight from the draw.
    UpdateActiveHandIndex(0);
    if (HalvoryStacksCardScroll* scroll = Scroll()) scroll->SetScrollButtonsActive(true);
  }
  DealingSystem::SetStateCollectWinnings();
}

void HalvoryStacksDealer::UpdateActiveHandIndex(int index, std::function<void()> callback) {
  // Without a scroll object the callback is not run.
  if (HalvoryStacksCardScroll* scroll = Scroll()) scroll->UpdateTargetHand(index, std::move(callback));
}

// ================================================================ wins

int HalvoryStacksDealer::GetGameWinnings(bool isRollupCheck) {
  int total = DealingSystem::GetGameWinnings(isRollupCheck);
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    // Only enabled hands are added to the base total.
    if (hand != nullptr && hand->IsEnabled) total += hand->GetWinnings();
  }
  return total;
}

void HalvoryStacksDealer::MatchOtherHands(int slot, const Card& card) {
  DealingSystem::MatchOtherHands(slot, card);
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand != nullptr && hand->IsEnabled) hand->MatchCard(slot, card, true);
  }
}

void HalvoryStacksDealer::RoyalFlushDealt(HandResultType result) {
  // The bonus hands need their cards before the base class handles the royal, since they show and
  // pay it as well.
  DealHandZeroIntoBonusHands();
  DealingSystem::RoyalFlushDealt(result);
}

// Pays the dealt royal on the enabled bonus hands and returns their total. With
// bPermitPerHandMultipliers set, a pay of 800 at multiplier 3 is stored as 2400; the hand's deal
// winnings are added to the total but not to the stored pay.
int HalvoryStacksDealer::DealtRoyalOwnWinnings(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return 0;
  const int handsBet = bets->GetHandsBet();
  // Takes the bet of the last hand played: 5 hands bet gives index 4, and no hands bet gives 0
  // instead of -1.
  const int bet = bets->GetCurrentBet(std::max(handsBet - 1, 0));
  int total = 0;
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand == nullptr || !hand->IsEnabled) continue;
    if (bet > 0) {
      int pay = Manager::CollectWinnings(result, bet, hand->HandIndex, true, bDealtRoyalAtBonusStake);
      if (bets->bPermitPerHandMultipliers) pay *= hand->GetHandMultiplier();
      hand->SetWinnings(pay);
      hand->ShowWinnings(result, true);
      hand->ShowAllCards();
      total += hand->GetDealWinnings() + pay;
    }
    // Sent for each enabled hand even when the bet is 0, so listeners get one result per hand.
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
    PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  }
  return total;
}

// ================================================================ packs and views

void HalvoryStacksDealer::ReplaceAllCardsInAllPacksAndShuffle(float ignored) {
  DealingSystem::ReplaceAllCardsInAllPacksAndShuffle(ignored);
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    // Switched-off hands keep their packs as they are.
    if (hand != nullptr && hand->IsEnabled) hand->ReplaceAllCardsAndShuffle();
  }
}

void HalvoryStacksDealer::HideAllCards() {
  DealingSystem::HideAllCards();
  // Goes over switched-off slots too, so no card or indicator is left on a view that is enabled
  // again later.
  for (const auto& ref : bonusHands) {
    HalvoryStacksBonusHand* hand = ref.Get();
    if (hand == nullptr) continue;
    if (HandInterfaceBehaviour* view = hand->GetInterface()) {
      view->HideAllCards();
      view->HideHandIndicator();
    }
  }
}

// ================================================================ the bonus-hand reveal

float HalvoryStacksDealer::RevealSeconds(int n, int extraAnimations) {
  // Adds up the waits of TurnOnHandAnimation and must change with them. For 9 hands and 2 extra
  // animations it is the start, 9 steps, the end, 2 extras and the leaving time.
  return kRevealStartSeconds + kRevealStepSeconds * static_cast<float>(n) + kRevealEndSeconds +
         kRevealExtraSeconds * static_cast<float>(extraAnimations) + kRevealLeaveSeconds;
}

Engine::Routine HalvoryStacksDealer::SetNumberBonusHandsWithAnimation(int n) {
  const int multiplier = HalvoryStacksBonusCard::Instance() != nullptr ? HalvoryStacksBonusCard::Instance()->Multiplier : 1;
  if (HalvoryStacksBonusUI* ui = BonusUI()) {
    ui->SetWonMultiplierText(multiplier);
    ui->SetWonExtraHandsText(n);
  }
  // The full count is set before the hands appear one by one, so the draw covers all of them from
  // the start.
  NumBonusHands = n;
  // The step-by-step reveal runs as its own routine; this one ends a frame later without waiting
  // for it.
  StartRoutine(TurnOnHandAnimation(n, kRevealStepSeconds));
  co_await Engine::NextFrame();
}

// Switches on the awarded hands one step at a time, scrolling up as they fill the screens, then
// plays the won messages, returns to the base hands and releases the deal. revealDelay_ gathers
// the extra time that the optional animations need.
Engine::Routine HalvoryStacksDealer::TurnOnHandAnimation(int n, float waitTime) {
  revealDelay_ = 0;
  if (HalvoryStacksCardScroll* scroll = Scroll()) scroll->SetScrollButtonsActive(false);
  co_await Engine::Seconds(kRevealStartSeconds);
  const int base = HandCount();
  const bool maxed = n == maxBonusHands();
  for (int i = 0; i < static_cast<int>(bonusHands.size()); ++i) {
    HalvoryStacksBonusHand* hand = GetBonusHand(i);
    // Slots past the award are switched off without a wait, so they add nothing to the length of
    // the reveal.
    if (i >= n) {
      if (hand != nullptr) hand->DisableBonusHand();
      continue;
    }
    // The callback runs only for a hand that moves the view. With 5 base hands, slot 0 opens the
    // middle screen and slot 8, which is hand 13, the top one; an award of 8 or fewer never gets
    // there and adds no extra time.
    UpdateActiveHandIndex(base + i, [this] {
      HalvoryStacksCardScroll* scroll = HalvoryStacksCardScroll::Instance();
      if (scroll == nullptr || !scroll->isTop) return;
      if (HalvoryStacksBonusUI* ui = HalvoryStacksBonusUI::Instance()) ui->PlayTopScreenAnimation();
      revealDelay_ += kRevealExtraSeconds;
    });
    if (hand != nullptr) hand->EnableBonusHand();
    // The wait is the same for an empty slot, which keeps the length in line with RevealSeconds.
    co_await Engine::Seconds(waitTime);
    // True at the last awarded slot only, so the message plays once, after that hand's step.
    if (i + 1 == n) {
      if (HalvoryStacksBonusUI* ui = BonusUI()) {
        ui->PlayHandsWonAnimation(n, maxed, [this] {
          // Hand 0 can speak for all of them because SetHandMultiplier gives every hand the same
          // value. The second message starts from this callback so that the two do not overlap.
          if (GetHandMultiplier(0) != 10) return;
          if (HalvoryStacksBonusUI* won = HalvoryStacksBonusUI::Instance()) won->PlayMaxMultiplierWonAnimation();
        });
      }
    }
  }
  // The same test as in the callback above: when the maximum-multiplier message will play, the
  // reveal waits longer for it.
  if (GetHandMultiplier(0) == 10) revealDelay_ += kRevealExtraSeconds;
  // The wait is fixed now: a top-screen callback that comes later does not lengthen it.
  const float wait = revealDelay_ + kRevealEndSeconds;
  co_await Engine::Seconds(wait);
  // The view goes back to the bottom first, so that only the up button is offered by the next
  // line.
  UpdateActiveHandIndex(0);
  if (HalvoryStacksCardScroll* scroll = Scroll()) scroll->SetScrollButtonsActive(true);
  if (HalvoryStacksBonusCard* card = HalvoryStacksBonusCard::Instance()) card->HideCard();
  co_await Engine::Seconds(kRevealLeaveSeconds);
  // This lets the deal go on, in UpdateDeal or in FinishDealingAfterPause. It comes after the
  // leaving time, so no card is dealt while the feature card is still going away; if it were not
  // reached the deal would stand still.
  BonusDealPause = false;
  co_await Engine::NextFrame();
}

}  // namespace Poker::HalvoryPrennick
