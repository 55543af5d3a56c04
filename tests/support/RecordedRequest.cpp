/*
 * Both lookups walk the headers in stored order through the same name comparison.
 */
#include "tests/support/RecordedRequest.h"

#include "engine/io/HttpRequest.h"

namespace Common::Core::API::Testing {

std::string RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (Engine::HeaderNamesEqual(key, name)) return value;
  // A header sent with an empty value gives the same result; HasHeader tells them apart.
  return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
  for (const auto& header : headers)
    if (Engine::HeaderNamesEqual(header.first, name)) return true;
  return false;
}

}  // namespace Common::Core::API::Testing
