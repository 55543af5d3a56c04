#pragma once
// TabletMotherAdArea: the tablet hub's advertisement area: the big-hit panel while the backend is reachable, the
// house advertisement otherwise; it follows network changes while enabled, and the big-hit panel tells it when its
// picture has arrived (BigHitLoaded).
#include "community/hubpanels/HubPanels.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hub/accounts/MotherLoggedInArea.h"

namespace Common::Mother::Rewrite {

class TabletMotherAdArea : public MotherLoggedInArea {
 public:
  // ---- set in the scene
  Engine::Ref<MotherBigHitInterface> bigHitInterface;
  Engine::Ref<Engine::GameObject> houseAdObject;

  void UpdateUI() override;
  void OnNetworkStateChange(bool) { UpdateUI(); }
  void BigHitLoaded() { UpdateUI(); }
  bool CanShowBigHit() const { return NetworkConnected(); }
  bool NetworkConnected() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle onNetwork_;
};

}  // namespace Common::Mother::Rewrite
