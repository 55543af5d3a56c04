#pragma once
// UpdateEmailRequest: the record of an e-mail change. The change itself travels as query pairs of a GET
// (UserAPI::UpdateUserEmail); the record keeps its form for a backend that takes it posted.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class UpdateEmailRequest : public APIRequest {
 public:
  int qvid = 0;
  std::string token;
  std::string email;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("qvid", std::to_string(qvid)).Add("token", token).Add("email", email);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UpdateEmailRequest, qvid, token, email)
};

}  // namespace Common::Core::API
