#pragma once
// The analytics service that records what the app sends, for tests to read. Events are kept only while
// collection is enabled, as the real service drops them otherwise.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"

namespace Engine {

class FakeAnalyticsService final : public AnalyticsService {
 public:
  struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  static FakeAnalyticsService& Use();

  bool collectionEnabled = true;
  std::vector<bool> collectionChanges;
  std::vector<LoggedEvent> events;
  std::optional<std::string> userId;
  std::map<std::string, std::string> userProperties;

  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserId(const std::string& id) override { userId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
};

}  // namespace Engine
