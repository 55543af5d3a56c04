#pragma once
// SocialLoginResponse: the answer to a Facebook login: msg "login" (a known account: sign in by device key) or
// "prompt" (the account must be registered first).
#include <string>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class SocialLoginResponse : public SuccessValidationResponse {
 public:
  std::string msg;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SocialLoginResponse, success, msg)
};

}  // namespace Common::Core::API
