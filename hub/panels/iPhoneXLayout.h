#pragma once
// iPhoneXLayout: the base of the layouts that make room for a notch once one is detected. Nothing calls
// OnIphoneXDetected (the base's wake does nothing either), so no subclass changes a layout today; the
// adjustments are kept for the day a caller asks for them.
#include "engine/core/Behaviour.h"

namespace Common::Mobile::iphoneX {

class iPhoneXLayout : public Engine::Behaviour {
 public:
  // ---- virtual operations, in slot order
  virtual void OnIphoneXDetected() = 0;
};

}  // namespace Common::Mobile::iphoneX
