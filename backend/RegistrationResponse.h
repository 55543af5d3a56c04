#pragma once
// RegistrationResponse: on failure, dup names the entry already taken ("email" or "nickname"); a successful
// reply also carries the keys of a LoginResponse and is read again as one.
#include <string>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class RegistrationResponse : public SuccessValidationResponse {
 public:
  std::string dup;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RegistrationResponse, success, dup)
};

}  // namespace Common::Core::API
