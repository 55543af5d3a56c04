/*
 * Compares the reported memory with the minimum once, and on a shortfall writes the log line
 * before it shows the alert.
 */
#include "foundation/startup/MemoryCheck.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "foundation/alerts/UserAlert.h"

namespace Common::Init {

void MemoryCheck::Start() {
  const int megabytes = Engine::Device::systemMemorySize();
  // The minimum itself passes: 512 returns here, 511 goes on to the warning.
  if (megabytes >= kMinimumMegabytes) return;
  Engine::Log::Warning("System memory too low: ", megabytes);
  using Common::Core::AppUI::Universal::UserAlert;
  UserAlert::Show(UserAlert::LabelType::Warning, "Sorry, your system memory is too low to use this app.", false,
                  false, {}, {}, "Confirm", "Cancel");
}

}  // namespace Common::Init
