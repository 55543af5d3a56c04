#pragma once
// KenoUtilities: two small timing operations of the keno code.
#include <functional>

#include "engine/core/Routine.h"

namespace Keno {

class KenoUtilities {
 public:
  // A routine for a component to run: waits the seconds, then calls the callback when one was given.
  static Engine::Routine DelayAction(float delaySeconds, std::function<void()> callback);
  // Calls the callback at the end of the current frame. The waiting is done by a small object kept across
  // scenes ("KenoEndOfFrame"), made on first use.
  static void WaitForEndOfFrame(std::function<void()> callback);
};

}  // namespace Keno
