#pragma once
// RegistrationRequest: a new account from the hub's sign-up form.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class RegistrationRequest : public APIRequest {
 public:
  std::string firstName;
  std::string lastName;
  std::string email;
  std::string nickname;
  std::string password;
  int referral = 0;
  bool isFacebookRegistration = false;
  bool isAppleRegistration = false;
  std::string socialId;

  bool SendAsForm() const override { return true; }
  // "ref" only for a referral; "fbuid" for a Facebook registration, else "appleuid" for an Apple one.
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("firstname", firstName).Add("lastname", lastName).Add("email", email).Add("nickname", nickname);
    form.Add("pass", password);
    if (referral != 0) form.Add("ref", std::to_string(referral));
    if (isFacebookRegistration)
      form.Add("fbuid", socialId);
    else if (isAppleRegistration)
      form.Add("appleuid", socialId);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RegistrationRequest, firstName, lastName, email, nickname, password,
                                              referral, isFacebookRegistration, isAppleRegistration, socialId)
};

}  // namespace Common::Core::API
