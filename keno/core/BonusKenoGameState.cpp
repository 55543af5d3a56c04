/*
 * Both hooks are empty, so this state adds no effects.
 */
#include "keno/core/BonusKenoGameState.h"

namespace Keno {

void BonusKenoGameState::OnStateBegins() {}

void BonusKenoGameState::OnStateEnds() {}

}  // namespace Keno
