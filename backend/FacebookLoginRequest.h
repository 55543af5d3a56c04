#pragma once
// FacebookLoginRequest: the Facebook account and the device key, posted to the Facebook login endpoint.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class FacebookLoginRequest : public APIRequest {
 public:
  std::string id;
  std::string email;
  std::string name;
  std::string token;
  std::string vkey;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("u", id).Add("e", email).Add("n", name).Add("t", token).Add("vkey", vkey);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FacebookLoginRequest, id, email, name, token, vkey)
};

}  // namespace Common::Core::API
