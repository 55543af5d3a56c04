/*
 * Loads, swaps and unloads small scenes and checks the exact order of object callbacks and scene
 * events. Recorder components write their callbacks to the journal, while the handlers added in
 * SetUp write scene loads and unloads to the events list. Requests return an operation at once and
 * the work happens in later Step calls, so tests step until it is done. Several tests clear both
 * logs first, to compare just the part that matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/testing/Harness.h"
#include "Recorder.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  Journal journal;  // before the engine: the world's tear-down still writes to them
  std::vector<std::string> events;
  Testing::Harness engine;

  void SetUp() override {
    SceneManager::Register("Start", 0, [&](Scene& s) {
      Recorder::On(s.CreateRoot("Boot"), journal, "boot");
      // The hook is set after On has returned, so the test relies on Awake coming later, once the
      // object is built. Moving the object out of the scene there is what lets it survive the next
      // single load.
      Recorder::On(s.CreateRoot("Kept"), journal, "kept")->onAwake = [](Recorder& self) {
        DontDestroyOnLoad(self.gameObject());
      };
    });
    SceneManager::Register("Hub", 1, [&](Scene& s) { Recorder::On(s.CreateRoot("HubRoot"), journal, "hub"); });
    // Registered with -1 in place of a build index; the tests load it by name.
    SceneManager::Register("Shell", -1, [&](Scene& s) { Recorder::On(s.CreateRoot("ShellRoot"), journal, "shell"); });
    SceneManager::sceneLoaded().Add([&](Scene* s, LoadSceneMode mode) {
      events.push_back("loaded " + s->name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::sceneUnloaded().Add([&](Scene* s) { events.push_back("unloaded " + s->name()); });
  }
};

TEST_F(SceneTest, SingleLoadReplacesScenesKeepsKeptObjectsAndStartsNextFrame) {
  auto boot = SceneManager::LoadScene(0);
  engine.Step();
  ASSERT_TRUE(boot->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
  // Lets the Start calls and first updates pass before the logs are cleared, so that the journal
  // below holds plain update rounds.
  engine.Step();
  journal.clear();
  events.clear();

  auto hub = SceneManager::LoadSceneAsync("Hub");
  ASSERT_TRUE(hub);
  std::vector<float> progress;
  bool completedSeen = false;
  // Checks the state from within the callback: by the time completion is announced, the operation
  // must be done and its scene readable.
  hub->completed.Add([&](AsyncOperation& op) { completedSeen = op.isDone() && op.scene()->name() == "Hub"; });
  while (!hub->isDone()) {
    engine.Step();
    progress.push_back(hub->progress());
  }
  // Two frames: the first reaches half of 0.9, the value at which a held load stops, and the
  // second activates the scene. The old scene still updates in both, and the swap follows the
  // second LateUpdate.
  EXPECT_THAT(progress, ElementsAre(0.45f, 1.0f));
  EXPECT_TRUE(completedSeen);
  EXPECT_THAT(events, ElementsAre("unloaded Start", "loaded Hub single"));
  // The boot object went; the kept one stayed and was not woken again.
  EXPECT_THAT(journal, ElementsAre("boot.Update", "kept.Update", "boot.LateUpdate", "kept.LateUpdate",
                                   "boot.Update", "kept.Update", "boot.LateUpdate", "kept.LateUpdate",
                                   "boot.OnDisable", "boot.OnDestroy", "hub.Awake", "hub.OnEnable"));
  EXPECT_EQ(engine.Find("Boot"), nullptr);
  EXPECT_NE(engine.Find("Kept"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Hub");
  // The kept object lives on, but whatever holds it is not counted as a scene.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  journal.clear();
  engine.Step();
  // Start was held back from the loading frame and now comes ahead of all updates. The kept
  // object, being older, updates before the new one.
  EXPECT_THAT(journal, ElementsAre("hub.Start", "kept.Update", "hub.Update", "kept.LateUpdate", "hub.LateUpdate"));
  // The operations outlive their scenes: the one of the replaced scene reads as empty, never as a dangling scene.
  EXPECT_EQ(boot->scene(), nullptr);
  EXPECT_EQ(hub->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsObjects) {
  engine.LoadScene("Hub", nullptr);  // re-registering with no builder makes an empty scene
  // Puts the recording builder back, then loads Hub again so that HubRoot exists for the checks
  // after the unload.
  SceneManager::Register("Hub", 1, [&](Scene& s) { Recorder::On(s.CreateRoot("HubRoot"), journal, "hub"); });
  SceneManager::LoadScene("Hub");
  engine.Step();
  events.clear();
  auto shell = SceneManager::LoadSceneAsync("Shell", LoadSceneMode::Additive);
  engine.Step(2);
  ASSERT_TRUE(shell->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Hub");
  // Additive loading adds objects without changing the active scene, so ShellRoot is looked up
  // across scenes.
  EXPECT_NE(GameObject::FindInScenes("ShellRoot"), nullptr);

  journal.clear();
  auto unload = SceneManager::UnloadSceneAsync("Shell");
  engine.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_THAT(events, ElementsAre("loaded Shell additive", "unloaded Shell"));
  EXPECT_EQ(GameObject::FindInScenes("ShellRoot"), nullptr);
  EXPECT_NE(GameObject::FindInScenes("HubRoot"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, ActivationWaitsWhileHeldAndLoadsRunInRequestOrder) {
  auto hub = SceneManager::LoadSceneAsync("Hub");
  // Has to be set before the next Step, or the load could run through to activation.
  hub->allowSceneActivation = false;
  auto shell = SceneManager::LoadSceneAsync("Shell", LoadSceneMode::Additive);
  // Five frames would be ample for both loads. Hub stops at 0.9, and Shell, queued behind it,
  // cannot finish even though nothing holds it directly.
  engine.Step(5);
  EXPECT_FLOAT_EQ(hub->progress(), 0.9f);
  EXPECT_FALSE(hub->isDone());
  EXPECT_FALSE(shell->isDone());
  hub->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(hub->isDone());
  // Shell needs two frames of its own once Hub is out of the way.
  engine.Step(2);
  EXPECT_TRUE(shell->isDone());
  EXPECT_THAT(events, ElementsAre("loaded Hub single", "loaded Shell additive"));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  // A failed request gives a null operation straight away, so callers must test the result before
  // using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(SceneManager::LoadScene(42), nullptr);
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "Nowhere"));
  EXPECT_EQ(SceneManager::NameOfBuildIndex(1), "Hub");
}

TEST_F(SceneTest, ObjectsMadeInASceneLoadedHandlerWakeAtOnce) {
  SceneManager::sceneLoaded().Add([&](Scene*, LoadSceneMode) {
    GameObject* late = GameObject::Create("Late");
    // Adding a component to an inactive object holds back its Awake, so waking can be tied to the
    // SetActive call below.
    late->SetActive(false);
    Recorder::On(late, journal, "late");
    late->SetActive(true);
  });
  SceneManager::LoadScene("Hub");
  engine.Step();
  EXPECT_THAT(journal, ElementsAre("hub.Awake", "hub.OnEnable", "late.Awake", "late.OnEnable"));
  // The new scene is already the active one when the handlers run, so an object created there
  // belongs to it and not to the scene being replaced.
  EXPECT_EQ(engine.Find("Late")->scene()->name(), "Hub");
}

}  // namespace
