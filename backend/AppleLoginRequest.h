#pragma once
// AppleLoginRequest: Sign in with Apple's unique id, e-mail and the device key. This platform does not offer
// Sign in with Apple, so nothing sends it; it stands ready for a platform that does.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class AppleLoginRequest : public APIRequest {
 public:
  std::string uniqueid;
  std::string email;
  std::string vkey;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("uid", uniqueid).Add("e", email).Add("vkey", vkey);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AppleLoginRequest, uniqueid, email, vkey)
};

}  // namespace Common::Core::API
