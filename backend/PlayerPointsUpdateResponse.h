#pragma once
// PlayerPointsUpdateResponse: the server's balance after a points post and the most points the user may hold.
#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class PlayerPointsUpdateResponse : public SuccessValidationResponse {
 public:
  int balance = 0;
  int max = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PlayerPointsUpdateResponse, success, balance, max)
};

}  // namespace Common::Core::API
