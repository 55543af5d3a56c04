/*
 * Keeps the shared sprites reachable through a single instance slot and looks them up by type.
 * Awake fills the slot and OnDestroy releases it; the static getters go through Instance, so
 * callers need no manager of their own and get copies back.
 */
#include "hub/panels/SharedAppSpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"

namespace Common::Core::AppUI {

SharedAppSpriteManager* SharedAppSpriteManager::Instance() {
  return Engine::InstanceSlot<SharedAppSpriteManager>::Get();
}

void SharedAppSpriteManager::Awake() {
  Engine::InstanceSlot<SharedAppSpriteManager>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
}

void SharedAppSpriteManager::OnDestroy() { Engine::InstanceSlot<SharedAppSpriteManager>::Release(this); }

// Points at the member itself, so a slot left unset gives a pointer to an empty sprite, not null.
// Null is left for Heros, whose pictures form a list, and for numbers outside the enum, such as
// the unused 4. With no default label, compilers can warn when a new type lacks a case.
const Engine::Sprite* SharedAppSpriteManager::SpriteOf(Types type) const {
  switch (type) {
    case Types::LogoLarge: return &logoLarge;
    case Types::LoadingWithBar: return &loadingBar;
    case Types::LoadingNoBar: return &loadingNoBar;
    case Types::PlayNowForFree: return &playNowForFree;
    case Types::AnonMembersAreaBackground: return &anonMembersArea;
    case Types::TopJoinBanner: return &topJoinBanner;
    case Types::ContestsTab: return &contestTab;
    case Types::LoginBackground: return &loginBackground;
    case Types::HouseBanner300x250: return &houseBanner300x250;
    case Types::ContestLoggedIn: return &contestLoggedIn;
    case Types::MobileBannerAnon: return &mobileBanner_Anon;
    case Types::MobileAboutPage: return &mobileAboutPage;
    case Types::MotherRectAd_Join: return &motherRectBanner_Join;
    case Types::Heros: break;
  }
  return nullptr;
}

Engine::Sprite SharedAppSpriteManager::GetSpriteForApp(Types type) {
  const SharedAppSpriteManager* manager = Instance();
  const Engine::Sprite* sprite = manager ? manager->SpriteOf(type) : nullptr;
  return sprite ? *sprite : Engine::Sprite{};
}

std::vector<Engine::Sprite> SharedAppSpriteManager::GetHeroesForApp() {
  const SharedAppSpriteManager* manager = Instance();
  return manager ? manager->heroes : std::vector<Engine::Sprite>{};
}

}  // namespace Common::Core::AppUI
