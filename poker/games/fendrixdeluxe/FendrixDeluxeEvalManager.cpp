/*
 * Evaluates hands with the game's wild rule, or with none while a switched bonus round runs.
 * OnBonusEnabled saves the active paytable and puts the bonus one in its place, and
 * OnBonusComplete puts the saved one back.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeEvalManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"

namespace Poker::FendrixDeluxe {

FendrixDeluxeEvalManager* FendrixDeluxeEvalManager::Instance() { return Engine::InstanceSlot<FendrixDeluxeEvalManager>::Get(); }

void FendrixDeluxeEvalManager::Awake() {
  EvalManagerBehaviour::Awake();
  Engine::InstanceSlot<FendrixDeluxeEvalManager>::Set(this);
}

void FendrixDeluxeEvalManager::OnDestroy() { Engine::InstanceSlot<FendrixDeluxeEvalManager>::Release(this); }

void FendrixDeluxeEvalManager::Evaluate(const EvaluationHand& H) {
  if (!isBonusRound) {
    EvalManagerBehaviour::Evaluate(H);
    return;
  }
  // Cards, callback and hand index are carried over, so the result still reports to the same hand;
  // only the wildcards are replaced.
  unwild_.SetHand(H.Cards, NullWildcards, H.Callback, H.iHandIndex);
  EvalManagerBehaviour::Evaluate(unwild_);
}

void FendrixDeluxeEvalManager::OnBonusEnabled() {
  Paytable* active = activePaytable.Get();
  if (active == nullptr) return;
  const GameType type = active->GetGameType(Paytable::PaytableType::Standard);
  if (type != GameType::Deuces && type != GameType::DeucesWildBonus) return;
  if (!bonusPaytable) {
    Engine::Log::Warning("FendrixDeluxeEvalManager: no bonus paytable; the bonus round keeps the game's");
    return;
  }
  normalPaytable = active;
  activePaytable = bonusPaytable;
  isBonusRound = true;
  // Rebuilt only after activePaytable has changed, so the tables follow the new paytable.
  CreateEvaluationTables();
}

void FendrixDeluxeEvalManager::OnBonusComplete() {
  // Without a switch there is no saved paytable to restore.
  if (!isBonusRound) return;
  isBonusRound = false;
  activePaytable = normalPaytable;
  CreateEvaluationTables();
}

}  // namespace Poker::FendrixDeluxe
