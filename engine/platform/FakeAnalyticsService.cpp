/*
 * Records analytics calls in memory at once, with no later frame involved, and lets the collection
 * switch decide which events are kept.
 */
#include "engine/platform/FakeAnalyticsService.h"

#include "engine/platform/ServiceSlot.h"

namespace Engine {

namespace {
using Slot = ServiceSlot<AnalyticsService, FakeAnalyticsService>;
}  // namespace

AnalyticsService& AnalyticsService::Current() { return Slot::Current(); }
void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Slot::Install(std::move(service)); }

FakeAnalyticsService& FakeAnalyticsService::Use() { return Slot::InstallFresh(); }

void FakeAnalyticsService::SetCollectionEnabled(bool enabled) {
  collectionEnabled = enabled;
  // Each call is recorded, even one that repeats the current value.
  collectionChanges.push_back(enabled);
}

void FakeAnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // Events logged while collection is off are lost, not held until it is turned on again.
  if (collectionEnabled) events.push_back({name, parameters});
}

}  // namespace Engine
