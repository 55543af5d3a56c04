#pragma once
// BurgerMenu: the side menu of the redesigned screens, opened and closed by its burger button. Open fades the
// burger button out, slides the panel to minus its width in moveDuration and raises the exit panel (a press on
// it closes the menu once); Close fades the button in, slides the panel to hiddenX (at once when instant),
// closes the inner contents when the slide ends and lowers the exit panel.
//
// Rows: every active child of contentObject takes the next of `colors` in turn (inactive rows take none). In the
// hub and start-up scenes the home entry and burger button hide and settings shows; elsewhere the reverse. A
// player who is not logged in has no user block or logout entry, and the menu closes at once for them.
#include <vector>

#include "backend/LoginWatch.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Common::Mother::Redesign::App::Sidebar {

class BurgerMenu : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> burgerPanel;
  Engine::Ref<Engine::Button> exitButtonPanel;
  float hiddenX = 0;
  float moveDuration = 0.5f;
  Engine::Ref<Engine::Button> burgerBtn;
  Engine::Ref<Engine::GameObject> user;
  Engine::Ref<Engine::Button> logoutBtn, settingsBtn, homeBtn;
  Engine::Ref<Engine::GameObject> home;
  Engine::Ref<Engine::GameObject> contentObject;
  Engine::Ref<Engine::GameObject> userContent, bigHitContent;
  std::vector<Engine::Color> colors;

  bool isOpen = false;

  static constexpr float kFadeDuration = 0.3f;
  static BurgerMenu* Instance();

  float visibleX() const { return burgerPanel ? -burgerPanel->size().x : 0.0f; }
  Engine::GameObject* settings() const { return settingsBtn ? settingsBtn->gameObject()->parent() : nullptr; }

  void Open();
  void Close(bool instant);
  void OpenUser();
  void BurgerPressed();
  void LogoutPressed();
  void SettingsPressed();
  void HomePressed() { Close(true); }
  void LoginChanged();
  void SceneLoaded(const Engine::Scene& scene);
  void UpdateColors();
  void CloseAllContent();
  void FadeBurgerButton(bool show, bool instant);
  void EnableExitPanel();
  void DisableExitPanel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::EventHandle onScene_, exitPress_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Redesign::App::Sidebar
