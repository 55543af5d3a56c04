#pragma once
// The remote configuration whose server values and fetch outcome a test chooses. A successful fetch takes a copy
// of serverValues; activation makes that copy the active values.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FakeService.h"
#include "engine/platform/RemoteConfig.h"

namespace Engine {

class FakeRemoteConfig final : public RemoteConfig, public FakeService {
 public:
  enum class FetchOutcome { Success, Failure, TaskFails };

  static FakeRemoteConfig& Use();

  std::map<std::string, std::string> serverValues;
  FetchOutcome fetchOutcome = FetchOutcome::Success;
  bool activationFails = false;

  std::vector<double> fetchExpirations;
  std::map<std::string, std::string> defaults;

  void SetDefaultsAsync(const std::map<std::string, std::string>& values, std::function<void()> done) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void(bool ok)> done) override;
  RemoteFetchStatus LastFetchStatus() const override { return status_; }
  void ActivateAsync(std::function<void(bool ok)> done) override;
  std::optional<std::string> GetValue(std::string_view key) const override;

 private:
  RemoteFetchStatus status_ = RemoteFetchStatus::NoFetchYet;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
};

}  // namespace Engine
