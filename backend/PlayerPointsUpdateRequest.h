#pragma once
// PlayerPointsUpdateRequest: the players-club points earned on the device since the last post.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class PlayerPointsUpdateRequest : public APIRequest {
 public:
  int qvid = 0;
  std::string token;
  int amount = 0;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    form.Add("qvid", std::to_string(qvid)).Add("token", token).Add("amount", std::to_string(amount));
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayerPointsUpdateRequest, qvid, token, amount)
};

}  // namespace Common::Core::API
