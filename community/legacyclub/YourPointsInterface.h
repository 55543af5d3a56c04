#pragma once
// YourPointsInterface: the your-points page: points from play, referrals (with their count), other bonuses,
// the lifetime total, the redeemed points and the balance, all in "N0" form.
#include "community/legacyclub/DataHandler.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Gamification {

class YourPointsInterface : public DataHandler {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> referralsInfoButton;
  Engine::Ref<Engine::Text> lifetimeFromPlayText;
  Engine::Ref<Engine::Text> referralsTitleText;
  Engine::Ref<Engine::Text> referralsValueText;
  Engine::Ref<Engine::Text> otherBonusesText;
  Engine::Ref<Engine::Text> lifetimeTotalText;
  Engine::Ref<Engine::Text> redeemedText;
  Engine::Ref<Engine::Text> balanceText;

  void SetData(const ClubRecords::ClubData& data) override;
  using DataHandler::SetData;

 protected:
  void Start() override;
};

}  // namespace Common::Mother::Gamification
