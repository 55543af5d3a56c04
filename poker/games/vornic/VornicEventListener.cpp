// Sections: the two tables (multipliers, win indicators) - keys and look-ups - start, listeners and paytables -
// earning and showing - the deal - colours and logo - stored settings.
#include "poker/games/vornic/VornicEventListener.h"

#include <algorithm>
#include <span>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/vornic/VornicGameStateController.h"

namespace Poker::Vornic {

namespace {

using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using F = GameFamily;
using T = GameType;
using Frame = Common::Mother::Universal::Game::GameUIController;
using Manager = GameStateManagerBehaviour;

// ---- the multiplier table --------------------------------------------------------------------------------------
// Layout: blocks of rows; a row gives one category's multiplier at 3, 5 and 10 hands. A block without families is
// keyed "<type><hands><category>"; a block with families once per family, "<type><hands><category><family>".
// 27 + 27 + 33 + 33 + 39 + 30 + 4 x 13 x 3 + 4 x 13 x 3 = 501 keys.

constexpr std::array<int, 3> kHandCounts = {3, 5, 10};

// One pay category with its three multipliers. The slots follow kHandCounts, so slot 1 is the
// 5-hand value.
struct MultiplierRow {
  R result;
  std::array<int, 3> byHands;  // at 3, 5 and 10 hands
};

// Shared by the Jacks and BonusDeluxe blocks. The hand count matters from the quads up: a royal
// gives 2 at 3 or 5 hands and 7 at 10, while a flush gives 11 at each count.
constexpr MultiplierRow kJacksRows[] = {
    {R::RoyalFlush, {2, 2, 7}}, {R::StraightFlush, {2, 2, 7}}, {R::FourOfAKind, {2, 3, 3}},
    {R::FullHouse, {12, 12, 12}}, {R::Flush, {11, 11, 11}},   {R::Straight, {7, 7, 7}},
    {R::ThreeOfAKind, {4, 4, 4}}, {R::TwoPair, {3, 3, 3}},     {R::JacksOrBetter, {2, 2, 2}},
};

// The bonus games share their rows below the straight flush but the flush; only double double bonus pays the
// kicker quads.
template <size_t N>
constexpr std::array<MultiplierRow, N + 9> BonusRows(const MultiplierRow (&top)[N], int flush) {
  // The flush sits at index 4 as a zero placeholder that the flush argument overwrites below. It
  // has to stay there, because the patch goes by position and not by category.
  constexpr MultiplierRow kCommon[] = {
      {R::FourOfAKind_Aces, {2, 2, 4}}, {R::FourOfAKind_234, {2, 2, 4}}, {R::FourOfAKind_5ThruK, {2, 3, 3}},
      {R::FullHouse, {12, 12, 12}},     {R::Flush, {0, 0, 0}},           {R::Straight, {8, 8, 8}},
      {R::ThreeOfAKind, {4, 4, 4}},     {R::TwoPair, {3, 3, 3}},         {R::JacksOrBetter, {2, 2, 2}}};
  std::array<MultiplierRow, N + 9> rows{};
  for (size_t i = 0; i < N; ++i) rows[i] = top[i];
  for (size_t i = 0; i < 9; ++i) rows[N + i] = kCommon[i];
  // With N = 2 the flush lands at index 6 and with N = 4 at index 8, right after the full house in
  // both cases.
  rows[N + 4].byHands = {flush, flush, flush};
  return rows;
}
constexpr MultiplierRow kRoyals[] = {{R::RoyalFlush, {2, 2, 4}}, {R::StraightFlush, {2, 2, 4}}};
// Puts the kicker quads ahead of the shared rows, so the table built from this has 13 rows against
// 11 for one built from kRoyals.
constexpr MultiplierRow kRoyalsAndKickers[] = {{R::RoyalFlush, {2, 2, 4}},
                                               {R::StraightFlush, {2, 2, 4}},
                                               {R::FourOfAKind_AceKicker, {2, 2, 4}},
                                               {R::FourOfAKind_234Kicker, {2, 2, 4}}};
// Bonus and double bonus differ in the flush alone, 11 against 10.
constexpr auto kBonusRows = BonusRows(kRoyals, 11);
constexpr auto kDoubleBonusRows = BonusRows(kRoyals, 10);
constexpr auto kDoubleDoubleBonusRows = BonusRows(kRoyalsAndKickers, 10);

// There are no pair rows, so three of a kind is the lowest category with an entry; a category left
// out reads as 1 in the look-ups.
constexpr MultiplierRow kDeucesRows[] = {
    {R::RoyalFlush_NoWild, {2, 2, 4}}, {R::FourW, {2, 2, 4}},            {R::RoyalFlush_Wild, {2, 2, 4}},
    {R::FiveK, {2, 3, 3}},             {R::StraightFlush, {12, 12, 12}}, {R::FourOfAKind, {7, 7, 7}},
    {R::FullHouse, {5, 5, 5}},         {R::Flush, {5, 5, 5}},            {R::Straight, {3, 3, 3}},
    {R::ThreeOfAKind, {2, 2, 2}},
};

// The family-keyed types pay alike at every hand count.
constexpr MultiplierRow Same(R result, int m) { return {result, {m, m, m}}; }

// F7SF0 pays 9 on a flush, the other three families 10.
template <int Flush>
constexpr std::array<MultiplierRow, 13> TripleDoubleBonus() {
  return {{Same(R::RoyalFlush, 2), Same(R::StraightFlush, 2), Same(R::FourOfAKind_AceKicker, 2),
           Same(R::FourOfAKind_234Kicker, 2), Same(R::FourOfAKind_Aces, 2), Same(R::FourOfAKind_234, 2),
           Same(R::FourOfAKind_5ThruK, 2), Same(R::FullHouse, 12), Same(R::Flush, Flush), Same(R::Straight, 8),
           Same(R::ThreeOfAKind, 4), Same(R::TwoPair, 3), Same(R::JacksOrBetter, 2)}};
}
constexpr auto kTripleDoubleBonusF7SF0 = TripleDoubleBonus<9>();
// Serves F7SF1, F7SF2 and F7SF3 through the family list below, although its name carries one
// family.
constexpr auto kTripleDoubleBonusF7SF1 = TripleDoubleBonus<10>();

// F10SF2 pays 3 on the four deuces with an ace, the four deuces and the wild royal.
template <int FourDeuces>
constexpr std::array<MultiplierRow, 13> DeucesWildBonus() {
  return {{Same(R::RoyalFlush_NoWild, 2), Same(R::FourTwoPlusAce, FourDeuces), Same(R::FourW, FourDeuces),
           Same(R::RoyalFlush_Wild, FourDeuces), Same(R::FiveOfAKind_Aces, 2), Same(R::FiveOfAKind_3Thru5, 2),
           Same(R::FiveOfAKind_6ThruK, 2), Same(R::StraightFlush, 12), Same(R::FourOfAKind, 7), Same(R::FullHouse, 6),
           Same(R::Flush, 4), Same(R::Straight, 3), Same(R::ThreeOfAKind, 2)}};
}
constexpr auto kDeucesWildBonusF10SF0 = DeucesWildBonus<2>();
constexpr auto kDeucesWildBonusF10SF2 = DeucesWildBonus<3>();

constexpr F kF7SF0[] = {F::F7SF0};
constexpr F kF7SF1To3[] = {F::F7SF1, F::F7SF2, F::F7SF3};
// F10SF2 is left out because it has its own block. A family listed in two blocks of one type would
// take the first block's rows in RowsFor but the last block's in the map, where later writes
// replace earlier ones.
constexpr F kF10SF0To3[] = {F::F10SF0, F::F10SF1, F::F10SF3};
constexpr F kF10SF2[] = {F::F10SF2};

// Ties a set of rows to one game type. The spans just point at the constant arrays above, so a new
// block must refer to storage that lives as long as the table.
struct MultiplierBlock {
  T type;
  std::span<const F> families;  // empty: keyed without a family
  std::span<const MultiplierRow> rows;
};

// Two blocks may share a type when their family lists differ. This one table feeds the map as well
// as TableMultiplier and CanAwardMultiplier, so an edit here reaches all three.
const MultiplierBlock kMultiplierBlocks[] = {
    {T::Jacks, {}, kJacksRows},
    {T::BonusDeluxe, {}, kJacksRows},
    {T::Bonus, {}, kBonusRows},
    {T::DoubleBonus, {}, kDoubleBonusRows},
    {T::DoubleDoubleBonus, {}, kDoubleDoubleBonusRows},
    {T::Deuces, {}, kDeucesRows},
    {T::TripleDoubleBonus, kF7SF0, kTripleDoubleBonusF7SF0},
    {T::TripleDoubleBonus, kF7SF1To3, kTripleDoubleBonusF7SF1},
    {T::DeucesWildBonus, kF10SF0To3, kDeucesWildBonusF10SF0},
    {T::DeucesWildBonus, kF10SF2, kDeucesWildBonusF10SF2},
};

// Must agree with the blocks that carry a family list. A type named here gets the family on its
// look-up key; if a family-keyed type were missing, its look-ups would use a key that
// SetMultiplierDictionary never writes.
bool KeyedWithFamily(T type) { return type == T::TripleDoubleBonus || type == T::DeucesWildBonus; }

// The rows that apply to a game type (and, for the family-keyed types, a family); empty without a block.
std::span<const MultiplierRow> RowsFor(T type, F family) {
  for (const MultiplierBlock& block : kMultiplierBlocks) {
    if (block.type != type) continue;
    if (block.families.empty()) return block.rows;
    // A family found in none of its type's lists falls through to the empty span, so callers see
    // no rows instead of another family's.
    if (std::ranges::find(block.families, family) != block.families.end()) return block.rows;
  }
  return {};
}

// ---- the win-indicator table -----------------------------------------------------------------------------------
// Layout: one row per category, one column per group of game types (below); 0 leaves that key out. 89 keys.

constexpr T kJacksColumn[] = {T::Jacks, T::BonusDeluxe};
// The types in a group share one column, so a nonzero value there yields one key for Bonus and one
// for DoubleBonus.
constexpr T kBonusColumn[] = {T::Bonus, T::DoubleBonus};
constexpr T kDoubleDoubleBonusColumn[] = {T::DoubleDoubleBonus};
constexpr T kTripleDoubleBonusColumn[] = {T::TripleDoubleBonus};
constexpr T kDeucesColumn[] = {T::Deuces};
constexpr T kDeucesWildBonusColumn[] = {T::DeucesWildBonus};
// This order fixes the meaning of IndicatorRow::byColumn: slot 0 is Jacks and BonusDeluxe, slot 5
// is DeucesWildBonus. Moving an entry without moving the numbers in the rows would give game types
// each other's indicators.
constexpr std::array<std::span<const T>, 6> kIndicatorColumns = {kJacksColumn,  kBonusColumn,  kDoubleDoubleBonusColumn,
                                                                 kTripleDoubleBonusColumn, kDeucesColumn,
                                                                 kDeucesWildBonusColumn};

// Since 0 marks an absent key, an indicator numbered 0 cannot be expressed in this table.
struct IndicatorRow {
  R result;
  std::array<int, 6> byColumn;
};

// A category's number can change with the column: FourOfAKind_234Kicker gives 8 in double double
// bonus and 16 in triple double bonus, and FourW gives 16 in deuces but 10 in deuces wild bonus.
constexpr IndicatorRow kIndicatorRows[] = {
    {R::RoyalFlush, {14, 14, 14, 14, 0, 0}},
    {R::RoyalFlush_NoWild, {0, 0, 0, 0, 14, 14}},
    {R::FourTwoPlusAce, {0, 0, 0, 0, 0, 14}},
    {R::FourW, {0, 0, 0, 0, 16, 10}},
    {R::RoyalFlush_Wild, {0, 0, 0, 0, 8, 8}},
    {R::FiveOfAKind_Aces, {0, 0, 0, 0, 0, 12}},
    {R::FiveOfAKind_3Thru5, {0, 0, 0, 0, 0, 11}},
    {R::FiveOfAKind_6ThruK, {0, 0, 0, 0, 0, 10}},
    {R::FiveK, {0, 0, 0, 0, 9, 0}},
    {R::StraightFlush, {13, 13, 13, 13, 13, 13}},
    {R::FourOfAKind_AceKicker, {0, 0, 16, 16, 0, 0}},
    {R::FourOfAKind_234Kicker, {0, 0, 8, 16, 0, 0}},
    {R::FourOfAKind_Aces, {0, 8, 8, 8, 0, 0}},
    {R::FourOfAKind_234, {0, 9, 9, 8, 0, 0}},
    {R::FourOfAKind_5ThruK, {0, 15, 15, 15, 0, 0}},
    {R::FourOfAKind, {15, 0, 0, 0, 15, 15}},
    {R::FullHouse, {6, 6, 6, 6, 6, 6}},
    {R::Flush, {5, 5, 5, 5, 5, 5}},
    {R::Straight, {4, 4, 4, 4, 4, 4}},
    {R::ThreeOfAKind, {3, 3, 3, 3, 3, 3}},
    {R::TwoPair, {2, 2, 2, 2, 0, 0}},
    {R::JacksOrBetter, {1, 1, 1, 1, 0, 0}},
};

}  // namespace

// ---- the tables ------------------------------------------------------------------------------------------------

void VornicEventListener::SetMultiplierDictionary() {
  // Assignment through the key overwrites, so a second call leaves the same entries. The 9 Jacks
  // rows give 27 keys, and the block for F7SF1 to F7SF3 gives 13 rows x 3 counts x 3 families =
  // 117.
  for (const MultiplierBlock& block : kMultiplierBlocks) {
    for (size_t h = 0; h < kHandCounts.size(); ++h) {
      for (const MultiplierRow& row : block.rows) {
        const int value = row.byHands[h];
        if (block.families.empty()) {
          multiplierDictionary[getKey(block.type, kHandCounts[h], row.result)] = value;
        }
        // The list is empty for a block keyed without a family, so this loop then adds nothing and
        // a row takes exactly one of the two key forms.
        for (F f : block.families) multiplierDictionary[getKey(block.type, kHandCounts[h], row.result, f)] = value;
      }
    }
  }
}

void VornicEventListener::SetWinIndexDictionary() {
  for (const IndicatorRow& row : kIndicatorRows) {
    for (size_t column = 0; column < kIndicatorColumns.size(); ++column) {
      // The key is left out instead of stored as 0, so SelectWinIndicator finds no entry and
      // leaves the hand's indicator alone.
      if (row.byColumn[column] == 0) continue;
      for (T type : kIndicatorColumns[column]) winIndexDictionary[getKey(type, 0, row.result)] = row.byColumn[column];
    }
  }
}

// ---- keys and look-ups -----------------------------------------------------------------------------------------

std::string VornicEventListener::getKey(GameType gameType, int handCount, HandResultType handType) {
  std::string key = ToString(gameType);
  // At 5 hands the digit goes between the two names; at 0, which the win-indicator table passes,
  // the names join directly.
  if (handCount >= 1) key += std::to_string(handCount);
  return key + ToString(handType);
}

// The family goes last, which is also where getMultiplier appends it. The two must build the same
// string or the look-up misses.
std::string VornicEventListener::getKey(GameType gameType, int handCount, HandResultType handType, GameFamily gameFamily) {
  return getKey(gameType, handCount, handType) + ToString(gameFamily);
}

// Works off the constant blocks, so it can be used before Start fills the map. A hand count other
// than 3, 5 or 10, a type without a block and a category without a row all give 1. A Jacks flush
// at 5 hands reads slot 1 of its row, 11.
int VornicEventListener::TableMultiplier(GameType gameType, GameFamily family, int handCount, HandResultType handType) {
  const auto count = std::ranges::find(kHandCounts, handCount);
  if (count == kHandCounts.end()) return 1;
  for (const MultiplierRow& row : RowsFor(gameType, family))
    if (row.result == handType) return row.byHands[static_cast<size_t>(count - kHandCounts.begin())];
  return 1;
}

int VornicEventListener::getMultiplier(GameType gameType, int handCount, HandResultType handType) {
  std::string key = getKey(gameType, handCount, handType);
  // The family comes from the active paytable, not from the recorded family field. Without a
  // paytable the key cannot be completed, so the answer is 1.
  if (KeyedWithFamily(gameType)) {
    const Paytable* paytable = Manager::GetActivePaytable();
    if (paytable == nullptr) return 1;
    key += ToString(paytable->family);
  }
  // Unlike operator[], find does not add an entry of 0 for an unknown key, which later look-ups
  // would then return.
  const auto found = multiplierDictionary.find(key);
  return found != multiplierDictionary.end() ? found->second : 1;
}

int VornicEventListener::getFrameIndex(int mult) {
  switch (mult) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 7: return 4;
    case 8: return 5;
    case 10: return 6;
    case 11: return 7;
    case 12: return 8;
    // 6 and 9 land here, as do values below 2 or above 12.
    default: return 9;
  }
}

GameType VornicEventListener::ActiveGameType() {
  const Paytable* paytable = Manager::GetActivePaytable();
  // None matches no multiplier block and no indicator column, so look-ups made with it find
  // nothing.
  return paytable != nullptr ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::None;
}

// Checks values read back from storage. The value needs a graphic, the recorded hand count must be
// in kHandCounts, and some row for the active type and the recorded family must hold it at that
// count. For Jacks at 10 hands 7 passes, as the royal gives it, while 5 fails because no row has
// it.
bool VornicEventListener::CanAwardMultiplier(int multiplier) {
  // The bounds are tested before the prefab list is indexed. A 1 is refused here as well, and
  // GetSavedMultipliers allows for that.
  if (multiplier < 2 || multiplier >= static_cast<int>(multiplierPrefabs.size())) return false;
  if (!multiplierPrefabs[static_cast<size_t>(multiplier)].build) return false;
  const auto count = std::ranges::find(kHandCounts, hands);
  if (count == kHandCounts.end()) return false;
  const size_t h = static_cast<size_t>(count - kHandCounts.begin());
  for (const MultiplierRow& row : RowsFor(ActiveGameType(), family)) {
    if (row.byHands[h] == multiplier) return true;
  }
  return false;
}

// ---- start, listeners and paytables ----------------------------------------------------------------------------

void VornicEventListener::Start() {
  // This call is virtual, so a derived controller can fill in its own indicators; the multiplier
  // table below is filled by a plain method.
  SetWinIndexDictionary();
  SetMultiplierDictionary();
  bettingSystem = BettingSystem::GetInstance();
  Hands.clear();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    // A missing hand or view still takes a null entry, so that an index into Hands stays equal to
    // the hand position. PlaceUnderHand tests for that null.
    for (const Engine::Ref<Hand>& hand : dealer->Hands) Hands.emplace_back(hand ? hand->GetInterface() : nullptr);
  }
}

// One body both adds and removes, so the two lists of listeners stay alike. OnEnable calls it with
// true and OnDisable with false.
void VornicEventListener::Listen(bool add) {
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { onFinalEvaluationReceived(r); }});
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvaluationsBegin(b); }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& b) { onBonusBetChanges(b); }});
  WirePublic<P::SelectWinIndicator>(add, {this, [this](const HandResultInfo& info) { SelectWinIndicator(info); }});
  WirePublic<P::HandActivated>(add, {this, [this](const int& i) { onHandActivated(i); }});
  WirePublic<P::HandDeactivated>(add, {this, [this](const int& i) { onHandDeactivated(i); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  // Through the virtual slot: each game of the family stores its own kind of state at the end of a round.
  roundEnd_.Wire(add, [this] { SaveMultipliers(false); });
  if (add) {
    // Remove takes the handle returned here, so each of these two events needs its own field.
    playModeHandle_ = Frame::OnPlayModeChanged.Add([this](PlayMode mode) { OnPlayModeChanged(mode); });
    paytableWillChangeHandle_ = Manager::OnPaytableWillChange.Add([this](Paytable* p) { OnPaytableWillChange(p); });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
    Manager::OnPaytableWillChange.Remove(paytableWillChangeHandle_);
  }
}

void VornicEventListener::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  isFirstPaytable = false;
  // Family and hand count are recorded before the load or reset below, which use them for the
  // stored keys and the loop bound.
  family = paytable->family;
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the count is 0, and reset, save and load then loop over nothing.
  hands = bets != nullptr ? bets->NumberOfHandsAvailable : 0;
  if (RoundServices::Get().IsTrackingPlay()) {
    GetSavedMultipliers();
  } else {
    ResetMultipliers();
  }
}

void VornicEventListener::OnPaytableWillChange(Paytable*) {
  // The save must run while family and hands still describe the outgoing paytable, because
  // StoredKey is built from them and OnPaytableSet replaces both. Before the first paytable there
  // is no family or count to save under.
  if (!isFirstPaytable) SaveMultipliers(false);
}

void VornicEventListener::OnPlayModeChanged(PlayMode mode) {
  if (mode == PlayMode::Tracking) {
    ResetMultipliers();
    GetSavedMultipliers();
  } else {
    // Passing true skips the tracking check, so the save does not depend on what the play mode
    // reads at this moment. It has to come before the reset, which puts 1 in the positions and
    // would lose the pending values.
    SaveMultipliers(true);
    ResetMultipliers();
  }
}

void VornicEventListener::SelectWinIndicator(const HandResultInfo& info) {
  // The count is 0 because the indicator keys carry none.
  const auto found = winIndexDictionary.find(getKey(ActiveGameType(), 0, info.Result));
  if (found == winIndexDictionary.end()) return;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(info.HandIndex) : nullptr;
  if (HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr) {
    view->SetCurrentHandIndicator(found->second);
  }
}

// ---- earning and showing ---------------------------------------------------------------------------------------

bool VornicEventListener::HasPosition(int index) const {
  // Both upper limits matter: the arrays stop at 10 entries and Hands may hold fewer. With 5
  // views, index 5 is refused.
  return index >= 0 && index < kPositions && index < static_cast<int>(Hands.size());
}

// Final results arrive without a hand index and are counted from here. Without this restart the
// next round's results would go to positions past the last one.
void VornicEventListener::onEvaluationsBegin(bool) { currentHandIndex = 0; }

void VornicEventListener::onFinalEvaluationReceived(HandResultType result) {
  // The index moves on even when the result is then dropped, which keeps later results lined up
  // with their hands.
  const int index = currentHandIndex++;
  // A result for a position the arrays have no room for earns nothing.
  if (!HasPosition(index)) return;
  // The old value goes first, so a hand that earns nothing, or that leaves by one of the returns
  // below, has 1 for the next deal.
  multipliers[static_cast<size_t>(index)] = 1;
  BettingSystem* bets = bettingSystem.Get();
  if (bets == nullptr || !bets->IsBonusBetActive() || !ResultCanActivateMultiplier(result)) return;
  const Paytable* paytable = Manager::GetActivePaytable();
  if (paytable == nullptr) return;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  const int count = bets->NumberOfHandsAvailable;
  // The key uses the betting system's present hand count, not the recorded one. A Jacks flush at 3
  // hands finds 11; a category missing from the map leaves the 1 set above.
  displayNextHandMultipliers(index, KeyedWithFamily(type) ? getKey(type, count, result, paytable->family)
                                                          : getKey(type, count, result));
}

VornicEventListener::LayoutSet VornicEventListener::LayoutFor(int handCount) const {
  if (handCount == 10) {
    return {nextLabel10HPos, multiUpper10HPos, multiLower10HPos, nextLabelScale10H, multiScaleDown10H, multiScaleUp10H};
  }
  if (handCount == 5) {
    return {nextLabel5HPos, multiUpper5HPos, multiLower5HPos, nextLabelScale5H, multiScaleDown5H, multiScaleUp5H};
  }
  return {nextLabel3HPos, multiUpper3HPos, multiLower3HPos, nextLabelScale3H, multiScaleDown3H, multiScaleUp3H};
}

// The deal takes its final scale from here and not from LayoutSet::upScale, so a derived
// controller changes the grown size by overriding this.
Engine::Vector3 VornicEventListener::GetMultScale(int handCount) {
  if (handCount == 5) return multiScaleUp5H;
  if (handCount == 10) return multiScaleUp10H;
  return multiScaleUp3H;
}

// Destroys the graphic as well as emptying the slot, so it must not be used on a slot whose
// graphic has been handed to another one; dealMultipliers uses a plain Reset there.
void VornicEventListener::ClearSlot(Engine::Ref<Engine::GameObject>& slot) {
  if (Engine::GameObject* object = slot.Get()) Engine::Destroy(object);
  slot.Reset();
}

Engine::GameObject* VornicEventListener::PlaceUnderHand(const Engine::Prefab& prefab, int index,
                                                        Engine::Vector3 position, Engine::Vector3 scale) {
  // A position without a view, or a template without a build, gives nullptr, and the slot the
  // caller assigns then stays empty.
  HandInterfaceBehaviour* view = HasPosition(index) ? Hands[static_cast<size_t>(index)].Get() : nullptr;
  if (view == nullptr || !prefab.build) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(prefab, view->gameObject());
  copy->transform.localPosition = position;
  copy->transform.localScale = scale;
  return copy;
}

// Two paths meet here. A new result passes a key, and the map's value is stored before it is
// shown; a load passes none and shows what multipliers already holds. A key without an entry
// returns before the pending value changes.
void VornicEventListener::displayNextHandMultipliers(int index, const std::optional<std::string>& key) {
  if (!HasPosition(index)) return;
  BettingSystem* bets = bettingSystem.Get();
  const int count = bets != nullptr ? bets->NumberOfHandsAvailable : hands;
  // This is a reference, so the assignment below changes the value that the next deal applies.
  int32_t& multiplier = multipliers[static_cast<size_t>(index)];
  if (key) {
    const auto found = multiplierDictionary.find(*key);
    if (found == multiplierDictionary.end()) return;
    multiplier = found->second;
  }
  // Never a graphic past the ones the scene has.
  if (multiplier < 0 || multiplier >= static_cast<int>(multiplierPrefabs.size())) return;
  const LayoutSet set = LayoutFor(count);
  // A position shows one pending graphic: one left over is replaced, never stacked.
  ClearSlot(multiplierSpritesNext[static_cast<size_t>(index)]);
  ClearSlot(multiplierSpriteLabel[static_cast<size_t>(index)]);
  // The graphic starts at the upper place in the smaller scale; dealMultipliers later moves it
  // down and grows it.
  multiplierSpritesNext[static_cast<size_t>(index)] =
      PlaceUnderHand(multiplierPrefabs[static_cast<size_t>(multiplier)], index, set.upperPos, set.downScale);
  multiplierSpriteLabel[static_cast<size_t>(index)] =
      PlaceUnderHand(nextHandMultiplierIndicator, index, set.labelPos, set.labelScale);
}

// ---- the deal --------------------------------------------------------------------------------------------------

void VornicEventListener::onDealIntercepted() { StartRoutine(continueDeal()); }

Engine::Routine VornicEventListener::continueDeal() {
  co_await Engine::Seconds(kDealHoldSeconds);
  // The multipliers go to the dealer before Continue, so they are in place when the held deal is
  // released.
  dealMultipliers();
  if (VornicGameStateController* controller = GSController.Get()) controller->Continue();
}

// Hands the pending multipliers to the dealer and turns the next graphics into current ones. The
// last deal's graphics are destroyed first; then each bet position passes its value on, drops its
// label and moves its graphic. The values stay in multipliers until the next final results
// overwrite them.
void VornicEventListener::dealMultipliers() {
  if (!bettingSystem) {
    bettingSystem = BettingSystem::GetInstance();
    if (BettingSystem* bets = bettingSystem.Get()) bets->IgnoreBonusInPayTables = true;
  }
  BettingSystem* bets = bettingSystem.Get();
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (bets == nullptr || dealer == nullptr) return;
  const int count = bets->NumberOfHandsAvailable;
  // Covers the available hands and not just the bet ones, so graphics from a deal with more hands
  // bet do not linger.
  for (int i = 0; i < std::min(count, kPositions); ++i) ClearSlot(multiplierSpritesCurrent[static_cast<size_t>(i)]);
  const LayoutSet set = LayoutFor(count);
  const Engine::AudioClip* clip = nullptr;
  // The cap keeps the loop inside the 10-entry arrays.
  const int handsBet = std::min(bets->GetHandsBet(), kPositions);
  for (int i = 0; i < handsBet; ++i) {
    const size_t at = static_cast<size_t>(i);
    // Sent for each bet position, also when the value is 1 or no graphic is shown.
    dealer->SetHandMultiplier(i, multipliers[at]);
    ClearSlot(multiplierSpriteLabel[at]);
    if (Engine::GameObject* graphic = multiplierSpritesNext[at].Get()) {
      // The current slot takes the graphic over before the next slot is reset below. Clearing the
      // next slot instead would destroy the graphic that is about to move.
      multiplierSpritesCurrent[at] = graphic;
      // A graphic dimmed while its hand was inactive goes back to the active colour for the deal.
      SetSpriteColour(graphic, kActiveColour);
      // The move and the growth run together over one second.
      Engine::Tweens::LocalMove(graphic, set.lowerPos, kMoveSeconds).SetEase(Engine::Ease::InOutQuad);
      Engine::Tweens::Scale(graphic, GetMultScale(count), kMoveSeconds).SetEase(Engine::Ease::InOutQuad);
      const int m = multipliers[at];
      // One clip stands for the whole deal, that of the highest group met. For 3, 12 and 7 in that
      // order the choice goes from multiplierClip1 to multiplierClip3, and the 7 cannot replace
      // it.
      if (m >= 10) {
        clip = &multiplierClip3;
      } else if (m >= 5 && clip != &multiplierClip3) {
        clip = &multiplierClip2;
      } else if (m <= 4 && clip == nullptr) {
        clip = &multiplierClip1;
      }
    }
    multiplierSpritesNext[at].Reset();
  }
  // A null pointer means that no graphic moved; the second test covers a clip left unset in the
  // scene.
  if (clip == nullptr || !*clip) return;
  if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) audio->PlayClip(*clip, true);
}

// ---- colours and logo ------------------------------------------------------------------------------------------

void SetSpriteColour(Engine::GameObject* graphic, Engine::Color colour) {
  // Null is accepted, so callers can pass what a slot holds without testing it first.
  if (graphic == nullptr) return;
  if (auto* image = graphic->GetComponent<Engine::Image>()) image->color = colour;
  for (Engine::Text* text : graphic->GetComponentsInChildren<Engine::Text>(true)) text->color = colour;
}

void VornicEventListener::onHandActivated(int handIndex) { UpdateMultiplierSpriteColours(handIndex, kActiveColour); }

void VornicEventListener::onHandDeactivated(int handIndex) { UpdateMultiplierSpriteColours(handIndex, kInactiveColour); }

void VornicEventListener::UpdateMultiplierSpriteColours(int handIndex, Engine::Color colour) {
  // Tested against the array size alone, because recolouring needs no hand view.
  if (handIndex < 0 || handIndex >= kPositions) return;
  Engine::GameObject* label = multiplierSpriteLabel[static_cast<size_t>(handIndex)].Get();
  // The label stands for a pending multiplier: without one the next graphic is not touched either.
  // Graphics already moved to the current slots keep their colour.
  if (label == nullptr) return;
  SetSpriteColour(label, colour);
  SetSpriteColour(multiplierSpritesNext[static_cast<size_t>(handIndex)].Get(), colour);
}

void VornicEventListener::onBonusBetChanges(bool enabled) {
  Engine::GameObject* shown = enabled ? activeLogo.Get() : inactiveLogo.Get();
  // The other logo is switched off before the test on the one to show, so a scene with just one of
  // them still reacts.
  if (Engine::GameObject* hidden = enabled ? inactiveLogo.Get() : activeLogo.Get()) hidden->SetActive(false);
  if (shown == nullptr) return;
  shown->SetActive(true);
  if (auto* animator = shown->GetComponent<Engine::Animator>()) animator->Play(enabled ? "LogoActive" : "LogoInactive", 0, 0);
}

// ---- stored settings -------------------------------------------------------------------------------------------

std::string VornicEventListener::StoredKey(int position) const {
  // For family F7SF0 at 5 hands, position 2 gives VornicF7SF052. SaveKey is virtual, so a derived
  // controller that returns another prefix keeps its values apart from these.
  return SaveKey() + ToString(family) + std::to_string(hands) + std::to_string(position);
}

// Destroys the graphics in play as well as the pending ones, up to the recorded hand count. With a
// count of 0 it changes nothing.
void VornicEventListener::ResetMultipliers() {
  for (int i = 0; i < std::min<int>(hands, kPositions); ++i) {
    const size_t at = static_cast<size_t>(i);
    multipliers[at] = 1;
    ClearSlot(multiplierSpritesCurrent[at]);
    ClearSlot(multiplierSpritesNext[at]);
    ClearSlot(multiplierSpriteLabel[at]);
  }
}

// A stored position is written again even when nothing is pending there now (as a 1): the stored copy is then the
// whole picture of the last save, so a load needs to consume nothing and a crash after it finds the same
// multipliers again.
void VornicEventListener::SaveMultipliers(bool overrideTrainingMode) {
  // Without the override nothing is stored outside tracking play, which covers the calls at round
  // end, at a paytable change and on destroy.
  if (!overrideTrainingMode && !RoundServices::Get().IsTrackingPlay()) return;
  bool wrote = false;
  for (int i = 0; i < std::min<int>(hands, kPositions); ++i) {
    const int m = multipliers[static_cast<size_t>(i)];
    const std::string key = StoredKey(i);
    // A position never stored with nothing pending stays unwritten: no key of 1 for every family visited.
    if (m <= 1 && !Engine::Prefs::HasKey(key)) continue;
    // Raises the 0 that the array starts with to 1, so a stored entry is at least 1.
    Engine::Prefs::SetInt(key, std::max(1, m));
    wrote = true;
  }
  // One Save covers all positions and is skipped when no key was set.
  if (wrote) Engine::Prefs::Save();
}

void VornicEventListener::GetSavedMultipliers() {
  // Positions start from 1 with no graphics, so one without a stored value can simply be skipped
  // in the loop below.
  ResetMultipliers();
  BettingSystem* bets = bettingSystem.Get();
  const bool bonusOn = bets != nullptr && bets->IsBonusBetActive();
  // The stored copy stays until a newer one is written (the next save point, the end of the next round at the
  // latest): a crash between this load and that save finds the multipliers again.
  for (int i = 0; i < std::min<int>(hands, kPositions); ++i) {
    const std::string key = StoredKey(i);
    // A value this game never awards (an edited or damaged store) is no multiplier; 1 is a position with none.
    constexpr std::string_view kNone = "no multiplier there";
    const std::optional<int> stored = Engine::StoredValue::Int("VornicEventListener", key, kNone);
    if (!stored) continue;
    const bool awarded = CanAwardMultiplier(*stored);
    // A 1 fails CanAwardMultiplier yet is a proper entry, since SaveMultipliers writes it, so it
    // is not refused as a bad value.
    if (!awarded && *stored != 1)
      Engine::StoredValue::Refuse("VornicEventListener", key, "not a multiplier this game awards", kNone);
    const int m = awarded ? *stored : 1;
    // The value must be in the array before the call below, which gets no key and shows what it
    // finds there.
    multipliers[static_cast<size_t>(i)] = m;
    if (m <= 1) continue;
    displayNextHandMultipliers(i, std::nullopt);
    // Position 0 keeps the colours its templates came with; the later positions are tinted by the
    // bonus bet, white when it is on and half grey when it is off.
    if (i >= 1) {
      const Engine::Color colour = bonusOn ? kActiveColour : kInactiveColour;
      SetSpriteColour(multiplierSpriteLabel[static_cast<size_t>(i)].Get(), colour);
      SetSpriteColour(multiplierSpritesNext[static_cast<size_t>(i)].Get(), colour);
    }
  }
}

}  // namespace Poker::Vornic
