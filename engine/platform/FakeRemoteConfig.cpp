/*
 * Passes values through three stages: the server's map, the fetched copy and the active map, with
 * GetValue falling back to the defaults. Fetching alone changes nothing a reader sees; activation
 * must follow it.
 */
#include "engine/platform/FakeRemoteConfig.h"

#include "engine/platform/ServiceSlot.h"

namespace Engine {

namespace {
using Slot = ServiceSlot<RemoteConfig, FakeRemoteConfig>;
}  // namespace

RemoteConfig& RemoteConfig::Current() { return Slot::Current(); }
void RemoteConfig::Install(std::unique_ptr<RemoteConfig> service) { Slot::Install(std::move(service)); }

FakeRemoteConfig& FakeRemoteConfig::Use() { return Slot::InstallFresh(); }

void FakeRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& values,
                                        std::function<void()> done) {
  // The defaults are readable at once; only the callback waits.
  defaults = values;
  Later([done = std::move(done)] {
    if (done) done();
  });
}

void FakeRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(bool ok)> done) {
  fetchExpirations.push_back(cacheExpirationSeconds);
  status_ = RemoteFetchStatus::Pending;
  Later([this, done = std::move(done)] {
    switch (fetchOutcome) {
      case FetchOutcome::Success:
        status_ = RemoteFetchStatus::Success;
        fetched_ = serverValues;
        break;
      case FetchOutcome::Failure:
      // The fetched copy stays as it was, so a later activation still applies the last successful
      // fetch.
      case FetchOutcome::TaskFails: status_ = RemoteFetchStatus::Failure; break;
    }
    // Failure still reports true, as only TaskFails gives false; a caller must also look at
    // LastFetchStatus.
    if (done) done(fetchOutcome != FetchOutcome::TaskFails);
  });
}

void FakeRemoteConfig::ActivateAsync(std::function<void(bool ok)> done) {
  Later([this, done = std::move(done)] {
    // Replaces the whole map, so a key gone from the server falls back to its default. Activating
    // before a first fetch leaves the map empty and still reports true.
    if (!activationFails) active_ = fetched_;
    if (done) done(!activationFails);
  });
}

std::optional<std::string> FakeRemoteConfig::GetValue(std::string_view key) const {
  const std::string k(key);
  if (auto it = active_.find(k); it != active_.end()) return it->second;
  if (auto it = defaults.find(k); it != defaults.end()) return it->second;
  return std::nullopt;
}

}  // namespace Engine
