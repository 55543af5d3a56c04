#pragma once
// SessionResponse: the game session the backend keeps for a game played online. Persistence::Session holds the
// current one in memory; a record with sessionid 0 never replaces it.
#include <string>

#include "backend/APIResponse.h"

namespace Common::Core::API {

class SessionResponse : public APIResponse {
 public:
  int sessionid = 0;  // 0: no session
  int dealnum = 0;    // deals the server counted; the client adds one per tracked round
  std::string credits;  // a decimal integer in text form
  std::string day;      // yymmdd
  int screenHand = 0;   // one hand's win from which the round is a big hit (0 or less: never)
  int screenTotal = 0;  // a round's total win from which the round is a big hit (0 or less: never)
  int dayscore = 0;

  // Filled by the client.
  std::string rawJson;
  bool sessionValid = false;

  // The reply carried a day score (a key of the reply as read, not a word found somewhere in its text).
  bool HasDayScore() const { return HasKey("dayscore"); }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SessionResponse, sessionid, dealnum, credits, day, screenHand,
                                              screenTotal, dayscore)
};

}  // namespace Common::Core::API
