#include "keno/core/ServerConnectionKenoGameState.h"

#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoUtilities.h"

namespace Keno {

void ServerConnectionKenoGameState::OnStateBegins() {
  // Only while this state is still the manager's: a change before the end of the frame drops the report.
  KenoUtilities::WaitForEndOfFrame([this] {
    KenoGameStateManager* manager = KenoGameStateManager::Instance();
    if (manager != nullptr && manager->CurrentGameState() == this) manager->RunRoundReport();
  });
}

void ServerConnectionKenoGameState::OnStateEnds() {}

}  // namespace Keno
