// The scene loader: its one load slot, whole-scene loads through the flush scene, game loads (atlases, root scene
// by address with progress, the shell once, history, interstitial, completion), failures, follow-up loads,
// scene types, connection polls, set-up waits, points posting and additive pop-ups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/platform/Application.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/loading/StreamingSceneController.h"
#include "tests/foundation/support/AppWorld.h"

using namespace Common::Core;
using Common::Core::Loading::New::Loader;
using Common::Core::Loading::New::PopupLoader;
using Common::Streaming::StreamingSceneController;
using FoundationTesting::AppWorld;
using FoundationTesting::StandInGameFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AdditiveSceneType = StreamingSceneController::AdditiveSceneType;

namespace {

// Drives the loader through its static calls in a simulated app. AppWorld supplies the engine and
// a journal of what the app was told, in order. Most tests start a load, step frames until a
// journal line appears, then compare the journal, the load slot, the scene type and the active
// game. Only the two root scenes registered in SetUp can be opened as games, which the failure
// test relies on.
class LoaderTest : public ::testing::Test, public AppWorld {
 protected:
  void SetUp() override {
    RegisterRootScene("Halvory_ROOT");
    RegisterRootScene("Halvory_3H");
    LoadLoaderOnly();
  }

  Loader& loader() { return *Loader::Instance(); }
  // Searches the whole world and not one scene, so a frame that outlived its scene or was made
  // twice is counted.
  int GameFrames() const { return static_cast<int>(Engine::GameObject::FindObjectsOfType<StandInGameFrame>().size()); }

  // Each starts a fresh journal.
  void LoadGameToTheEnd(const Common::Mother::Redesign::App::GameConfig& config) {
    // Without this the wait below would be met at once by the "loading complete" of an earlier
    // load.
    journal.clear();
    Loader::LoadGame(config);
    ASSERT_TRUE(StepUntilJournal("loading complete"));
  }
  void LoadHubToTheEnd() {
    journal.clear();
    // With false the hub is reached through the flush scene. Don't call this helper in the hub:
    // such a request loads nothing, so the wait would fail. A failed ASSERT here leaves only the
    // helper, and the calling test goes on.
    Loader::LoadMotherScene(App::Scenes::Mother, false);
    ASSERT_TRUE(StepUntilJournal("loading complete"));
  }
};

TEST_F(LoaderTest, AGameLoadLoadsItsAtlasesAndRootSceneAddsTheShellOnceAndCompletesInOrder) {
  std::vector<float> progress;
  // The load slot is taken within the call, which is why both checks below hold before a single
  // frame has run.
  Loader::LoadGame(MakeConfig("Halvory_ROOT"));
  EXPECT_TRUE(loader().IsLoading());
  EXPECT_TRUE(Loader::IsActive());
  // The limit of 200 samples turns a load that never completes into a failed check instead of an
  // endless loop. Progress is read before each step, so the first sample shows the bar before any
  // loading.
  while (!Has("loading complete") && progress.size() < 200) {
    progress.push_back(loader().Interface()->Progress());
    engine.Step();
  }
  // Both atlases are requested before either has arrived, and the root scene waits for both. The
  // shell follows the root scene, and completion is announced last, after the screen has closed.
  EXPECT_THAT(Plain(), ElementsAre("screen opened", "loading start", "atlas main", "atlas mini", "atlas main loaded",
                                   "atlas mini loaded", "loaded Halvory_ROOT", "type GameRoot", "scene Halvory_ROOT",
                                   "loaded GameUI_Poker additive", "type Game", "scene GameUI_Poker",
                                   "history Halvory3510", "interstitial check", "analytics Halvory_ROOT",
                                   "screen closed", "loading complete"));
  // The fill starts empty, rises while the root scene loads and ends full.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // At least one sample has to lie strictly between empty and full. A bar that jumps from 0 to 1
  // would pass the sorted check but not this one.
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_EQ(loader().Interface()->Progress(), 1.0f);
  EXPECT_EQ(engine.Find("Loader/LoadingPanel/ProgressBar/Fill")->GetComponent<Engine::Image>()->fillAmount, 1.0f);

  EXPECT_FALSE(loader().IsLoading());
  EXPECT_FALSE(loader().IsLoadSlotTaken());
  // The root scene set the type to GameRoot. The shell loaded after it, and its name is classed as
  // Game, so Game is what remains.
  EXPECT_EQ(Loader::CurrentSceneType(), Loader::SceneType::Game);
  ASSERT_TRUE(loader().ActiveGameConfig());
  EXPECT_EQ(loader().ActiveGameConfig()->RootSceneName(), "Halvory_ROOT");
  // The shell scene is gone again; its frame stays.
  EXPECT_EQ(Engine::SceneManager::GetSceneByName("GameUI_Poker"), nullptr);
  EXPECT_THAT(StreamingSceneController::ActiveScenes(), IsEmpty());
  // The frame came with the shell scene but outlives it, so unloading the shell must not take the
  // frame along.
  EXPECT_EQ(GameFrames(), 1);
  EXPECT_EQ(Loader::ActiveScene()->name(), "Halvory_ROOT");
  EXPECT_FALSE(engine.Find("Loader/LoadingPanel")->activeSelf());
}

TEST_F(LoaderTest, TheAtlasesFollowTheRecordsCardFlagsAndTheSpinFlagWins) {
  // With this at 0 the lists below hold the requests alone, without the "atlas main loaded" kind
  // of line that the ordered test expects.
  atlasFrames = 0;
  struct Case {
    bool spin;
    bool wilds;
    std::vector<std::string> atlases;
  };
  // Wilds replaces the mini atlas, while spin is added in front of the usual two. With both flags
  // set the result equals the spin row, so wilds has no effect there.
  const Case cases[] = {
      {false, false, {"atlas main", "atlas mini"}},
      {true, false, {"atlas spin", "atlas main", "atlas mini"}},
      {false, true, {"atlas wilds", "atlas main"}},
      {true, true, {"atlas spin", "atlas main", "atlas mini"}},
  };
  for (const Case& c : cases) {
    LoadGameToTheEnd(MakeConfig("Halvory_ROOT", c.spin, c.wilds));
    EXPECT_EQ(Entries("atlas "), c.atlases) << c.spin << c.wilds;
    // Each pass loads a complete game over the previous one, and the shell is still fetched
    // exactly once per pass.
    EXPECT_EQ(Entries("loaded GameUI_Poker").size(), 1u);
  }
}

TEST_F(LoaderTest, AFollowUpLoadTakesNoAtlasesAndNoShellAndKeepsTheActiveGame) {
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));
  journal.clear();
  // Opens another scene of the game already loaded, by scene name and without a new record. That
  // is why a full load has to come first.
  Loader::LoadGameFamily("Halvory_3H");
  ASSERT_TRUE(StepUntilJournal("loading complete"));
  EXPECT_THAT(Entries("atlas"), IsEmpty());
  EXPECT_THAT(Entries("loaded GameUI_Poker"), IsEmpty());
  EXPECT_TRUE(Has("loaded Halvory_3H"));
  EXPECT_TRUE(Has("history Halvory3510"));
  EXPECT_TRUE(Has("analytics Halvory_3H"));
  // The record still names the scene the game was entered by, although the analytics line names
  // the new one. Don't read the current scene's name from the record.
  EXPECT_EQ(loader().ActiveGameConfig()->RootSceneName(), "Halvory_ROOT");
  EXPECT_EQ(Loader::CurrentSceneType(), Loader::SceneType::Game);
  EXPECT_EQ(GameFrames(), 1);
}

TEST_F(LoaderTest, AFollowUpLoadWithoutAnActiveGameIsRefused) {
  Loader::LoadGameFamily("Halvory_3H");
  engine.Step(5);
  // An empty journal means the refusal comes before the loading screen opens and before any start
  // is announced, so no listener has to be told of an end.
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "No game is loaded to open Halvory_3H of"));
}

TEST_F(LoaderTest, ASecondLoadWhileOneRunsIsRefused) {
  Loader::LoadGame(MakeConfig("Halvory_ROOT"));
  // One frame puts the first load under way, so the four requests below meet a taken slot.
  engine.Step();
  bool called = false;
  Loader::LoadGame(MakeConfig("Halvory_3H"));
  Loader::LoadGameFamily("Halvory_3H");
  Loader::LoadMotherScene(App::Scenes::Mother, false);
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [&] { called = true; });
  int refusals = 0;
  // The comparison adds 1 for each matching entry. All four ways to ask for a load must be
  // refused, which gives 4.
  for (const auto& entry : engine.log().Entries()) refusals += entry.message == "Already loading";
  EXPECT_EQ(refusals, 4);

  ASSERT_TRUE(StepUntilJournal("loading complete"));
  // The extra frames show that refused requests are dropped and not queued: no second start, no
  // hub, and the callback never runs.
  engine.Step(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(Entries("loading start").size(), 1u);
  EXPECT_FALSE(Has("loaded Mother_Universal"));
  // The slot is free again.
  LoadHubToTheEnd();
  EXPECT_EQ(Loader::ActiveScene()->name(), "Mother_Universal");
}

TEST_F(LoaderTest, AFailedRootSceneRaisesNoCompletionAndFreesTheSlot) {
  // This name was not registered in SetUp, so the atlases load and the scene itself fails.
  Loader::LoadGame(MakeConfig("Missing_ROOT"));
  // No completion is raised after a failure, so waiting for "loading complete" would run out. The
  // freed slot marks the end.
  ASSERT_TRUE(engine.StepUntil([&] { return !loader().IsLoadSlotTaken(); }, 100));
  engine.Step(5);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Scene failed to load. Backing out"));
  // The screen still closes, but the history, interstitial, analytics and completion lines are
  // missing. Code that waits for completion alone would not hear of this ending.
  EXPECT_THAT(Plain(), ElementsAre("screen opened", "loading start", "atlas main", "atlas mini", "atlas main loaded",
                                   "atlas mini loaded", "screen closed"));
  EXPECT_FALSE(loader().IsLoading());
  // The record is stored before the scene is known to load and is not rolled back, so after a
  // failure it names a game that isn't open.
  EXPECT_EQ(loader().ActiveGameConfig()->RootSceneName(), "Missing_ROOT");
  EXPECT_FALSE(engine.Find("Loader/LoadingPanel")->activeSelf());
  // The next request is taken.
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));

  // A whole scene that can't be loaded ends the same way: reported, no completion, the slot free.
  journal.clear();
  Loader::LoadScene("Nowhere", true);
  ASSERT_TRUE(engine.StepUntil([&] { return !loader().IsLoadSlotTaken(); }, 100));
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "Scene failed to load: Nowhere"));
  EXPECT_TRUE(Has("screen closed"));
  EXPECT_FALSE(Has("loading complete"));
}

TEST_F(LoaderTest, TheHubLoadsThroughTheFlushSceneAndDropsTheGamesFrameAndAtlases) {
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));
  LoadHubToTheEnd();
  // The start is announced before the screen opens here, while a game load does it the other way
  // round. The atlases go before the flush scene loads, and each of the two scenes sets its own
  // type.
  EXPECT_THAT(Plain(), ElementsAre("loading start", "screen opened", "atlases unloaded", "loaded MemoryUnload",
                                   "type MemoryFlush", "scene MemoryUnload", "loaded Mother_Universal", "type Mother",
                                   "scene Mother_Universal", "analytics Mother_Universal", "screen closed",
                                   "loading complete"));
  // The frame that outlived the shell scene has to go with the game, or the next game load would
  // leave two.
  EXPECT_EQ(GameFrames(), 0);
  EXPECT_FALSE(loader().ActiveGameConfig());
  EXPECT_EQ(Loader::CurrentSceneType(), Loader::SceneType::Mother);
}

TEST_F(LoaderTest, TheCallbackFormSkipsTheFlushSceneAndCallsBackOnceThere) {
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));
  journal.clear();
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [this] { Write("called back"); });
  ASSERT_TRUE(StepUntilJournal("called back"));
  EXPECT_FALSE(Has("loaded MemoryUnload"));
  // Completion is announced first, so the callback runs when listeners have already been told that
  // the load is over.
  EXPECT_LT(IndexOf("loading complete"), IndexOf("called back"));

  // Already in the hub: no load, the callback at once, the note only in debug builds.
  journal.clear();
  // The log check below searches all entries, so an earlier note would spoil it.
  engine.log().Clear();
  Engine::Application::SetDebugBuild(false);
  Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [this] { Write("called back"); });
  Loader::LoadMotherScene(App::Scenes::Mother, false);
  // Two requests were made, but only the first carried a callback, so one entry is right. No frame
  // has run in between, which shows that the callback is called directly.
  EXPECT_THAT(journal, ElementsAre("called back"));
  EXPECT_FALSE(engine.log().Contains("Already in this scene"));
  Engine::Application::SetDebugBuild(true);
  Loader::LoadMotherScene(App::Scenes::Mother, false);
  EXPECT_TRUE(engine.log().Contains("Already in this scene Mother_Universal"));
  engine.Step(5);
  EXPECT_FALSE(Has("loading start"));
}

TEST_F(LoaderTest, LoadsWaitWhileTheNewSceneSetsItselfUp) {
  hubSetUpFrames = 6;
  // With true the hub is loaded directly. The journal check after the loop confirms that the flush
  // scene was left out.
  Loader::LoadMotherScene(App::Scenes::Mother, true);
  ASSERT_TRUE(StepUntilJournal("loaded Mother_Universal"));
  int frames = 0;
  // Counting starts when the hub has loaded, so the frames measure the wait for its set-up.
  // Completion before the sixth would mean that the loader didn't wait.
  while (!Has("loading complete") && frames < 100) {
    engine.Step();
    ++frames;
  }
  EXPECT_GE(frames, 6);
  EXPECT_FALSE(Has("loaded MemoryUnload"));

  // An in-game menu answers first: one that is set up hides a hub that still builds its items.
  hubSetUpFrames = 100;
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));
  Loader::LoadMotherScene(App::Scenes::Mother, false);
  ASSERT_TRUE(StepUntilJournal("loaded Mother_Universal"));
  EXPECT_TRUE(loader().LoadedSceneIsSettingUp());
  // An optional that holds false says that a menu exists and has finished. That answer settles it,
  // although the hub would still report set-up for many frames.
  AppHooks::shell.GameMenuIsInitialising = [] { return std::optional<bool>(false); };
  EXPECT_FALSE(loader().LoadedSceneIsSettingUp());
  // The limit of 5 frames is far below the hub's 100, so the load can finish in time only if the
  // menu's answer is the one used.
  EXPECT_TRUE(StepUntilJournal("loading complete", 5));
}

TEST_F(LoaderTest, TheLoadingScreenMovesInFrontOfTheMainCamera) {
  Engine::GameObject* loaderObject = engine.Find("Loader");
  // The depth differs from the camera's -10 on purpose: the loader must take over x and y, 640 and
  // 360, and keep its own z of 5.
  loaderObject->SetPosition({0, 0, 5});
  Engine::SceneManager::Register("Table", -1, [](Engine::Scene& scene) {
    Engine::GameObject* camera = scene.CreateRoot("Main Camera");
    // The camera is recognised as the main one by this tag.
    camera->SetTag("MainCamera");
    camera->SetPosition({640, 360, -10});
    camera->AddComponent<Engine::Camera>();
  });
  Loader::LoadScene("Table", true);
  ASSERT_TRUE(StepUntilJournal("loading complete"));
  const Engine::Vector3 position = loaderObject->position();
  EXPECT_EQ(position.x, 640);
  EXPECT_EQ(position.y, 360);
  EXPECT_EQ(position.z, 5);
}

TEST_F(LoaderTest, ScenesAreClassifiedByName) {
  struct Case {
    const char* name;
    Loader::SceneType type;
  };
  // ROOT outranks Mother, as the last row shows: its name holds both texts and it is classed as
  // GameRoot. Names that match nothing, such as Dohven_3H, fall through to Game.
  const Case cases[] = {
      {"Mother_Universal", Loader::SceneType::Mother}, {"Halvory_ROOT", Loader::SceneType::GameRoot},
      {"MemoryUnload", Loader::SceneType::MemoryFlush}, {"Dohven_3H", Loader::SceneType::Game},
      {"GameUI_Poker", Loader::SceneType::Game},        {"ROOT_Mother_Universal", Loader::SceneType::GameRoot},
  };
  for (const Case& c : cases) {
    journal.clear();
    Engine::Scene scene(c.name, -1);
    Loader::SetSceneType(scene);
    EXPECT_EQ(Loader::CurrentSceneType(), c.type) << c.name;
    EXPECT_THAT(journal, ElementsAre("type " + NameOf(c.type)));
  }
  journal.clear();
  // A scene with this kind of name leaves the current type alone and announces nothing. GameRoot
  // is left over from the last row of the table, so reordering the rows would change the check
  // below.
  Engine::Scene additive("ADDITIVE_SUPPORT", -1);
  Loader::SetSceneType(additive);
  EXPECT_EQ(Loader::CurrentSceneType(), Loader::SceneType::GameRoot);
  EXPECT_THAT(journal, IsEmpty());
  // The same type again is announced again.
  Loader::SetSceneType(Engine::Scene("Halvory_ROOT", -1));
  EXPECT_THAT(journal, ElementsAre("type GameRoot"));
}

TEST_F(LoaderTest, AConnectionPollAlwaysAnswersTrueOnceThePollHasEnded) {
  // The connection check's poll: a routine that ends some frames later, whatever the server said.
  class Poll : public Engine::Behaviour {
   public:
    // Each wait ends on a later frame, so with 4 the routine is still running after three steps.
    Engine::Routine Run(int frames) {
      for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    }
  };
  Poll* poll = Engine::GameObject::Create("Poll")->AddComponent<Poll>();
  AppHooks::backend.PollNetwork = [&] {
    Write("polling");
    // Returns the running routine, which the loader waits on. The poll passes back no result, so
    // the answer can only mean that it has ended.
    return poll->StartRoutine(poll->Run(4));
  };
  std::vector<bool> answers;
  loader().PollConnection([&](bool answer) {
    answers.push_back(answer);
    Write("answered");
  });
  // All three lines are written within the call, before any frame has passed.
  EXPECT_THAT(journal, ElementsAre("poll start", "screen opened", "polling"));
  engine.Step(3);
  EXPECT_THAT(answers, IsEmpty());
  ASSERT_TRUE(StepUntilJournal("poll complete", 10));
  EXPECT_THAT(answers, ElementsAre(true));
  // The screen closes before the answer is given, and the end of the poll is announced after the
  // callback has returned.
  EXPECT_THAT(journal, ElementsAre("poll start", "screen opened", "polling", "screen closed", "answered",
                                   "poll complete"));

  // Without a connection check there is nothing to wait for.
  AppHooks::backend.PollNetwork = nullptr;
  journal.clear();
  loader().PollConnection([&](bool answer) { answers.push_back(answer); });
  // The second true arrived without a single step, so a missing hook must answer at once and leave
  // the slot free.
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_FALSE(loader().IsLoadSlotTaken());
}

TEST_F(LoaderTest, PointsArePostedOnlyFromAGameWithPointsToPost) {
  int points = 3;
  int posts = 0;
  // Captures points by reference, so the change to 0 further down reaches the loader without
  // setting the hook again.
  AppHooks::backend.GetPointsSinceLastPost = [&] { return points; };
  AppHooks::backend.PostStats = [&] {
    ++posts;
    return true;
  };
  Engine::Application::SetDebugBuild(true);
  loader().PostPlayerPoints();
  EXPECT_EQ(posts, 0);  // no game frame
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));
  EXPECT_EQ(posts, 0);  // the game's frame came with the load
  // Leaving the game posts what it earned.
  LoadHubToTheEnd();
  // The points are posted once on the way out, while the game's frame still exists. Had the frame
  // been dropped first, the loader would see no game and post nothing.
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(engine.log().Contains("Posted PlayerPoints update: True"));
  LoadGameToTheEnd(MakeConfig("Halvory_ROOT"));
  points = 0;
  // A game is open again, so the zero points are what holds this post back.
  loader().PostPlayerPoints();
  EXPECT_EQ(posts, 1);
}

TEST_F(LoaderTest, PopupsOpenThroughThePopupLoaderAndStayOpen) {
  Engine::Addressables::RegisterPrefab("Popups/Settings", {"Settings", [](Engine::GameObject&) {}});
  Engine::GameObject* popups = Engine::GameObject::Create("PopupLoader");
  auto* popupLoader = popups->AddComponent<PopupLoader>();
  // The loader is put together by hand here, so its parent, blocker and entries must be filled in
  // before the first request.
  popupLoader->contentParent = popups->CreateChild("Content");
  popupLoader->raycastBlocker = popups->CreateChild("RaycastBlocker");
  popupLoader->popupRefs.push_back({AdditiveSceneType::Settings, "Popups/Settings"});
  // Brings the blocker in line with the open pop-ups. With none open it is switched off.
  popupLoader->UpdatePopupCanvasState();
  EXPECT_FALSE(popupLoader->raycastBlocker->activeSelf());

  Loader::LoadAdditiveScene(AdditiveSceneType::Settings, true, [this] { Write("settings open"); });
  // Sent without waiting for the first, and not refused. Theme has no entry, so an error is logged
  // and nothing opens, but the callback still runs and its caller isn't left waiting.
  Loader::LoadAdditiveScene(AdditiveSceneType::Theme, false, [this] { Write("theme done"); });
  ASSERT_TRUE(StepUntilJournal("settings open", 20));
  ASSERT_TRUE(StepUntilJournal("theme done", 20));
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error,
                                    "Reference not found for type Theme. Add the entry to popupRefs."));
  engine.Step(5);
  ASSERT_EQ(popupLoader->ActivePopups().size(), 1u);
  Engine::GameObject* settings = popupLoader->ActivePopups()[0].Get();
  EXPECT_EQ(settings->parent(), popupLoader->contentParent.Get());
  EXPECT_TRUE(popupLoader->raycastBlocker->activeSelf());

  // The blocker changes within this call; no frame is needed. The slot check below shows that
  // opening pop-ups doesn't leave the load slot taken.
  PopupLoader::OnClosePopup(settings);
  EXPECT_FALSE(popupLoader->raycastBlocker->activeSelf());
  EXPECT_FALSE(loader().IsLoadSlotTaken());
}

TEST_F(LoaderTest, AdditiveScenesLoadOnceAndUnloadByName) {
  bool loaded = false;
  Loader::LoadAdditiveScene(AdditiveSceneType::GameUI, false, [&] { loaded = true; });
  ASSERT_TRUE(engine.StepUntil([&] { return loaded; }, 20));
  loaded = false;
  // The scene is already there, so nothing is loaded a second time, but the caller still hears
  // back.
  Loader::LoadAdditiveScene(AdditiveSceneType::GameUI, false, [&] { loaded = true; });
  ASSERT_TRUE(engine.StepUntil([&] { return loaded; }, 20));
  EXPECT_EQ(Entries("loaded GameUI_Poker").size(), 1u);
  EXPECT_EQ(StreamingSceneController::ActiveScenes().size(), 1u);

  // Settings is a pop-up and has no additive scene, so this way of unloading refuses it with an
  // error.
  Loader::UnloadAdditiveScene(AdditiveSceneType::Settings);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error,
                                    "Is Settings a popup? Not setup for Additive Sceenes. Consider adding to "
                                    "PopupLoader.IsPopup() if intentional."));
  Loader::UnloadAdditiveScene(AdditiveSceneType::GameUI);
  // Unloading takes frames, so the list is polled instead of being read straight after the call.
  ASSERT_TRUE(engine.StepUntil([] { return StreamingSceneController::ActiveScenes().empty(); }, 20));
  EXPECT_EQ(Engine::SceneManager::GetSceneByName("GameUI_Poker"), nullptr);

  EXPECT_TRUE(PopupLoader::IsPopup(AdditiveSceneType::Support));
  EXPECT_TRUE(PopupLoader::IsPopup(AdditiveSceneType::Settings));
  EXPECT_FALSE(PopupLoader::IsPopup(AdditiveSceneType::GameUI));
  EXPECT_FALSE(PopupLoader::IsPopup(AdditiveSceneType::Loading));
  EXPECT_EQ(StreamingSceneController::GetSceneName(AdditiveSceneType::Developer), "ADDITIVE_DEVELOPER");
}

}  // namespace
