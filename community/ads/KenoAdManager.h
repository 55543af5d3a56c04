#pragma once
// KenoAdManager: the keno app's advert manager. The round boundary is the change from the server step back to
// picking; a state that begins twice in a row is heard once. After a show the delay timer starts again once the
// next draw begins.
#include "community/ads/AdManager.h"
#include "keno/core/KenoGameState.h"

namespace Common::Core::Advertising {

class KenoAdManager : public AdManager {
 public:
  Keno::GameState priorState = Keno::GameState::None;

  Engine::Routine BeginInterstitialTimerOnNextRound() override;
  bool CanShowInterstitial() const override;

  void OnKenoGameStateBegins(Keno::GameState state);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle kenoState_;
};

}  // namespace Common::Core::Advertising
