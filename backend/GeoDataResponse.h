#pragma once
// GeoDataResponse: the player's country from an IP-geolocation service (kept in the plain store).
#include <string>

#include "backend/APIResponse.h"

namespace Common::Core::API {

class GeoDataResponse : public APIResponse {
 public:
  std::string countryCode;

  bool Ready() const { return !countryCode.empty(); }
  bool IsUS() const { return countryCode == "US"; }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GeoDataResponse, countryCode)
};

}  // namespace Common::Core::API
