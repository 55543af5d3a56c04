/*
 * Builds the evaluation lists from the active paytable and, where there is a bonus family, moves
 * the eights rows of the bonus list to places looked up by game type. The order of steps matters:
 * fill the list, move the rows, then hand the paytable to the see-pays window, which must not read
 * rows still in their old places. The live evaluator is reached through an instance slot filled on
 * waking and released on destruction.
 */
#include "poker/games/ossiric/OssiricEval.h"

#include <algorithm>
#include <array>

#include "engine/core/InstanceSlot.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/ossiric/OssiricSeePays.h"

namespace Poker::Ossiric {

namespace {
using R = HandResultType;

// The places of Three 8s, Full House w/ Three 8s, Four 8s and Five 8s (-1: no move), by game type.
struct Places {
  GameType type;
  std::array<int, 4> at;
};
constexpr std::array<Places, 8> kPlaces = {{
    {GameType::Jacks, {8, 4, 2, -1}},
    {GameType::BonusDeluxe, {8, 4, 2, -1}},
    {GameType::Bonus, {10, 6, 2, -1}},
    {GameType::DoubleBonus, {10, 6, 2, -1}},
    {GameType::DoubleDoubleBonus, {12, 8, 2, -1}},
    {GameType::TripleDoubleBonus, {12, 8, 2, -1}},
    {GameType::Deuces, {12, 8, 6, 3}},
    {GameType::DeucesWildBonus, {14, 11, 9, 4}},
}};
// Runs parallel to Places::at: the category at i here goes to at[i], so the two must keep the same
// order.
constexpr std::array<R, 4> kMoved = {R::ThreeEights, R::FullHouseWithThreeEights, R::FourEights, R::FiveEights};
}  // namespace

OssiricEval* OssiricEval::Instance() { return Engine::InstanceSlot<OssiricEval>::Get(); }

void OssiricEval::Awake() {
  EvalManagerBehaviour::Awake();
  Engine::InstanceSlot<OssiricEval>::Set(this);
}

void OssiricEval::OnDestroy() {
  Engine::InstanceSlot<OssiricEval>::Release(this);
  EvalManagerBehaviour::OnDestroy();
}

void OssiricEval::CreateEvaluationTables() {
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  EvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Standard));
  if (paytable->useBonusFamily) {
    BonusEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Bonus));
    ReorderBonusEvaluationTable();
  }
  if (OssiricSeePays* window = OssiricSeePays::Instance()) window->OnPaytableSet(paytable);
}

void OssiricEval::ReorderBonusEvaluationTable() {
  const Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  const auto places = std::ranges::find(kPlaces, type, &Places::type);
  if (places == kPlaces.end()) return;
  // A row taken from above an already placed one and put back above it leaves that place alone:
  // for Jacks, moving the full house from 1 to 4 keeps Three 8s at 8.
  for (size_t i = 0; i < kMoved.size(); ++i) {
    if (places->at[i] >= 0) InsertEvalInBonusTable(kMoved[i], places->at[i]);
  }
}

void OssiricEval::InsertEvalInBonusTable(HandResultType eval, int index) {
  const auto row = std::ranges::find(BonusEvaluationTable, eval, &EvaluationTableEntry::Result);
  if (row == BonusEvaluationTable.end()) return;
  // Copied first, because erase invalidates the iterator and shifts the rows behind it.
  const EvaluationTableEntry moved = *row;
  BonusEvaluationTable.erase(row);
  // Measured after the erase, so the end is a valid place: with 3 rows and index 8, 2 remain and
  // the row goes last, at 2.
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), BonusEvaluationTable.size());
  BonusEvaluationTable.insert(BonusEvaluationTable.begin() + static_cast<std::ptrdiff_t>(at), moved);
}

}  // namespace Poker::Ossiric
