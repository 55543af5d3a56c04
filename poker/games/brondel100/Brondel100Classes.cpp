/*
 * Runs one round of the many-hand side game through messages. The evaluator picks a hand's
 * category and broadcasts the completing cards, which the listening post turns into badges and a
 * voice. The dealing system draws one hand at a time and closes a gate until that hand's final
 * result arrives. The state controller can hold back the start of the draw or of the collect for a
 * clip, using flags kept by the post. The betting system's top bet switches evaluation to the
 * bonus rows, and the win list prices results at hand 0's stake.
 */
#include "poker/games/brondel100/Brondel100Classes.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealCardRequest.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/brondel/BrondelListeningPost.h"

namespace Games::Poker::_MorvaneBrondel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using Manager = ::Poker::GameStateManagerBehaviour;
using ::Poker::WirePublic;
using ::Poker::Wire;

// Covers all three side categories, the single-row one included. IsBrondel in the dealing system
// is narrower and decides only the pause between hands.
bool IsSideCategory(R r) {
  return r == R::FourOfAKind_Brondel || r == R::FourOfAKind_234Brondel || r == R::FourOfAKind_5ThruKBrondel;
}

Brondel100ListeningPost* FindPost() { return Engine::GameObject::FindObjectOfType<Brondel100ListeningPost>(); }
}  // namespace

// ================================================================ the evaluation

R Brondel100EvalManagerBehaviour::NaturalOf(R side) {
  switch (side) {
    case R::FourOfAKind_Brondel: return R::FourOfAKind;
    case R::FourOfAKind_234Brondel: return R::FourOfAKind_234;
    case R::FourOfAKind_5ThruKBrondel: return R::FourOfAKind_5ThruK;
    default: return R::Nothing;
  }
}

void Brondel100EvalManagerBehaviour::Answer(const ::Poker::EvaluationHand& H, R result, const ::Poker::BrondelInfo& info,
                                            bool unbeatable) {
  // The callback gets the result before the messages go out, and a hand may come without one. The
  // info is broadcast for every hand, also for a plain result, so listeners must check IsBrondel
  // themselves.
  if (H.Callback) H.Callback(result);
  PublicMessengerMessage<P::BrondelEvaluationComplete>::Broadcast(info);
  if (unbeatable) {
    MessengerMessage<M::UnbeatableHandDealt>::Broadcast(true);
  } else {
    MessengerMessage<M::BeatableHandDealt>::Broadcast(true);
  }
}

void Brondel100EvalManagerBehaviour::Evaluate(const ::Poker::EvaluationHand& H) {
  ::Poker::Paytable* paytable = activePaytable.Get();
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  // The bonus table is used only if the paytable has side rows, a betting system exists and the
  // side bet is on. Otherwise the standard table is searched, which also covers a missing
  // paytable.
  const bool bonus = paytable != nullptr && paytable->useBonusFamily && bets != nullptr && bets->IsBonusBetActive(H.iHandIndex);
  const std::vector<::Poker::EvaluationTableEntry>& table = bonus ? BonusEvaluationTable : EvaluationTable;
  // The first matching row wins, so the order of the table decides which category a hand gets.
  for (const ::Poker::EvaluationTableEntry& entry : table) {
    const R c = entry.Result;
    bool unbeatable = false;
    if (IsSideCategory(c)) {
      // The natural four first: it is never paid as a side four, wherever the side row stands.
      const R natural = NaturalOf(c);
      // A side row is tested twice, first with its natural code. Four 7s reaching the
      // FourOfAKind_5ThruKBrondel row are therefore answered as FourOfAKind_5ThruK, even if the
      // natural row stands further down the table.
      const int naturalCode = GetPCat(natural, unbeatable);
      if (EvalManagerBehaviour::Evaluate(H.Cards, H.Wildcards, naturalCode)) {
        Answer(H, natural, {H.iHandIndex, false, Eval.getBrondelcard1(), Eval.getBrondelcard2()}, unbeatable);
        return;
      }
      Engine::Log::Info("We're checking 2");
      // Filled only because GetPCat needs somewhere to write; a side four is always answered as
      // beatable.
      bool sideUnbeatable = false;
      if (EvalManagerBehaviour::Evaluate(H.Cards, H.Wildcards, GetPCat(c, sideUnbeatable))) {
        // The flag and the two card positions come from Eval after the matching call. Another
        // Evaluate before this line could replace them.
        Answer(H, c, {H.iHandIndex, Eval.getIsBrondel(), Eval.getBrondelcard1(), Eval.getBrondelcard2()}, false);
        return;
      }
      continue;
    }
    if (EvalManagerBehaviour::Evaluate(H.Cards, H.Wildcards, GetPCat(c, unbeatable))) {
      Answer(H, c, {H.iHandIndex, false, Eval.getBrondelcard1(), Eval.getBrondelcard2()}, false);
      return;
    }
  }
  // No row matched. The -1 positions mean no card: raised by one they give 0, which placeCardBadge
  // skips.
  Answer(H, R::Nothing, {H.iHandIndex, false, -1, -1}, false);
}

// ================================================================ the paced draw

void Brondel100DealingSystem::OnAwake() {
  // Takes the pause from the voice clip. Without a post in the scene at this moment the field
  // keeps its present value, which is why the table's finish step sets it as well.
  if (Brondel100ListeningPost* post = FindPost()) BrondelManDelay = post->Brondelclip.length;
}

void Brondel100DealingSystem::OnEnableComplete() {
  WirePublic<P::FinalEvaluationReceived>(true, {this, &Brondel100DealingSystem::onEvalReceived});
}

void Brondel100DealingSystem::OnDisableComplete() {
  WirePublic<P::FinalEvaluationReceived>(false, {this, &Brondel100DealingSystem::onEvalReceived});
}

void Brondel100DealingSystem::BeginDrawing() {
  // Opens the gate before the base class starts, since a draw cut short while waiting for a result
  // could have left it closed.
  moveToNextHand = true;
  Morvane::Morvane_DealingSystem::BeginDrawing();
}

bool Brondel100DealingSystem::IsBrondel(R result) {
  // FourOfAKind_Brondel is left out, so a table with the single side row draws on without a pause.
  return result == R::FourOfAKind_234Brondel || result == R::FourOfAKind_5ThruKBrondel;
}

void Brondel100DealingSystem::onEvalReceived(R result) {
  // An early finish takes the pacing out of the draw: the gate is opened, but NextHand is not
  // advanced from here.
  if (bFinishingEarly) {
    Engine::Log::Info("---B---");
    moveToNextHand = true;
    return;
  }
  // A result the draw is not waiting for (a dealt royal's payout) moves nothing.
  if (moveToNextHand) return;
  if (IsBrondel(result)) {
    // The gate stays closed during the pause, so UpdateDraw returns at once on every frame until
    // DelayMoveToNextHand runs.
    Invoke([this] { DelayMoveToNextHand(); }, BrondelManDelay);
  } else {
    DelayMoveToNextHand();
  }
}

// Steps to the next hand or ends the draw. With DrawHands() at 10, the result of hand 8 moves
// NextHand to 9 and the draw goes on; the result of hand 9 moves it to 10, which is past the end,
// so the final card is announced.
void Brondel100DealingSystem::DelayMoveToNextHand() {
  ++NextHand;
  const int drawHands = DrawHands();
  Engine::Log::Info("Next Hand = ", NextHand, " Drawto: ", drawHands);
  if (NextHand < drawHands) {
    NextCard = 0;
    PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
  } else {
    PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
    // With dealt royals the collect is not entered here; RoyalFlushDealt enters it itself.
    if (!bRoyalFlushesDealt) SetStateCollectWinnings();
  }
  // Reopened last, once NextHand and NextCard point to the new position.
  moveToNextHand = true;
}

void Brondel100DealingSystem::UpdateDraw() {
  if (!moveToNextHand) return;
  AccumulatedTime += Engine::Time::deltaTime();
  // A card that ShouldDraw turns down costs no waiting: the clock is pushed 0.1 s past the time
  // per card known so far.
  if (!ShouldDraw(NextHand, NextCard)) AccumulatedTime = TimePerCard + 0.1f;
  TimePerCard = GetTimePerCard();
  if (!(TimePerCard < AccumulatedTime)) return;
  const int drawHands = DrawHands();
  // Cards 0 to 4 take one step each, and the sixth step sends the hand to evaluation.
  if (NextCard > 4) {
    NextCard = 0;
    // The gate must close before the broadcast. If the result comes back within that call,
    // onEvalReceived would find the gate open, ignore the result and never advance to the next
    // hand.
    moveToNextHand = false;
    // The result comes back through FinalEvaluationReceived, which moves the draw on (at once or after the voice).
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
  } else {
    OnDrawCard(::Poker::DealCardRequest(NextHand, NextCard));
    ++NextCard;
  }
  AccumulatedTime = 0;
  // NextHand is read again here, as an immediate result may already have moved it on; past the
  // last hand there is no card to announce.
  if (NextHand < drawHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(::Poker::DealCardRequest(NextHand, NextCard));
  }
  if (TimePerCard == 0 && NextHand < drawHands) FinishDrawingInstantly();
}

void Brondel100DealingSystem::RoyalFlushDealt(R result) {
  Engine::Log::Info("Royal Flush Dealt");
  Morvane::Morvane_DealingSystem::RoyalFlushDealt(result);
  Engine::Log::Info("HANDS 0 WINS = ", GetHandWin(0));
  // The sum serves the log only; the winnings themselves are left to the base call above.
  int total = 0;
  for (int hand = 0; hand < DrawHands(); ++hand) {
    Engine::Log::Info("RF->Winnings:", GetHandWin(hand));
    total += GetHandWin(hand);
  }
  Engine::Log::Info("TOTAL WINS = ", total);
  SetStateCollectWinnings();
}

// ================================================================ the bet

bool Brondel100_HandBettingSystem::IsBonusBetActive(int) {
  // The hand index plays no part, as one bet counts for all hands. With a maximum of 5 and a side
  // coin of 1 the top is 6, so a bet of 5 still plays the standard rows.
  const int top = MaximumBetPerHand + BonusBetPerHand;
  Engine::Log::Info("IsBonusBetActive:", BetPerHand, "::", top);
  return BetPerHand == top;
}

void Brondel100_HandBettingSystem::SelectHandsClicked() {
  // The base class changes the selection first, so that the light is judged on the new bet.
  // BetPerHandClicked keeps the same order.
  Morvane::Morvane_HandBettingSystem::SelectHandsClicked();
  HandleStopLight();
}

void Brondel100_HandBettingSystem::BetPerHandClicked() {
  Morvane::Morvane_HandBettingSystem::BetPerHandClicked();
  HandleStopLight();
}

void Brondel100_HandBettingSystem::HandleStopLight() {
  const int bet = GetBetPerHand();
  // The light is enabled only at one of the two maximum bets. Its flag tells whether hand 0's side
  // coin is in, and an empty BonusBets list counts as no side coin.
  if (bet == GetMaximumBetPerHand(true) || bet == GetMaximumBetPerHand(false)) {
    MessengerMessage<M::EnableStopLight>::Broadcast(BonusBets.empty() ? false : BonusBets[0] == BonusBetPerHand);
  }
}

// ================================================================ the listening post

void Brondel100ListeningPost::Listen(bool add) {
  // One list serves both directions: OnEnable passes true and OnDisable false, so a message added
  // here is also released when the post is switched off.
  WirePublic<P::AllHandsBetSet>(add, {this, [this](const int& bet) { OnBetSet(bet); }});
  WirePublic<P::BrondelEvaluationComplete>(add, {this, [this](const ::Poker::BrondelInfo& i) { checkForBrondel(i); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](::Poker::GameState* const& s) { GameStateCheck(s); }});
  Wire<M::HideWinnings>(add, {this, [this](const int& i) { hideCardBadges(i); }});
}

void Brondel100ListeningPost::OnEnable() {
  Listen(true);
  ::Poker::DealingSystem* dealer =
      dealingSystemObject ? dealingSystemObject->GetComponent<::Poker::DealingSystem>() : ::Poker::DealingSystem::GetInstance();
  // Uses the dealer wired by the scene, or the global instance if none is wired. Without a dealer
  // the list is empty and placeCardBadge turns every hand down.
  Hands = dealer != nullptr ? dealer->Hands : std::vector<Engine::Ref<::Poker::Hand>>{};
  numberOfHands = static_cast<int>(Hands.size());
  BrondelHandStatus = false;
  // Starts with three empty slots a hand, 30 for ten hands; placeCardBadge enlarges the list if
  // the counter runs past it.
  BrondelCardBadges.assign(static_cast<size_t>(numberOfHands) * 3, {});
  BrondelCardBadgeCounter = 0;
}

// Compares with the fixed total of 6, so the table's maximum bet and side coin must keep adding up
// to it, or badges and voice stay off.
void Brondel100ListeningPost::OnBetSet(int bet) { BrondelHandStatus = bet == kSideBet; }

void Brondel100ListeningPost::GameStateCheck(::Poker::GameState* state) {
  if (state == nullptr) return;
  switch (state->GetState()) {
    // A new deal lifts the silence that SilenceBrondelMan set for the round before.
    case ::Poker::GameStateType::Dealing: BrondelManSilent = false; break;
    case ::Poker::GameStateType::Drawing: {
      // Badges from the deal are dropped as the draw starts, unless hand 0 holds all five cards:
      // those cards stay, and so do their badges.
      const ::Poker::Hand* hand0 = numberOfHands > 0 ? Hands[0].Get() : nullptr;
      if (hand0 == nullptr || !hand0->AreAllCardsHeld()) hideCardBadges();
      break;
    }
    case ::Poker::GameStateType::WaitingForDeal: atLeastOneBrondelHand = false; break;
    default: break;
  }
}

void Brondel100ListeningPost::checkForBrondel(const ::Poker::BrondelInfo& info) {
  // Both are needed: a side four in this hand and the bet of 6.
  if (!info.IsBrondel || !BrondelHandStatus) return;
  // The evaluator counts cards from 0 and placeCardBadge from 1. Positions 3 and 4 are passed as 4
  // and 5 and end at cardButtons[3] and cardButtons[4].
  if (info.iHandIndex == 0) placeCardBadge(0, info.BrondelCard1 + 1, info.BrondelCard2 + 1);
  const ::Poker::GameStateType state = Manager::GetState();
  Engine::Log::Info("BrondelManSilent ", BrondelManSilent, " Game State is ", ::Poker::NameOf(state));
  const bool turbo = Manager::IsTurboSpeed();
  // At normal speed each side result speaks. In turbo only a dealt one does; the results of the
  // draw share one voice, which InterceptGameState plays at the collect.
  if (!BrondelManSilent && (!turbo || state == ::Poker::GameStateType::Dealing)) {
    if (BrondelAudioSource && Brondelclip) BrondelAudioSource->PlayOneShot(Brondelclip);
  }
  atLeastOneBrondelHand = turbo;
}

void Brondel100ListeningPost::placeCardBadge(int hand, int c1, int c2) {
  if (hand < 0 || hand >= numberOfHands || !Hands[hand]) return;
  ::Poker::HandInterfaceBehaviour* view = Hands[hand]->GetInterface();
  if (view == nullptr) return;
  for (int c : {c1, c2}) {
    // A position outside the view's buttons, or one without a button, is passed over, so the other
    // card can still get its badge.
    if (c < 1 || c > static_cast<int>(view->cardButtons.size()) || !view->cardButtons[c - 1]) continue;
    Engine::GameObject* badge = ::Poker::Brondel::PlaceBadgeOnCard(BrondelCardBadgePrefab.Get(), Hands[hand]->gameObject(),
                                                                   view->cardButtons[c - 1]->gameObject(), 1, 0.7f);
    if (badge == nullptr) continue;
    const size_t slot = static_cast<size_t>(BrondelCardBadgeCounter);
    if (slot >= BrondelCardBadges.size()) BrondelCardBadges.resize(slot + 1);
    // Each badge is remembered here because hideCardBadges can destroy only what this list holds.
    BrondelCardBadges[slot] = badge;
    ++BrondelCardBadgeCounter;
  }
}

// The argument exists for the HideWinnings message and has no effect. Every badge is destroyed,
// its slot emptied and the counter set back, so calling this twice does no harm.
void Brondel100ListeningPost::hideCardBadges(int) {
  for (Engine::Ref<Engine::GameObject>& badge : BrondelCardBadges) {
    if (Engine::GameObject* object = badge.Get()) Engine::Destroy(object);
    badge = nullptr;
  }
  BrondelCardBadgeCounter = 0;
}

void Brondel100ListeningPost::SilenceBrondelMan() {
  BrondelManSilent = true;
  Engine::Log::Info("Silence Brondel Man");
}

// ================================================================ the state controller

Brondel100ListeningPost* Brondel100GameStateController::Post() {
  // Prefers the post on the wired manager object and searches the scene only if that gives none.
  if (Engine::GameObject* manager = BrondelGameManager.Get()) {
    if (auto* post = manager->GetComponent<Brondel100ListeningPost>()) return post;
  }
  return FindPost();
}

void Brondel100GameStateController::Start() {
  if (Brondel100ListeningPost* post = Post()) {
    BrondelAllHeldClip = post->BrondelAllheldClip;
    BrondelAudioSource = post->BrondelAudioSource;
  }
  // A Hand0 that is already set is kept; otherwise the dealer's hand 0 is used, and without a
  // dealer it stays empty.
  if (!Hand0) {
    if (::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance()) {
      if (::Poker::Hand* hand = dealer->GetHand(0)) Hand0 = hand->gameObject();
    }
  }
}

// Returning true takes over the state change, and ExitCustomState then calls Continue() after a
// delay, so each branch that returns true must start that timer. Without a post no change is held
// back.
bool Brondel100GameStateController::InterceptGameState(::Poker::GameStateType next) {
  Brondel100ListeningPost* post = Post();
  if (post == nullptr) return false;
  if (next == ::Poker::GameStateType::CollectWinnings) {
    // Plays the single turbo voice, provided a side four was noted and the voice is not silenced.
    // The collect then waits kTurboVoiceHold, 2.3 seconds.
    if (Manager::IsTurboSpeed() && post->AnyBrondelHands() && !post->IsBrondelManSilent()) {
      if (BrondelAudioSource && post->Brondelclip) BrondelAudioSource->PlayOneShot(post->Brondelclip);
      ExitCustomState(kTurboVoiceHold);
      return true;
    }
    return false;
  }
  if (next == ::Poker::GameStateType::Drawing) {
    const ::Poker::Hand* hand = Hand0 ? Hand0->GetComponent<::Poker::Hand>() : nullptr;
    if (hand != nullptr && hand->AreAllCardsHeld() && IsSideCategory(const_cast<::Poker::Hand*>(hand)->GetResult())) {
      // Silenced before the draw begins, so the side results that follow do not each start the
      // voice on top of the all-held clip.
      post->SilenceBrondelMan();
      if (BrondelAudioSource && BrondelAllHeldClip) BrondelAudioSource->PlayOneShot(BrondelAllHeldClip);
      ExitCustomState(kAllHeldHold);
      return true;
    }
  }
  return false;
}

void Brondel100GameStateController::ExitCustomState(float delay) {
  Invoke([this] { Continue(); }, delay);
}

// ================================================================ the win list

int Brondel100WinIndicatorController::GetBrondelIndicatorIndex(R result) {
  // Slot numbers are list positions and not ranks: a royal flush sits in slot 2 and a full house
  // in slot 10. Categories with the same number share one line, as FourOfAKind and
  // FourOfAKind_5ThruK do in slot 9.
  switch (result) {
    case R::RoyalFlush: return 2;
    case R::StraightFlush: return 8;
    case R::FourOfAKind_AceKicker: return 3;
    case R::FourOfAKind_234Kicker: return 1;
    case R::FourOfAKind_Aces: return 5;
    case R::FourOfAKind_234:
    case R::FourOfAKind_2ThruT: return 4;
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind: return 9;
    case R::Nothing: return 7;
    case R::FourOfAKind_JQK: return 6;
    case R::FourOfAKind_Brondel:
    case R::FourOfAKind_234Brondel:
    case R::FourOfAKind_5ThruKBrondel: return 0;
    case R::FullHouse: return 10;
    case R::Flush: return 11;
    case R::Straight: return 12;
    case R::ThreeOfAKind: return 13;
    case R::TwoPair: return 14;
    default: return 15;
  }
}

// Prices a result at hand 0's bet, which stands for every hand. A stake of 6 on a paytable with
// side rows uses the bonus rows, a stake of 5 the standard ones. Without a paytable or betting
// system the amount is 0.
int Brondel100WinIndicatorController::PayAtHandZerosStake(R result) const {
  ::Poker::Paytable* table = paytable != nullptr ? paytable : Manager::GetActivePaytable();
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  if (table == nullptr || bets == nullptr) return 0;
  const int stake = bets->GetCurrentBet(0);
  const auto type = stake == Brondel100ListeningPost::kSideBet && table->useBonusFamily ? ::Poker::Paytable::PaytableType::Bonus
                                                                                        : ::Poker::Paytable::PaytableType::Standard;
  return table->CalculateWinnings(result, stake, type, true);
}

void Brondel100WinIndicatorController::DealEvaluationReceived(R result) {
  if (result == R::Nothing) return;
  const int amount = PayAtHandZerosStake(result);
  ShowHandZeroWinIndicator(result, amount);
  CreateWinIndicator(result, amount);  // the dealt result opens its line at once
}

void Brondel100WinIndicatorController::EvaluationReceived(R result) {
  // A result that is not accepted leaves ResultIndex where it is.
  if (!TakeResultIndex(result)) return;
  result = CheatResults(result);
  if (result != R::Nothing) {
    const int amount = PayAtHandZerosStake(result);
    if (ResultIndex == 0) ShowHandZeroWinIndicator(result, amount);
    CreateWinIndicator(result, amount);
  }
  // Counted for a losing hand as well, so the index keeps pace with the hands and 0 still means
  // the first result.
  ++ResultIndex;
}

}  // namespace Games::Poker::_MorvaneBrondel
