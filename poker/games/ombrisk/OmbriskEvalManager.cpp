/*
 * Builds the colour game's bonus and deal evaluation tables on top of those the base class makes.
 * CreateEvaluationTables calls the base first, then assigns BonusEvaluationTable and
 * DealEvaluationTable for the families the active paytable uses. activePaytable must be set
 * beforehand: without it the base's result stands unchanged.
 */
#include "poker/games/ombrisk/OmbriskEvalManager.h"

#include "engine/core/Log.h"
#include "poker/trainer/returns/GameStake.h"

namespace Poker::Ombrisk {

void OmbriskEvalManager::CreateEvaluationTables() {
  EvalManagerBehaviour::CreateEvaluationTables();
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  if (paytable->useBonusFamily) SetupBonusEvalTable();
  if (paytable->useDealFamily)
    DealEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Deal));
}

void OmbriskEvalManager::SetupBonusEvalTable() {
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  // Row order decides which category a hand meets first, so the rows are arranged before the table
  // is made from them; the deuces flag changes that order.
  const auto arranged = Common::Stoplight::GameStake::ArrangeColourRows(
      paytable->GetValues(Paytable::PaytableType::Bonus), isDeucesGame());
  for (const std::string& skipped : arranged.skipped)
    Engine::Log::Warning("OmbriskEvalManager: ", paytable->name(), " bonus list, left out ", skipped);
  BonusEvaluationTable = GetEvaluationTableForPaytableVals(arranged.rows);
}

bool OmbriskEvalManager::isDeucesGame() const {
  const Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return false;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

}  // namespace Poker::Ombrisk
