/*
 * Runs one menu per scene through static Open and Close, which find it in the instance slot and do
 * nothing when there is none. Both move the panel through Slide and fade the overlay beside it,
 * while CloseImmediately sets the same closed state without tweens. Start wires the entries, and
 * login changes and scene loads choose which of them show. Most entries ask Loader for a scene and
 * then close the menu.
 */
#include "hub/accounts/BurgerMenuController.h"

#include "backend/APIInterface.h"
#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/accounts/AccountServices.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Universal::App {

using Common::Core::App;
using Common::Core::API::APIInterface;
using Common::Core::Loading::New::Loader;
using Kind = Common::Streaming::StreamingSceneController::AdditiveSceneType;

namespace {
void Show(const Engine::Ref<Engine::Button>& button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}
}  // namespace

BurgerMenuController* BurgerMenuController::Instance() { return Engine::InstanceSlot<BurgerMenuController>::Get(); }

void BurgerMenuController::Awake() { Engine::InstanceSlot<BurgerMenuController>::Set(this); }

void BurgerMenuController::OnDestroy() { Engine::InstanceSlot<BurgerMenuController>::Release(this); }

void BurgerMenuController::Start() {
  const std::vector<std::pair<Engine::Ref<Engine::Button>, std::function<void()>>> wiring = {
      {closeBtn, [this] { ClosePressed(); }},       {homeBtn, [this] { HomePressed(); }},
      {accountBtn, [this] { AccountPressed(); }},   {playersClubBtn, [this] { PlayersClubPressed(); }},
      {reviewBtn, [this] { ReviewPressed(); }},     {supportBtn, [this] { SupportPressed(); }},
      {settingsBtn, [this] { SettingsPressed(); }}, {websiteBtn, [this] { WebsitePressed(); }},
      {developerBtn, [this] { DeveloperPressed(); }}, {signOutBtn, [this] { SignOutPressed(); }},
  };
  // Buttons left unset in the scene are skipped, so a menu may carry only some of the entries.
  for (const auto& [button, action] : wiring)
    if (button) button->onClick.AddListener(action);
  if (overlay) {
    if (auto* press = overlay->GetComponent<Engine::Button>()) press->onClick.AddListener([this] { ClosePressed(); });
  }
  // Gives the menu a known closed state, whatever position and overlay alpha the scene was saved
  // with.
  CloseImmediately();
}

void BurgerMenuController::OnEnable() {
  loginWatch_.Start([this] { LoginChanged(); });
  onScene_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene* scene, Engine::LoadSceneMode) {
    if (scene) SceneLoaded(*scene);
  });
  // The login may have changed while the menu was disabled and not listening, so the entries are
  // brought up to date by hand.
  LoginChanged();
}

void BurgerMenuController::OnDisable() {
  loginWatch_.Stop();
  Engine::SceneManager::sceneLoaded().Remove(onScene_);
}

// ---------------------------------------------------------------- motion

float BurgerMenuController::VisibleXPos() const { return menuPanel ? -menuPanel->size().x : 0.0f; }

void BurgerMenuController::Slide(float x, std::function<void()> onComplete) {
  // Without a panel nothing slides, and onComplete is not called.
  if (!menuPanel) return;
  Engine::Tweens::Kill(menuPanel.Get());
  Engine::TweenHandle slide = Engine::Tweens::AnchorPosX(menuPanel.Get(), x, SlideDuration);
  if (onComplete) slide.OnComplete(std::move(onComplete));
}

void BurgerMenuController::Open(std::function<void()> onComplete) {
  BurgerMenuController* menu = Instance();
  if (!menu) return;
  menu->Slide(menu->VisibleXPos(), std::move(onComplete));
  if (Engine::Image* shade = menu->overlay.Get()) {
    // A fade-out begun by Close hides the overlay when it ends, so it is stopped before the
    // overlay is shown again.
    Engine::Tweens::Kill(shade);
    Engine::Color color = shade->color;
    // The shade restarts from clear on each Open, even when the previous fade-out was only
    // halfway.
    color.a = 0;
    shade->color = color;
    shade->gameObject()->SetActive(true);
    Engine::Tweens::Fade(shade, OverlayAlpha, SlideDuration);
  }
}

void BurgerMenuController::Close(std::function<void()> onComplete) {
  BurgerMenuController* menu = Instance();
  if (!menu) return;
  menu->Slide(HiddenXPos, std::move(onComplete));
  if (Engine::Image* shade = menu->overlay.Get()) {
    Engine::Tweens::Kill(shade);
    // The image may be destroyed before the fade ends, so the callback holds a Ref and tests it.
    Engine::Ref<Engine::Image> ref(shade);
    Engine::Tweens::Fade(shade, 0, SlideDuration).OnComplete([ref] {
      if (ref) ref->gameObject()->SetActive(false);
    });
  }
}

void BurgerMenuController::CloseImmediately() {
  if (menuPanel) {
    Engine::Tweens::Kill(menuPanel.Get());
    // Only x is reset; the panel keeps its own y.
    menuPanel->SetAnchoredPosition({HiddenXPos, menuPanel->anchoredPosition().y});
  }
  if (overlay) {
    Engine::Tweens::Kill(overlay.Get());
    Engine::Color color = overlay->color;
    color.a = 0;
    overlay->color = color;
    overlay->gameObject()->SetActive(false);
  }
}

void BurgerMenuController::SetSafeAreaPadding(float margin) {
  safeAreaPadding = margin;
  // A margin of 40 gives a sizeDelta.x of 40 + 520 = 560. The panel is not moved here: VisibleXPos
  // is read at the next Open, so an open panel keeps its x until then.
  if (menuPanel) menuPanel->sizeDelta.x = margin + MinWidth;
}

// ---------------------------------------------------------------- entries

void BurgerMenuController::LoginChanged() {
  const bool loggedIn = APIInterface::IsUserLoggedIn();
  Show(signOutBtn, loggedIn);
  Show(playersClubBtn, loggedIn);
  // The user record is read only when someone is logged in, because && stops at the first false.
  Show(developerBtn, loggedIn && APIInterface::GetUser().dev);
}

void BurgerMenuController::SceneLoaded(const Engine::Scene& scene) {
  LoginChanged();
  // A load of build index 0 leaves the home entry as it was; for other scenes the name decides.
  if (scene.buildIndex() == 0) return;
  Show(homeBtn, scene.name() != App::GetScene(App::Scenes::Mother));
}

void BurgerMenuController::OpenPopupThenClose(Kind kind) {
  Loader::LoadAdditiveScene(kind, false, {});
  Close();
}

void BurgerMenuController::HomePressed() {
  Loader::LoadMotherScene(App::Scenes::Mother, false);
  // Closes without a slide, unlike the pop-up entries, as the hub scene has just been asked for.
  CloseImmediately();
}

void BurgerMenuController::PlayersClubPressed() { OpenPopupThenClose(Kind::PlayersClub); }
void BurgerMenuController::ReviewPressed() { OpenPopupThenClose(Kind::Review); }
void BurgerMenuController::SupportPressed() { OpenPopupThenClose(Kind::Support); }
void BurgerMenuController::SettingsPressed() { OpenPopupThenClose(Kind::Settings); }
void BurgerMenuController::DeveloperPressed() { OpenPopupThenClose(Kind::Developer); }

void BurgerMenuController::SignOutPressed() {
  // The logout and the reset wait for the loader's callback, while the Close below starts at once.
  // The root is looked up inside the callback, so it is the one that exists at that moment, and a
  // missing one only skips the reset.
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] {
    if (AccountServices::AttemptLogout) AccountServices::AttemptLogout();
    if (Mother* root = Mother::Instance()) root->LogoutMenuReset();
  });
  Close();
}

}  // namespace Common::Mother::Universal::App
