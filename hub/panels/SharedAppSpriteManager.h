#pragma once
// SharedAppSpriteManager: the one store of the pictures that scenes of every edition share (logo, loading
// pictures, banners, backgrounds, heroes). The manager that wakes becomes Instance and stays across scene loads.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace Common::Core::AppUI {

class SharedAppSpriteManager : public Engine::Behaviour {
 public:
  enum class Types : int {
    LogoLarge = 0,
    LoadingWithBar = 1,
    LoadingNoBar = 2,
    PlayNowForFree = 3,
    Heros = 5,
    AnonMembersAreaBackground = 6,
    TopJoinBanner = 8,
    ContestsTab = 10,
    LoginBackground = 11,
    HouseBanner300x250 = 12,
    ContestLoggedIn = 13,
    MobileBannerAnon = 18,
    MobileAboutPage = 19,
    MotherRectAd_Join = 21,
  };

  // ---- set in the scene
  Engine::Sprite logoLarge, loadingBar, loadingNoBar, playNowForFree, anonMembersArea, topJoinBanner, contestTab,
      loginBackground, houseBanner300x250, contestLoggedIn, mobileBanner_Anon, mobileAboutPage, motherRectBanner_Join;
  std::vector<Engine::Sprite> heroes;

  static SharedAppSpriteManager* Instance();
  // The sprite of the type; an empty sprite without a manager or for a type without one (Heros among them).
  static Engine::Sprite GetSpriteForApp(Types type);
  // The heroes pictures; empty without a manager.
  static std::vector<Engine::Sprite> GetHeroesForApp();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const Engine::Sprite* SpriteOf(Types type) const;
};

}  // namespace Common::Core::AppUI
