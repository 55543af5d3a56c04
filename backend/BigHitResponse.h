#pragma once
// BigHitResponse: the latest big hit of any player, shown by the hub's big-hit screen.
#include <string>

#include "backend/HtmlText.h"
#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

class BigHitResponse : public SuccessValidationResponse {
 public:
  std::string imageURL;
  std::string user;
  std::string timeString;

  std::string Username() const { return HtmlText::DecodeName(user); }
  // The site's "1 minutes ago" and "NN seconds ago" in the app's words; the replacement is kept in timeString.
  std::string TimeString() {
    if (timeString == "1 minutes ago")
      timeString = "1 minute ago";
    else if (timeString.find("seconds") != std::string::npos)
      timeString = "Less than a minute ago";
    return timeString;
  }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BigHitResponse, success, imageURL, user, timeString)
};

}  // namespace Common::Core::API
