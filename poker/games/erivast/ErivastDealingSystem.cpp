/*
 * Adds a two-round bonus hunt to the ordinary split-hand deal. When the deal ends, main hand 0 is
 * searched for royal cards of one suit; if it has at least two, they are held in six bonus hands.
 * The end of the main draw is then diverted into bonus round one and round two, each drawn
 * silently at once and revealed card by card, with round one's gains carried into round two.
 * Collecting and the totals follow. bonusPending_ marks a hunt whose rounds have not started,
 * while bonusRoundEnabled stays set until ResetBonusRound.
 */
#include "poker/games/erivast/ErivastDealingSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/erivast/ErivastAudioManager.h"
#include "poker/games/erivast/ErivastBonusHandInterface.h"
#include "poker/games/erivast/ErivastBonusRoundManager.h"
#include "poker/games/erivast/ErivastHand.h"
#include "poker/games/erivast/ErivastKnightController.h"
#include "poker/games/erivast/ErivastPlayScreenInterfaceBehaviour.h"
#include "poker/games/erivast/ErivastSplitBetBettingSystem.h"
#include "poker/games/erivast/ErivastStandardSplitHandInterfaceBehaviour.h"

namespace Poker::Erivast {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using V = Card::Value;

// Each bonus round also has three hands, so ResetBonusRound uses this count for the bonus rows
// too.
constexpr int kMainHands = 3;

// [lower][higher] by offset from the ten: ten 0, jack 1, queen 2, king 3, ace 4.
constexpr int kPairRank[5][5] = {{-1, 6, 7, 8, 9}, {6, -1, 0, 1, 2}, {7, 0, -1, 3, 4}, {8, 1, 3, -1, 5}, {9, 2, 4, 5, -1}};
// The same layout for games with wild cards. A lower number wins: ten and jack rank 0 here but 6
// in the table above.
constexpr int kPairRankWild[5][5] = {{-1, 0, 1, 5, 9}, {0, -1, 2, 3, 8}, {1, 2, -1, 4, 6}, {5, 3, 4, -1, 7}, {9, 8, 6, 7, -1}};

bool IsAnyRoyalFlush(HandResultType r) {
  return r == HandResultType::RoyalFlush || r == HandResultType::RoyalFlush_NoWild || r == HandResultType::RoyalFlush_Wild;
}

const char* SuitName(Card::Suit suit) {
  switch (suit) {
    case Card::Suit::Clubs: return "Clubs";
    case Card::Suit::Diamonds: return "Diamonds";
    case Card::Suit::Hearts: return "Hearts";
    case Card::Suit::Spades: return "Spades";
  }
  return "";
}

ErivastAudioManager* Audio() { return ErivastAudioManager::GetInstance(); }
ErivastKnightController* Knights() { return ErivastKnightController::GetInstance(); }
}  // namespace

// Null when the running dealing system is not of this type, so callers have to check.
ErivastDealingSystem* ErivastDealingSystem::GetInstance() {
  return dynamic_cast<ErivastDealingSystem*>(DealingSystem::GetInstance());
}

// Gives the rank of two royal values, 0 being the best, or -1 when a value lies outside ten to ace
// or both are equal. The suit passed to Card is a filler, as only the value is used. Both tables
// are symmetric, so the order of a and b does not matter: jack and queen without wild cards give
// offsets 1 and 2 and rank 0.
int ErivastDealingSystem::PairRank(Card::Value a, Card::Value b, bool wildDeuces) {
  const int x = Card(a, Card::Suit::Spades).ToEval(true) - 8, y = Card(b, Card::Suit::Spades).ToEval(true) - 8;
  if (x < 0 || y < 0 || x > 4 || y > 4) return -1;
  return wildDeuces ? kPairRankWild[x][y] : kPairRank[x][y];
}

void ErivastDealingSystem::OnAwake() {
  mainHandIndicatorsHidden = {};
  heldRFCardsOne = {};
  heldRFCardsTwo = {};
}

// One list serves for joining and leaving, chosen by add, so a message wired here is also unwired
// here. A press on a bet button clears the table and any hunt through ResetBonusRound.
void ErivastDealingSystem::ListenErivast(bool add) {
  WirePublic<P::ErivastActivateBonusRound>(add, {this, [this](const bool& b) { ActivateBonusRound(b); }});
  WirePublic<P::ErivastDeactivateBonusRound>(add, {this, [this](const bool& b) { DeactivateBonusRound(b); }});
  WirePublic<P::AnyBetButtonPressed>(add, {this, [this](const bool& b) { ResetBonusRound(b); }});
}

// Empty references are left out, so the list can be shorter than three; the order of the array is
// kept.
std::vector<ErivastHand*> ErivastDealingSystem::BonusHands(int round) const {
  std::vector<ErivastHand*> hands;
  for (const Engine::Ref<ErivastHand>& ref : round == 1 ? bonusHandsOne : bonusHandsTwo) {
    if (ErivastHand* hand = ref.Get()) hands.push_back(hand);
  }
  return hands;
}

std::vector<ErivastHand*> ErivastDealingSystem::AllBonusHands() const {
  std::vector<ErivastHand*> hands = BonusHands(1);
  for (ErivastHand* hand : BonusHands(2)) hands.push_back(hand);
  return hands;
}

// Hands whose interface is of another type are skipped.
std::vector<ErivastBonusHandInterface*> ErivastDealingSystem::BonusViews(int round) const {
  std::vector<ErivastBonusHandInterface*> views;
  for (ErivastHand* hand : BonusHands(round)) {
    if (auto* view = dynamic_cast<ErivastBonusHandInterface*>(hand->GetInterface())) views.push_back(view);
  }
  return views;
}

// ================================================================ the trigger

void ErivastDealingSystem::ActivateBonusRound(bool) {
  bonusRoundActive = true;
  if (ErivastBonusRoundManager* manager = bonusRoundManager.Get()) manager->ActivateBonusRound();
}

void ErivastDealingSystem::DeactivateBonusRound(bool) {
  bonusRoundActive = false;
  if (ErivastBonusRoundManager* manager = bonusRoundManager.Get()) manager->DeactivateBonusRound();
}

// Decides whether the dealt main hand 0 starts a hunt, and on success leaves the choice in
// _chosenSuit, heldRFCards and royalCards for the steps that follow. With the ten and king of
// hearts, the ace of clubs and two low cards, hearts is the only suit with two royals, so
// heldRFCards becomes 2.
bool ErivastDealingSystem::isBonusEligible() {
  if (!bonusRoundActive) return false;
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return false;
  royalCards.assign(5, false);
  _clubs.clear();
  _diamonds.clear();
  _hearts.clear();
  _spades.clear();
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = hand0->GetCard(slot);
    if (!card || !card->IsRoyal()) continue;
    switch (card->GetSuit()) {
      case Card::Suit::Clubs: _clubs.push_back(*card); break;
      case Card::Suit::Diamonds: _diamonds.push_back(*card); break;
      case Card::Suit::Hearts: _hearts.push_back(*card); break;
      case Card::Suit::Spades: _spades.push_back(*card); break;
    }
    royalCards[static_cast<size_t>(slot)] = true;
  }
  // This test must come before GetBestRFCards, which reads the first suit without checking that
  // there is one.
  if (GetHighestCountOfPotentialRFCards().empty()) {
    Engine::Log::Info("Bonus is not eligible");
    return false;
  }
  const std::vector<Card> best = GetBestRFCards();
  _chosenSuit = best.front().GetSuit();
  heldRFCards = static_cast<int>(best.size());
  if (ErivastAudioManager* audio = Audio()) audio->PlayRFCardsDealtSound(heldRFCards);
  // Until here royalCards marks royals of every suit. Now it is narrowed to the chosen suit,
  // because HoldBonusCardsOne holds exactly the marked slots.
  UpdateRoyalCards();
  Engine::Log::Info("Bonus is eligible. Best suit chosen is ", SuitName(_chosenSuit));
  return true;
}

// Returns every suit with two or more royals, not just the longest. Five cards allow at most two
// such suits, and they come in the fixed order clubs, diamonds, hearts, spades.
std::vector<std::vector<Card>> ErivastDealingSystem::GetHighestCountOfPotentialRFCards() const {
  std::vector<std::vector<Card>> suits;
  for (const std::vector<Card>* list : {&_clubs, &_diamonds, &_hearts, &_spades}) {
    if (list->size() >= 2) suits.push_back(*list);
  }
  return suits;
}

// Needs at least one qualifying suit. Three royals beat two; only two against two goes on to the
// ranking by value.
std::vector<Card> ErivastDealingSystem::GetBestRFCards() {
  const std::vector<std::vector<Card>> suits = GetHighestCountOfPotentialRFCards();
  if (suits.size() == 1) return suits.front();
  if (suits[0].size() != suits[1].size()) return suits[0].size() > suits[1].size() ? suits[0] : suits[1];
  return OrderRankOfPotentialSuits(suits);
}

// Called with two suits of two royals each, so the first two entries are the whole of each list.
std::vector<Card> ErivastDealingSystem::OrderRankOfPotentialSuits(const std::vector<std::vector<Card>>& suits) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool wild = bets != nullptr && bets->bUseWildcards;
  const int first = PairRank(suits[0][0].GetValue(), suits[0][1].GetValue(), wild);
  const int second = PairRank(suits[1][0].GetValue(), suits[1][1].GetValue(), wild);
  if (first != second) return first < second ? suits[0] : suits[1];
  // The same two values in both suits: the fifth card decides, or chance when it is of a third suit.
  Hand* hand0 = GetHand(0);
  const Card::Suit a = suits[0][0].GetSuit(), b = suits[1][0].GetSuit();
  int inA = 0, inB = 0;
  bool third = false;
  for (int slot = 0; hand0 != nullptr && slot < 5; ++slot) {
    const std::optional<Card>& card = hand0->GetCard(slot);
    if (!card) continue;
    if (card->GetSuit() == a) {
      ++inA;
    } else if (card->GetSuit() == b) {
      ++inB;
    } else {
      third = true;
    }
  }
  if (third) return Engine::Random::Range(0, 2) == 0 ? suits[0] : suits[1];
  // With the ten and jack of clubs, the ten and jack of hearts and the four of hearts, inA is 2
  // and inB is 3, so hearts is chosen.
  return inA >= inB ? suits[0] : suits[1];
}

// False for an empty slot. It relies on _chosenSuit, which isBonusEligible sets.
bool ErivastDealingSystem::IsChosenRoyal(const std::optional<Card>& card) const {
  return card && card->IsRoyal() && card->GetSuit() == _chosenSuit;
}

void ErivastDealingSystem::UpdateRoyalCards() {
  royalCards.assign(5, false);
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (int slot = 0; slot < 5; ++slot) royalCards[static_cast<size_t>(slot)] = IsChosenRoyal(hand0->GetCard(slot));
}

// Moves on to the next hand, or ends the deal after the last one. A dealt royal flush leaves
// through HandIsUnbeatable instead of DealFinished, so the bonus trigger is not tested on this
// path.
void ErivastDealingSystem::Deal_HandIsBeatable(bool) {
  ListenForDealEvaluation(false, false);
  ++NextHand;
  if (NextHand < GetHandsToDealTo()) {
    NextCard = 0;
    return;
  }
  if (bRoyalFlushesDealt) {
    HandIsUnbeatable(false);
    return;
  }
  DealFinished();
}

void ErivastDealingSystem::DealFinished() {
  // The instant deal ends twice: the trigger is looked at, and announced, once.
  if (dealEnded_) {
    // The second end only sets the state again. BeginDealing clears dealEnded_ for the next deal.
    Manager::SetState(GameStateType::WaitingForDraw);
    return;
  }
  dealEnded_ = true;
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  if (isBonusEligible()) {
    // SetUpBonusRound sets the waiting state itself, once the bonus hands are filled.
    SetUpBonusRound();
  } else {
    Manager::SetState(GameStateType::WaitingForDraw);
  }
}

void ErivastDealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  Engine::Log::Info("Hand is Unbeatable");
  DealingSystem::HandIsUnbeatable(bDeleteListeners);
}

void ErivastDealingSystem::RoyalFlushDealt(HandResultType result) {
  Engine::Log::Info("RF Dealt, play dealt win all held");
  DealingSystem::RoyalFlushDealt(result);
  if (ErivastAudioManager* audio = Audio()) audio->PlayDealtWinAllHeld();
}

// ================================================================ the rounds

void ErivastDealingSystem::PlayKnightAnimation(bool forward) {
  if (ErivastKnightController* knights = Knights()) knights->PlayKnightAnimation(forward, heldRFCards);
}

// Prepares both rounds while the player still has the main draw ahead. bonusPending_ is what later
// diverts the end of that draw into BonusDraw.
void ErivastDealingSystem::SetUpBonusRound() {
  bonusRoundEnabled = true;
  bonusPending_ = true;
  if (ErivastBonusRoundManager* manager = bonusRoundManager.Get()) manager->BeginHunt();
  PlayKnightAnimation(true);
  for (ErivastHand* hand : AllBonusHands()) {
    // The previous hunt's cards are dropped with their pack: every bonus pack starts as 52 fresh cards.
    hand->RemoveAllCards();
    hand->SetPack(CreatePack());
  }
  // Must follow the loop above, since removing the cards afterwards would take away the ones dealt
  // here.
  HoldBonusCardsOne();
  Manager::SetState(GameStateType::WaitingForDraw);
}

// Fills the hands of both rounds, not just round one, with the five cards of main hand 0. The
// chosen royals are dealt face up, the others silently, to be replaced by the bonus draw. With
// three chosen royals, each of the six counters ends at 3. royalCards must already be narrowed to
// the chosen suit.
void ErivastDealingSystem::HoldBonusCardsOne() {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  heldRFCardsOne = {};
  heldRFCardsTwo = {};
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = hand0->GetCard(slot);
    if (!card) continue;
    const bool royal = royalCards[static_cast<size_t>(slot)];
    for (int n = 0; n < 3; ++n) {
      for (const Engine::Ref<ErivastHand>& ref : {bonusHandsOne[static_cast<size_t>(n)], bonusHandsTwo[static_cast<size_t>(n)]}) {
        ErivastHand* hand = ref.Get();
        if (hand == nullptr) continue;
        if (royal) {
          hand->DealSpecific(slot, *card, true, false, true);
          hand->ShowCard(slot);
        } else {
          hand->SilentDeal(slot, *card, true, true);
        }
      }
      if (royal) {
        ++heldRFCardsOne[static_cast<size_t>(n)];
        ++heldRFCardsTwo[static_cast<size_t>(n)];
      }
    }
  }
  PlayKnightAnimation(true);
}

// The ordinary draw stands still from the start of the bonus rounds until ResetBonusRound opens it
// again.
void ErivastDealingSystem::UpdateDraw() {
  if (!canUpdateStandardDraw) return;
  DealingSystem::UpdateDraw();
}

// BonusDraw clears bonusPending_, so a call after the two rounds passes straight to the base
// class. Testing bonusRoundEnabled alone would start the hunt again, because it stays set through
// the collecting.
void ErivastDealingSystem::SetStateCollectWinnings() {
  // The main draw's end: a hunt set up this round plays its two rounds first.
  if (bonusRoundEnabled && bonusPending_) {
    BonusDraw();
    return;
  }
  DealingSystem::SetStateCollectWinnings();
}

void ErivastDealingSystem::DrawFinishedInstantly() {
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  if (!bonusRoundEnabled || !bonusPending_) {
    DealingSystem::SetStateCollectWinnings();
    return;
  }
  Hand* hand0 = GetHand(0);
  if (hand0 != nullptr && hand0->AreAllCardsHeld()) {
    // Closed already here, not first in BonusDraw, so that UpdateDraw does nothing during the
    // wait.
    canUpdateStandardDraw = false;
    StartRoutine(WaitAndBonusDraw());
  } else {
    BonusDraw();
  }
}

// Lets the all-held sound finish before the bonus rounds start; without an audio manager only the
// fixed wait applies.
Engine::Routine ErivastDealingSystem::WaitAndBonusDraw() {
  co_await Engine::Seconds(kAllHeldWait);
  while (Audio() != nullptr && Audio()->IsAllHeldPlaying()) co_await Engine::NextFrame();
  BonusDraw();
}

// Starts round one. bonusRound must be set before BonusShouldEnlarge and BeginBonusDraw, as both
// take their hands from it. When the window grows, the draw starts from the end of that move,
// otherwise at once.
void ErivastDealingSystem::BonusDraw() {
  bonusPending_ = false;
  canUpdateStandardDraw = false;
  bonusRound = 1;
  PlayKnightAnimation(true);
  ErivastBonusRoundManager* manager = bonusRoundManager.Get();
  if (manager != nullptr && BonusShouldEnlarge()) {
    _bonusIsEnlarged = true;
    manager->StartRoutine(manager->EnlargeBonusOne());
    FadeMainRoundCards(false);
  } else {
    BeginBonusDraw();
  }
}

// True when at least one hand of the current round has three or more royals of the chosen suit. A
// true answer also hides the main hands' indicators, so call it only when the window is really
// about to grow.
bool ErivastDealingSystem::BonusShouldEnlarge() {
  bool enlarge = false;
  for (ErivastHand* hand : BonusHands(bonusRound)) {
    int royal = 0;
    for (int slot = 0; slot < 5; ++slot) royal += IsChosenRoyal(hand->GetCard(slot)) ? 1 : 0;
    if (royal > 2) enlarge = true;
  }
  if (!enlarge) return false;
  Engine::Log::Info("Enlarge Round ", bonusRound);
  HideMainHandIndicators();
  return true;
}

// Only hands with a result are hidden, and each is noted in mainHandIndicatorsHidden, so
// ShowMainHandIndicators brings back just those.
void ErivastDealingSystem::HideMainHandIndicators() {
  for (int i = 0; i < kMainHands; ++i) {
    Hand* hand = GetHand(i);
    if (hand == nullptr || hand->GetResult() == HandResultType::Nothing) continue;
    if (HandInterfaceBehaviour* view = hand->GetInterface()) view->HideHandIndicator();
    mainHandIndicatorsHidden[static_cast<size_t>(i)] = true;
    Engine::Log::Info("Hiding Hand ", i, " Indicator");
  }
}

// Clears each note as it goes, so a second call does nothing, as does a call when no window was
// enlarged.
void ErivastDealingSystem::ShowMainHandIndicators() {
  for (int i = 0; i < kMainHands; ++i) {
    if (!mainHandIndicatorsHidden[static_cast<size_t>(i)]) continue;
    if (Hand* hand = GetHand(i)) {
      if (HandInterfaceBehaviour* view = hand->GetInterface()) view->ShowHandIndicator();
    }
    mainHandIndicatorsHidden[static_cast<size_t>(i)] = false;
    Engine::Log::Info("Showing Hand ", i, " Indicator");
  }
}

void ErivastDealingSystem::FadeMainRoundCards(bool fadeIn) {
  for (int i = 0; i < kMainHands; ++i) {
    Hand* hand = GetHand(i);
    if (hand == nullptr) continue;
    if (auto* view = dynamic_cast<ErivastStandardSplitHandInterfaceBehaviour*>(hand->GetInterface())) view->FadeMainCards(fadeIn);
  }
}

// Resets the card counters and draws the current round. NextHand starts past the three main hands:
// 3 for round one, 6 for round two.
void ErivastDealingSystem::BeginBonusDraw() {
  Engine::Log::Info("Begin Drawing");
  NextCard = 0;
  AccumulatedTime = 0;
  bSkipEnd = bFinishingEarly = bFinishingInstantly = false;
  NextHand = bonusRound == 1 ? 3 : 6;
  bonusDrawing = true;
  TimePerCard = Manager::GetTimePerCard(true);
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  BonusRoundSilentDraw();
}

// request.Hand is the position in the current round's list, 0 to 2, not the hand's own HandIndex.
// Positions outside the list are ignored.
void ErivastDealingSystem::OnSilentDrawBonusCard(const DealCardRequest& request) {
  const std::vector<ErivastHand*> hands = BonusHands(bonusRound);
  if (request.Hand < 0 || request.Hand >= static_cast<int>(hands.size())) return;
  hands[static_cast<size_t>(request.Hand)]->SilentDraw(request.Card, true);
}

// Settles all cards of the round before the first one is revealed; RevealBonusCards only shows
// what was drawn here.
void ErivastDealingSystem::BonusRoundSilentDraw() {
  const std::vector<ErivastHand*> hands = BonusHands(bonusRound);
  for (int n = 0; n < static_cast<int>(hands.size()); ++n) {
    for (int slot = 0; slot < 5; ++slot) {
      const DealCardRequest request(n, slot);
      MessengerMessage<M::DrawCard>::Broadcast(request);
      OnSilentDrawBonusCard(request);
    }
    // Sent after all five slots of the hand are handled, so the evaluation sees the finished hand.
    // It goes by HandIndex, unlike the draw requests above.
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(hands[static_cast<size_t>(n)]->HandIndex);
  }
  PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
  StartRoutine(RevealBonusCards());
}

// Takes one step each time the timer passes the time per card. A hand needs six steps: five slots,
// where a held one uses its step without a reveal, and one for the evaluation. Three hands take 18
// steps.
Engine::Routine ErivastDealingSystem::RevealBonusCards() {
  const std::vector<ErivastHand*> hands = BonusHands(bonusRound);
  std::array<int, 3>& counts = bonusRound == 1 ? heldRFCardsOne : heldRFCardsTwo;
  int handNumber = 0, slot = 0;
  float timer = 0;
  while (handNumber < static_cast<int>(hands.size())) {
    co_await Engine::NextFrame();
    timer += Engine::Time::deltaTime();
    if (!(timer > Manager::GetTimePerCard(true))) continue;
    // Starting again from zero drops the surplus, so a long frame reveals one card and not
    // several.
    timer = 0;
    ErivastHand* hand = hands[static_cast<size_t>(handNumber)];
    if (slot <= 4) {
      const std::optional<Card>& card = hand->GetCard(slot);
      if (card && !card->IsHeld()) {
        hand->RevealCard(slot);
        if (IsChosenRoyal(card)) {
          int& count = counts[static_cast<size_t>(handNumber)];
          // Read before the count goes up, so the log shows the highest count without the new
          // card.
          const int highest = *std::max_element(counts.begin(), counts.end());
          ++count;
          Engine::Log::Info("New RF Card at Bonus Round ", bonusRound, " Hand ", handNumber, " HighestHeld = ", highest);
          // Round one plays the sound for each new royal of the suit, round two only in a hand
          // that ends as a royal flush. A hand that started with three and draws its fourth plays
          // the sound for 4.
          if (bonusRound == 1 || IsAnyRoyalFlush(hand->GetResult())) {
            if (ErivastAudioManager* audio = Audio()) audio->PlayRFCardsDealtSound(count);
          }
        }
      }
      ++slot;
      continue;
    }
    hand->RevealEvaluation();
    // Remembered over both rounds, so TotalWinnings can add the cheering.
    if (IsAnyRoyalFlush(hand->GetResult())) royalFlushDealtInBonusRound = true;
    ++handNumber;
    slot = 0;
  }
  co_await Engine::NextFrame();
  FinishBonusDraw();
}

void ErivastDealingSystem::FinishBonusDraw() {
  bonusDrawing = false;
  if (bonusRound == 1) {
    BonusRoundOneFinished();
  } else {
    BonusRoundTwoFinished();
  }
}

void ErivastDealingSystem::BonusRoundOneFinished() {
  // Set first, because the enlarge test and the draw below must already work on the round-two
  // hands.
  bonusRound = 2;
  ErivastBonusRoundManager* manager = bonusRoundManager.Get();
  if (_bonusIsEnlarged && manager != nullptr) {
    // ShrinkBonusOne carries the gains over and grows window two itself, so nothing more is done
    // here. _bonusIsEnlarged stays true and makes round two end with a shrink.
    manager->StartRoutine(manager->ShrinkBonusOne());
    return;
  }
  // The carry-over comes before the enlarge test because it can change the answer: a hand that
  // began with two royals and drew a third in round one now has three, and window two grows.
  CheckForBonusRoundOneImprovements();
  if (manager != nullptr && BonusShouldEnlarge()) {
    _bonusIsEnlarged = true;
    FadeMainRoundCards(false);
    manager->StartRoutine(manager->EnlargeBonusTwo());
  } else {
    BeginBonusDraw();
  }
}

// An enlarged round ends through ShrinkBonusTwo, which shows the indicators and sets the
// collecting state once the window is back. Otherwise both happen here at once.
void ErivastDealingSystem::BonusRoundTwoFinished() {
  ErivastBonusRoundManager* manager = bonusRoundManager.Get();
  if (_bonusIsEnlarged && manager != nullptr) {
    _bonusIsEnlarged = false;
    FadeMainRoundCards(true);
    manager->StartRoutine(manager->ShrinkBonusTwo());
    return;
  }
  ShowMainHandIndicators();
  DealingSystem::SetStateCollectWinnings();
}

// Copies each royal of the chosen suit drawn in round one to the same slot of the matching
// round-two hand. If hearts are held in slots 0 to 2 and hand 1 draws the king of hearts in slot
// 3, round-two hand 1 starts with four. Run it after round one is drawn and before round two is.
void ErivastDealingSystem::CheckForBonusRoundOneImprovements() {
  for (int slot = 0; slot < 5; ++slot) {
    // This slot was held from the start, so the round-two hands already have its card.
    if (royalCards[static_cast<size_t>(slot)]) continue;
    for (int n = 0; n < 3; ++n) {
      ErivastHand* one = bonusHandsOne[static_cast<size_t>(n)].Get();
      if (one == nullptr) continue;
      const std::optional<Card>& card = one->GetCard(slot);
      if (!IsChosenRoyal(card)) continue;
      // Counts over all three hands: three held royals and a new one in two of the hands make 5.
      ++heldRFCards;
      CopyToBonusRoundTwo(n, slot, *card);
      Engine::Log::Info("Bonus Round One improvement on Hand ", n, ": ", card->ToString());
    }
  }
  PlayKnightAnimation(true);
}

void ErivastDealingSystem::CopyToBonusRoundTwo(int handNumber, int slot, const Card& card) {
  ErivastHand* two = bonusHandsTwo[static_cast<size_t>(handNumber)].Get();
  if (two == nullptr) return;
  two->DealSpecific(slot, card, true, false, true);
  two->ShowCard(slot);
}

// With enlarging false, each card sprite is placed one unit below its button's local z: a button
// at -50 puts the sprite at -51. The value is taken from the button each time, so repeated calls
// do not add up.
void ErivastDealingSystem::UpdateBonusDrawnCardZPositions(int round, bool enlarging) {
  if (round != 1 && round != 2) return;
  for (ErivastHand* hand : BonusHands(round)) {
    HandInterfaceBehaviour* view = hand->GetInterface();
    if (view == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      Engine::GameObject* button = view->GetCardButton(slot);
      Engine::GameObject* target = enlarging ? button : view->GetCardSpriteTransform(slot);
      if (button == nullptr || target == nullptr) continue;
      target->transform.localPosition.z = button->transform.localPosition.z - 1;
    }
  }
}

// ================================================================ totals and reset

void ErivastDealingSystem::TotalWinnings(float ignored) {
  ErivastAudioManager* audio = Audio();
  // While the all-held sound plays, the whole total is put off. The routine calls this method
  // again afterwards, so the roll-up and the flashing run once.
  if (audio != nullptr && audio->IsAllHeldPlaying()) {
    if (auto* screen = dynamic_cast<ErivastPlayScreenInterfaceBehaviour*>(PlayScreenInterfaceBehaviour::GetInstance())) {
      screen->DoWaitToEnableDealButton();
    }
    StartRoutine(WaitForAllHeldSoundToPlayAndDoTotalWinnings());
    return;
  }
  (void)ignored;
  if (ErivastKnightController* knights = Knights()) knights->ResetKnights();
  const int total = GetGameWinnings(true);
  if (bRoyalFlushesDealt) {
    RoundServices::Get().PlayRoyalFlushSound();
    // A royal flush in the main deal shows its total at once, with no roll-up, and reports the
    // roll-up as finished right away.
    MessengerMessage<M::ShowWinnings>::Broadcast(total);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
  } else {
    const float duration = CalculateRollupDuration(total);
    if (total < 1) {
      // With nothing won the end of the roll-up is still reported, so that listeners are not left
      // waiting for it.
      MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    } else {
      RoundServices::Get().PlayCreditsRollupSound(duration);
      if (bonusRoundEnabled && royalFlushDealtInBonusRound && audio != nullptr) audio->StartCheering(duration);
      PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
      MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
    }
  }
  FlashBonusHandIndicators();
}

// The jam button is locked during the wait only if it could be pressed before, and only then
// unlocked again, so a button that was already disabled stays so.
Engine::Routine ErivastDealingSystem::WaitForAllHeldSoundToPlayAndDoTotalWinnings() {
  PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance();
  const bool jam = screen != nullptr && screen->buttonJam && screen->buttonJam->interactable;
  if (jam) screen->SetJamButtonDisabled(0);
  while (Audio() != nullptr && Audio()->IsAllHeldPlaying()) co_await Engine::NextFrame();
  // The screen is looked up afresh because it may have gone during the wait.
  if (jam && PlayScreenInterfaceBehaviour::GetInstance() != nullptr) PlayScreenInterfaceBehaviour::GetInstance()->SetJamButtonEnabled(0);
  TotalWinnings(0);
}

// The bonus wins are paid in by the bonus hands' views as they show their evaluations, so the sum
// is complete only after both rounds are revealed. The argument is not used.
int ErivastDealingSystem::GetGameWinnings(bool) {
  ErivastSplitBetBettingSystem* bets = bettingSystem.Get();
  return SumBetHandWinnings() + (bets != nullptr ? bets->GetBonusWins() : 0);
}

void ErivastDealingSystem::FlashBonusHandIndicators() {
  for (ErivastBonusHandInterface* view : BonusViews(1)) view->FlashHandIndicators();
  for (ErivastBonusHandInterface* view : BonusViews(2)) view->FlashHandIndicators();
}

// Clears the table when a bet button is pressed. The hiding of cards and indicators runs each
// time; the rest runs only if a hunt was set up since the last reset.
void ErivastDealingSystem::ResetBonusRound(bool) {
  for (int i = 0; i < kMainHands; ++i) {
    if (Hand* hand = GetHand(i)) {
      if (HandInterfaceBehaviour* view = hand->GetInterface()) {
        view->HideAllCards();
        view->HideHandIndicator();
      }
    }
    for (const auto* row : {&bonusHandsOne, &bonusHandsTwo}) {
      if (ErivastHand* bonus = (*row)[static_cast<size_t>(i)].Get()) {
        if (HandInterfaceBehaviour* view = bonus->GetInterface()) view->HideHandIndicator();
      }
    }
  }
  if (Hand* hand0 = GetHand(0)) {
    if (HandInterfaceBehaviour* view = hand0->GetInterface()) {
      for (int slot = 0; slot < 5; ++slot) view->HideHeldIndicators(slot);
    }
  }
  if (!bonusRoundEnabled) return;
  Engine::Log::Info("Resetting Bonus Round");
  PublicMessengerMessage<P::ErivastResetFade>::Broadcast(false);
  _bonusIsEnlarged = false;
  royalFlushDealtInBonusRound = false;
  if (ErivastSplitBetBettingSystem* bets = bettingSystem.Get()) bets->ResetBonusWins();
  bonusRoundEnabled = false;
  bonusPending_ = false;
  // Opens the ordinary draw again, which the bonus rounds had closed.
  canUpdateStandardDraw = true;
  // Chooses the indicator row from the bet as it now stands.
  if (ErivastBonusRoundManager* manager = bonusRoundManager.Get()) manager->EndHunt();
  for (ErivastHand* hand : AllBonusHands()) hand->RemoveAllCards();
  heldRFCardsOne = {};
  heldRFCardsTwo = {};
}

void ErivastDealingSystem::ResetBonusHands() {
  for (ErivastBonusHandInterface* view : BonusViews(1)) view->ResetBonusHands();
  for (ErivastBonusHandInterface* view : BonusViews(2)) view->ResetBonusHands();
}

// The flag is cleared before the base class starts dealing, so the end of this deal tests the
// trigger again.
void ErivastDealingSystem::BeginDealing() {
  ResetBonusHands();
  dealEnded_ = false;
  DealingSystem::BeginDealing();
}

// Empties the bonus hands on a new pay table and lets EndHunt choose the indicator row again.
void ErivastDealingSystem::OnPaytableSet(Paytable* paytable) {
  DealingSystem::OnPaytableSet(paytable);
  for (ErivastHand* hand : AllBonusHands()) hand->RemoveAllCards();
  if (ErivastBonusRoundManager* manager = bonusRoundManager.Get()) manager->EndHunt();
}

// At the fastest speed only a losing hand is heard here, at the other speeds only a winning one.
void ErivastDealingSystem::PlayWinSound(int, HandResultType result) {
  if (result != HandResultType::Nothing) {
    if (!Manager::IsFastestSpeed()) ErivastAudioManager::PlayWinSoundFromResult(result);
  } else if (Manager::IsFastestSpeed()) {
    ErivastAudioManager::PlayLooseSound();
  }
}

}  // namespace Poker::Erivast
