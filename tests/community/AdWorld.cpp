/*
 * Builds a running start-up scene for advert and pop-up tests, then drives it by scene loads,
 * round events and game time. The constructor sets the application key and registers the prefabs
 * first, then loads a scene whose builder adds the pop-up references and one advert manager. The
 * round methods broadcast a poker state to whoever listens, so a test needs no poker machine.
 */
#include "tests/community/AdWorld.h"

#include <memory>

#include "community/ads/AdsConfig.h"
#include "community/ads/KenoAdManager.h"
#include "community/ads/PokerAdManager.h"
#include "community/club/ClubPopups.h"
#include "community/club/PlayersClubPopup.h"
#include "community/share/SocialManager.h"
#include "foundation/PublicMessenger.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/FoundationScenes.h"
#include "poker/core/round/DealingGameState.h"
#include "poker/core/round/WaitingForDealGameState.h"

namespace Common::Community::Testing {

using Common::Core::Advertising::AdsConfig;
namespace ClubPopups = Common::PlayersClub::Universal::ClubPopups;

// The header declares club ahead of engine, ads and social, so the harness already exists when the
// engine reference is bound and the two fakes are fetched.
AdWorld::AdWorld(Edition edition)
    : ads(Engine::FakeAdsService::Use()), social(Engine::FakeSocialLogin::Use()) {
  AdsConfig::SetAppKey("0a1b2c3d");
  Common::Core::FoundationScenes::Register();
  ClubPopups::RegisterPrefabs();
  Common::PlayersClub::Universal::PlayersClubPopup::RegisterPrefab();
  engine.LoadScene(
      "Init_Universal",
      [edition](Engine::Scene& scene) {
        Common::Core::FoundationScenes::BuildLoader(scene);
        Engine::GameObject* popups = Common::Core::FoundationScenes::BuildPopupLoader(scene);
        auto* loader = popups->GetComponent<Common::Core::Loading::New::PopupLoader>();
        ClubPopups::AddReferences(*loader);
        Common::PlayersClub::Universal::PlayersClubPopup::AddReference(*loader);
        Engine::GameObject* community = scene.CreateRoot("Community");
        if (edition == Edition::Keno)
          community->AddComponent<Common::Core::Advertising::KenoAdManager>();
        else
          community->AddComponent<Common::Core::Advertising::PokerAdManager>();
        community->AddComponent<Common::Mother::Gamification::SocialManager>();
      },
      0);
  // Two frames let the loaded scene's objects run before a test reaches for manager().
  engine.Step(2);
}

// The key was set through a static call and would outlive this object, so it is replaced here.
AdWorld::~AdWorld() { AdsConfig::SetAppKey(""); }

void AdWorld::EnterScene(const std::string& name) {
  engine.LoadScene(name, [](Engine::Scene&) {});
  engine.Step();
}

void AdWorld::WaitingForDealBegins() {
  // The state lives on this stack frame, so the broadcast pointer is good just until the function
  // returns.
  Poker::WaitingForDealGameState state;
  Common::Core::PublicMessenger<Poker::GameState*>::Broadcast(Common::Core::PublicMessengerMessageType::GameStateBegins,
                                                              &state);
}

void AdWorld::DealingBegins() {
  Poker::DealingGameState state;
  Common::Core::PublicMessenger<Poker::GameState*>::Broadcast(Common::Core::PublicMessengerMessageType::GameStateBegins,
                                                              &state);
}

void AdWorld::Play(double seconds) { engine.Advance(seconds); }


}  // namespace Common::Community::Testing
