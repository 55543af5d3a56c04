#pragma once
// AppleSignInIdentityToken: the claims of a Sign in with Apple identity token, for a platform that offers it.
#include <string>

#include "engine/io/Json.h"

namespace Common::Core::API {

struct AppleSignInIdentityToken {
  std::string iss;
  std::string aud;
  int exp = 0;
  int iat = 0;
  std::string sub;
  std::string c_hash;
  std::string email;
  std::string email_verified;
  int auth_time = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AppleSignInIdentityToken, iss, aud, exp, iat, sub, c_hash, email,
                                              email_verified, auth_time)
};

}  // namespace Common::Core::API
