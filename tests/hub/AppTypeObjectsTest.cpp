// The small components every edition's scenes share: edition objects and texts, the shared sprite store, the
// version labels and the installed-version check, end-of-frame callbacks, and the pop-up plumbing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/loading/PopupLoader.h"
#include "hub/panels/EditionContent.h"
#include "hub/panels/CloseButtonDestroy.h"
#include "foundation/loading/PopupClose.h"
#include "hub/panels/SharedAppImage.h"
#include "hub/panels/SharedAppSpriteManager.h"
#include "hub/panels/UtilityInstance.h"
#include "hub/panels/VersionText.h"
#include "hub/panels/VersionUpdateController.h"

using namespace Common::Core;
using namespace Common::Core::AppUI;

namespace {

// Scenes are built in code by the LoadScene callbacks, the harness is stepped where a component
// needs a frame to act, and the outcome is read back by object path, sprite, text or log line. The
// names given in a builder are therefore part of the test: the paths looked up later must match
// them. Each test runs on a new fixture with its own harness and data folder. The
// installed-version test builds no scene and works through the stored preference and the log
// alone.
class AppTypeObjectsTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the data folder is released while
  // the harness still exists.
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
};

TEST_F(AppTypeObjectsTest, EditionObjectsAndTextsFollowTheAppType) {
  struct Case {
    App::AppType type;
    std::array<bool, 3> shown;  // poker, keno, sales
    const char* text;
  };
  const std::vector<Case> cases = {
      {App::AppType::Quendral, {true, false, false}, "poker"},
      {App::AppType::Varnello, {false, true, false}, "keno"},
      {App::AppType::OrvixSales, {false, false, true}, "keno"},  // every edition but the poker app reads the keno text
  };
  // The builder fills in the components' fields after AddComponent, so the checks on the woken
  // scene rely on waking coming after the builder has set them.
  engine.LoadScene("Edition", [](Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateRoot("Root");
    auto* objects = root->AddComponent<AppSpecificObject>();
    objects->qvObject = root->CreateChild("Poker");
    objects->vnObject = root->CreateChild("Keno");
    objects->orvixObject = root->CreateChild("Sales");
    // The text must sit on the same object as AppSpecificText: TextOf("Root") reads the result
    // from there.
    root->AddComponent<Engine::Text>();
    auto* text = root->AddComponent<AppSpecificText>();
    text->qvText = "poker";
    text->vnText = "keno";
  });
  // The running edition applied itself on waking.
  EXPECT_TRUE(engine.Find("Root/Poker")->activeSelf());
  EXPECT_EQ(engine.TextOf("Root"), "poker");
  Engine::GameObject* root = engine.Find("Root");
  // The cases run on the same objects without a reset, so Apply has to undo the case before it.
  // Going from Quendral to Varnello, for instance, must hide Poker as well as show Keno.
  for (const Case& c : cases) {
    root->GetComponent<AppSpecificObject>()->Apply(c.type);
    root->GetComponent<AppSpecificText>()->Apply(c.type);
    // The order here has to match Case::shown. The extra parentheses keep the macro from splitting
    // the braced list at its commas.
    EXPECT_EQ((std::array{engine.Find("Root/Poker")->activeSelf(), engine.Find("Root/Keno")->activeSelf(),
                          engine.Find("Root/Sales")->activeSelf()}),
              c.shown);
    EXPECT_EQ(engine.TextOf("Root"), c.text);
  }
}

TEST_F(AppTypeObjectsTest, SharedImagesTakeTheStoresSpriteOrHideWithoutOne) {
  engine.LoadScene("Shared", [](Engine::Scene& scene) {
    auto* store = scene.CreateRoot("Store")->AddComponent<SharedAppSpriteManager>();
    // This is the one sprite the store gets, so of the three images below only Logo has something
    // to show.
    store->logoLarge = Engine::Sprite::Named("ui_star");
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    for (auto [name, type] : {std::pair{"Logo", SharedAppSpriteManager::Types::LogoLarge},
                              std::pair{"Heroes", SharedAppSpriteManager::Types::Heros},
                              std::pair{"Banner", SharedAppSpriteManager::Types::TopJoinBanner}}) {
      // The image starts black and without a sprite, so the white colour and "ui_star" checked
      // below must come from SharedAppImage.
      Engine::Image* image = Engine::UI::NewImage(canvas, name, "", Engine::UI::At(0, 0, 10, 10), Engine::Color::black());
      image->gameObject()->AddComponent<SharedAppImage>()->imageType = type;
    }
  });
  engine.Step();
  EXPECT_EQ(engine.SpriteOf("Canvas/Logo"), "ui_star");
  EXPECT_EQ(engine.Find("Canvas/Logo")->GetComponent<Engine::Image>()->color, Engine::Color::white());
  // Find has to return inactive objects too, or this would dereference null instead of reading
  // false.
  EXPECT_FALSE(engine.Find("Canvas/Heroes")->activeSelf());   // no sprite field: the heroes are a list
  EXPECT_FALSE(engine.Find("Canvas/Banner")->activeSelf());   // a type whose sprite was left empty
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "still in use on Logo in scene Shared"));
  EXPECT_TRUE(SharedAppSpriteManager::GetHeroesForApp().empty());
}

TEST_F(AppTypeObjectsTest, VersionLabelsShowTheAppVersion) {
  engine.LoadScene("Labels", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::UI::NewText(canvas, "Old", "", Engine::UI::Fill())->gameObject()->AddComponent<VersionText>();
    Engine::UI::NewText(canvas, "New", "", Engine::UI::Fill())->gameObject()->AddComponent<VersionLabelTMP>();
  });
  engine.Step();
  // The comparison is exact: this label starts in lower case and ends in four spaces, unlike the
  // one below.
  EXPECT_EQ(engine.Find("Canvas/Old")->GetComponent<Engine::Text>()->text, "version 2.7.1    ");
  EXPECT_EQ(engine.TextOf("Canvas/New"), "Version 2.7.1");
}

TEST_F(AppTypeObjectsTest, TheInstalledVersionIsStoredWheneverItDiffers) {
  const std::string key(VersionUpdateController::VERSION_INSTALLED_KEY);
  // stored before the check -> stored after, and whether the update line is logged
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"", "v2.7.1_b2712", false},            // a first installation keeps its tag for the next update
      {"v2.6.0_b2600", "v2.7.1_b2712", true},  // an update
      {"v2.7.1_b2712", "v2.7.1_b2712", false},
  };
  Engine::Application::SetDebugBuild(true);
  for (const auto& [before, after, logged] : cases) {
    // Without clearing, the update line logged by the second case would still be found in the
    // third, which expects none.
    engine.log().Clear();
    // An empty "before" stands for a missing key, not for a stored empty string.
    if (before.empty()) {
      Engine::Prefs::DeleteKey(key);
    } else {
      Engine::Prefs::SetString(key, before);
    }
    VersionUpdateController::CheckLastInstalledVersion();
    EXPECT_EQ(Engine::Prefs::GetString(key), after) << before;
    EXPECT_EQ(engine.log().Contains("App was updated: v2.7.1_b2712"), logged) << before;
  }
}

TEST_F(AppTypeObjectsTest, EndOfFrameCallbacksRunAfterTheFrameOnAUtilityObjectMadeOnDemand) {
  engine.LoadScene("Plain", [](Engine::Scene& scene) { scene.CreateRoot("Root"); });
  int ran = 0;
  UtilityInstance::Utility_WaitForEndOfFrame([&] { ++ran; });
  UtilityInstance::Utility_WaitForEndOfFrame({});  // waits, then does nothing
  // Registering must not run the callback at once; it becomes 1 only after the step.
  EXPECT_EQ(ran, 0);
  // The object exists as soon as the first call returns, before any frame has passed.
  ASSERT_NE(engine.Find("UtilityInstance"), nullptr);
  engine.Step();
  EXPECT_EQ(ran, 1);
  // A new scene takes the object with it; the next use makes another.
  engine.LoadScene("Other", [](Engine::Scene& scene) { scene.CreateRoot("Root"); });
  // A pointer kept to the old scene's object would dangle here. The count then goes from 1 to 2,
  // which also shows that the first callback is not run again.
  UtilityInstance::Utility_WaitForEndOfFrame([&] { ++ran; });
  engine.Step();
  EXPECT_EQ(ran, 2);
}

TEST_F(AppTypeObjectsTest, PopUpsReportTheirDestructionAndCloseButtonsDestroyTheirTarget) {
  using Common::Core::Loading::New::PopupLoader;
  engine.LoadScene("Popups", [](Engine::Scene& scene) {
    Engine::GameObject* loaderObject = Engine::UI::NewCanvas(scene, "PopupLoader", 5);
    auto* loader = loaderObject->AddComponent<PopupLoader>();
    loader->raycastBlocker = Engine::UI::NewRect(loaderObject, "Blocker", Engine::UI::Fill())->gameObject();
    loader->contentParent = Engine::UI::NewRect(loaderObject, "Content", Engine::UI::Fill())->gameObject();
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::GameObject* popup = Engine::UI::NewImage(canvas, "Popup", "ui_panel", Engine::UI::Fill())->gameObject();
    popup->AddComponent<Common::Core::Loading::New::PopupClose>();
    Engine::Button* close = Engine::UI::NewButton(popup, "Close", "ui_button", "X", Engine::UI::At(0, 0, 80, 80));
    // The target is the whole pop-up, not the button, so the button goes with its parent.
    close->gameObject()->AddComponent<CloseButtonDestroy>()->target = popup;
  });
  // Placing moves the pop-up from Canvas to the loader's Content, which is why the click below
  // uses the new path.
  PopupLoader::Instance()->PlacePopupInScene(engine.Find("Canvas/Popup"));
  EXPECT_TRUE(engine.Find("PopupLoader/Blocker")->activeSelf());
  ASSERT_TRUE(engine.Click("PopupLoader/Content/Popup/Close"));
  // The destruction is looked for only after a frame; the loader must by then have dropped the
  // pop-up from its list and hidden the blocker.
  engine.Step();
  EXPECT_EQ(engine.Find("PopupLoader/Content/Popup"), nullptr);
  EXPECT_TRUE(PopupLoader::Instance()->ActivePopups().empty());
  EXPECT_FALSE(engine.Find("PopupLoader/Blocker")->activeSelf());
}

}  // namespace
