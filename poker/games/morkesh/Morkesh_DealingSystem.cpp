/*
 * Runs the bonus round as a timed state machine on top of the normal dealing system. The
 * FinalCardDealt message may enter delayAfter3K; Update then moves on by elapsed time to
 * showingHands, which has no timer and waits for the draw to be settled. TotalWinnings adds up the
 * first hand and the bonus hands, and the RollUpFinished message leads on to the congratulations
 * and back to irrelevent. setState does the work of entering a state, while the draw and settling
 * overrides test the state to choose between bonus handling and the usual path.
 */
#include "poker/games/morkesh/Morkesh_DealingSystem.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/morkesh/Morkesh_AudioManager.h"
#include "poker/games/morkesh/Morkesh_BettingSystem.h"
#include "poker/games/morkesh/Morkesh_BlinkyInfoScreen.h"
#include "poker/games/morkesh/Morkesh_bonusHand.h"
#include "poker/games/morvane/Morvane_AudioManagerBehaviour.h"

namespace Poker::Morkesh {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using F = GameFamily;
using Manager = GameStateManagerBehaviour;

// One row of the hand-count table: the families and table size it serves and, in order, the last draw r of each
// band with the extra hands that band gives. The draw range is the last band's r + 1.
struct Band {
  // Inclusive: a band covers the draws after the previous band's last up to this one, so its width
  // sets its odds.
  int last;
  int extra;
};
struct Row {
  std::initializer_list<F> families;
  int tableHands;
  std::initializer_list<Band> bands;
};

// Bands must stay in ascending order of last, since the first band that reaches r wins and the
// final one sets the range. F0SF0 at 3 hands has range 7: r = 0 or 1 gives 5 extra hands, 2 or 3
// gives 6, and 4, 5 and 6 give 7, 8 and 9. No family is listed twice for one table size, so the
// order of the rows has no effect.
const Row kRows[] = {
    {{F::F0SF0, F::F0SF1, F::F0SF3, F::F0SF4}, 3, {{1, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 9}}},
    {{F::F0SF0, F::F0SF1, F::F0SF3, F::F0SF4}, 5, {{0, 8}, {1, 9}, {3, 10}, {14, 11}, {20, 12}}},
    {{F::F0SF0, F::F0SF1, F::F0SF3, F::F0SF4}, 10, {{0, 20}, {1, 21}, {2, 22}, {3, 23}, {4, 24}}},
    {{F::F1SF0, F::F1SF1}, 3, {{0, 4}, {1, 5}, {6, 6}, {9, 7}, {10, 8}}},
    {{F::F1SF2}, 3, {{0, 4}, {1, 5}, {6, 6}, {9, 7}, {11, 8}}},
    {{F::F1SF0, F::F1SF1, F::F1SF2}, 5, {{14, 8}, {26, 9}, {36, 10}, {114, 11}, {124, 12}}},
    {{F::F1SF0, F::F1SF1}, 10, {{0, 18}, {1, 19}, {2, 20}, {3, 21}, {7, 22}}},
    {{F::F1SF2}, 10, {{3, 20}, {6, 21}, {7, 22}, {8, 23}, {9, 24}}},
    {{F::F2SF0, F::F2SF1, F::F2SF2, F::F2SF3}, 3, {{3, 3}, {6, 4}, {8, 5}, {9, 6}, {10, 7}}},
    {{F::F2SF0, F::F2SF1, F::F2SF2}, 5, {{0, 5}, {1, 6}, {5, 7}, {7, 8}, {8, 9}}},
    {{F::F2SF3}, 5, {{0, 5}, {1, 6}, {5, 7}, {8, 8}, {9, 9}}},
    {{F::F2SF0, F::F2SF2}, 10, {{0, 11}, {1, 12}, {2, 13}, {3, 14}, {12, 15}}},
    {{F::F2SF1}, 10, {{0, 11}, {1, 12}, {2, 13}, {3, 14}, {11, 15}}},
    {{F::F2SF3}, 10, {{0, 11}, {1, 12}, {2, 13}, {3, 14}, {18, 15}}},
    {{F::F3SF1, F::F3SF2, F::F3SF3}, 3, {{0, 2}, {1, 3}, {2, 4}, {6, 5}, {9, 6}}},
    {{F::F3SF1, F::F3SF2, F::F3SF3}, 5, {{0, 6}, {1, 7}, {2, 8}, {6, 9}, {9, 10}, {11, 0}}},
    {{F::F3SF1, F::F3SF2, F::F3SF3}, 10, {{0, 13}, {1, 14}, {2, 15}, {3, 16}, {7, 17}}},
    {{F::F4SF1, F::F4SF2, F::F4SF3, F::F4SF4}, 3, {{3, 3}, {5, 4}, {6, 5}, {8, 6}, {9, 7}}},
    {{F::F4SF1, F::F4SF2, F::F4SF3, F::F4SF4}, 5, {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {5, 9}}},
    {{F::F4SF1, F::F4SF2, F::F4SF3, F::F4SF4}, 10, {{0, 11}, {1, 12}, {2, 13}, {3, 14}, {26, 15}}},
    {{F::F7SF0_250800, F::F7SF1_250800, F::F7SF2_250800, F::F7SF3_250800}, 3, {{2, 3}, {4, 4}, {7, 5}, {8, 6}, {9, 7}}},
    {{F::F7SF0_250800, F::F7SF1_250800, F::F7SF2_250800, F::F7SF3_250800}, 5, {{1, 6}, {4, 7}, {6, 8}, {7, 9}, {8, 10}}},
    {{F::F7SF0_250800, F::F7SF1_250800, F::F7SF2_250800, F::F7SF3_250800}, 10, {{0, 13}, {3, 14}, {5, 15}, {7, 16}, {9, 17}}},
};

const Row* RowOf(F family, int tableHands) {
  for (const Row& row : kRows) {
    if (row.tableHands != tableHands) continue;
    if (std::find(row.families.begin(), row.families.end(), family) != row.families.end()) return &row;
  }
  return nullptr;
}

// This helper and the two after it skip an unset reference, so a scene may leave such a part out.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(on);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->interactable = on;
}

void SetButtonVisible(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(on);
}

}  // namespace

// Null when the current dealing system is of another type, so callers have to check the result.
Morkesh_DealingSystem* Morkesh_DealingSystem::Instance() {
  return dynamic_cast<Morkesh_DealingSystem*>(DealingSystem::GetInstance());
}

// ---- the hand-count table ----------------------------------------------------------------------------------------

int Morkesh_DealingSystem::DrawRange(GameFamily family, int tableHands) {
  const Row* row = RowOf(family, tableHands);
  return row != nullptr ? std::prev(row->bands.end())->last + 1 : 0;
}

// F4SF1 at 10 hands with r = 4 passes the bands ending at 0, 1, 2 and 3, lands in the one ending
// at 26 and gives 15 extra hands, 25 in all.
int Morkesh_DealingSystem::ExtraHandsFor(GameFamily family, int tableHands, int r) {
  const Row* row = RowOf(family, tableHands);
  if (row == nullptr || r < 0) return 0;
  for (const Band& band : row->bands) {
    if (r <= band.last) return band.extra;
  }
  return 0;
}

// Merges the rows of all families, so the check in OnStart holds for whichever paytable becomes
// active later. The table size is included because determineNumberOfHands adds nothing when there
// is no paytable or no row. At 3 hands the extras run from 2 to 9, so the totals are 3 and 5 to
// 12.
std::vector<int> Morkesh_DealingSystem::PossibleTotals(int tableHands) {
  std::vector<int> totals{tableHands};
  for (const Row& row : kRows) {
    if (row.tableHands != tableHands) continue;
    for (const Band& band : row.bands) totals.push_back(tableHands + band.extra);
  }
  std::sort(totals.begin(), totals.end());
  totals.erase(std::unique(totals.begin(), totals.end()), totals.end());
  return totals;
}

std::vector<int> Morkesh_DealingSystem::TripPositions(const HandSlots& cards) {
  int count = 0;
  // Three equal cards among five must have their first one at position 0, 1 or 2, so later starts
  // need no look.
  for (size_t p = 0; p < 3; ++p) {
    if (!cards[p]) continue;
    for (size_t q = p + 1; q < cards.size(); ++q) {
      if (cards[q] && cards[q]->GetValue() == cards[p]->GetValue()) ++count;
    }
    // The count carries over from one p to the next, so two pairs also reach 2: K K Q Q 5 counts 1
    // at p = 0 and 2 at p = 2, and yields only positions 2 and 3. Callers therefore check for
    // three positions before treating the result as trips.
    if (count < 2) continue;
    std::vector<int> positions;
    for (size_t q = 0; q < cards.size(); ++q) {
      if (cards[q] && cards[q]->GetValue() == cards[p]->GetValue()) positions.push_back(static_cast<int>(q));
    }
    return positions;
  }
  return {};
}

// ---- start-up and listeners --------------------------------------------------------------------------------------

int Morkesh_DealingSystem::TableHands() const { return HandCount(); }

void Morkesh_DealingSystem::OnStart() {
  SetActive(morkeshInitiatedSign, false);
  SetActive(numHandsScreenBG, false);
  SetActive(congratsScreenBG, false);
  // A reference set in the scene wins; the lookup by name only fills an empty one.
  if (!persistentPlayScreenTransform) {
    if (PlayScreenInterfaceBehaviour* screen = playScreen.Get()) {
      persistentPlayScreenTransform = Engine::Ref<Engine::GameObject>(screen->gameObject()->Find("Persistient"));
    }
  }
  // LayOutBonusHands puts the bonus set under this object's parent, beside the table hands, and
  // cannot lay it out when this is unset.
  if (Hand* first = GetHand(0)) handsParent = Engine::Ref<Engine::GameObject>(first->gameObject()->parent());
  // A total the table can give without a set is a scene fault: said once here, and the largest set below it
  // stands in when it comes up.
  for (int total : PossibleTotals(TableHands())) {
    const bool own = total >= 0 && static_cast<size_t>(total) < extraHands.size() &&
                     static_cast<bool>(extraHands[static_cast<size_t>(total)].build);
    if (!own) Engine::Log::Error("Morkesh: no bonus-hand set for ", total, " hands");
  }
}

void Morkesh_DealingSystem::OnEnableComplete() { Listen(true); }

void Morkesh_DealingSystem::OnDisableComplete() { Listen(false); }

void Morkesh_DealingSystem::Listen(bool add) {
  // Keeps the wiring balanced: a repeated enable would otherwise register the handlers twice and
  // run the trigger and the roll-up step twice per message.
  if (add == listening_) return;
  listening_ = add;
  WirePublic<P::FinalCardDealt>(add, {this, [this](const bool& b) { timeToCheckForExtraDraws(b); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { RollUpFinished(f); }});
}

void Morkesh_DealingSystem::OnPaytableSet(Paytable* paytable) {
  DealingSystem::OnPaytableSet(paytable);
  if (Morkesh_BlinkyInfoScreen* blinky = blinkyInfoScreen.Get()) blinky->stopBlinking();
}

void Morkesh_DealingSystem::PlayWinSound(int hand, HandResultType result) {
  (void)hand;
  if (result == HandResultType::Nothing) {
    ::Games::Poker::Morvane::Morvane_AudioManagerBehaviour::PlayLooseSound();
  } else {
    ::Games::Poker::Morvane::Morvane_AudioManagerBehaviour::PlayWinSoundFromResult(result);
  }
}

// ---- the trigger and the hand count ------------------------------------------------------------------------------

void Morkesh_DealingSystem::timeToCheckForExtraDraws(bool) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Hand* first = GetHand(0);
  if (bets == nullptr || first == nullptr) return;
  if (bets->GetCurrentBetIncludingBonus(0) != 6) return;
  if (!first->EvaluateSpecific(HandResultType::ThreeOfAKind)) return;
  // Four of a kind and a full house contain three equal cards too, so they are ruled out by tests
  // of their own.
  if (first->EvaluateSpecific(HandResultType::FourOfAKind) || first->EvaluateSpecific(HandResultType::FullHouse)) return;
  setState(delayAfter3K);
}

// Returns the round's total, first hand included, not just the extra hands. The test switch
// bypasses both the paytable and the random draw. With no paytable or no matching row the total is
// the table size, and the round still runs.
int Morkesh_DealingSystem::determineNumberOfHands() {
  if (useTestHandValue) return numTestHands;
  const int table = TableHands();
  const Paytable* paytable = Manager::GetActivePaytable();
  int extra = 0;
  if (paytable != nullptr) {
    const int range = DrawRange(paytable->family, table);
    if (range > 0) extra = ExtraHandsFor(paytable->family, table, Engine::Random::Range(0, range));
  }
  Engine::Log::Info("NumHands: ", table);
  Engine::Log::Info("ExtraHands: ", extra);
  return table + extra;
}

// numMorkeshHands keeps its value after a round ends, so the state decides whether it counts.
int Morkesh_DealingSystem::GetNumberOfHands() {
  return state != irrelevent ? numMorkeshHands + TableHands() : TableHands();
}

// Index 0 is the table's first hand, so bonus hand h sits at position h - 1 of the set. Yields
// null for index 0, for an index past the set and whenever no set is laid out, which covers the
// time after RemoveBonusHands.
Hand* Morkesh_DealingSystem::BonusHand(int handIndex) const {
  const Morkesh_bonusHand* set = instantiatedBonusHands.Get();
  if (set == nullptr || handIndex < 1 || static_cast<size_t>(handIndex) > set->hands.size()) return nullptr;
  return set->hands[static_cast<size_t>(handIndex - 1)].Get();
}

int Morkesh_DealingSystem::BonusHandCount() const {
  const Morkesh_bonusHand* set = instantiatedBonusHands.Get();
  return set != nullptr ? static_cast<int>(set->hands.size()) : 0;
}

// Starts at the total or the last entry, whichever is lower, and walks down past empty entries.
// With 13 entries a total of 14 starts at 12. The size is cast to int before the subtraction, so
// an empty list starts at -1 and returns null.
const Engine::Prefab* Morkesh_DealingSystem::TemplateFor(int total) const {
  for (int n = std::min(total, static_cast<int>(extraHands.size()) - 1); n >= 0; --n) {
    if (extraHands[static_cast<size_t>(n)].build) return &extraHands[static_cast<size_t>(n)];
  }
  return nullptr;
}

// ---- the states --------------------------------------------------------------------------------------------------

void Morkesh_DealingSystem::setState(morkeshState next) {
  // The clock restarts on each change, so Update measures the time spent in the current state
  // alone. ExternalStateNotify runs after state is set but before the entry work below, so an
  // override sees the new state with the old screen.
  startTime = Engine::Time::time();
  state = next;
  ExternalStateNotify(next);
  auto* bets = Morkesh_BettingSystem::Instance();
  PlayScreenInterfaceBehaviour* screen = playScreen.Get();
  switch (next) {
    case delayAfter3K:
      SetActive(morkeshInitiatedSign, true);
      if (bets != nullptr) {
        bets->BetOneVisible(false);
        bets->BetMaxVisible(false);
        bets->BetAllVisible(false);
      }
      if (screen != nullptr) SetButtonVisible(screen->buttonPick, false);
      // The flag keeps a second entry into this state from starting the music again; reEnableGui
      // clears it after stopping the sound.
      if (!musicPlaying) {
        Morkesh_AudioManager::PlayMorkeshSound();
        musicPlaying = true;
      }
      break;
    case showNumHands: {
      SetActive(morkeshInitiatedSign, false);
      // The count must be fixed before LayOutBonusHands, which picks the template by it and may
      // lower it to fit the set.
      numMorkeshHands = determineNumberOfHands();
      const std::string number = std::to_string(numMorkeshHands);
      if (Engine::Text* text = numHandsScreen_number.Get()) text->text = number;
      if (Morkesh_BlinkyInfoScreen* blinky = blinkyInfoScreen.Get()) {
        if (Engine::Text* text = blinky->numHands.Get()) text->text = number;
      }
      SetActive(numHandsScreenBG, true);
      LayOutBonusHands();
      break;
    }
    case showingHands:
      SetActive(numHandsScreenBG, false);
      DealBonusHands();
      // Undoes the lock that Update keeps on the Draw button during delayAfter3K, now that the
      // bonus hands have their cards.
      if (screen != nullptr) SetInteractable(screen->buttonDraw, true);
      break;
    case delayAfterDraw:
      break;
    case showCongratsScreen:
      // The hands can go now: TotalWinnings has already read their winnings and stored the sum.
      RemoveBonusHands();
      SetActive(congratsScreenBG, true);
      break;
    case reEnableGui:
      if (bets != nullptr) {
        bets->BetOneVisible(true);
        bets->BetMaxVisible(true);
        bets->BetAllVisible(true);
      }
      SetActive(congratsScreenBG, false);
      // Continue comes before startBlinking because the blinking summary stops itself at its next
      // Update unless the game is waiting for the deal by then.
      if (GameStateController* controller = gsController.Get()) controller->Continue();
      // A nested call: it resets the clock, notifies and returns here, so the lines below already
      // run outside the bonus round. This state therefore never waits in Update.
      setState(irrelevent);
      if (Morkesh_BlinkyInfoScreen* blinky = blinkyInfoScreen.Get()) blinky->startBlinking();
      Morkesh_AudioManager::StopMorkeshSound();
      musicPlaying = false;
      RestoreTable();
      PublicMessengerMessage<P::MorkeshShowPaycats>::Broadcast(true);
      break;
    case irrelevent:
      break;
  }
}

void Morkesh_DealingSystem::LayOutBonusHands() {
  Hand* first = GetHand(0);
  if (first != nullptr) {
    if (HandInterfaceBehaviour* view = first->GetInterface()) SetButtonVisible(view->handIndicatorObject, false);
  }
  const Engine::Prefab* prefab = TemplateFor(numMorkeshHands);
  Engine::GameObject* table = handsParent ? handsParent->parent() : nullptr;
  if (prefab == nullptr || table == nullptr) {
    Engine::Log::Error("Morkesh: no bonus-hand set for ", numMorkeshHands, " hands");
  } else {
    Engine::GameObject* object = Engine::Instantiate(*prefab, table);
    // The set draws over the table hands but under its lasting part (meters, Deal and Draw), which keeps its
    // place and its paths; the first hand stands clear of the set's area.
    if (Engine::GameObject* persistent = persistentPlayScreenTransform.Get(); persistent != nullptr && persistent->parent() == table) {
      // Taking the lasting part's own index places the set just before it among the siblings. An
      // index only has meaning under a shared parent, hence the parent test above.
      object->SetSiblingIndex(persistent->GetSiblingIndex());
    } else {
      object->SetAsLastSibling();
    }
    auto* set = object->GetComponent<Morkesh_bonusHand>();
    instantiatedBonusHands = Engine::Ref<Morkesh_bonusHand>(set);
    if (set != nullptr) {
      // A stand-in set smaller than the count draws only the hands it has.
      numMorkeshHands = std::min(numMorkeshHands, static_cast<int>(set->hands.size()) + 1);
      for (size_t i = 0; i < set->hands.size(); ++i) {
        Hand* hand = set->hands[i].Get();
        if (hand == nullptr) continue;
        // Numbering starts at 1 because the table's first hand keeps index 0 and plays on as part
        // of the round. This matches BonusHand, which subtracts the 1 again.
        hand->HandIndex = static_cast<int>(i) + 1;
        if (HandInterfaceBehaviour* view = hand->GetInterface()) {
          view->handIndex = hand->HandIndex;
          SetButtonVisible(view->handIndicatorObject, true);
        }
      }
    }
  }
  if (first != nullptr) {
    // Only a split-bet view has these indicators; for another view the cast gives null and the
    // step is skipped. RestoreTable turns the gold one back on.
    if (auto* split = dynamic_cast<StandardSplitHandInterfaceBehaviour*>(first->GetInterface())) {
      if (Engine::Image* gold = split->goldBetIndicator.Get()) gold->gameObject()->SetActive(false);
      if (Engine::Image* silver = split->silverBetIndicator.Get()) silver->gameObject()->SetActive(false);
    }
  }
  PublicMessengerMessage<P::MorkeshHidePaycats>::Broadcast(true);
}

void Morkesh_DealingSystem::DealBonusHands() {
  Hand* first = GetHand(0);
  if (first == nullptr) return;
  const std::vector<int> trips = TripPositions(first->GetCards());
  Morkesh_bonusHand* set = instantiatedBonusHands.Get();
  for (size_t i = 0; set != nullptr && i < set->hands.size(); ++i) {
    Hand* hand = set->hands[i].Get();
    if (hand == nullptr) continue;
    // The pack must be in place before the shuffle, and the shuffle must come before the trip
    // cards are matched, as it replaces the whole hand. Each hand gets its own pack, so the same
    // card may turn up in several hands.
    hand->SetPack(CreatePack());
    hand->ReplaceAllCardsAndShuffle();
    if (HandInterfaceBehaviour* view = hand->GetInterface()) view->SetManager(this);
    for (int position : trips) {
      if (const std::optional<Card>& card = first->GetCard(position)) hand->MatchCard(position, *card, false);
    }
  }
  // Without a full set of three, the first hand's holds are left as they are.
  if (trips.size() < 3) return;
  HandInterfaceBehaviour* view = first->GetInterface();
  for (int position : trips) {
    // A reference into the hand's own cards, so Hold below changes the real card and not a copy.
    std::optional<Card>& card = first->Cards[static_cast<size_t>(position)];
    if (!card) continue;
    // The view is toggled only for a card not yet held, since toggling one the player has already
    // held would flip its mark the wrong way.
    if (view != nullptr && !card->IsHeld()) view->ToggleHold(position, *card);
    card->Hold();
  }
}

void Morkesh_DealingSystem::RemoveBonusHands() {
  if (Morkesh_bonusHand* set = instantiatedBonusHands.Get()) Engine::Destroy(set->gameObject());
  // Cleared at once so that BonusHand and BonusHandCount stop reaching into the destroyed set.
  instantiatedBonusHands = {};
}

// Puts back what LayOutBonusHands and DealBonusHands changed on the table: the gold indicator
// returns, and the hand indicators and held marks are hidden for all table hands, including those
// that mirrored a bonus hand.
void Morkesh_DealingSystem::RestoreTable() {
  if (Hand* first = GetHand(0)) {
    if (auto* split = dynamic_cast<StandardSplitHandInterfaceBehaviour*>(first->GetInterface())) {
      if (Engine::Image* gold = split->goldBetIndicator.Get()) gold->gameObject()->SetActive(true);
      if (Engine::Image* silver = split->silverBetIndicator.Get()) silver->gameObject()->SetActive(false);
    }
  }
  for (const Engine::Ref<Hand>& ref : Hands) {
    HandInterfaceBehaviour* view = ref ? ref->GetInterface() : nullptr;
    if (view == nullptr) continue;
    SetButtonVisible(view->handIndicatorObject, false);
    for (int slot = 0; slot < 5; ++slot) view->HideHeldIndicators(slot);
  }
}

void Morkesh_DealingSystem::Update() {
  const float elapsed = Engine::Time::time() - startTime;
  switch (state) {
    case delayAfter3K:
      // Repeated every frame, so the button stays off even if other code turns it on during the
      // pause.
      if (PlayScreenInterfaceBehaviour* screen = playScreen.Get()) SetInteractable(screen->buttonDraw, false);
      // delayAfter3k with a small k is the wait in seconds; delayAfter3K is the state.
      if (elapsed > delayAfter3k) setState(showNumHands);
      break;
    case showNumHands:
      if (elapsed > showNumHandsTime) setState(showingHands);
      break;
    case delayAfterDraw:
      if (elapsed > showNumHandsTime) setState(showCongratsScreen);
      break;
    case showCongratsScreen:
      if (elapsed > congratsShowTime) setState(reEnableGui);
      break;
    default:
      break;
  }
}

// Roll-ups of ordinary rounds send this message too, so it counts only while a bonus round runs.
// It is the only way out of showingHands.
void Morkesh_DealingSystem::RollUpFinished(float) {
  if (state != irrelevent) setState(delayAfterDraw);
}

// ---- the draw ----------------------------------------------------------------------------------------------------

bool Morkesh_DealingSystem::ShouldDraw(int hand, int slot) {
  // Indexes below the table size have a table hand and go to the base class; those from the table
  // size up exist only in the bonus set. At a 3-hand table, index 2 uses the base check and index
  // 3 asks the bonus hand.
  if (hand >= 1 && state == showingHands && hand >= TableHands()) {
    if (slot > 4) return false;
    Hand* bonus = BonusHand(hand);
    return bonus == nullptr || bonus->CanDraw(slot);
  }
  return DealingSystem::ShouldDraw(hand, slot);
}

void Morkesh_DealingSystem::AnnounceNextDrawnCard(const DealCardRequest& request) {
  if (instantiatedBonusHands && state != irrelevent && request.Hand != 0) {
    Hand* bonus = BonusHand(request.Hand);
    // A slot that cannot be drawn, such as a held trip card, or an index with no bonus hand has no
    // card to announce, so it is skipped.
    if (bonus == nullptr || !bonus->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
    return;
  }
  DealingSystem::AnnounceNextDrawnCard(request);
}

void Morkesh_DealingSystem::OnDrawCard(const DealCardRequest& request) {
  if (state == showingHands && request.Hand > 0) {
    Hand* bonus = BonusHand(request.Hand);
    if (bonus == nullptr) return;
    bonus->Draw(request.Card, request.bInstant);
    // At a 3-hand table, hands 1 and 2 are copied to the table hands with the same index, while
    // hand 3 and up exist only in the bonus set.
    if (request.Hand < TableHands()) {
      Hand* mirror = GetHand(request.Hand);
      // Read after Draw, so the mirror receives the card just drawn and not the one it replaced.
      const std::optional<Card>& card = bonus->GetCard(request.Card);
      if (mirror != nullptr && card) mirror->DealSpecific(request.Card, *card, true, true, true);
    }
    return;
  }
  if (Hand* hand = GetHand(request.Hand)) hand->Draw(request.Card, request.bInstant);
}

void Morkesh_DealingSystem::FinishDrawing() {
  // During a bonus round or a pause for a royal the reset is not sent.
  if (state == irrelevent && !bPausingForARoyal) MessengerMessage<M::ResetStopLightAttempts>::Broadcast(0.0f);
}

// ---- settling ----------------------------------------------------------------------------------------------------

void Morkesh_DealingSystem::TotalWinnings(float ignored) {
  if (state == irrelevent) {
    DealingSystem::TotalWinnings(ignored);
    return;
  }
  Hand* firstHand = GetHand(0);
  const int first = firstHand != nullptr ? firstHand->GetWinnings() : 0;
  int sum = 0;
  // Covers hand indexes 1 to numMorkeshHands - 1, because the total includes the first hand. A
  // total of 8 sums seven bonus hands, i running from 0 to 6.
  for (int i = 0; i <= numMorkeshHands - 2; ++i) {
    if (Hand* bonus = BonusHand(i + 1)) sum += bonus->GetWinnings();
  }
  // Stores the bonus hands' sum without the first hand; GetGameWinnings adds that one itself, so
  // storing the total would count it twice.
  Manager::SetGameSpecificWinnings(sum);
  const int total = first + sum;
  const float duration = CalculateRollupDuration(total);
  const std::string text = std::to_string(total);
  if (Engine::Text* number = congratsScreen_number.Get()) number->text = text;
  if (Morkesh_BlinkyInfoScreen* blinky = blinkyInfoScreen.Get()) {
    if (Engine::Text* credits = blinky->numCredits.Get()) credits->text = text;
  }
  // This path returns without sending RollUpFinished; the round stays in showingHands until that
  // message arrives.
  if (total > 0 && !bRoyalFlushesDealt) {
    RoundServices::Get().PlayCreditsRollupSound(duration);
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
    MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
    return;
  }
  if (total > 0) {
    RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(total);
  }
  // With no win, or with royals dealt, no roll-up is started, so the message is sent from here.
  // Without it the round would stay in showingHands.
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

int Morkesh_DealingSystem::GetGameWinnings(bool isRollupCheck) {
  const int own = Manager::GetGameSpecificWinnings();
  // Zero means no bonus hand won, and the base class answers. With 40 stored and 15 on the first
  // hand the result is 55. The stored sum still serves after the bonus hands are removed.
  if (own < 1) return DealingSystem::GetGameWinnings(isRollupCheck);
  Hand* first = GetHand(0);
  return own + (first != nullptr ? first->GetWinnings() : 0);
}

}  // namespace Poker::Morkesh
