#pragma once
// The one installed implementation of a platform service interface. The default implementation (a fake on this
// machine, where no vendor SDK exists) is made on first use; a statics reset drops whatever is installed, so every
// test starts with a fresh default.
#include <memory>

#include "engine/core/Statics.h"

namespace Engine {

template <class Interface, class Default>
class ServiceSlot {
 public:
  static Interface& Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Default>();
    return *slot;
  }
  static void Install(std::unique_ptr<Interface> service) { Slot() = std::move(service); }
  // Installs a fresh default (a fake a test then configures) and returns it.
  static Default& InstallFresh() {
    auto fresh = std::make_unique<Default>();
    Default& ref = *fresh;
    Slot() = std::move(fresh);
    return ref;
  }

 private:
  static std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> slot;
    static const bool registered = Statics::Register([] { Slot().reset(); });
    (void)registered;
    return slot;
  }
};

}  // namespace Engine
