#pragma once
// BigHitValidationResponse: the answer to a big-hit upload; a successful one feeds the big-win screen's share
// button (Persistence::BigHitValidation).
#include <string>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class BigHitValidationResponse : public SuccessValidationResponse {
 public:
  std::string shareUrl;
  std::string url;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BigHitValidationResponse, success, shareUrl, url)
};

}  // namespace Common::Core::API
