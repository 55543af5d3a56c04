/*
 * Keeps one registered progressive coordinator per key type and runs its timed meter growth.
 * OnCreated registers the component, has the subclass build its controller, then starts a routine
 * that raises the meters through IncreaseController until that reports no controller.
 */
#include "poker/core/side/ProgressiveMeters.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"

namespace Poker {

// A function-local static is built on first use, so the order in which source files initialise
// does not matter.
std::map<std::type_index, Engine::Ref<ProgressiveCoordinator>>& ProgressiveCoordinator::Instances() {
  static std::map<std::type_index, Engine::Ref<ProgressiveCoordinator>> instances;
  return instances;
}

namespace {
const bool registered = Engine::Statics::Register([] { ProgressiveCoordinator::Instances().clear(); });
}  // namespace

void ProgressiveCoordinator::OnCreated() {
  const std::optional<std::type_index> key = KeyType();
  SetAsInstance();
  if (!key) {
    throw std::invalid_argument(
        "Classes which derive from ProgressiveCoordinator need to implement IProgressiveCoordinator<>");
  }
  Engine::Ref<ProgressiveCoordinator>& slot = Instances()[*key];
  // The comparison with this keeps a repeated call from destroying its own component.
  if (ProgressiveCoordinator* older = slot.Get(); older != nullptr && older != this) Engine::Destroy(older);
  slot = this;
  CreateController();
  if (!_gaffedTimeIncreaseStarted) {
    _gaffedTimeIncreaseStarted = true;
    StartRoutine(StartGaffedTimeIncrease());
  }
}

Engine::Routine ProgressiveCoordinator::StartGaffedTimeIncrease() {
  while (true) {
    // The wait comes first: at 10 seconds the first increase falls 10 seconds after the start, and
    // a changed interval counts from the next wait.
    co_await Engine::Seconds(GaffedIncreaseTime);
    if (!IncreaseController()) co_return;
  }
}

MajorMinorProgressiveCoordinator* MajorMinorProgressiveCoordinator::Instance() {
  return Engine::InstanceSlot<MajorMinorProgressiveCoordinator>::Get();
}

void MajorMinorProgressiveCoordinator::SetAsInstance() {
  Engine::InstanceSlot<MajorMinorProgressiveCoordinator>::Set(this);
}

void MajorMinorProgressiveCoordinator::OnDestroy() {
  Engine::InstanceSlot<MajorMinorProgressiveCoordinator>::Release(this);
}

void MajorMinorProgressiveCoordinator::CreateController() {
  // The four lists share one type, so swapping two would still compile; their order must follow
  // ConstructorParams.
  Controller = std::make_unique<ProgressiveController<MajorMinorProgressive>>(
      ProgressiveController<MajorMinorProgressive>::ConstructorParams{StartingType, InitialValues,
                                                                       LocallyManagedTimeIncrease, DealIncreases,
                                                                       ResetValues});
}

bool MajorMinorProgressiveCoordinator::IncreaseController() {
  if (!Controller) return false;
  Controller->OnProgressiveIncrease();
  return true;
}

}  // namespace Poker
