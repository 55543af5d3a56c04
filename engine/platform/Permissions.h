#pragma once
// Runtime permissions (camera, storage) by the platform's names. The desktop grants every permission unless a
// test says otherwise; requests are recorded.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Permissions {
 public:
  static bool HasUserAuthorizedPermission(std::string_view name);
  static void RequestUserPermissions(const std::vector<std::string>& names);
  static const std::vector<std::string>& Requested();
  static void SetGranted(std::string_view name, bool granted);
};

}  // namespace Engine
