#pragma once
// LoginResponse: the answer to every login (e-mail, stored credentials, registration, device key). It is held in
// memory only (Persistence::Login): after a restart the app signs in again.
#include <string>

#include "backend/SuccessValidationResponse.h"
#include "engine/core/Str.h"

namespace Common::Core::API {

class LoginResponse : public SuccessValidationResponse {
 public:
  std::string msg;
  std::string token;
  int qvid = 0;
  int loginStamp = 0;

  // For diagnostics; the token is a secret of the session and is never written.
  virtual std::string ToString() const {
    return Engine::Str("Success ", success ? "True" : "False", "\nmsg ", msg, "\nqvid ", qvid, "\nloginStamp ",
                       loginStamp);
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LoginResponse, success, msg, token, qvid, loginStamp)
};

}  // namespace Common::Core::API
