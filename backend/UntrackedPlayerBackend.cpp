#include "backend/UntrackedPlayerBackend.h"

namespace Common::Core::API {

// A registered player: the trainer judges registered players' draws only.
UserDetailsResponse UntrackedPlayerBackend::GetUser() {
  UserDetailsResponse user;
  user.qvid = 7;
  user.accountLevel = "b";
  return user;
}

}  // namespace Common::Core::API
