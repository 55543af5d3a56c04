#pragma once
// A reply that carries the server's verdict. Reply handlers test success before they use anything else; a
// failed request reads as success false. A derived record lists success among its mapped fields.
#include "engine/io/Json.h"

#include "backend/APIResponse.h"

namespace Common::Core::API {

class SuccessValidationResponse : public APIResponse {
 public:
  bool success = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SuccessValidationResponse, success)
};

}  // namespace Common::Core::API
