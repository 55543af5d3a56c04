/*
 * Answers a dependency check on a later frame with the status a test has set, and turns statuses
 * into their names.
 */
#include "engine/platform/FakeVendorDependencies.h"

#include "engine/platform/ServiceSlot.h"

namespace Engine {

namespace {

using Slot = ServiceSlot<VendorDependencies, FakeVendorDependencies>;

// Indexed by the status's numeric value, so the order here must follow the enumerators.
constexpr std::string_view kNames[] = {
    "Available",          "UnavailableDisabled",  "UnavailableInvalid",        "UnavailableMissing",
    "UnavailablePermission", "UnavailableUpdating", "UnavailableUpdaterequired", "UnavailableOther",
};

}  // namespace

std::string_view NameOf(DependencyStatus status) {
  const auto i = static_cast<size_t>(status);
  // Value 5 gives "UnavailableUpdating"; 8 is past the end and gives the last name, as does a
  // negative value, which becomes huge as size_t.
  return i < std::size(kNames) ? kNames[i] : "UnavailableOther";
}

VendorDependencies& VendorDependencies::Current() { return Slot::Current(); }
void VendorDependencies::Install(std::unique_ptr<VendorDependencies> service) { Slot::Install(std::move(service)); }

FakeVendorDependencies& FakeVendorDependencies::Use() { return Slot::InstallFresh(); }

void FakeVendorDependencies::CheckAndFixDependenciesAsync(
    std::function<void(std::optional<DependencyStatus>)> done) {
  ++checks;
  Later([this, done = std::move(done)] {
    if (done) done(outcome);
  });
}

}  // namespace Engine
