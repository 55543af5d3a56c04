/*
 * Appends each custom event, in sending order, to one in-memory list, which Sent exposes live, so
 * later sends show through the same reference until a statics reset empties it.
 */
#include "engine/platform/EngineAnalytics.h"

#include "engine/core/Statics.h"

namespace Engine {

namespace {
std::vector<CustomEvent>& Events() {
  static std::vector<CustomEvent> events;
  return events;
}
const bool registered = Statics::Register([] { Events().clear(); });
}  // namespace

void EngineAnalytics::SendCustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) {
  Events().push_back({name, values});
}

const std::vector<CustomEvent>& EngineAnalytics::Sent() { return Events(); }

}  // namespace Engine
