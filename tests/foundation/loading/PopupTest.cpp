// Pop-ups and additive scenes: the blocker behind open pop-ups, one pop-up per type, AdditiveBase's show, hide and
// unload, the bundle folder scheme and the two small addressable utilities.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/loading/AdditiveBase.h"
#include "foundation/loading/AssetRefLoader.h"
#include "foundation/loading/BundlePathHelper.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/FoundationScenes.h"

namespace {

using Common::Core::AdditiveBase;
using Common::Core::FoundationScenes;
using Common::Core::Loading::BundlePathHelper;
using Common::Core::Loading::TextAssetDependencyLoader;
using Common::Core::Loading::New::Loader;
using Common::Core::Loading::New::PopupLoader;
using Common::Streaming::StreamingSceneController;
using Type = StreamingSceneController::AdditiveSceneType;

// A pop-up or additive-scene controller of a chosen type that counts its unloads.
class TestPopup : public AdditiveBase {
 public:
  // The loader asks a controller for its type through GetSceneType, so each prefab or scene
  // builder has to set this right after adding the component.
  Type type = Type::Settings;
  int unloads = 0;
  // Not owned. The integer it points to must live longer than the pop-up.
  int* unloadsSeen = nullptr;  // counts on where the popup's own count goes with its scene
  Type GetSceneType() const override { return type; }

 protected:
  void OnUnload() override {
    ++unloads;
    if (unloadsSeen) ++*unloadsSeen;
  }
};

// The type is captured by value because the builder runs at each instantiation, long after this
// function has returned. The canvas group is there for show and hide, which work on its alpha.
Engine::Prefab PopupPrefab(const char* name, Type type) {
  return {name, [type](Engine::GameObject& root) {
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<TestPopup>()->type = type;
          }};
}

// Builds a world with the loader and a pop-up loader that knows two types, Settings and Theme.
// Tests open them through the loader's static call, step a few frames for the instantiation, and
// look at the list of open pop-ups and the blocker.
class PopupTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  PopupLoader* popups = nullptr;

  void SetUp() override {
    // A pop-up is found in two steps: its type leads to an address in popupRefs, and the address
    // leads to this prefab. The two texts have to match exactly.
    Engine::Addressables::RegisterPrefab("Popups/Settings", PopupPrefab("Settings", Type::Settings));
    Engine::Addressables::RegisterPrefab("Popups/Theme", PopupPrefab("Theme", Type::Theme));
    engine.LoadScene("Start", [this](Engine::Scene& scene) {
      FoundationScenes::BuildLoader(scene);
      popups = FoundationScenes::BuildPopupLoader(scene)->GetComponent<PopupLoader>();
      popups->popupRefs.push_back({Type::Settings, "Popups/Settings"});
      popups->popupRefs.push_back({Type::Theme, "Popups/Theme"});
    });
  }
  bool BlockerStands() const { return popups->raycastBlocker->activeSelf(); }
  // Searches only the pop-ups that the loader lists as open, and returns null when none has the
  // type. Check the result before using it.
  TestPopup* Open(Type type) const {
    for (const auto& popup : popups->ActivePopups())
      if (auto* p = popup->GetComponent<TestPopup>(); p && p->type == type) return p;
    return nullptr;
  }
};

TEST_F(PopupTest, TheBlockerStandsWhileAtLeastOnePopupIsOpen) {
  EXPECT_FALSE(BlockerStands());
  Loader::LoadAdditiveScene(Type::Settings, false, {});
  // Requested in the same frame as Settings. Pop-ups of different types don't block each other.
  Loader::LoadAdditiveScene(Type::Theme, false, {});
  engine.Step(3);
  ASSERT_TRUE(Open(Type::Settings) && Open(Type::Theme));
  EXPECT_TRUE(BlockerStands());
  // Each sits under the content, at the origin and unscaled.
  EXPECT_EQ(Open(Type::Theme)->gameObject()->parent(), popups->contentParent.Get());

  // One pop-up goes and one remains, so the list shrinks to 1 and the blocker must stay.
  Open(Type::Settings)->Unload();
  engine.Step();
  EXPECT_EQ(popups->ActivePopups().size(), 1u);
  EXPECT_TRUE(BlockerStands());
  // The second argument asks for an unload on top of hiding, so this closes the pop-up just as
  // Unload does.
  Open(Type::Theme)->SetActive(false, true);
  engine.Step();
  EXPECT_TRUE(popups->ActivePopups().empty());
  EXPECT_FALSE(BlockerStands());
}

TEST_F(PopupTest, APopupAskedForTwiceIsPlacedOnceAndEveryCallerHearsBack) {
  int callbacks = 0;
  Loader::LoadAdditiveScene(Type::Settings, false, [&] { ++callbacks; });
  // The open list can't show the first pop-up yet, so the loader has to notice the pending request
  // as well, or two would be placed.
  Loader::LoadAdditiveScene(Type::Settings, false, [&] { ++callbacks; });  // while the first instantiates
  engine.Step(4);
  Loader::LoadAdditiveScene(Type::Settings, false, [&] { ++callbacks; });  // while it is open
  engine.Step(4);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(popups->ActivePopups().size(), 1u);
  // Looks through the whole world, so it also catches a second copy that was created but never
  // listed.
  EXPECT_EQ(Engine::GameObject::FindObjectsOfType<TestPopup>().size(), 1u);
  // Closed, it opens anew.
  Open(Type::Settings)->Unload();
  engine.Step();
  // Closing must clear whatever marks the type as open, or this request would be taken for a
  // repeat and place nothing.
  Loader::LoadAdditiveScene(Type::Settings, false, [&] { ++callbacks; });
  engine.Step(4);
  EXPECT_TRUE(Open(Type::Settings));
}

TEST_F(PopupTest, HidingOnlyChangesTheAlphaAndUnloadingDestroysAPopup) {
  Loader::LoadAdditiveScene(Type::Settings, false, {});
  engine.Step(3);
  TestPopup* settings = Open(Type::Settings);
  ASSERT_TRUE(settings);
  // Hiding without unloading leaves the pop-up alive and its unload hook uncalled, so it can be
  // shown again without loading.
  settings->SetActive(false, false);
  engine.Step();
  EXPECT_EQ(settings->canvasGroup()->alpha, 0.0f);
  EXPECT_EQ(settings->unloads, 0);
  settings->SetActive(true, false);
  EXPECT_EQ(settings->canvasGroup()->alpha, 1.0f);
  // The reference turns false once the object is destroyed. The plain settings pointer gives no
  // such sign and must not be used after the next step.
  Engine::Ref<Engine::GameObject> object(settings->gameObject());
  settings->SetActive(false, true);
  engine.Step();
  EXPECT_FALSE(object);
}

TEST_F(PopupTest, AnAdditiveSceneControllerUnloadsItsSceneThroughTheLoader) {
  // This controller arrives with a scene instead of a prefab. GameUI is not a pop-up type, so its
  // Unload has to remove the whole scene.
  Engine::SceneManager::Register("GameUI_Poker", -1, [](Engine::Scene& scene) {
    scene.CreateRoot("Shell")->AddComponent<TestPopup>()->type = Type::GameUI;
  });
  Loader::LoadAdditiveScene(Type::GameUI, false, {});
  engine.Step(4);
  ASSERT_EQ(StreamingSceneController::ActiveScenes().size(), 1u);
  TestPopup* shell = Engine::GameObject::FindObjectOfType<TestPopup>();
  ASSERT_TRUE(shell);
  int unloads = 0;
  // Set before the unload, because the controller's own count disappears together with its scene.
  shell->unloadsSeen = &unloads;
  const Engine::Ref<TestPopup> kept(shell);
  shell->Unload();
  engine.Step(4);
  // The scene went, and the popup with it: only a count kept outside it can be read now.
  EXPECT_FALSE(kept);
  // Exactly one: the hook must run before the scene is gone, and must not run again when the
  // loader removes it.
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(StreamingSceneController::ActiveScenes().empty());
}

TEST_F(PopupTest, ATypeWithoutAnEntryOpensNothingAndStillCallsBack) {
  bool called = false;
  // SetUp gives Review no entry, so there is no address to load from.
  Loader::LoadAdditiveScene(Type::Review, false, [&] { called = true; });
  engine.Step(3);
  EXPECT_TRUE(called);
  EXPECT_TRUE(engine.log().Contains("Reference not found for type Review. Add the entry to popupRefs."));
  EXPECT_FALSE(BlockerStands());
}

TEST(BundlePathHelperTest, TheFolderSchemeOfThisEdition) {
  Engine::ScopedDataFolder data;
  EXPECT_EQ(BundlePathHelper::CurrentAppTypeBundleDirectory(), "quendraluniversal");
  EXPECT_EQ(BundlePathHelper::VersionFolder(), "v2.7.1");
  // The parts are edition, version and platform, in that order. The build folders and the address
  // below put their own prefix in front of this same path, so a change here moves all of them.
  EXPECT_EQ(BundlePathHelper::FolderStructure(), "quendraluniversal/v2.7.1/Android");
  EXPECT_EQ(BundlePathHelper::CloudBuildBundleDirectory(), "AssetBundles/quendraluniversal/v2.7.1/Android");
  EXPECT_EQ(BundlePathHelper::CloudBuildAddressablesDirectory(), "ServerData/quendraluniversal/v2.7.1/Android");
  // Forward slashes are required on every host, since the same path also serves in an address.
  EXPECT_EQ(BundlePathHelper::CloudBuildAddressablesDirectory().find('\\'), std::string::npos);
  EXPECT_EQ(BundlePathHelper::BundleUrl(),
            std::string(BundlePathHelper::BundlesServerURL) + "/quendraluniversal/v2.7.1/Android/");
  const std::string local = BundlePathHelper::LocalBundleDirectory();
  EXPECT_TRUE(local.ends_with("Builds/AssetBundles/quendraluniversal/v2.7.1/Android")) << local;
  // The local folder must be given in resolved form, with no step up to a parent left in it.
  EXPECT_EQ(local.find(".."), std::string::npos);
}

TEST(TextAssetDependencyLoaderTest, EveryBundleAnswersNothingAndSaysWhy) {
  Engine::Testing::Harness engine;
  EXPECT_FALSE(TextAssetDependencyLoader::LoadTextAssetFromBundleIfAvailable("keno_tables", "xml"));
  EXPECT_TRUE(TextAssetDependencyLoader::GetBytesFromBundleAsset("keno_tables", "xml").empty());
  EXPECT_EQ(TextAssetDependencyLoader::GetStringFromBundleAsset("keno_tables", "xml"), "");
  // Three calls and three errors: each access reports for itself, and none fails silently. The
  // empty results differ by return type: nothing, no bytes and an empty text.
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 3);
  EXPECT_TRUE(engine.log().Contains("keno_tables"));
}

}  // namespace
