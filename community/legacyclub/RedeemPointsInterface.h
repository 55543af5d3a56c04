#pragma once
// RedeemPointsInterface: the redeem page. Every record refills it: the rows take the products in list order
// (a row keeps the product it was first given), a product's button is usable when the balance covers its cost
// (a cost equal to the balance included), and the first product the balance does not cover is NextRedeemable.
// A row's button asks for its product through OnRequestProductRedeem (the manager handles it).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "community/legacyclub/DataHandler.h"
#include "community/legacyclub/RedeemHandlerData.h"
#include "community/legacyclub/RedeemableHandler.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Gamification {

class RedeemPointsInterface : public DataHandler {
 public:
  using HandlerData = RedeemHandlerData;

  // The designer's note on redemption, shown by the info buttons.
  static constexpr const char* kRedeemInfo =
      "Redeem your points for gold coins in the games. Points you redeem leave your balance; your lifetime total "
      "stays.";

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> redeemInfoBtns;
  std::vector<Engine::Ref<RedeemableHandler>> redeemableHandlers;

  std::map<int, Engine::Ref<RedeemableHandler>> indexedHandlers;
  bool listenersCreated = false;

  // The first product the balance does not cover; none when it covers every one. Read by the in-game phone frame.
  static std::optional<HandlerData> NextRedeemable;
  // (product id, name, cost)
  static Engine::Event<int, const std::string&, int> OnRequestProductRedeem;

  void SetData(const ClubRecords::ClubData& data) override;
  using DataHandler::SetData;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Mother::Gamification
