#pragma once
// The vendor's analytics service: named events with ordered parameters (text, 64-bit integer or floating),
// the user id, user properties, and the collection switch that consent controls.
// No such SDK exists here: Current() is a FakeAnalyticsService (it records) unless another is installed.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
  bool operator==(const AnalyticsParameter&) const = default;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  static AnalyticsService& Current();
  static void Install(std::unique_ptr<AnalyticsService> service);
};

}  // namespace Engine
