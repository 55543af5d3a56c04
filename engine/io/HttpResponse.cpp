/*
 * Scans the reply's headers in order and returns a copy of the value.
 */
#include "engine/io/HttpResponse.h"

namespace Engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& h : headers)
    if (HeaderNamesEqual(h.name, name)) return h.value;
  return std::nullopt;
}

}  // namespace Engine
