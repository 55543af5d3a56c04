/*
 * Decides whether the sign-up banner is visible and answers its click. LoginChanged decides from
 * the player's login state and the frame's game size, and TrainingOrPaytablesOpened decides again
 * as panels open and close; both end in ShowBanner. The static entry point reaches the banner
 * through the instance that OnEnable sets and OnDisable releases.
 */
#include "shell/header/HouseBannerController.h"

#include "backend/APIInterface.h"
#include "engine/anim/Animator.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Core::AppUI {

using API::APIInterface;

Engine::Event<HouseBannerController::UserAccessLevel> HouseBannerController::OnBannerClicked;

namespace {
const bool registered = Engine::Statics::Register([] { HouseBannerController::OnBannerClicked.Clear(); });

bool IsAnon() { return APIInterface::GetUser().IsAnon(); }
}  // namespace

HouseBannerController* HouseBannerController::_instance() { return Engine::InstanceSlot<HouseBannerController>::Get(); }

void HouseBannerController::OnEnable() {
  loginWatch_.Start([this] { LoginChanged(); });
  ShowBanner(false);
  // OnEnable leaves the banner hidden and this delayed call decides. It changes nothing if no
  // frame exists by then.
  Invoke("LoginChanged", [this] { LoginChanged(); }, kLoginCheckDelay);
  bindings_.Bind(houseAd, [this] { BannerPressed(); });
  Engine::InstanceSlot<HouseBannerController>::Set(this);
  if (animatedGroup) animatedGroup->SetActive(false);
  if (anonObject) anonObject->SetActive(false);
}

void HouseBannerController::OnDisable() {
  loginWatch_.Stop();
  bindings_.Clear();
  CancelInvoke("LoginChanged");
  Engine::InstanceSlot<HouseBannerController>::Release(this);
}

void HouseBannerController::ShowBanner(bool shown) {
  if (houseAd) houseAd->gameObject()->SetActive(shown);
}

bool HouseBannerController::BannerShown() const { return houseAd && houseAd->gameObject()->activeSelf(); }

// Without a frame the answer is false, the same as for a game of another size, so LoginChanged
// checks for the frame itself first.
bool HouseBannerController::WidescreenGame() const {
  InGameUIManager* frame = InGameUIManager::GetInstance();
  return frame != nullptr && frame->GetGameSize() == InGameUIManager::GameSize::Widescreen;
}

void HouseBannerController::LoginChanged() {
  if (InGameUIManager::GetInstance() == nullptr) return;
  // SetBanner must come first: it switches animatedGroup on, and PhoneHeaderBuilder makes that the
  // banner button's own object. In the reverse order the banner would end up shown to everyone.
  SetBanner();
  ShowBanner(!WidescreenGame() && IsAnon());
}

void HouseBannerController::SetBanner() {
  const bool anon = IsAnon();
  if (anon && houseAd) {
    if (Engine::Image* image = houseAd->image(); image != nullptr && !anonAd.empty()) image->SetSprite(anonAd);
  }
  if (anonObject) {
    anonObject->SetActive(anon);
    if (auto* animator = anonObject->GetComponent<Engine::Animator>(); anon && animator != nullptr)
      animator->Play(kFreeToJoinAnimation, 0, 0);
  }
  if (animatedGroup) animatedGroup->SetActive(true);
}

void HouseBannerController::TrainingOrPaytablesOpened(bool isOpen) {
  HouseBannerController* banner = _instance();
  if (banner == nullptr || !IsAnon()) return;
  // In a widescreen game opening gives true and closing gives false, so the banner comes and goes
  // with the panel. In other sizes the result is true either way.
  banner->ShowBanner(isOpen || !banner->WidescreenGame());
}

void HouseBannerController::BannerPressed() {
  // Raised before the login check, so a logged-in player's click is announced too, although it
  // opens nothing.
  OnBannerClicked.Raise(IsAnon() ? UserAccessLevel::Anon : UserAccessLevel::Registered);
  if (APIInterface::IsUserLoggedIn()) return;
  Loading::New::Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] { AppHooks::Call(AppHooks::hub.OpenSignUpForm); });
}

}  // namespace Common::Core::AppUI
