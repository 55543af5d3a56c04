/*
 * Decides whether advice can be given, once for the running game and once for a paytable, working
 * out each answer afresh on every call.
 */
#include "poker/trainer/light/StoplightUse.h"

#include "backend/APIInterface.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/trainer/engine/StoplightBinding.h"

namespace Common::Stoplight {

bool UsesStoplight() {
  using Common::Core::API::APIInterface;
  const int gameId = Poker::RoundServices::Get().GetGameIdentifier();
  // An override wins in both directions: if it says no, the screen's flag is not consulted even
  // when it is true.
  if (APIInterface::HasStoplightOverride(gameId)) return APIInterface::UseStoplight(gameId);
  const Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance();
  return screen != nullptr && screen->useStoplight;
}

bool PaytableHasStoplight(const Poker::Paytable* paytable) {
  if (paytable == nullptr) return false;
  if (!StoplightBinding::HasStoplightFile(paytable->family)) return false;
  // The bonus family matters only when the paytable uses it.
  return !paytable->useBonusFamily || StoplightBinding::HasStoplightFile(paytable->bonusFamily);
}

}  // namespace Common::Stoplight
