/*
 * Extends the engine's evaluator with the face-card categories. CreateEvaluationTables lets the
 * base build its tables and then replaces the bonus and deal tables from the active paytable's own
 * lists, while GetPCat translates a result into its category code. The instance is registered
 * after the base wakes and released before the base is torn down.
 */
#include "poker/games/noxabel/NoxabelEvalManager.h"

#include "engine/core/InstanceSlot.h"
#include "poker/core/cards/PayCategories.h"

namespace Poker::Noxabel {

namespace {
using R = HandResultType;

bool IsOrdinary(int value) { return (value >= 0 && value <= 37) || value == 55 || value == 56; }
}  // namespace

void NoxabelEvalManager::Awake() {
  EvalManagerBehaviour::Awake();
  Engine::InstanceSlot<NoxabelEvalManager>::Set(this);
}

void NoxabelEvalManager::OnDestroy() {
  Engine::InstanceSlot<NoxabelEvalManager>::Release(this);
  EvalManagerBehaviour::OnDestroy();
}

NoxabelEvalManager* NoxabelEvalManager::Instance() { return Engine::InstanceSlot<NoxabelEvalManager>::Get(); }

bool NoxabelEvalManager::IsBonusEval(HandResultType result) {
  const int value = static_cast<int>(result);
  return (value >= 58 && value <= 79) || value == 85;
}

void NoxabelEvalManager::CreateEvaluationTables() {
  EvalManagerBehaviour::CreateEvaluationTables();
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  // A family the paytable does not use keeps whatever table the base call left.
  if (paytable->useBonusFamily) SetupBonusEvalTable();
  if (paytable->useDealFamily)
    DealEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Deal));
}

void NoxabelEvalManager::SetupBonusEvalTable() {
  if (Paytable* paytable = activePaytable.Get())
    BonusEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Bonus));
}

int NoxabelEvalManager::GetPCat(HandResultType category, bool& unbeatable) {
  const int value = static_cast<int>(category);
  // Raised before the ordinary results go to the base, which receives the same flag. For other
  // results this line leaves the caller's value alone.
  if (category == R::FourOfAKind_AceKicker) unbeatable = true;
  if (IsOrdinary(value)) return EvalManagerBehaviour::GetPCat(category, unbeatable);
  // The face-card codes follow the table's order, which is not the results' order past the four of a kinds.
  if (value >= 58 && value <= 71) return value - 1;                         // 57 .. 70
  // This block and the next trade places: 72 becomes 75 and 76 becomes 71. Together with the line
  // above, the codes run from 57 to 78 without a gap or an overlap.
  if (value >= 72 && value <= 75) return value + 3;                         // five of a kind: 75 .. 78
  if (value >= 76 && value <= 79) return value - 5;                         // four deuces: 71 .. 74
  // Result 85 lies outside the ranges above and needs its own code, or it would fall through to 0.
  if (category == R::Noxabel_Four234wJQKA) return PCatPollandy::PCAT_Noxabel_Four234wJQKA;
  return 0;
}

bool NoxabelEvalManager::IsDeucesGame() const {
  const Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return false;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

}  // namespace Poker::Noxabel
