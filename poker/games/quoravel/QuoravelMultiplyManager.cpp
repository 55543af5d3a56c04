// Sections: instance and wiring - positions and boxes - the box sequence - dealt and final results - increments -
// bets, paytables and play modes - stored settings.
#include "poker/games/quoravel/QuoravelMultiplyManager.h"

#include <functional>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/DealingGameState.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelMultiplyBox.h"

namespace Poker::Quoravel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using V = Card::Value;
using Frame = Common::Mother::Universal::Game::GameUIController;
using State = QuoravelMultiplyManager::AnimationState;

bool IsRoyal(R result) { return result == R::RoyalFlush || result == R::RoyalFlush_NoWild; }
// 0 is left out because it means "off", and 7 to 9 because CappedSum turns them into 10.
bool IsBoxValue(int value) { return (value >= 1 && value <= 6) || value == 10; }
bool Tracking() { return RoundServices::Get().IsTrackingPlay(); }

// The five cards of hand 0 (at the box sequence's end these are the dealt cards: the draw waits for it).
std::vector<Card> HandZeroCards() {
  std::vector<Card> cards;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand == nullptr) return cards;
  for (int slot = 0; slot < 5; ++slot) {
    // Empty slots are skipped, so the result can hold fewer than five cards, or none without a
    // dealer or hand.
    if (const std::optional<Card>& card = hand->GetCard(slot)) cards.push_back(*card);
  }
  return cards;
}

Engine::GameObject* ObjectOf(const Engine::Ref<QuoravelMultiplyBox>& box) {
  QuoravelMultiplyBox* b = box.Get();
  return b != nullptr ? b->gameObject() : nullptr;
}
}  // namespace

// ---- instance and wiring ---------------------------------------------------------------------------------------

QuoravelMultiplyManager* QuoravelMultiplyManager::Instance() { return Engine::InstanceSlot<QuoravelMultiplyManager>::Get(); }

void QuoravelMultiplyManager::OnDestroy() { Engine::InstanceSlot<QuoravelMultiplyManager>::Release(this); }

void QuoravelMultiplyManager::Listen(bool add) {
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { GameStateChanges(state); }});
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const R& result) { DealEvaluationsReceived(result); }});
  WirePublic<P::AltFinalEvaluationReceived>(add, {this, [this](const R& result) { FinalEvaluationReceived(result); }});
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float& value) { UpdateBetPreviews(value); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
  if (add) {
    // This event is unsubscribed by handle rather than by owner, so the handle must be kept until
    // the matching Listen(false).
    playModeHandle_ = Frame::OnPlayModeChanged.Add([this](PlayMode mode) { OnPlayModeChanged(mode); });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
  }
}

// ---- positions and boxes ---------------------------------------------------------------------------------------

void QuoravelMultiplyManager::Awake() {
  Engine::InstanceSlot<QuoravelMultiplyManager>::Set(this);
  if (Engine::GameObject* spawn = spawnPoint.Get()) spawnPosition = spawn->transform.localPosition;
  for (size_t j = 0; j < placeholderTop.size(); ++j) {
    if (Engine::GameObject* place = placeholderTop[j].Get()) topBoxPositions[j] = place->transform.localPosition;
  }
  if (Engine::GameObject* bottom = placeholderBottom.Get()) bottomPosition = bottom->transform.localPosition;
  // One spacing, taken from the first two placeholders, serves every move of the row, so the three
  // placeholders must be evenly spaced. With x at 0, 100 and 200 it is 100.
  distanceBetweenBoxes = (topBoxPositions[1] - topBoxPositions[0]).Magnitude();
  moveByAmount = {distanceBetweenBoxes, 0, 0};
  // The corner of the dropping box's path: first sideways to the bottom slot's x at the row's
  // height, then straight down.
  topDropPosition = {bottomPosition.x, topBoxPositions[2].y, bottomPosition.z};
  // One spacing left of the first place, so the shared row move brings the new box exactly onto
  // it: with x at 0 and 100 it waits at -100 and moves by 100 to 0.
  initialSpawnMovePosition = {topBoxPositions[0].x - distanceBetweenBoxes, topBoxPositions[0].y, topBoxPositions[0].z};
}

QuoravelMultiplyBox* QuoravelMultiplyManager::MakeBox(const Engine::Vector3& at, int value) {
  if (!multiplierBox.build) return nullptr;
  // Boxes are parented to the mask when there is one. The stored positions are local ones, so they
  // are applied in that parent's space.
  Engine::GameObject* object = Engine::Instantiate(multiplierBox, topMask.Get() != nullptr ? topMask.Get() : gameObject());
  object->transform.localScale = {1, 1, 1};
  object->transform.localPosition = at;
  QuoravelMultiplyBox* box = object->GetComponent<QuoravelMultiplyBox>();
  if (box != nullptr) box->multiplier(value);
  return box;
}

void QuoravelMultiplyManager::Start() {
  // A new top box holds 1, which is "on, nothing collected"; the bottom box starts at 0 and so
  // multiplies nothing.
  for (size_t j = 0; j < topBoxes.size(); ++j) topBoxes[j] = MakeBox(topBoxPositions[j], 1);
  bottomBox = MakeBox(bottomPosition, 0);
  // A paytable set before the boxes existed brought no stored row back.
  if (!family.empty() && Tracking()) GetSavedMultipliers();
}

int QuoravelMultiplyManager::TopValue(int box) const {
  if (box < 0 || box >= static_cast<int>(topBoxes.size())) return 0;
  const QuoravelMultiplyBox* b = topBoxes[static_cast<size_t>(box)].Get();
  return b != nullptr ? b->multiplier() : 0;
}

int QuoravelMultiplyManager::BottomValue() const {
  const QuoravelMultiplyBox* b = bottomBox.Get();
  return b != nullptr ? b->multiplier() : 0;
}

bool QuoravelMultiplyManager::BonusBetActive() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the bonus bet counts as off.
  return bets != nullptr && bets->IsBonusBetActive();
}

void QuoravelMultiplyManager::SetEveryHandMultiplier(int multiplier) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandMultiplier(multiplier);
}

// ---- the box sequence ------------------------------------------------------------------------------------------

void QuoravelMultiplyManager::GameStateChanges(GameState* state) {
  // Other game states pass through here too; only the start of dealing moves the boxes.
  if (dynamic_cast<DealingGameState*>(state) == nullptr) return;
  // A deal that begins while the last sequence still runs (a dealt royal ends its round at once) lands that
  // sequence first, so the row never loses a box.
  if (sequenceRunning_) {
    // Running tweens are brought to their ends first. Caught in the middle of the row's move, the
    // new box and the two left ones would otherwise stop short, as the steps that remain move only
    // the dropping box.
    for (Engine::GameObject* box : {ObjectOf(spawnBox), ObjectOf(topBoxes[0]), ObjectOf(topBoxes[1]), ObjectOf(topBoxes[2])}) {
      if (box != nullptr) Engine::Tweens::Complete(box, false);
    }
    // With this set, Step places boxes directly and marks the next step, so the remaining states
    // run through to CleanUp within this call, including the increments of the earlier deal.
    instant_ = true;
    while (sequenceRunning_) AnimateMultiplier();
    // Cleared before SpawnBox, so that the new deal's sequence is animated again.
    instant_ = false;
  }
  // Drops the multiplier left by the previous round before any result of this deal can set a new
  // one.
  SetEveryHandMultiplier(1);
  SpawnBox();
}

void QuoravelMultiplyManager::SpawnBox() {
  currentAnimation = State::SpawnBox;
  sequenceRunning_ = true;
  QuoravelAudioManagerBehaviour::PlayBoxMove();
  AnimateMultiplier();
}

void QuoravelMultiplyManager::Step(Engine::GameObject* object, const Engine::Vector3& end, float seconds,
                                   Engine::Ease ease, bool next) {
  if (object == nullptr) {
    // A missing box must not stall the sequence: if this move was to lead on, the next step is
    // marked instead of waiting for a tween that will not exist.
    if (next) pendingStep_ = true;
    return;
  }
  if (instant_) {
    // A tween still attached to the box could move it away again after it has been placed.
    Engine::Tweens::Kill(object);
    object->transform.localPosition = end;
    if (next) pendingStep_ = true;
    return;
  }
  Engine::TweenHandle tween = Engine::Tweens::LocalMove(object, end, seconds).SetEase(ease);
  if (next) {
    // The tween belongs to the box and can outlast the manager, so its end looks the manager up
    // through a Ref.
    Engine::Ref<QuoravelMultiplyManager> self(this);
    tween.OnComplete([self] {
      if (QuoravelMultiplyManager* manager = self.Get()) manager->AnimateMultiplier();
    });
  }
}

void QuoravelMultiplyManager::AnimateMultiplier() {
  // Cleared on entry so that only the step below can ask for another one. A mark left standing
  // would make Finished call itself without end.
  pendingStep_ = false;
  switch (currentAnimation) {
    case State::SpawnBox: {
      // From here until CleanUp there is no bottom box and BottomValue reads 0; the box about to
      // drop is still topBoxes[2].
      if (Engine::GameObject* old = ObjectOf(bottomBox)) Engine::Destroy(old);
      bottomBox = nullptr;
      spawnBox = MakeBox(spawnPosition, BonusBetActive() ? 1 : 0);  // shows what it will hold as it slides in
      if (Engine::GameObject* mask = topMask.Get()) mask->SetAsLastSibling();
      // Each state names its successor before its move starts, because the end of the move, or the
      // mark checked at the bottom, re-enters this function and continues from currentAnimation.
      currentAnimation = State::InitialBump;
      Engine::GameObject* box = ObjectOf(spawnBox);
      if (box == nullptr || instant_) {
        if (box != nullptr) box->transform.localScale = {1, 1, 1};
        pendingStep_ = true;
        break;
      }
      // The box starts with no width and opens to full width at the spawn point before it is
      // bumped towards the row.
      box->transform.localScale = {0, 1, 1};
      Engine::Ref<QuoravelMultiplyManager> self(this);
      Engine::Tweens::Scale(box, Engine::Vector3{1, 1, 1}, kSpawnSeconds).OnComplete([self] {
        if (QuoravelMultiplyManager* manager = self.Get()) manager->AnimateMultiplier();
      });
      break;
    }
    case State::InitialBump:
      currentAnimation = State::MoveTopBoxes;
      Step(ObjectOf(spawnBox), initialSpawnMovePosition, kBumpSeconds, Engine::Ease::OutBounce, true);
      break;
    case State::MoveTopBoxes: {
      currentAnimation = State::DropMultiplierBox;
      // Of the four moves in this step only this one leads on. They last equally long, and a
      // second continuing tween would advance the state twice.
      Step(ObjectOf(topBoxes[2]), topDropPosition, kMoveSeconds, Engine::Ease::OutQuad, true);
      for (Engine::GameObject* box : {ObjectOf(topBoxes[1]), ObjectOf(topBoxes[0]), ObjectOf(spawnBox)}) {
        // A move relative to where the box stands, so each box must have reached its place in the
        // step before.
        if (box != nullptr) Step(box, box->transform.localPosition + moveByAmount, kMoveSeconds, Engine::Ease::OutQuad, false);
      }
      break;
    }
    case State::DropMultiplierBox:
      currentAnimation = State::CleanUp;
      Step(ObjectOf(topBoxes[2]), bottomPosition, kDropSeconds, Engine::Ease::OutBounce, true);
      // Started with the drop, not after it: the box waits out the fall itself before showing its
      // badge.
      if (QuoravelMultiplyBox* dropping = topBoxes[2].Get()) dropping->DoLandAnimation();
      break;
    case State::CleanUp:
      // The bonus bet is asked again because it may have changed since the box was made, and
      // UpdateBetPreviews does not touch spawnBox.
      if (QuoravelMultiplyBox* fresh = spawnBox.Get()) fresh->multiplier(BonusBetActive() ? 1 : 0);
      // The references shift from right to left so that none is overwritten before it is copied. A
      // row of A, B, C with new box D becomes D, A, B, with C at the bottom.
      bottomBox = topBoxes[2];
      topBoxes[2] = topBoxes[1];
      topBoxes[1] = topBoxes[0];
      topBoxes[0] = spawnBox;
      spawnBox = nullptr;
      // Runs after the shift, so the new box collects from this deal and the box that has just
      // dropped does not.
      AssignBoxMultipliers(handResult);
      currentAnimation = State::Finished;
      sequenceRunning_ = false;
      break;
    case State::Finished:
      sequenceRunning_ = false;
      break;
  }
  // Without a box to move (or landing at once) the next step follows now.
  if (pendingStep_) AnimateMultiplier();
}

// ---- dealt and final results -----------------------------------------------------------------------------------

void QuoravelMultiplyManager::DealEvaluationsReceived(HandResultType result) {
  // Kept for CleanUp, which assigns the increments once the row has moved.
  handResult = result;
  if (!IsRoyal(result)) return;
  // The bottom slot is empty while the sequence runs, so a dealt royal takes its multiplier from
  // the box on its way down.
  const int dropping = TopValue(2);
  if (dropping > 1) SetEveryHandMultiplier(dropping);
}

void QuoravelMultiplyManager::FinalEvaluationReceived(HandResultType result) {
  SaveBoxMultipliers(false);
  // A royal leaves the hands' multiplier alone, so the value set for a dealt royal is not replaced
  // here.
  if (IsRoyal(result) || result == R::Nothing) return;
  // The bonus bet is not asked here: a box collected earlier pays after the bonus bet is turned off.
  const int bottom = BottomValue();
  // Values 0 and 1 change nothing, since the deal has already set the multiplier to 1.
  if (bottom > 1) SetEveryHandMultiplier(bottom);
}

// ---- increments ------------------------------------------------------------------------------------------------

void QuoravelMultiplyManager::AssignBoxMultipliers(HandResultType result) {
  if (!BonusBetActive()) return;
  const QuoravelPayPayTableMultiplier* table = multiplierTable.Get();
  if (table == nullptr) return;  // warned when the paytable was set
  // A paying result ends the search here. If the table has no row for it nothing is added, and the
  // pair classes are not tried.
  if (result != R::Nothing) {
    if (const QuoravelPayMultiplier* row = table->RowFor(result)) AddToBoxMultiplier(row->multiplier);
    return;
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  // With wildcards on, a hand that pays nothing is first checked for two pair, which has its own
  // row of increments; only if that fails does its pair class count.
  if (bets != nullptr && bets->bUseWildcards && CheckForTwoPair()) {
    if (const QuoravelPayMultiplier* row = table->RowFor(R::TwoPair)) AddToBoxMultiplier(row->multiplier);
    return;
  }
  const ExtendedHandResultType pairClass = EvaluateExtendedType();
  if (pairClass == ExtendedHandResultType::None) return;
  if (const QuoravelPayMultiplier* row = table->RowFor(pairClass)) AddToBoxMultiplier(row->multiplier);
}

QuoravelMultiplyManager::ExtendedHandResultType QuoravelMultiplyManager::EvaluateExtendedType() {
  using C = ExtendedHandResultType;
  std::map<V, int> count;
  for (const Card& card : HandZeroCards()) ++count[card.GetValue()];
  // Looks a value up without inserting it, as a plain count[value] would add an entry of 0 for
  // every card asked about.
  const auto n = [&count](V value) { return count.contains(value) ? count[value] : 0; };
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->bUseWildcards && n(V::Two) == 1) {
    // A deuce makes a pair with a single high card; jacks are tried before queens.
    if (n(V::Ace) == 1) return C::TwoAces;
    if (n(V::Jack) == 1) return C::TwoJacks;
    // Reached only when no single ace or jack was found: a hand of 2, Q, J, 7, 5 has already
    // returned TwoJacks.
    if (n(V::Queen) == 1) return C::TwoQueens;
    if (n(V::King) == 1) return C::TwoKings;
  }
  constexpr std::pair<V, C> kHighestFirst[] = {{V::Ace, C::TwoAces},     {V::King, C::TwoKings},   {V::Queen, C::TwoQueens},
                                               {V::Jack, C::TwoJacks},   {V::Ten, C::TwoTens},     {V::Nine, C::TwoNines},
                                               {V::Eight, C::TwoEights}, {V::Seven, C::TwoSevens}, {V::Six, C::SixesOrBetter}};
  // The first match wins, so 6, 6, K, 9, 3 gives SixesOrBetter while a pair of fives, or of any
  // lower card, gives None.
  for (const auto& [value, pairClass] : kHighestFirst) {
    if (n(value) >= 2) return pairClass;
  }
  return C::None;
}

bool QuoravelMultiplyManager::CheckForTwoPair() {
  // The map is a member, so counts from the previous hand must go first. Deuces are counted apart,
  // as they stand in for other cards.
  twoPairCount.clear();
  int deuces = 0;
  for (const Card& card : HandZeroCards()) {
    if (card.GetValue() == V::Two) {
      ++deuces;
    } else {
      ++twoPairCount[static_cast<int>(card.GetValue())];
    }
  }
  int pairs = 0;
  for (const auto& [value, count] : twoPairCount) pairs += count == 2 ? 1 : 0;
  // Two deuces are enough by themselves, as are two natural pairs, or one deuce with one pair: 2,
  // 8, 8, K, 5 passes with one of each. Three of a kind does not count as a pair, because the
  // count must be exactly 2.
  return deuces >= 2 || pairs == 2 || (deuces == 1 && pairs == 1);
}

void QuoravelMultiplyManager::AddToBoxMultiplier(const std::array<int32_t, 3>& increments) {
  QuoravelAudioManagerBehaviour::PlayAnyWinClip();
  const bool tracking = Tracking();
  bool stored = false;
  for (int i = 0; i < 3; ++i) {
    QuoravelMultiplyBox* box = topBoxes[static_cast<size_t>(i)].Get();
    if (box == nullptr) continue;
    // The increments are listed from the box next to drop back to the newest. A row of {3, 1, 2}
    // gives 3 to the right box, 1 to the middle one and 2 to the left one.
    const int increment = increments[static_cast<size_t>(2 - i)];
    // Worked out before AddMultiplier, because the box's own value changes only when the animation
    // ends. A box of 5 given 3 is stored as 10 at once, so the collected value is kept even if
    // play stops during the animation.
    const int landing = increment == 0 ? box->multiplier() : QuoravelMultiplyBox::CappedSum(box->multiplier(), increment);
    box->AddMultiplier(increment);
    if (tracking) {
      Engine::Prefs::SetInt(StoredKey(i), landing);
      stored = true;
    }
  }
  // One write to storage for the whole row, and none when play is not tracked.
  if (stored) Engine::Prefs::Save();
}

// ---- bets, paytables and play modes ----------------------------------------------------------------------------

void QuoravelMultiplyManager::UpdateBetPreviews(float) {
  const bool active = BonusBetActive();
  // Only boxes with nothing collected change: turning the bonus bet on makes 0 into 1 and turning
  // it off makes 1 into 0. Boxes of 2 or more keep their value.
  const int from = active ? 0 : 1, to = active ? 1 : 0;
  for (const Engine::Ref<QuoravelMultiplyBox>& ref : topBoxes) {
    if (QuoravelMultiplyBox* box = ref.Get(); box != nullptr && box->multiplier() == from) box->multiplier(to);
  }
  if (QuoravelMultiplyBox* box = bottomBox.Get(); box != nullptr && box->multiplier() == from) box->multiplier(to);
}

void QuoravelMultiplyManager::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // Must be set before the stored row is read, because the family is part of every key.
  family = ToString(paytable->family);
  multiplierTable = paytable->gameObject()->GetComponent<QuoravelPayPayTableMultiplier>();
  if (multiplierTable.Get() != nullptr) {
    Engine::Log::Info("Settting multiplier table ", family);
  } else {
    Engine::Log::Warning("Quoravel Pay Multiplier table not found");
  }
  // Reset first, so a box without a usable stored value shows 1 and not what it held under the
  // previous paytable.
  ResetBoxMultipliers();
  if (Tracking()) GetSavedMultipliers();
}

void QuoravelMultiplyManager::OnPlayModeChanged(PlayMode mode) {
  if (mode == PlayMode::Tracking) {
    ResetBoxMultipliers();
    GetSavedMultipliers();
  } else {
    // Saved before the reset, which would otherwise store a row of ones. Passing true skips the
    // tracking test, so the row is stored whatever play mode is reported at this moment.
    SaveBoxMultipliers(true);
    ResetBoxMultipliers();
  }
}

// ---- stored settings -------------------------------------------------------------------------------------------

std::string QuoravelMultiplyManager::StoredKey(int box) const { return family + "_" + std::to_string(box); }

void QuoravelMultiplyManager::ResetBoxMultipliers() {
  for (const Engine::Ref<QuoravelMultiplyBox>& ref : topBoxes) {
    if (QuoravelMultiplyBox* box = ref.Get()) box->multiplier(1);
  }
  if (QuoravelMultiplyBox* box = bottomBox.Get()) box->multiplier(0);
}

void QuoravelMultiplyManager::GetSavedMultipliers() {
  for (int i = 0; i < 3; ++i) {
    QuoravelMultiplyBox* box = topBoxes[static_cast<size_t>(i)].Get();
    // Before Start there are no boxes and the whole loop passes by, which is why Start reads the
    // stored row again.
    if (box == nullptr) continue;
    constexpr std::string_view kReader = "QuoravelMultiplyManager";
    const std::optional<int> stored = Engine::StoredValue::Int(kReader, StoredKey(i), "ignored");
    // A stored 0 is treated like a missing entry. It can come from a box that was off or gone when
    // the row was saved, and the box keeps the value its caller's reset gave it.
    if (!stored || *stored == 0) continue;
    const int value = *stored;
    // Outside input: a value no box can hold would show no display and pay as it reads.
    if (!IsBoxValue(value)) {
      Engine::StoredValue::Refuse(kReader, StoredKey(i), "not a box value", "ignored");
      continue;
    }
    box->multiplier(value);
  }
}

void QuoravelMultiplyManager::SaveBoxMultipliers(bool overrideTrainingMode) {
  if (!overrideTrainingMode && !Tracking()) return;
  // Without a family the keys would be just "_0" to "_2" and belong to no paytable.
  if (family.empty()) return;
  // A missing box is stored as 0, which reading back ignores.
  for (int i = 0; i < 3; ++i) Engine::Prefs::SetInt(StoredKey(i), TopValue(i));
  Engine::Prefs::Save();
}

}  // namespace Poker::Quoravel
