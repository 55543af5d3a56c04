#pragma once
// The click keeper now lives in engine/ui; this name stays until the hub's includes move over.
#include "engine/ui/ButtonBindings.h"

namespace Common::Mother {
using ButtonBindings = Engine::ButtonBindings;
}  // namespace Common::Mother
