// The shell's scene watcher: which scenes are game scenes, the interface hidden under a root scene, and after a
// game scene's load (or a single-scene game's switch) the interface shown, the shell reset and OnGameLoaded
// raised one frame later; additive loads change nothing.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/UIManagerState.h"

namespace {

using Common::Core::AppUI::InGameUIHooks;
using Common::Core::AppUI::UIManagerState;

TEST(SceneWatcherNames, AGameSceneIsACataloguePrefixWithoutRoot) {
  struct Case {
    const char* name;
    bool game;
  };
  const Case cases[] = {
      {"Glendor_3H", true},          // prefix + hand count
      {"Glendor", true},             // no "_": looked up by the whole name
      {"Glendor_ROOT", false},       // a root scene is not a game scene
      {"Glendor_3H_ROOT", false},
      {"Mother_Universal", false},   // the hub
      {"Nowhere_3H", false},         // no such prefix
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UIManagerState::IsGameSceneName(c.name), c.game) << c.name;
}

class SceneWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.LoadScene("Start", [this](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Shell");
      root->SetActive(false);
      watcher = root->AddComponent<UIManagerState>();
      Engine::GameObject* container = scene.CreateRoot("Container");
      container->SetParent(root);
      watcher->uiContainerObject = container;
      root->SetActive(true);
    });
    InGameUIHooks::leaderboard.Reset = [this] { ++resets; };
    loaded = UIManagerState::OnGameLoaded.Add([this] { ++raised; });
  }
  bool Shown() const { return engine.Find("Shell/Container")->activeSelf(); }
  void Load(const char* name, Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) {
    Engine::SceneManager::Register(name, -1, [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene(name, mode);
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  UIManagerState* watcher = nullptr;
  int resets = 0, raised = 0;
  Engine::EventHandle loaded;
};

TEST_F(SceneWatcherTest, ARootSceneHidesTheInterfaceAndTheGameSceneAfterItShowsItAFrameLater) {
  Load("Glendor_ROOT");
  engine.Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(raised, 0);

  Load("Glendor_3H");
  engine.Step(1);  // loaded at the end of this frame
  EXPECT_EQ(raised, 0);
  engine.Step(2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(UIManagerState::_instance(), watcher);  // kept across the loads
}

TEST_F(SceneWatcherTest, AdditiveLoadsAndOtherScenesChangeNothing) {
  Load("Glendor_ROOT");
  engine.Step(2);
  Load("Glendor_3H", Engine::LoadSceneMode::Additive);
  Load("Mother_Universal");
  engine.Step(4);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(raised, 0);
}

TEST_F(SceneWatcherTest, ASingleSceneGameSwitchingItsTypeResetsTheShell) {
  Poker::SingleSceneBehaviour::GameLoaded.Raise();
  engine.Step(2);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(raised, 1);
}

}  // namespace
