#include "keno/core/ServerConnectionKenoGameState.h"

#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoUtilities.h"

namespace Keno {

void ServerConnectionKenoGameState::OnStateBegins() {
  // Only while this state is still the manager's: a change before the end of the frame drops the report.
  KenoUtilities::WaitForEndOfFrame([self = weak_from_this()] {
    const std::shared_ptr<KenoGameState> state = self.lock();
    KenoGameStateManager* manager = KenoGameStateManager::Instance();
    if (state && manager != nullptr && manager->CurrentGameState() == state.get()) manager->RunRoundReport();
  });
}

void ServerConnectionKenoGameState::OnStateEnds() {}

}  // namespace Keno
