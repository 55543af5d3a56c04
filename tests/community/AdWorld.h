#pragma once
// A world for the advert manager, the players club's actions and its pop-ups: the club world (harness, fake
// backend, stores, a signed-in player or not), the start-up scene with the loader and the pop-up loader (every
// players-club pop-up registered), the kept community object with the advert manager of the asked app type and
// the share composer, the fake ads SDK (an application key set) and the fake social SDK. EnterScene loads an
// empty scene of that name, which the manager classifies by name.
#include <string>

#include "community/ads/AdManager.h"
#include "engine/platform/FakeAdsService.h"
#include "engine/platform/FakeSocialLogin.h"
#include "tests/community/ClubWorld.h"

namespace Common::Community::Testing {

class AdWorld {
 public:
  enum class Edition { Poker, Keno };
  static constexpr const char* kGameScene = "GlendorDraw";  // a game scene without "ROOT": the timer runs

  explicit AdWorld(Edition edition = Edition::Poker);
  ~AdWorld();

  void EnterScene(const std::string& name);
  // The poker machine's waiting-for-deal state begins (the round boundary), or another state.
  void WaitingForDealBegins();
  void DealingBegins();
  // Frames of game time (the harness's fixed step) until that many seconds have passed.
  void Play(double seconds);

  Core::Advertising::AdManager* manager() const { return Core::Advertising::AdManager::Instance(); }

  ClubWorld club;
  Engine::Testing::Harness& engine = club.world.engine;
  Engine::FakeAdsService& ads;
  Engine::FakeSocialLogin& social;
};

}  // namespace Common::Community::Testing
