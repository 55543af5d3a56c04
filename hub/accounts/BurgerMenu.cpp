/*
 * Keeps four things in step through Open and Close: the panel's slide, the burger button's fade,
 * the exit panel and isOpen. Button presses end in one of those two. Login changes and scene
 * loads, followed only while the component is enabled, decide which entries are active, and the
 * rows are then recoloured to suit.
 */
#include "hub/accounts/BurgerMenu.h"

#include "backend/APIInterface.h"
#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Image.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "hub/accounts/AccountServices.h"

namespace Common::Mother::Redesign::App::Sidebar {

using CoreApp = Common::Core::App;
using Common::Core::Loading::New::Loader;

BurgerMenu* BurgerMenu::Instance() { return Engine::InstanceSlot<BurgerMenu>::Get(); }

void BurgerMenu::Awake() {
  Engine::InstanceSlot<BurgerMenu>::Set(this);
  if (logoutBtn) logoutBtn->onClick.AddListener([this] { LogoutPressed(); });
  if (settingsBtn) settingsBtn->onClick.AddListener([this] { SettingsPressed(); });
  if (homeBtn) homeBtn->onClick.AddListener([this] { HomePressed(); });
  if (burgerBtn) burgerBtn->onClick.AddListener([this] { BurgerPressed(); });
  // Puts the exit panel and burger button in their closed state without moving the panel, which
  // keeps its scene position. The button stays hidden until SceneLoaded shows it.
  DisableExitPanel();
  if (burgerBtn) burgerBtn->gameObject()->SetActive(false);
}

void BurgerMenu::OnDestroy() { Engine::InstanceSlot<BurgerMenu>::Release(this); }

void BurgerMenu::OnEnable() {
  loginWatch_.Start([this] { LoginChanged(); });
  onScene_ = Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene* scene, Engine::LoadSceneMode) {
    if (scene) SceneLoaded(*scene);
  });
}

void BurgerMenu::OnDisable() {
  loginWatch_.Stop();
  Engine::SceneManager::sceneLoaded().Remove(onScene_);
}

void BurgerMenu::SceneLoaded(const Engine::Scene& scene) {
  const bool hubOrStart = scene.buildIndex() == CoreApp::GetSceneIndex(CoreApp::Scenes::Mother) ||
                          scene.buildIndex() == CoreApp::GetSceneIndex(CoreApp::Scenes::Init);
  if (home) home->SetActive(!hubOrStart);
  if (burgerBtn) burgerBtn->gameObject()->SetActive(!hubOrStart);
  if (Engine::GameObject* group = settings()) group->SetActive(hubOrStart);
  // Has to follow the SetActive calls above, since the colours are dealt out by which rows are
  // active.
  UpdateColors();
}

void BurgerMenu::UpdateColors() {
  if (!contentObject || colors.empty()) return;
  size_t next = 0;
  for (const auto& child : contentObject->children()) {
    // With three colours and rows 0, 1, 3 and 4 active, they take colours 0, 1, 2 and 0. An active
    // row without an Image still uses up its turn.
    if (!child->activeInHierarchy()) continue;
    if (auto* image = child->GetComponent<Engine::Image>()) image->color = colors[next % colors.size()];
    ++next;
  }
}

void BurgerMenu::BurgerPressed() {
  if (isOpen) {
    Close(false);
  } else {
    Open();
  }
}

void BurgerMenu::Open() {
  FadeBurgerButton(false, false);
  if (burgerPanel) {
    // Stops a slide still under way, so that two tweens never drive the panel's x together.
    Engine::Tweens::Kill(burgerPanel.Get());
    Engine::Tweens::AnchorPosX(burgerPanel.Get(), visibleX(), moveDuration);
  }
  EnableExitPanel();
  isOpen = true;
}

void BurgerMenu::Close(bool instant) {
  FadeBurgerButton(true, false);
  if (burgerPanel) {
    Engine::Tweens::Kill(burgerPanel.Get());
    // The slide may end after this menu is destroyed, so the callback tests a Ref instead of
    // relying on a bare this.
    Engine::Ref<BurgerMenu> self(this);
    Engine::Tweens::AnchorPosX(burgerPanel.Get(), hiddenX, instant ? 0.0f : moveDuration).OnComplete([self] {
      if (self) self->CloseAllContent();
    });
  }
  DisableExitPanel();
  isOpen = false;
}

void BurgerMenu::OpenUser() {
  // Activated before the slide so the content is already there as the panel comes in; it goes
  // again when the closing slide ends.
  if (userContent) userContent->SetActive(true);
  Open();
}

void BurgerMenu::CloseAllContent() {
  if (userContent) userContent->SetActive(false);
  if (bigHitContent) bigHitContent->SetActive(false);
}

void BurgerMenu::FadeBurgerButton(bool show, bool instant) {
  if (!burgerBtn || !burgerBtn->gameObject()->activeInHierarchy()) return;
  if (Engine::Image* image = burgerBtn->image()) {
    Engine::Tweens::Kill(image);
    Engine::Tweens::Fade(image, show ? 1.0f : 0.0f, instant ? 0.0f : kFadeDuration);
  }
}

void BurgerMenu::EnableExitPanel() {
  if (!exitButtonPanel) return;
  // Dropping the earlier listener first keeps one Close per press, even when Open runs twice
  // without a Close between.
  exitButtonPanel->onClick.RemoveListener(exitPress_);
  exitPress_ = exitButtonPanel->onClick.AddListener([this] { Close(false); });
  exitButtonPanel->gameObject()->SetActive(true);
}

void BurgerMenu::DisableExitPanel() {
  if (!exitButtonPanel) return;
  exitButtonPanel->onClick.RemoveListener(exitPress_);
  exitPress_ = {};
  exitButtonPanel->gameObject()->SetActive(false);
}

void BurgerMenu::LogoutPressed() {
  if (AccountServices::AttemptLogout) AccountServices::AttemptLogout();
  Close(true);
}

void BurgerMenu::SettingsPressed() {
  Loader::LoadAdditiveScene(Loader::AdditiveSceneType::Settings, false, {});
  Close(true);
}

void BurgerMenu::LoginChanged() {
  const bool loggedIn = Common::Core::API::APIInterface::IsUserLoggedIn();
  if (user) user->SetActive(loggedIn);
  if (logoutBtn) logoutBtn->gameObject()->SetActive(loggedIn);
  // Runs on each login change without a player, whether or not the menu is open.
  if (!loggedIn) Close(true);
  UpdateColors();
}

}  // namespace Common::Mother::Redesign::App::Sidebar
