#pragma once
// The vendor SDK's dependency check, run once before any of its services is used: available, or a kind of
// unavailability. The completion gets nullopt when the check's task failed without a status.
// A real SDK completes on a worker thread; the fake completes on the main thread on a later frame, and callers
// must work with either. No such SDK exists here: Current() is a FakeVendorDependencies unless another is
// installed.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

std::string_view NameOf(DependencyStatus status);

class VendorDependencies {
 public:
  virtual ~VendorDependencies() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(std::optional<DependencyStatus>)> done) = 0;

  static VendorDependencies& Current();
  static void Install(std::unique_ptr<VendorDependencies> service);
};

}  // namespace Engine
