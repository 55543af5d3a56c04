/*
 * Maps a JSON reply to a success flag and a list of tile records, with absent keys taking default
 * values.
 */
#pragma once
// HeroesResponse: the hub's promotion tiles.
#include <string>
#include <vector>

#include "backend/SuccessValidationResponse.h"

namespace Common::Core::API {

struct HeroData {
  std::string id;
  std::string imageURL;
  std::string actionURL;
  bool pro = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HeroData, id, imageURL, actionURL, pro)
};

class HeroesResponse : public SuccessValidationResponse {
 public:
  std::vector<HeroData> heroes;

  // The inherited success is named too, because the macro converts only the fields listed here.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HeroesResponse, success, heroes)
};

}  // namespace Common::Core::API
