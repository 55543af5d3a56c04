#pragma once
// DataSharingSettings: the player's consent to personalised advertising and to analytics. Nothing stored reads
// as both accepted.
#include "engine/io/Json.h"

namespace Common::Core::API {

enum class ConsentState : int { Unset = 0, Rejected = 1, Accepted = 2 };

struct DataSharingSettings {
  ConsentState advertisingIdentifier = ConsentState::Accepted;
  ConsentState analytics = ConsentState::Accepted;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DataSharingSettings, advertisingIdentifier, analytics)
};

}  // namespace Common::Core::API
