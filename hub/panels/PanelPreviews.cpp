#include "hub/panels/PanelPreviews.h"

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIBuild.h"
#include "hub/HubScene.h"
#include "hub/panels/ProfilePhotoPicker.h"
#include "hub/panels/SettingsController.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/panels/SideBarInterface.h"
#include "hub/panels/ThemeInterface.h"

namespace Common::Mother::PanelPreviews {

namespace {

// Runs its step once the scene has started (after the scene-loaded resets of the kept panels).
class PreviewStep : public Engine::Behaviour {
 public:
  std::function<void()> step;

 protected:
  void Start() override {
    if (step) step();
  }
};

// The side bar as the hub itself shows it: a preview scene is not the hub by name, and the side bar would take it
// for a game (its menu button moved to the right edge, onto the hub's panels).
void AsInTheHub() {
  using Common::Core::AppUI::Sidebar::SideBarInterface;
  if (SideBarInterface* bar = SideBarInterface::Instance()) {
    bar->SetMotherButtons(true);
    bar->PlaceMenuButton(true);
  }
}

void WithHub(Engine::Scene& scene, std::function<void()> step) {
  HubScene::Build(scene);
  scene.CreateRoot("Preview")->AddComponent<PreviewStep>()->step = [step = std::move(step)] {
    AsInTheHub();
    if (step) step();
  };
}

void OverHub(Engine::Scene& scene, const Engine::Prefab& popup) {
  WithHub(scene, {});
  Engine::Instantiate(popup, Engine::UI::NewCanvas(scene, "Popups", 800));
}

}  // namespace

void Register() {
  using Common::Core::AppUI::Sidebar::SideBarInterface;
  Engine::SceneManager::Register(kSideBar, -1, [](Engine::Scene& scene) {
    WithHub(scene, [] {
      SideBarInterface* bar = SideBarInterface::Instance();
      if (!bar) return;
      bar->InternetAccessible(true);
      bar->SettingsResponse_ShowExternalLinks();
      bar->OpenMenu();
    });
  });
  Engine::SceneManager::Register(kSettingsPanel, -1, [](Engine::Scene& scene) {
    WithHub(scene, [] {
      if (auto* settings = Common::Core::AppUI::SettingsInterface::Instance()) {
        settings->ChangeLogin();
        settings->SetActive(true);
      }
    });
  });
  Engine::SceneManager::Register(kSettingsPopup, -1, [](Engine::Scene& scene) {
    OverHub(scene, Common::Core::AppUI::SettingsController::Prefab());
  });
  Engine::SceneManager::Register(kTheme, -1, [](Engine::Scene& scene) {
    OverHub(scene, Common::Core::AppUI::ThemeInterface::Prefab());
  });
  Engine::SceneManager::Register(kPhoto, -1, [](Engine::Scene& scene) {
    OverHub(scene, UserImage::CropManager::ProfilePhotoPicker::Prefab());
  });
}

}  // namespace Common::Mother::PanelPreviews
