#pragma once
// One request as the fake backend received it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Common::Core::API::Testing {

struct RecordedRequest {
  std::string method;  // "GET", "POST"
  std::string target;  // the path and query exactly as sent: "/qv_api/session/?qv_app=qvmobile&qvid=5"
  std::string path;    // the path alone, decoded
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name (without case), empty when absent.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
};

}  // namespace Common::Core::API::Testing
