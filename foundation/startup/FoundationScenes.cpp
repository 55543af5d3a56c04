/*
 * Builds the foundation's scenes in code and enters their builders with the scene manager. The
 * start-up builder places the long-lived components on one object, then adds the loader, the idle
 * manager and the pop-up loader as roots of their own. The loader and pop-up builders also wire
 * their components, by storing the objects they create in the components' public fields.
 */
#include "foundation/startup/FoundationScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/IdleManager.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/LoaderInterface.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppOrientation.h"
#include "foundation/startup/AppStartup.h"
#include "foundation/startup/FullGameResponder.h"
#include "foundation/startup/MemoryCheck.h"
#include "foundation/startup/PermissionManager.h"
#include "foundation/theme/ThemeManager.h"

namespace Common::Core {

using Loading::New::Loader;
using Loading::New::LoaderInterface;
using Loading::New::PopupLoader;

namespace {
constexpr Engine::Color kPanelColour = Engine::Color::FromBytes(10, 16, 26);
constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
// Black at 35 percent opacity, so the scene stays visible, though darker, behind an open pop-up.
constexpr Engine::Color kBlockerColour{0, 0, 0, 0.35f};
}  // namespace

// The scene builders are passed as functions and not called here. The alert prefab is entered
// under the same address constant that BuildPopupLoader lists.
void FoundationScenes::Register() {
  // The index has to be 0, since AppOrientation recognises the start-up scene by that number.
  Engine::SceneManager::Register(kStartupSceneName, static_cast<int>(App::Scenes::Init), BuildStartupScene);
  Engine::SceneManager::Register(App::kMemoryFlushSceneName, App::GetSceneIndex(App::Scenes::MemoryFlush),
                                 BuildMemoryFlushScene);
  Engine::Addressables::RegisterPrefab(AppUI::Universal::UserAlert::kPrefabAddress,
                                       AppUI::Universal::UserAlert::Prefab());
}

void FoundationScenes::BuildStartupScene(Engine::Scene& scene) {
  Engine::GameObject* startup = scene.CreateRoot("AppStartup");
  startup->AddComponent<Common::Streaming::AppStartup>();
  startup->AddComponent<Common::Init::FullGameResponder>();
  startup->AddComponent<Common::Init::MemoryCheck>();
  // AppOrientation doesn't keep itself alive. It outlasts this scene because AppStartup, on the
  // same object, does so for the whole object; on an object of its own it would go with the scene.
  startup->AddComponent<AppOrientation>();
  startup->AddComponent<Android::PermissionManager>();
  // Kept alive with the start-up object, so that every scene's themed images take the player's colour.
  startup->AddComponent<Common::Theme::ThemeManager>();

  BuildLoader(scene);
  scene.CreateRoot("IdleManager")->AddComponent<Loading::IdleManager>();

  BuildPopupLoader(scene);
}

Engine::GameObject* FoundationScenes::BuildPopupLoader(Engine::Scene& scene) {
  // Pop-ups draw over the scenes and under the loading screen; the blocker behind them takes every touch meant
  // for the scene while one is open.
  Engine::GameObject* popups = Engine::UI::NewCanvas(scene, "PopupLoader", kPopupSortingOrder);
  auto* popupLoader = popups->AddComponent<PopupLoader>();
  // The blocker is made before the content, so that it lies behind the pop-ups and doesn't cover
  // them.
  popupLoader->raycastBlocker =
      Engine::UI::NewImage(popups, "RaycastBlocker", "ui_white", Engine::UI::Fill(), kBlockerColour)->gameObject();
  popupLoader->contentParent = Engine::UI::NewRect(popups, "Content", Engine::UI::Fill())->gameObject();
  // Ties a pop-up type to the address of its prefab. A new pop-up needs an entry here and a prefab
  // registered under the same address in Register.
  popupLoader->popupRefs = {
      {PopupLoader::AdditiveSceneType::Alert, AppUI::Universal::UserAlert::kPrefabAddress},
  };
  return popups;
}

Engine::GameObject* FoundationScenes::BuildLoader(Engine::Scene& scene) {
  using Engine::UI::Anchor;
  // The loading screen draws over every scene, and its panel takes the touches meant for what lies beneath.
  Engine::GameObject* loaderObject = Engine::UI::NewCanvas(scene, "Loader", kLoadingScreenSortingOrder);
  // Both components sit on the canvas object and not on the panel, so they stay active while the
  // panel is hidden.
  loaderObject->AddComponent<Loader>();
  auto* screen = loaderObject->AddComponent<LoaderInterface>();

  Engine::GameObject* panel =
      Engine::UI::NewImage(loaderObject, "LoadingPanel", "ui_white", Engine::UI::Fill(), kPanelColour)->gameObject();
  Engine::UI::NewText(panel, "Title", "<b>LOADING</b>", Engine::UI::At(0, 40, 600, 80),
                      {.size = 44, .color = kGold, .shadow = true});
  screen->trackedPanel = panel;
  screen->goldSpanBar =
      Engine::UI::NewImage(panel, "GoldSpanBar", "ui_pill", Engine::UI::At(Anchor::Bottom, 0, 150, 640, 8), kGold)
          ->gameObject();
  Engine::Image* bar = Engine::UI::NewImage(panel, "ProgressBar", "ui_slider_track",
                                            Engine::UI::At(Anchor::Bottom, 0, 140, 640, 28));
  Engine::Image* fill = Engine::UI::NewImage(bar->gameObject(), "Fill", "ui_slider_fill", Engine::UI::Fill(3));
  // A filled image shows only the share given by fillAmount, here growing sideways: 0 shows an
  // empty bar, 0.5 half of it.
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  screen->progressBarObj = bar->gameObject();
  screen->progressFill = fill;
  // The bar has its own switch besides the panel's: showing the panel alone leaves the bar hidden
  // until it is activated too.
  screen->progressBarObj->SetActive(false);
  // Only the panel is switched off. Deactivating loaderObject instead would also stop the Loader
  // and LoaderInterface on it.
  panel->SetActive(false);
  return loaderObject;
}

// Nothing is created, so after a non-additive load of this scene only the objects kept alive
// across loads remain.
void FoundationScenes::BuildMemoryFlushScene(Engine::Scene&) {}

}  // namespace Common::Core
