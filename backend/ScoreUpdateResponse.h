#pragma once
// ScoreUpdateResponse: the answer to a posted round. The Has* properties tell a key the server sent from one left
// at its initial value; they are asked of the reply as Build read it (APIResponse::HasKey), so a message that
// merely mentions "bankroll" or "success" does not count as one, and the reply is parsed only once.
#include <string>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class ScoreUpdateResponse : public SuccessValidationResponse {
 public:
  std::string message;
  std::string msg;
  int permitted = 0;
  int bankroll = 0;
  int dayscore = 0;

  std::string rawJson;  // filled by the client

  bool HasSuccessField() const { return HasKey("success"); }
  bool HasPermittedField() const { return HasKey("permitted"); }
  bool HasBankRoll() const { return HasKey("bankroll"); }
  bool HasDayScore() const { return HasKey("dayscore"); }
  // message when not empty, else msg.
  std::string Message() const { return !message.empty() ? message : msg; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ScoreUpdateResponse, success, message, msg, permitted, bankroll,
                                              dayscore)
};

}  // namespace Common::Core::API
