#pragma once
// EmailConfirmationResponse: the answer to a request for a new confirmation e-mail.
#include <string>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class EmailConfirmationResponse : public SuccessValidationResponse {
 public:
  std::string action;
  std::string email;
  std::string msg;

  bool EmailSupplied() const { return !email.empty(); }
  bool DuplicateRequest() const { return action == "duprequest"; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EmailConfirmationResponse, success, action, email, msg)
};

}  // namespace Common::Core::API
