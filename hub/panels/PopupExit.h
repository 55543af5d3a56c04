#pragma once
// PopupExit: closes what is open of an additive kind. A pop-up kind has no scene to unload (asking the loader to
// unload one only logs an error and leaves the pop-up, and its input blocker, on the screen), so its open
// pop-up is destroyed; any other kind is unloaded by the loader.
#include "foundation/loading/StreamingSceneController.h"

namespace Common::Mother {

void UnloadAdditiveKind(Common::Streaming::StreamingSceneController::AdditiveSceneType type);

}  // namespace Common::Mother
