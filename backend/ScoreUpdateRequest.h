/*
 * Turns one round into the form fields of a score post, with each number written as decimal text.
 */
#pragma once
// ScoreUpdateRequest: one finished round, with the integrity digest over its session id, deal number and win.
#include <string>

#include "backend/APIRequest.h"

namespace Common::Core::API {

class ScoreUpdateRequest : public APIRequest {
 public:
  int qvid = 0;
  std::string token;
  int sessionId = 0;
  std::string day;
  int dealNum = 0;
  int totalBet = 0;
  int totalWin = 0;
  // ToForm sends this as it stands, so the digest must be computed after sessionId, dealNum and
  // totalWin have their final values.
  std::string encryptedString;

  bool SendAsForm() const override { return true; }
  Engine::HttpForm ToForm() const override {
    Engine::HttpForm form;
    // The form keys differ from the member names: dealNum 12 travels as handid=12, and
    // encryptedString as encstr.
    form.Add("qvid", std::to_string(qvid)).Add("token", token).Add("sessionid", std::to_string(sessionId));
    form.Add("day", day).Add("handid", std::to_string(dealNum)).Add("totalbet", std::to_string(totalBet));
    form.Add("totalwin", std::to_string(totalWin)).Add("encstr", encryptedString);
    return form;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ScoreUpdateRequest, qvid, token, sessionId, day, dealNum, totalBet,
                                              totalWin, encryptedString)
};

}  // namespace Common::Core::API
