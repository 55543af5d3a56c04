#pragma once
// The signed-in account of the tool tests: a developer account unless asked otherwise.
#include "backend/Persistence.h"

namespace ToolsTest {

inline void SignIn(bool developer = true) {
  Common::Core::API::UserDetailsResponse user;
  user.success = true;
  user.qvid = 4242;
  user.formattedName = "Tess Tester";
  user.dev = developer;
  Common::Core::API::Persistence::SetUserDetails(user);
}

}  // namespace ToolsTest
