/*
 * Plays one bonus round: it deals the same starting cards to a panel of hands, draws the rest,
 * tallies the results and pays at most one pay category. The segment picks the pay category group,
 * whose hand count picks the panel, and it also picks the starting cards. BonusDraw broadcasts
 * each finished hand for evaluation, and results come in through OnEvalReceived, which adds to
 * bonusEvals. EvaluateBonusHands turns those tallies into bonusWinnings, and FinishBonusGame hands
 * control back. bonusState allows one draw per round, and SetupBonusGame must have run before it.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusHandInterface.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCat.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatGroup.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatsInterface.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPlayBar.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusWinIndicators.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePlayScreen.h"

namespace Poker::FendrixDeluxe {

namespace {
using R = HandResultType;
using V = Card::Value;
using S = Card::Suit;
using Manager = GameStateManagerBehaviour;
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;

// Index = segment; the cards go into slots 0, 1, ... in this order.
const std::array<std::vector<Card>, FendrixDeluxeBonusGame::kSegments>& Loadups() {
  // Built once, on the first call. Each entry has two to four cards, so at least one slot per hand
  // is left for the draw.
  static const std::array<std::vector<Card>, FendrixDeluxeBonusGame::kSegments> loadups = {{
      {{V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}},  // four to a royal
      {{V::Two, S::Hearts}, {V::Five, S::Hearts}, {V::Eight, S::Hearts}, {V::Ten, S::Hearts}},   // four to a flush
      {{V::Eight, S::Diamonds}, {V::Eight, S::Hearts}, {V::Seven, S::Spades}, {V::Seven, S::Clubs}},  // two pair
      {{V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}},                        // three to a royal
      {{V::Two, S::Hearts}, {V::Five, S::Hearts}, {V::Eight, S::Hearts}, {V::Ten, S::Hearts}},   // four to a flush
      {{V::Ace, S::Clubs}, {V::Ace, S::Spades}},                                                 // a pair of aces
      {{V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}},                        // three to a royal
      {{V::Two, S::Spades}, {V::Three, S::Spades}, {V::Four, S::Spades}, {V::Ace, S::Spades}},   // four to a straight flush
      {{V::Eight, S::Diamonds}, {V::Eight, S::Hearts}, {V::Seven, S::Spades}, {V::Seven, S::Clubs}},  // two pair
      {{V::Queen, S::Clubs}, {V::King, S::Clubs}, {V::Ace, S::Clubs}},                           // three to a royal
      {{V::King, S::Diamonds}, {V::King, S::Clubs}, {V::King, S::Hearts}},                       // three kings
  }};
  return loadups;
}

bool IsOneOf(R result, std::initializer_list<R> results) {
  return std::find(results.begin(), results.end(), result) != results.end();
}
}  // namespace

FendrixDeluxeBonusGame* FendrixDeluxeBonusGame::Instance() { return Engine::InstanceSlot<FendrixDeluxeBonusGame>::Get(); }

void FendrixDeluxeBonusGame::Awake() {
  Engine::InstanceSlot<FendrixDeluxeBonusGame>::Set(this);
  // DealLoadup deals from this copy, while LoadupOf reads the shared table, so a change to the
  // member alters the deal but not what LoadupOf reports.
  bonusCardLoadups = Loadups();
}

void FendrixDeluxeBonusGame::OnDestroy() { Engine::InstanceSlot<FendrixDeluxeBonusGame>::Release(this); }

std::vector<Card> FendrixDeluxeBonusGame::LoadupOf(int segment) {
  // A segment outside the table gives an empty list here, whereas DealLoadup clamps it to the
  // nearest valid one.
  if (segment < 0 || segment >= kSegments) return {};
  return Loadups()[static_cast<size_t>(segment)];
}

// Bonus hands are numbered after the ordinary ones: with 3 ordinary hands the first bonus hand has
// index 3. DealLoadup and BonusDraw both rely on this same offset.
int FendrixDeluxeBonusGame::NormalHands() const {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? static_cast<int>(dealer->Hands.size()) : 0;
}

// ---- the tally table -------------------------------------------------------------------------------------------

bool FendrixDeluxeBonusGame::Takes(BonusEval kind, HandResultType result) {
  // One result can fit several kinds: a flush fits Flush, JBThruFlush and TwoPairThruFullHouse.
  // OnEvalReceived settles which one counts by the order of its entries.
  switch (kind) {
    case BonusEval::RoyalFlush: return result == R::RoyalFlush;
    case BonusEval::JBThruFlush: return IsOneOf(result, {R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter});
    case BonusEval::Flush: return result == R::Flush;
    case BonusEval::FullHouse: return result == R::FullHouse;
    case BonusEval::ThreeOfAKind: return result == R::ThreeOfAKind;
    case BonusEval::TwoPair: return result == R::TwoPair;
    // Accepts whatever reaches it, so an entry standing after this kind gets nothing in
    // OnEvalReceived.
    case BonusEval::JBOrHigher: return true;
    case BonusEval::FourOfAKind: return result == R::FourOfAKind;
    case BonusEval::TwoPairThruFullHouse:
      return IsOneOf(result, {R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair});
    case BonusEval::StraightFlush: return result == R::StraightFlush;
    case BonusEval::FullHouseOrBetter:
      // Works by exclusion: a result value added to the game counts here unless it is also put in
      // this list.
      return !IsOneOf(result, {R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter});
    case BonusEval::ThreeKindStraightOrFlush: return IsOneOf(result, {R::Flush, R::Straight, R::ThreeOfAKind});
    // Refuses in the ordinary search; OnEvalReceived gives this kind its hands in a second pass.
    case BonusEval::NoJBOrHigher: return false;
  }
  return false;
}

// A first gate only. NotifyBonusSideIndicatorsOfEval then lets through just full houses and
// flushes, so a royal flush passes here and stops there.
bool FendrixDeluxeBonusGame::TellsSideCounters(BonusEval kind) {
  switch (kind) {
    case BonusEval::RoyalFlush:
    case BonusEval::JBThruFlush:
    case BonusEval::Flush:
    case BonusEval::FullHouse:
    case BonusEval::TwoPairThruFullHouse:
    case BonusEval::FullHouseOrBetter:
    case BonusEval::ThreeKindStraightOrFlush: return true;
    default: return false;
  }
}

// ---- set-up ----------------------------------------------------------------------------------------------------

Engine::GameObject* FendrixDeluxeBonusGame::GetHandPanel(int32_t count) const {
  // kPanelHands and bonusHandPanels run in parallel: the position of the count in the first is the
  // position of its panel in the second. The count must match exactly.
  for (size_t i = 0; i < kPanelHands.size(); ++i) {
    if (kPanelHands[i] == count) return bonusHandPanels[i].Get();
  }
  Engine::Log::Error("HandPanel not found: ", count);
  return nullptr;
}

void FendrixDeluxeBonusGame::HideBonusHands() {
  for (const Engine::Ref<Engine::GameObject>& panel : bonusHandPanels) {
    if (panel) panel->SetActive(false);
  }
}

// Clears what is on screen. The cards stay in the hands until DealLoadup returns them, and
// bonusWinnings is left alone because FinishBonusGame still reads it after this call.
void FendrixDeluxeBonusGame::ResetGame() {
  for (const Engine::Ref<Hand>& ref : activeBonusHands) {
    if (Hand* hand = ref.Get()) {
      if (HandInterfaceBehaviour* view = hand->GetInterface()) view->HideAllCards();
    }
  }
  activeHandPanel = {};
  HideBonusHands();
  if (FendrixDeluxeBonusWinIndicators* indicators = FendrixDeluxeBonusWinIndicators::Instance()) indicators->Deactivate();
}

// Tells whether the active group has more than one kind of category. Comparing with the first is
// enough: FullHouse, FullHouse gives false, and FullHouse, Flush gives true.
bool FendrixDeluxeBonusGame::IsMultipliePossibleEvals() const {
  const FendrixDeluxeBonusPayCatsInterface* table = payCatInterface.Get();
  const FendrixDeluxeBonusPayCatGroup* group = table != nullptr ? table->ActivePaycat.Get() : nullptr;
  if (group == nullptr || group->paycats.size() < 2) return false;
  for (const Engine::Ref<FendrixDeluxeBonusPayCat>& category : group->paycats) {
    if (category && group->paycats.front() && category->evalType != group->paycats.front()->evalType) return true;
  }
  return false;
}

void FendrixDeluxeBonusGame::SetupBonusGame(int32_t segment) {
  bonusState = State::WaitingForDraw;
  // Comes before the indicators are switched on below, since it deactivates them.
  ResetGame();
  bonusWinnings = 0;
  FendrixDeluxeBonusPayCatsInterface* table = payCatInterface.Get();
  // The pay category group decides how many hands are played, so it has to be set up before the
  // play bar, the award info and the hand panel.
  BonusHandsCount = table != nullptr ? table->SetupPaycatGroup(segment) : 0;
  if (BonusHandsCount > kManyHands) {
    if (FendrixDeluxeBonusWinIndicators* indicators = FendrixDeluxeBonusWinIndicators::Instance()) indicators->Active = true;
  }
  if (FendrixDeluxeBonusPlayBar* bar = FendrixDeluxeBonusPlayBar::Instance()) bar->SetGame(BonusHandsCount);
  if (Engine::GameObject* info = highestAwardInfo.Get()) info->SetActive(IsMultipliePossibleEvals());

  Engine::GameObject* panel = GetHandPanel(BonusHandsCount);
  // Emptied before the panel check, so a round without a panel does not keep the last round's
  // hands.
  activeBonusHands.clear();
  if (panel == nullptr) {
    // A scene fault: no hands to deal. The round pays nothing and the held game goes on rather than hang.
    bonusState = State::RollingUp;
    FinishBonusGame();
    return;
  }
  panel->SetActive(true);
  activeHandPanel = panel;
  // The order found here is the order of play. Entry 0 is the hand that shows the held marks.
  for (Hand* hand : panel->GetComponentsInChildren<Hand>()) activeBonusHands.emplace_back(hand);
  DealLoadup(segment);
}

// Gives every hand the segment's starting cards, each from a pack of its own, and records in
// holdPattern which slots the draw must leave alone.
void FendrixDeluxeBonusGame::DealLoadup(int32_t segment) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  bonusPacks.clear();
  holdPattern.fill(false);
  const std::vector<Card>& loadup = bonusCardLoadups[static_cast<size_t>(std::clamp(segment, 0, kSegments - 1))];
  const auto viewOf = [](Hand& hand) { return dynamic_cast<FendrixDeluxeBonusHandInterface*>(hand.GetInterface()); };
  // The marks of the last round go first, because the deal below only sets marks and a shorter set
  // of cards would leave old ones standing.
  if (!activeBonusHands.empty() && activeBonusHands[0]) {
    if (FendrixDeluxeBonusHandInterface* first = viewOf(*activeBonusHands[0])) {
      first->Prepare();
      for (int slot = 0; slot < 5; ++slot) first->SetHeld(slot, false);
    }
  }
  const int normal = NormalHands();
  for (size_t i = 0; i < activeBonusHands.size(); ++i) {
    Hand* hand = activeBonusHands[i].Get();
    if (hand == nullptr) continue;
    // One pack per hand lets all hands hold the same starting cards and draw independently of each
    // other.
    std::shared_ptr<Pack> pack = dealer != nullptr ? dealer->CreatePack() : std::make_shared<Pack>();
    hand->Result = R::Nothing;
    // The same number that BonusDraw broadcasts when this hand is complete.
    hand->HandIndex = normal + static_cast<int>(i);
    FendrixDeluxeBonusHandInterface* view = viewOf(*hand);
    if (view != nullptr) {
      view->Prepare();
      view->OverrideHandIndex(hand->HandIndex);
      view->HideHandIndicator();
      view->SetManager(dealer);
    }
    // The last round's cards go back to their own pack before the hand takes a fresh one.
    if (hand->GetPack() != nullptr) hand->ReplaceCardsInPack();
    hand->SetPack(pack);
    for (size_t k = 0; k < loadup.size() && k < 5; ++k) {
      hand->DealSpecific(static_cast<int>(k), loadup[k], true, true);
      // Shared by all hands, as they get the same cards. The two aces of segment 5 give true,
      // true, false, false, false, so slots 2 to 4 are drawn.
      holdPattern[k] = true;
      if (i == 0 && view != nullptr) view->SetHeld(static_cast<int>(k), true);
    }
    bonusPacks.push_back(std::move(pack));
  }
}

// ---- the draw and the tally ------------------------------------------------------------------------------------

void FendrixDeluxeBonusGame::OnDrawPressed() {
  // A second press finds the state at Drawing or later and does nothing.
  if (bonusState != State::WaitingForDraw) return;
  StartRoutine(BonusDraw());
}

Engine::Routine FendrixDeluxeBonusGame::BonusDraw() {
  bonusState = State::Drawing;
  bonusEvals.clear();
  if (const FendrixDeluxeBonusPayCatsInterface* table = payCatInterface.Get()) {
    if (const FendrixDeluxeBonusPayCatGroup* group = table->ActivePaycat.Get()) {
      for (const Engine::Ref<FendrixDeluxeBonusPayCat>& category : group->paycats) {
        if (!category) continue;
        // Neighbouring categories of one kind share a tally: FullHouse, FullHouse, Flush makes two
        // entries. Equal kinds must stand together in the group, or the later entry is shadowed by
        // the earlier one.
        if (bonusEvals.empty() || bonusEvals.back().eval != category->evalType) bonusEvals.push_back(CreateEvalWin(category->evalType));
      }
    }
  }
  const int normal = NormalHands();
  // A copy, because the routine pauses between cards and the member list can change in the
  // meantime.
  const std::vector<Engine::Ref<Hand>> hands = activeBonusHands;
  for (size_t n = 0; n < hands.size(); ++n) {
    Hand* hand = hands[n].Get();
    if (hand == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      // Both conditions are needed: a held slot that is empty is still drawn.
      if (hand->Cards[static_cast<size_t>(slot)] && holdPattern[static_cast<size_t>(slot)]) continue;
      hand->Draw(slot, false);
      // At no time per card the whole round draws at once.
      const float wait = Manager::GetTimePerCard(false);
      if (wait > 0) co_await Engine::Seconds(wait);
      if (activeBonusHands.empty()) co_return;  // the round was reset meanwhile
    }
    // Sent once the hand has all its cards. EvaluateBonusHands follows the last broadcast without
    // a wait, so a result has to reach OnEvalReceived before then to count.
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(normal + static_cast<int>(n));
  }
  EvaluateBonusHands();
}

// Adds the result to one entry at most, the first that takes it. With ThreeOfAKind ahead of
// TwoPairThruFullHouse, three of a kind raises only the former. What no entry takes goes to
// NoJBOrHigher if the group has it and is otherwise not counted.
void FendrixDeluxeBonusGame::OnEvalReceived(HandResultType result) {
  for (size_t i = 0; i < bonusEvals.size(); ++i) {
    if (!Takes(bonusEvals[i].eval, result)) continue;
    if (bonusEvals[i].eval == BonusEval::JBThruFlush) Engine::Log::Info("Update Bonus Tally for JB thru Flush");
    UpdateBonusTally(i, false, result);
    return;
  }
  for (size_t i = 0; i < bonusEvals.size(); ++i) {
    if (bonusEvals[i].eval != BonusEval::NoJBOrHigher) continue;
    UpdateBonusTally(i, false, result);
    return;
  }
}

void FendrixDeluxeBonusGame::UpdateBonusTally(size_t entry, bool flag, HandResultType result) {
  (void)flag;
  FendrixDeluxeBonusEvalWins& wins = bonusEvals[entry];
  // Raised before the side counters and the pay table are told, so both show the new count.
  ++wins.tally;
  if (TellsSideCounters(wins.eval)) NotifyBonusSideIndicatorsOfEval(result, wins.tally);
  if (FendrixDeluxeBonusPayCatsInterface* table = payCatInterface.Get()) table->OnEvalReceived(wins.eval, wins.tally);
}

void FendrixDeluxeBonusGame::NotifyBonusSideIndicatorsOfEval(HandResultType result, int32_t count) {
  // The side counters belong to rounds of more than kManyHands hands, the same limit at which
  // SetupBonusGame activates them.
  if (BonusHandsCount <= kManyHands || (result != R::FullHouse && result != R::Flush)) return;
  if (FendrixDeluxeBonusWinIndicators* indicators = FendrixDeluxeBonusWinIndicators::Instance()) {
    indicators->OnEvalReceived(result, count);
  }
}

// ---- the payout ------------------------------------------------------------------------------------------------

void FendrixDeluxeBonusGame::EvaluateBonusHands() {
  bonusState = State::RollingUp;
  FendrixDeluxeBonusPayCatsInterface* table = payCatInterface.Get();
  const FendrixDeluxeBonusPayCatGroup* group = table != nullptr ? table->ActivePaycat.Get() : nullptr;
  const FendrixDeluxeBonusPayCat* paying = nullptr;
  const FendrixDeluxeBonusEvalWins* counted = nullptr;
  // Searches from the end, both through the tallies and through the group, and stops at the first
  // category whose range holds its tally. Later categories therefore take precedence, and the
  // round pays one category, not a sum.
  for (auto entry = bonusEvals.rbegin(); group != nullptr && paying == nullptr && entry != bonusEvals.rend(); ++entry) {
    for (auto category = group->paycats.rbegin(); category != group->paycats.rend(); ++category) {
      const FendrixDeluxeBonusPayCat* c = category->Get();
      if (c == nullptr || c->evalType != entry->eval || !c->IsWinTallyInRange(entry->tally)) continue;
      paying = c;
      // Points into bonusEvals, which must not grow or shrink while this is in use.
      counted = &*entry;
      break;
    }
  }
  if (paying != nullptr) {
    Engine::Log::Info("Winnings Add: Tally = ", counted->tally, " Eval = ", NameOf(counted->eval), " W = ", paying->win);
    if (paying->win > 0) {
      // The table is not null here: a paying category can only have come from its active group.
      table->OnBonusGameFinished();
      Manager::SetGameSpecificWinnings(paying->win);
      if (FendrixDeluxeBonusPlayBar* bar = FendrixDeluxeBonusPlayBar::Instance()) bar->Rollup(paying->win);
      // Left at the 0 from SetupBonusGame when nothing pays, and FinishBonusGame takes its path
      // from this value.
      bonusWinnings = paying->win;
    }
  }
  // Scheduled with or without a win, because FinishBonusGame is what lets the held round go on.
  Invoke("FinishBonusGame", [this] { FinishBonusGame(); }, kFinishSeconds);
}

void FendrixDeluxeBonusGame::FinishBonusGame() {
  bonusState = State::Idle;
  ResetGame();
  // Comes before the round is released, since it clears BonusEnabled; with that still set,
  // AwardBonusRound could hold the same round again.
  if (FendrixDeluxeBonusFeature* feature = FendrixDeluxeBonusFeature::Instance()) feature->OnBonusGameComplete();
  FendrixDeluxePlayScreen* screen = FendrixDeluxePlayScreen::Instance();
  // With nothing to roll up, or no screen to do it, the game continues at once. Otherwise the win
  // goes to the play screen and Continue is not called here.
  if (bonusWinnings < 1 || screen == nullptr) {
    if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
    return;
  }
  screen->BonusRollup(bonusWinnings);
}

}  // namespace Poker::FendrixDeluxe
