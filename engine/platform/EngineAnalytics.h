#pragma once
// The engine's own analytics channel: custom events with a name and named values. On the desktop nothing leaves
// the machine; the events are kept for tests (and the developer tools) to read.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

struct CustomEvent {
  std::string name;
  std::map<std::string, AnalyticsValue> values;
};

class EngineAnalytics {
 public:
  static void SendCustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values);
  static const std::vector<CustomEvent>& Sent();
};

}  // namespace Engine
