#pragma once
// The vendor's remote-configuration service: defaults handed over by the app, a fetch with a cache expiration,
// the last fetch status, activation of fetched values, and the active value of a key (or its default).
// Completions arrive on the main thread on a later frame; ok is false when the task itself failed.
// No such SDK exists here: Current() is a FakeRemoteConfig unless another is installed.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class RemoteFetchStatus { NoFetchYet, Success, Failure, Pending };

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, std::function<void()> done) = 0;
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(bool ok)> done) = 0;
  virtual RemoteFetchStatus LastFetchStatus() const = 0;
  virtual void ActivateAsync(std::function<void(bool ok)> done) = 0;
  // The active value, else the default, else nullopt.
  virtual std::optional<std::string> GetValue(std::string_view key) const = 0;

  static RemoteConfig& Current();
  static void Install(std::unique_ptr<RemoteConfig> service);
};

}  // namespace Engine
