#pragma once
// LoginRequest: an e-mail, Facebook or Apple login, and also the stored credentials (Persistence keeps it as JSON
// in the enciphered store only: the password never goes to the plain store or the log).
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class LoginRequest : public APIRequest {
 public:
  std::string username;
  std::string password;
  bool isFacebook = false;
  bool isApple = false;
  std::string socialId;

  // A user name and a way to prove it: a password, or a social account.
  bool IsValid() const { return !username.empty() && (!password.empty() || isFacebook || isApple); }

  bool SendAsForm() const override { return true; }
  // "username", "password", then "fbuid" for a Facebook login or else "appleuid" for an Apple one.
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("username", username).Add("password", password);
    if (isFacebook)
      form.Add("fbuid", socialId);
    else if (isApple)
      form.Add("appleuid", socialId);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LoginRequest, username, password, isFacebook, isApple, socialId)
};

}  // namespace Common::Core::API
