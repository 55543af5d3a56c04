#pragma once
// DeleteAccountRequest: asks the backend to delete the signed-in account (it confirms by e-mail).
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class DeleteAccountRequest : public APIRequest {
 public:
  int qvid = 0;
  std::string token;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("qvid", std::to_string(qvid)).Add("token", token);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DeleteAccountRequest, qvid, token)
};

}  // namespace Common::Core::API
