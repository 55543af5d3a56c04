/*
 * Fills the login and the user record from one StoredPlayer and hands both to Persistence, marked
 * as successes.
 */
#include "tests/support/StoredPlayer.h"

#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "backend/UserDetailsResponse.h"

namespace Common::Core::API::Testing {

void StorePlayer(const StoredPlayer& player) {
  LoginResponse login;
  login.success = true;
  login.qvid = player.qvid;
  login.token = player.token;
  login.loginStamp = player.loginStamp;
  Persistence::SetLogin(login);
  UserDetailsResponse user;
  user.success = true;
  // The same qvid as in the login above, so both records name one player.
  user.qvid = player.qvid;
  user.accountLevel = player.accountLevel;
  user.dev = player.dev;
  user.formattedName = player.name;
  user.emailConfirmed = player.emailConfirmed;
  Persistence::SetUserDetails(user);
}

}  // namespace Common::Core::API::Testing
