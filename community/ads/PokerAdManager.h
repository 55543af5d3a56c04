#pragma once
// PokerAdManager: the poker app's advert manager. The round boundary is the beginning of a waiting-for-deal
// state (that state class or one derived from it), heard on the app-wide bus; after a show the delay timer starts
// again once the next deal has begun (at once when the show came outside waiting-for-deal).
#include "community/ads/AdManager.h"

namespace Poker {
class GameState;
}

namespace Common::Core::Advertising {

class PokerAdManager : public AdManager {
 public:
  Engine::Routine BeginInterstitialTimerOnNextRound() override;
  bool CanShowInterstitial() const override;

  void GameStateBegin(Poker::GameState* const& state);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Core::Advertising
