#pragma once
// One redeemable product as the redeem page shows it (RedeemPointsInterface's HandlerData).
#include <string>

namespace Common::Mother::Gamification {

struct RedeemHandlerData {
  int id = 0;
  std::string name;
  int cost = 0;
};

}  // namespace Common::Mother::Gamification
