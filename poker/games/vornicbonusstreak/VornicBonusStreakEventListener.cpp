// Sections: construction and start - the win indicators - paytables and play modes - results - the deal - the
// bonus bet - stored queues - the see-pays text and the table - the badges.
#include "poker/games/vornicbonusstreak/VornicBonusStreakEventListener.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/vornic/VornicGameStateController.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakSeePays.h"

namespace Poker::VornicBonusStreak {

namespace {

using R = HandResultType;
using T = GameType;
using Manager = GameStateManagerBehaviour;
using Base = Vornic::VornicEventListener;

// Both positions are local to the hand's object. They share one x, with the max-bet badge 32 units
// from the next-hand badge in y, so the two can be lit together, as they are when the bonus bet is
// switched off with values waiting.
constexpr Engine::Vector3 kNextHandBadgePosition{-133, -42, 0};
constexpr Engine::Vector3 kMaxBetBadgePosition{-133, -74, 0};
constexpr int kFirstValue = VornicBonusStreakQueueText::kFirstValue;
// The same queues pass through the stored text and the listener, so the build stops if their
// highest values differ.
static_assert(VornicBonusStreakQueueText::kHighest == Base::kHighestMultiplier);

// Hand 0 has one column of its own at every hand count.
constexpr VornicBonusStreakEventListener::Layout kHand0Positions = {
    {{-103.2f, -75.1f}, {-90, -42.1f}, {-90, -12.1f}, {-90, 17.9f}, {-90, 47.9f}, {-90, 77.9f}}};

// Entry 0 is the place of the multiplier in force, entries 1 to 5 the places of the coming ones.
// The coming ones share one x; at three hands they stand 30 apart in y, from -42.1 to 77.9.
VornicBonusStreakEventListener::Layout Column(Engine::Vector2 current, float x, std::array<float, 5> ys) {
  return {current, Engine::Vector2{x, ys[0]}, Engine::Vector2{x, ys[1]}, Engine::Vector2{x, ys[2]},
          Engine::Vector2{x, ys[3]}, Engine::Vector2{x, ys[4]}};
}

VornicBonusStreakEventListener::Layout Scales(float current, float coming) {
  VornicBonusStreakEventListener::Layout scales;
  scales.fill({coming, coming});
  // Written after the fill, which has given every entry, this one too, the smaller scale of the
  // coming badges.
  scales[0] = {current, current};
  return scales;
}

VornicBonusStreakAudioManager* Audio() { return VornicBonusStreakAudioManager::StreakInstance(); }

// The badges draw their value as text over the image: the texts take the image's alpha with it.
void SetAlpha(Engine::Image* image, float alpha, bool white) {
  // Callers pass the image of an empty slot or a missing badge straight in and rely on this
  // return.
  if (image == nullptr) return;
  // A step may pass its target, never the ends: steps of 0.2 from 1 land on 0 even with float error.
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // With white set any tint is dropped; without it the image keeps its colour and only the alpha
  // changes, as a badge being replaced or destroyed needs.
  Engine::Color colour = white ? Engine::Color(1, 1, 1, alpha) : image->color;
  colour.a = alpha;
  image->color = colour;
  for (Engine::Text* text : image->gameObject()->GetComponentsInChildren<Engine::Text>(true)) text->color.a = alpha;
}

Engine::Image* ImageOf(Engine::GameObject* badge) {
  return badge != nullptr ? badge->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

// ---- construction and start ------------------------------------------------------------------------------------

VornicBonusStreakEventListener::VornicBonusStreakEventListener()
    : multiplierLocalPositions_3H(Column({-103.2f, -75.1f}, -87.3f, {-42.1f, -12.1f, 17.9f, 47.9f, 77.9f})),
      multiplierLocalScales_3H(Scales(0.6f, 0.35f)),
      multiplierLocalPositions_5H(Column({-101.7f, -75.1f}, -91.4f, {-42.1f, -12.1f, 17.9f, 47.9f, 77.9f})),
      multiplierLocalScales_5H(Scales(0.6f, 0.35f)),
      multiplierLocalPositions_10H(Column({-105.2f, -72.1f}, -96.5f, {-38.3f, -9, 18.8f, 48, 76.4f})),
      multiplierLocalScales_10H(Scales(0.65f, 0.4f)) {}

// The order matters: the queues and badge slots take their number from Hands, and the badges are
// hung on the hand views found through it. Hands, multiplierQueue and activeMultipliers share one
// index, the dealer's hand position.
void VornicBonusStreakEventListener::Start() {
  SetWinIndexDictionary();
  bettingSystem = BettingSystem::GetInstance();
  Hands.clear();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    // A missing hand still gets an entry, a null one, so the later hands keep the dealer's
    // positions.
    for (const Engine::Ref<Hand>& hand : dealer->Hands) Hands.emplace_back(hand ? hand->GetInterface() : nullptr);
  }
  Queue fresh;
  // 1 stands for no multiplier, so a queue full of ones is an empty queue.
  fresh.fill(1);
  multiplierQueue.assign(Hands.size(), fresh);
  activeMultipliers.assign(Hands.size(), {});
  CreateNextHandMultiplierBadges();
  CreateMaxBetBadges();
  // A controller already set is kept; only without one is it looked for on the manager's object.
  if (!GSController) {
    if (Manager* manager = Manager::GetInstance()) {
      GSController = manager->gameObject()->GetComponent<Vornic::VornicGameStateController>();
    }
  }
}

Engine::GameObject* VornicBonusStreakEventListener::HandObject(int handIndex) const {
  if (handIndex < 0 || handIndex >= HandCount()) return nullptr;
  HandInterfaceBehaviour* view = Hands[static_cast<size_t>(handIndex)].Get();
  return view != nullptr ? view->gameObject() : nullptr;
}

// ---- the win indicators ----------------------------------------------------------------------------------------
// One row per category, one column per game type (Jacks, BonusDeluxe, Bonus, DoubleBonus, DoubleDoubleBonus,
// TripleDoubleBonus, Deuces, DeucesWildBonus); 0 leaves that key out. 89 keys.

void VornicBonusStreakEventListener::SetWinIndexDictionary() {
  // The order here must match byType in every row below. In the FiveK row, for example, the 9
  // stands at index 6, which is Deuces; moving a column without its numbers would light the wrong
  // indicator.
  constexpr T kColumns[] = {T::Jacks,           T::BonusDeluxe,       T::Bonus,  T::DoubleBonus,
                            T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces, T::DeucesWildBonus};
  struct Row {
    R result;
    std::array<int, 8> byType;
  };
  static constexpr Row kRows[] = {
      {R::RoyalFlush, {15, 15, 15, 15, 15, 15, 0, 0}},
      {R::RoyalFlush_NoWild, {0, 0, 0, 0, 0, 0, 8, 8}},
      {R::FourTwoPlusAce, {0, 0, 0, 0, 0, 0, 0, 12}},
      {R::FourW, {0, 0, 0, 0, 0, 0, 16, 16}},
      {R::RoyalFlush_Wild, {0, 0, 0, 0, 0, 0, 15, 15}},
      {R::FiveOfAKind_Aces, {0, 0, 0, 0, 0, 0, 0, 13}},
      {R::FiveOfAKind_3Thru5, {0, 0, 0, 0, 0, 0, 0, 11}},
      {R::FiveOfAKind_6ThruK, {0, 0, 0, 0, 0, 0, 0, 9}},
      {R::FiveK, {0, 0, 0, 0, 0, 0, 9, 0}},
      {R::StraightFlush, {10, 10, 10, 10, 10, 10, 10, 10}},
      {R::FourOfAKind_AceKicker, {0, 0, 0, 0, 8, 8, 0, 0}},
      {R::FourOfAKind_234Kicker, {0, 0, 0, 0, 16, 16, 0, 0}},
      {R::FourOfAKind_Aces, {0, 0, 13, 13, 13, 13, 0, 0}},
      {R::FourOfAKind_234, {0, 0, 9, 9, 9, 9, 0, 0}},
      {R::FourOfAKind_5ThruK, {0, 0, 16, 16, 16, 16, 0, 0}},
      {R::FourOfAKind, {14, 14, 0, 0, 0, 0, 14, 14}},
      {R::FullHouse, {6, 6, 6, 6, 6, 6, 6, 6}},
      {R::Flush, {5, 5, 5, 5, 5, 5, 5, 5}},
      {R::Straight, {4, 4, 4, 4, 4, 4, 4, 4}},
      {R::ThreeOfAKind, {3, 3, 3, 3, 3, 3, 3, 3}},
      {R::TwoPair, {2, 2, 2, 2, 2, 2, 0, 0}},
      {R::JacksOrBetter, {1, 1, 1, 1, 1, 1, 0, 0}},
  };
  winIndexDictionary.clear();
  for (const Row& row : kRows) {
    for (size_t column = 0; column < std::size(kColumns); ++column) {
      // Base:: is needed because this class has a getKey of its own, which takes a game family and
      // makes the streak table's keys. These keys take a game type, with 0 as the hand count.
      if (row.byType[column] != 0) winIndexDictionary[Base::getKey(kColumns[column], 0, row.result)] = row.byType[column];
    }
  }
}

// ---- paytables and play modes ----------------------------------------------------------------------------------

void VornicBonusStreakEventListener::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  Base::OnPaytableSet(paytable);
  // Done before the pays window gets the paytable: getMultiplierQueueForSeePays answers "1X" for
  // any key not yet filled in.
  PopulateInitialMultiplierQueue();
  if (VornicBonusStreakSeePays* seePays = VornicBonusStreakSeePays::Instance()) seePays->SetPaytable(paytable);
}

void VornicBonusStreakEventListener::OnPlayModeChanged(PlayMode mode) {
  Base::OnPlayModeChanged(mode);
  HideHandIndicators();
}

void VornicBonusStreakEventListener::HideHandIndicators() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  // Goes through the dealer's hands rather than the Hands list, so it does not depend on Start
  // having filled that list.
  for (const Engine::Ref<Hand>& hand : dealer->Hands) {
    if (HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr) view->HideHandIndicator();
  }
}

// ---- results ---------------------------------------------------------------------------------------------------

std::string VornicBonusStreakEventListener::getKey(GameFamily gameFamily, int handCount, HandResultType result) {
  return VornicBonusStreakTable::Key(gameFamily, handCount, result);
}

bool VornicBonusStreakEventListener::QueueExistsAtIndex(int handIndex) const {
  // Coming values fill the queue from position 1 without gaps, so this one position tells whether
  // any wait. The value in force at 0 does not count: a queue of 5 followed by ones has nothing
  // waiting, and a win there starts a new streak.
  return HasQueue(handIndex) && multiplierQueue[static_cast<size_t>(handIndex)][1] > 1;
}

void VornicBonusStreakEventListener::onFinalEvaluationReceived(HandResultType result) {
  Engine::Log::Info("----------------------- OnFinalEvaluationReceived, currentHand: ", currentHandIndex,
                    "  --------------------------");
  // Counted before any return. Losing hands and rounds without the bonus bet must move the index
  // too, or a later result would land on the wrong hand. Results therefore have to come in hand
  // order, one for each hand.
  const int hand = currentHandIndex++;
  BettingSystem* bets = bettingSystem.Get();
  if (result == R::Nothing || bets == nullptr || !bets->IsBonusBetActive()) return;
  // A result for a position past the queues (more hands evaluated than the table has) is skipped.
  if (!HasQueue(hand)) return;
  const Paytable* paytable = Manager::GetActivePaytable();
  if (paytable == nullptr) return;
  const std::string key = getKey(paytable->family, HandCount(), result);
  // A result without a row in the streak table neither starts a streak nor raises a waiting one.
  if (!initialMultiplierQueueDictionary.contains(key)) return;
  // A win while values wait raises those values and does not add new ones. With 7 and 8 waiting,
  // both become maxMultiplier and the streak still lasts two more hands.
  if (QueueExistsAtIndex(hand)) {
    MaxOutMultipliersAtIndex(hand);
  } else {
    AddNewMultiplierQueue(hand, key);
  }
}

void VornicBonusStreakEventListener::MaxOutMultipliersAtIndex(int handIndex) {
  Engine::Log::Info("Maxing out multipliers for hand ", handIndex);
  if (!HasQueue(handIndex)) return;
  Queue& queue = multiplierQueue[static_cast<size_t>(handIndex)];
  bool changed = false;
  // Starts at 1: the value at 0 belongs to the hand being played and was given to the dealer at
  // the deal.
  for (int p = 1; p < kQueueLength; ++p) {
    int& value = queue[static_cast<size_t>(p)];
    if (value < kFirstValue) continue;
    value = maxMultiplier;
    changed = true;
    // The raised badge takes the top value's look: a fresh badge of that value in its place, as it stood.
    Engine::Ref<Engine::GameObject>& slot = activeMultipliers[static_cast<size_t>(handIndex)][static_cast<size_t>(p)];
    Engine::GameObject* old = slot.Get();
    // The alpha is read before the old badge is destroyed, so that the new one can take it over;
    // without a badge the new one is fully lit.
    const float alpha = ImageOf(old) != nullptr ? ImageOf(old)->color.a : 1;
    if (old != nullptr) {
      Engine::Tweens::Kill(old, true);
      Engine::Destroy(old);
    }
    // PlaceBadge leaves the slot untouched when the hand's view or the prefab is missing. Emptied
    // here, the slot then reads as having no badge instead of still referring to the destroyed
    // one.
    slot.Reset();
    PlaceBadge(handIndex, p, maxMultiplier);
    // slot refers to the array entry PlaceBadge writes, so it now gives the new badge.
    SetAlpha(ImageOf(slot.Get()), alpha, false);
  }
  // No sound or firework for a queue in which nothing waited.
  if (!changed) return;
  if (VornicBonusStreakAudioManager* audio = Audio()) audio->PlayMultiplierIncrease();
  CreateFireworkAnimation(handIndex);
}

void VornicBonusStreakEventListener::AddNewMultiplierQueue(int handIndex, const std::string& key) {
  const auto found = initialMultiplierQueueDictionary.find(key);
  if (found == initialMultiplierQueueDictionary.end() || !HasQueue(handIndex)) return;
  Queue& queue = multiplierQueue[static_cast<size_t>(handIndex)];
  // This clears position 0 as well, though its badge stays in slot 0 and the dealer keeps the
  // hand's multiplier. RemoveLastCurrentMultiplier therefore goes by the slot and not by the value
  // when it clears that badge later.
  queue.fill(1);
  // The table's values start at position 1, the next hand. A row of 2 and 4 puts 2 at position 1
  // and 4 at position 2 and leaves ones behind them; values beyond the queue's end are dropped.
  for (size_t i = 0; i < found->second.size() && i + 1 < queue.size(); ++i) queue[i + 1] = found->second[i];
  for (int p = 1; p < kQueueLength; ++p) {
    if (queue[static_cast<size_t>(p)] >= kFirstValue) PlaceBadge(handIndex, p, queue[static_cast<size_t>(p)]);
  }
  if (VornicBonusStreakAudioManager* audio = Audio()) audio->PlayMultiplierAppears();
  FadeInImage(nextHandMultiplierBadgeInstances[static_cast<size_t>(handIndex)].Get(), kFadeStep, 1);
}

// Does nothing, as this game shows its coming multipliers as queue badges, placed by
// AddNewMultiplierQueue.
void VornicBonusStreakEventListener::displayNextHandMultipliers(int, const std::optional<std::string>&) {}

// ---- the deal --------------------------------------------------------------------------------------------------

Engine::Routine VornicBonusStreakEventListener::continueDeal() {
  co_await Engine::Seconds(kDealHoldSeconds);
  BettingSystem* bets = bettingSystem.Get();
  // The queues move before Continue, so the dealer has each hand's multiplier when the deal goes
  // on. Without the bonus bet they stay where they are and the waiting values are kept, but the
  // deal continues all the same.
  if (bets != nullptr && bets->IsBonusBetActive()) UpdateMultiplierQueues();
  if (Vornic::VornicGameStateController* controller = GSController.Get()) controller->Continue();
}

// Moves each queue one place down at a deal and gives the dealer the values that reach position 0.
// A queue of 3, 5, 8 and ones loses the 3 and becomes 5, 8 and ones: the hand now plays at 5 and
// the 8 waits for the next.
void VornicBonusStreakEventListener::UpdateMultiplierQueues() {
  for (int h = 0; h < static_cast<int>(multiplierQueue.size()); ++h) {
    Queue& queue = multiplierQueue[static_cast<size_t>(h)];
    auto& slots = activeMultipliers[static_cast<size_t>(h)];
    // Must come first: the loop below writes slot 0, and a badge still held there would lose its
    // only reference and stay on the table.
    RemoveLastCurrentMultiplier(h);
    const int next = queue[1];
    if (next >= 0 && next < static_cast<int>(activeMultiplierSprites.size())) {
      const Engine::Sprite& look = activeMultiplierSprites[static_cast<size_t>(next)];
      // The badge about to become the current one takes the active look for its value, which is
      // used directly as the index. With nothing waiting slot 1 has no badge and this is skipped.
      if (Engine::Image* image = ImageOf(slots[1].Get()); image != nullptr && look) image->sprite = look;
    }
    // Goes upwards, so that position p - 1 has been vacated before the value at p moves in. Going
    // downwards would overwrite values that had not moved yet.
    for (int p = 1; p < kQueueLength; ++p) {
      const size_t at = static_cast<size_t>(p);
      if (queue[at] < kFirstValue) continue;
      // The badge starts its slide while it is still in its old slot; the slots and values then
      // change at once, without waiting for the slide to end.
      SlideMultiplierInstance(slots[at].Get(), p - 1, h);
      queue[at - 1] = queue[at];
      queue[at] = 1;
      slots[at - 1] = slots[at];
      slots[at].Reset();
    }
  }
  DealingSystem* dealer = DealingSystem::GetInstance();
  int largest = 1;
  for (int h = 0; h < HandCount() && h < static_cast<int>(multiplierQueue.size()); ++h) {
    const Queue& queue = multiplierQueue[static_cast<size_t>(h)];
    // Every hand is set, those at 1 too, so no multiplier of the round before is left with the
    // dealer.
    if (dealer != nullptr) dealer->SetHandMultiplier(h, queue[0]);
    // Tested after the move: a 1 here means the last waiting value has just come into force, so
    // the next-hand badge goes out.
    if (queue[1] == 1) FadeOutImage(nextHandMultiplierBadgeInstances[static_cast<size_t>(h)].Get(), kFadeStep, 0);
    largest = std::max(largest, queue[0]);
  }
  if (VornicBonusStreakAudioManager* audio = Audio()) audio->PlayMultiplierSlide(largest);
}

// An empty slot 0 means there is nothing to clear. Otherwise the badge goes to its own fade and
// the slot is emptied at once, so that the next badge can move in while the old one is still
// fading. The queue's value and the dealer's multiplier return to 1 together.
void VornicBonusStreakEventListener::RemoveLastCurrentMultiplier(int handIndex) {
  if (!HasQueue(handIndex)) return;
  Engine::Ref<Engine::GameObject>& slot = activeMultipliers[static_cast<size_t>(handIndex)][0];
  Engine::GameObject* badge = slot.Get();
  if (badge == nullptr) return;
  FadeOutAndDestroyMultiplierInstance(badge);
  slot.Reset();
  multiplierQueue[static_cast<size_t>(handIndex)][0] = 1;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandMultiplier(handIndex, 1);
}

// ---- the bonus bet ---------------------------------------------------------------------------------------------

void VornicBonusStreakEventListener::onBonusBetChanges(bool beEnabled) {
  if (beEnabled) {
    if (Engine::GameObject* inactive = inactiveLogo.Get()) inactive->SetActive(false);
    if (Engine::GameObject* active = activeLogo.Get()) {
      active->SetActive(true);
      if (auto* animator = active->GetComponent<Engine::Animator>()) animator->Play("LogoActive", 0, 0);
    }
    // The call to bet the bonus has been answered.
    if (Engine::GameObject* pulse = betMaxPulseGraphic.Get()) pulse->SetActive(false);
    for (int h = 0; h < static_cast<int>(maxBetBadgeInstances.size()); ++h) {
      FadeOutImage(maxBetBadgeInstances[static_cast<size_t>(h)].Get(), kFadeStep, 0);
      if (h >= static_cast<int>(activeMultipliers.size())) continue;
      for (const Engine::Ref<Engine::GameObject>& badge : activeMultipliers[static_cast<size_t>(h)]) {
        // Brings dimmed badges back to full. A badge already at full alpha, or an empty slot, is
        // left as it is.
        FadeInImage(ImageOf(badge.Get()), kFadeStep, 1);
      }
    }
    return;
  }
  if (Engine::GameObject* active = activeLogo.Get()) active->SetActive(false);
  if (Engine::GameObject* inactive = inactiveLogo.Get()) inactive->SetActive(true);
  if (Engine::GameObject* pulse = betMaxPulseGraphic.Get()) pulse->SetActive(true);
  // With the bonus bet off, waiting values stay in the queue and their badges are only dimmed;
  // switching it on again lights them. Only the multiplier in force is given up, since it belongs
  // to a hand already dealt.
  for (int h = 0; h < static_cast<int>(maxBetBadgeInstances.size()) && HasQueue(h); ++h) {
    const Queue& queue = multiplierQueue[static_cast<size_t>(h)];
    if (queue[1] >= kFirstValue) {
      // Comes before the dimming loop. Slot 0 is then empty, and the badge being destroyed does
      // not get a second fade working on the same image.
      RemoveLastCurrentMultiplier(h);
      FadeInImage(maxBetBadgeInstances[static_cast<size_t>(h)].Get(), kFadeStep, 1);
      for (const Engine::Ref<Engine::GameObject>& badge : activeMultipliers[static_cast<size_t>(h)]) {
        FadeOutImage(ImageOf(badge.Get()), kFadeStep, kDimmedAlpha);
      }
    } else if (queue[0] >= kFirstValue) {
      RemoveLastCurrentMultiplier(h);
    }
  }
}

// ---- stored queues ---------------------------------------------------------------------------------------------

std::string VornicBonusStreakEventListener::getSaveKey(int handIndex) const {
  // Family, hand count and hand position make the key: hand 0 ends in "30" at three hands and in
  // "100" at ten, so each table size keeps its own streaks. Changing this text would cut players
  // off from the queues they have stored.
  return "VornicBonus" + ToString(family) + std::to_string(HandCount()) + std::to_string(handIndex);
}

std::string VornicBonusStreakEventListener::QueueText(const Queue& queue) {
  return VornicBonusStreakQueueText::Write(queue);
}

VornicBonusStreakEventListener::Queue VornicBonusStreakEventListener::ParseQueue(const std::string& text) {
  return VornicBonusStreakQueueText::Read(text);
}

void VornicBonusStreakEventListener::SaveMultipliers(bool overrideTrainingMode) {
  if (!overrideTrainingMode && !RoundServices::Get().IsTrackingPlay()) return;
  if (multiplierQueue.empty()) return;
  // Hands without a streak are written too: their ones have to replace a stored queue that has
  // since been used up.
  for (int h = 0; h < static_cast<int>(multiplierQueue.size()); ++h) {
    Engine::Prefs::SetString(getSaveKey(h), QueueText(multiplierQueue[static_cast<size_t>(h)]));
  }
  Engine::Prefs::Save();
}

void VornicBonusStreakEventListener::GetSavedMultipliers() {
  // The old badges must go first, because PlaceBadge writes over a slot without destroying what it
  // held. The reset also gives ones to the hands that have nothing stored.
  ResetMultipliers();
  for (int h = 0; h < static_cast<int>(multiplierQueue.size()); ++h) {
    const std::string key = getSaveKey(h);
    if (!Engine::Prefs::HasKey(key)) continue;
    Queue& queue = multiplierQueue[static_cast<size_t>(h)];
    const std::string stored = Engine::Prefs::GetString(key);
    queue = ParseQueue(stored);
    // A part the queue could not take reads as 1: the queue written back then differs from the stored text.
    if (QueueText(queue) != stored)
      Engine::StoredValue::Refuse("VornicBonusStreakEventListener", key, "not a queue of this game's multipliers",
                                  "read as " + QueueText(queue));
    for (int p = 1; p < kQueueLength; ++p) {
      if (queue[static_cast<size_t>(p)] >= kFirstValue) PlaceBadge(h, p, queue[static_cast<size_t>(p)]);
    }
    if (queue[1] > 1) FadeInImage(nextHandMultiplierBadgeInstances[static_cast<size_t>(h)].Get(), kFadeStep, 1);
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  // Comes last, when the badges exist, so that with the bonus bet off they are dimmed and the
  // max-bet badges shown. A missing betting system counts as off.
  onBonusBetChanges(bets != nullptr && bets->IsBonusBetActive(0));
}

// Works only on the table: the stored queues stay as they are until SaveMultipliers writes again.
void VornicBonusStreakEventListener::ResetMultipliers() {
  for (int h = 0; h < static_cast<int>(multiplierQueue.size()); ++h) {
    multiplierQueue[static_cast<size_t>(h)].fill(1);
    // Every badge goes, the last current one (its value already 1) too: a reset table shows no streak.
    for (Engine::Ref<Engine::GameObject>& slot : activeMultipliers[static_cast<size_t>(h)]) {
      // Queue badges are destroyed at once, without a fade. The next-hand and max-bet badges are
      // made once for each hand and are only hidden below, to be lit again later.
      if (Engine::GameObject* badge = slot.Get()) {
        Engine::Tweens::Kill(badge, false);
        Engine::Destroy(badge);
      }
      slot.Reset();
    }
    for (auto* badges : {&nextHandMultiplierBadgeInstances, &maxBetBadgeInstances}) {
      if (h < static_cast<int>(badges->size())) Hide((*badges)[static_cast<size_t>(h)].Get());
    }
  }
}

// ---- the see-pays text and the table ---------------------------------------------------------------------------

std::string VornicBonusStreakEventListener::getMultiplierQueueForSeePays(GameFamily gameFamily, int handCount,
                                                                         HandResultType result) const {
  const auto found = initialMultiplierQueueDictionary.find(getKey(gameFamily, handCount, result));
  if (found == initialMultiplierQueueDictionary.end()) return "1X";
  std::string text;
  // The separator is left out while the text is empty, so values of 2 and 3 read "2X, 3X".
  for (int value : found->second) text += (text.empty() ? "" : ", ") + std::to_string(value) + "X";
  return text;
}

void VornicBonusStreakEventListener::PopulateInitialMultiplierQueue() {
  const GameType type = ActiveGameType();
  // Built again for another game type: the rows of the type first set would never match its results.
  if (multiQueueDictionaryPopulated && type == populatedFor) return;
  multiQueueDictionaryPopulated = true;
  populatedFor = type;
  // Emptied before the fill, so that no row of the earlier game type stays behind. The type was
  // noted above even if the fill fails, so an unsupported type logs its error once and not again
  // each time its paytable is set.
  initialMultiplierQueueDictionary = {};
  if (!VornicBonusStreakTable::Fill(type, initialMultiplierQueueDictionary)) {
    Engine::Log::Error("Unsupported game type: ", ToString(type));
  }
}

// ---- the badges ------------------------------------------------------------------------------------------------

VornicBonusStreakEventListener::Layout VornicBonusStreakEventListener::getMultiplierPositions(int handIndex) const {
  if (handIndex == 0) return kHand0Positions;
  const int count = HandCount();
  // Any hand count other than 10 or 5 takes the three-hand layout.
  return count == 10 ? multiplierLocalPositions_10H : count == 5 ? multiplierLocalPositions_5H : multiplierLocalPositions_3H;
}

VornicBonusStreakEventListener::Layout VornicBonusStreakEventListener::getMultiplierScales() const {
  const int count = HandCount();
  return count == 10 ? multiplierLocalScales_10H : count == 5 ? multiplierLocalScales_5H : multiplierLocalScales_3H;
}

// Makes one badge for each hand, invisible until it is faded in. The list keeps a null entry for a
// hand without a view or when the prefab is not set, so its index stays the hand's position.
std::vector<Engine::Ref<Engine::Image>> VornicBonusStreakEventListener::CreateBadges(const Engine::Prefab& prefab,
                                                                                    Engine::Vector3 position) {
  std::vector<Engine::Ref<Engine::Image>> badges;
  for (int h = 0; h < HandCount(); ++h) {
    Engine::GameObject* parent = HandObject(h);
    Engine::GameObject* copy = parent != nullptr && prefab.build ? Engine::Instantiate(prefab, parent) : nullptr;
    Engine::Image* image = ImageOf(copy);
    if (copy != nullptr) {
      copy->transform.localScale = {1, 1, 1};
      copy->transform.localPosition = position;
    }
    SetAlpha(image, 0, true);
    badges.emplace_back(image);
  }
  return badges;
}

void VornicBonusStreakEventListener::CreateNextHandMultiplierBadges() {
  nextHandMultiplierBadgeInstances = CreateBadges(nextHandMultiplierBadge, kNextHandBadgePosition);
}

void VornicBonusStreakEventListener::CreateMaxBetBadges() {
  maxBetBadgeInstances = CreateBadges(maxBetBadge, kMaxBetBadgePosition);
}

// The multiplier itself is the index into the prefabs. One out of range or without a prefab gives
// nullptr, and PlaceBadge then shows nothing for that value.
Engine::GameObject* VornicBonusStreakEventListener::CreateMultiplierInstance(int multiplier) {
  if (multiplier < 0 || multiplier >= static_cast<int>(multiplierPrefabs.size())) return nullptr;
  const Engine::Prefab& prefab = multiplierPrefabs[static_cast<size_t>(multiplier)];
  return prefab.build ? Engine::Instantiate(prefab) : nullptr;
}

// The slot has to be empty, as a badge still in it would be lost without being destroyed. The
// callers see to that: a raise clears the slot, a new streak starts only when nothing waits, and
// loading resets the table first.
void VornicBonusStreakEventListener::PlaceBadge(int handIndex, int position, int value) {
  Engine::GameObject* parent = HandObject(handIndex);
  if (parent == nullptr || !HasQueue(handIndex)) return;
  Engine::GameObject* badge = CreateMultiplierInstance(value);
  if (badge == nullptr) return;
  // Parented before it is placed, because the position and scale below are meant within the hand's
  // object.
  badge->SetParent(parent, false);
  const Engine::Vector2 at = getMultiplierPositions(handIndex)[static_cast<size_t>(position)];
  const Engine::Vector2 scale = getMultiplierScales()[static_cast<size_t>(position)];
  badge->transform.localPosition = {at.x, at.y, 0};
  badge->transform.localScale = {scale.x, scale.y, 1};
  activeMultipliers[static_cast<size_t>(handIndex)][static_cast<size_t>(position)] = badge;
}

void VornicBonusStreakEventListener::SlideMultiplierInstance(Engine::GameObject* badge, int targetPositionIndex,
                                                             int handIndex) {
  if (badge == nullptr || targetPositionIndex < 0 || targetPositionIndex >= kQueueLength) return;
  const Engine::Vector2 at = getMultiplierPositions(handIndex)[static_cast<size_t>(targetPositionIndex)];
  const Engine::Vector2 scale = getMultiplierScales()[static_cast<size_t>(targetPositionIndex)];
  // An earlier slide is ended first, so two tweens do not pull the badge to different places. Size
  // changes with place: at three hands a badge moving from position 1 to 0 grows from 0.35 to 0.6.
  Engine::Tweens::Kill(badge, true);
  Engine::Tweens::LocalMove(badge, {at.x, at.y, 0}, multiplierSlideDuration);
  Engine::Tweens::Scale(badge, Engine::Vector3{scale.x, scale.y, 1}, multiplierSlideDuration);
}

void VornicBonusStreakEventListener::Hide(Engine::Image* image) { SetAlpha(image, 0, true); }

void VornicBonusStreakEventListener::FadeInImage(Engine::Image* image, float increment, float targetAlpha) {
  StartFade(image, increment, targetAlpha, true);
}

void VornicBonusStreakEventListener::FadeOutImage(Engine::Image* image, float increment, float targetAlpha) {
  StartFade(image, increment, targetAlpha, false);
}

void VornicBonusStreakEventListener::StartFade(Engine::Image* image, float increment, float targetAlpha, bool in) {
  if (image == nullptr) return;
  // The newest fade decides: switching the bonus bet off and on within a few frames ends lit, not dimmed.
  if (const auto running = fades_.find(image); running != fades_.end()) {
    StopRoutine(running->second);
    fades_.erase(running);
  }
  const Engine::RoutineHandle handle = StartRoutine(Fade(image, image, increment, targetAlpha, in));
  // A fade whose image is already at its target can end inside StartRoutine, after erasing its own
  // entry. Storing the handle then would leave a stale one in the map, hence the test.
  if (IsRoutineRunning(handle)) fades_[image] = handle;
}

// The Ref tells whether the image still exists; key is the bare pointer, used only to find the map
// entry and never followed, since the image may be gone by then.
Engine::Routine VornicBonusStreakEventListener::Fade(Engine::Ref<Engine::Image> image, const Engine::Image* key,
                                                     float increment, float targetAlpha, bool in) {
  while (Engine::Image* target = image.Get()) {
    const float alpha = target->color.a;
    // The target is tested before each step, so a fade can pass it by less than one step: from 1
    // towards 0.5 in steps of 0.2 it ends near 0.4. Written with a negation, the test also ends
    // the loop on an alpha that is not a number.
    if (in ? !(alpha < targetAlpha) : !(alpha > targetAlpha)) break;
    SetAlpha(target, in ? alpha + increment : alpha - increment, true);
    co_await Engine::NextFrame();
  }
  fades_.erase(key);
}

void VornicBonusStreakEventListener::FadeOutAndDestroyMultiplierInstance(Engine::GameObject* badge) {
  if (badge == nullptr) return;
  Engine::Tweens::Kill(badge, true);
  // A fade of its own (a dimming, a lighting) ends with it.
  if (Engine::Image* image = ImageOf(badge)) {
    if (const auto running = fades_.find(image); running != fades_.end()) {
      StopRoutine(running->second);
      fades_.erase(running);
    }
  }
  // This fade is not entered in fades_, so StartFade cannot stop it. The caller has to empty the
  // badge's slot, or a later dimming would run against it.
  StartRoutine(FadeAndDestroy(badge));
}

Engine::Routine VornicBonusStreakEventListener::FadeAndDestroy(Engine::Ref<Engine::GameObject> badge) {
  // The badge may be destroyed by something else between two frames; the Ref then gives null and
  // the loop simply ends.
  while (Engine::GameObject* object = badge.Get()) {
    Engine::Image* image = ImageOf(object);
    // A badge without an image cannot fade and is destroyed at once.
    if (image == nullptr || !(image->color.a > 0)) {
      Engine::Destroy(object);
      co_return;
    }
    SetAlpha(image, image->color.a - kDestroyFadeStep, false);
    co_await Engine::NextFrame();
  }
}

void VornicBonusStreakEventListener::CreateFireworkAnimation(int index) {
  Engine::GameObject* parent = HandObject(index);
  if (parent == nullptr || !fireworkExplosion.build) return;
  Engine::GameObject* firework = Engine::Instantiate(fireworkExplosion, parent);
  // Position 2 is the second of the coming places, so the burst appears in the column of raised
  // badges and not at the multiplier in force.
  const Engine::Vector2 at = getMultiplierPositions(index)[2];
  firework->transform.localPosition = {at.x, at.y, 0};
  firework->transform.localScale = {100, 100, 1};
  StartRoutine(DestroyFireworkAnimation(firework));
}

Engine::Routine VornicBonusStreakEventListener::DestroyFireworkAnimation(Engine::Ref<Engine::GameObject> firework) {
  co_await Engine::Seconds(kFireworkSeconds);
  // The firework hangs on the hand and may have gone with it during the wait, so it is looked up
  // again through the Ref.
  if (Engine::GameObject* object = firework.Get()) Engine::Destroy(object);
}

}  // namespace Poker::VornicBonusStreak
