/*
 * Answers the columns' evaluation requests from the standard table, and listens for them only
 * while enabled.
 */
#include "poker/games/delvoni/DelvoniEvalManager.h"

#include "poker/core/round/BusWiring.h"

namespace Poker::Delvoni {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}

void DelvoniEvalManager::OnEnable() {
  EvalManagerBehaviour::OnEnable();
  WirePublic<P::DelvoniEvaluateHand>(true, {this, &DelvoniEvalManager::VerticalEvaluate});
}

void DelvoniEvalManager::OnDisable() {
  WirePublic<P::DelvoniEvaluateHand>(false, {this, &DelvoniEvalManager::VerticalEvaluate});
  EvalManagerBehaviour::OnDisable();
}

void DelvoniEvalManager::VerticalEvaluate(const EvaluationHand& request) {
  // FirstMatch needs this argument, but a column's answer does not use it. A hand without a match
  // still calls back, with Nothing.
  bool unbeatable = false;
  const EvaluationTableEntry* entry = FirstMatch(EvaluationTable, request, unbeatable);
  if (request.Callback) request.Callback(entry != nullptr ? entry->Result : HandResultType::Nothing);
}

}  // namespace Poker::Delvoni
