/*
 * Sets up a test world in which the areas around the loader are replaced by recorders. The
 * constructor registers the scenes first, then points the AppHooks at lambdas and subscribes to
 * the loader's and the scene manager's events. These lambdas add text lines to one journal, so the
 * order of its entries is the order in which the app acted. Tests then step the engine and search
 * the journal, where scene loads carry a frame number after " @" that IndexOf and Plain know how
 * to ignore.
 */
#include "tests/foundation/support/AppWorld.h"

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Addressables.h"
#include "foundation/AppHooks.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/FoundationScenes.h"

namespace FoundationTesting {

using Common::Core::AppHooks;
using Common::Core::FoundationScenes;
using Common::Core::Loading::New::Loader;

namespace {

// Counts down the frames after the hub woke; the loader waits while it counts.
class StandInHub : public Engine::Behaviour {
 public:
  int framesLeft = 0;
  // Set by the hub that woke last; null means that no hub is awake, which MotherIsSettingUp
  // reports as no answer.
  static inline StandInHub* current = nullptr;

 protected:
  void Awake() override { current = this; }
  void Update() override {
    if (framesLeft > 0) --framesLeft;
  }
  void OnDestroy() override {
    // A newer hub may have woken before this one is destroyed. Clearing only its own registration
    // keeps the newer hub visible.
    if (current == this) current = nullptr;
  }
};

// Runs a callback after some frames, on the atlas binding's behalf.
class Later : public Engine::Behaviour {
 public:
  void After(int frames, std::function<void()> call) { StartRoutine(Wait(frames, std::move(call))); }

 private:
  // The callback is taken by value because the coroutine outlives the call to After; a reference
  // would dangle at the first co_await.
  Engine::Routine Wait(int frames, std::function<void()> call) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    call();
  }
};

// Looks the helper up in the current world instead of keeping a static pointer, which could
// outlast its engine. It survives scene loads, so a wait in progress is not cut off when the
// loader changes scenes.
Later* TheLater() {
  if (Later* later = Engine::GameObject::FindObjectOfType<Later>()) return later;
  Engine::GameObject* object = Engine::GameObject::Create("Later");
  Engine::DontDestroyOnLoad(object);
  return object->AddComponent<Later>();
}

}  // namespace

AppWorld::AppWorld() {
  // The pointer is static and could still hold a hub of an earlier test's world.
  StandInHub::current = nullptr;
  FoundationScenes::Register();
  // hubSetUpFrames is read when the scene is built, so a test can still change it after
  // constructing the world.
  Engine::SceneManager::Register(Common::Core::App::kMotherSceneName, 1, [this](Engine::Scene& scene) {
    scene.CreateRoot("Hub")->AddComponent<StandInHub>()->framesLeft = hubSetUpFrames;
  });
  Engine::SceneManager::Register("GameUI_Poker", -1, [](Engine::Scene& scene) {
    scene.CreateRoot("GameFrame")->AddComponent<StandInGameFrame>();
  });
  InstallHooks();
  WatchEvents();
}

void AppWorld::InstallHooks() {
  AppHooks::backend.Initialise = [this] { Write("backend initialised"); };
  AppHooks::backend.PushGame = [this](Common::Core::Game game) { Write("history " + NameOf(game)); };
  AppHooks::backend.SetActiveScene = [this](const std::string& name) { Write("analytics " + name); };
  AppHooks::ads.Initialise = [this] { Write("ads initialised"); };
  AppHooks::ads.LoadInterstitialAdIfReady = [this] { Write("interstitial check"); };
  // Makes one hook per atlas. The name is copied into the hook, which is called long after this
  // function has returned.
  auto atlas = [this](std::string name) {
    return [this, name](std::function<void()> done) {
      Write("atlas " + name);
      // With 0 frames, done runs inside the hook call and no "loaded" entry is written. With 2,
      // "atlas main" is written at once and "atlas main loaded" two frames later, just before
      // done, so it precedes whatever done causes.
      if (atlasFrames == 0) {
        done();
        return;
      }
      TheLater()->After(atlasFrames, [this, name, done] {
        Write("atlas " + name + " loaded");
        done();
      });
    };
  };
  AppHooks::cardAtlases.LoadSpinCards = atlas("spin");
  AppHooks::cardAtlases.LoadMainCards = atlas("main");
  AppHooks::cardAtlases.LoadMiniCards = atlas("mini");
  AppHooks::cardAtlases.LoadWildsCards = atlas("wilds");
  AppHooks::cardAtlases.UnloadCards = [this] { Write("atlases unloaded"); };
  AppHooks::shell.GameUIController = []() -> Engine::Component* {
    return Engine::GameObject::FindObjectOfType<StandInGameFrame>();
  };
  // Gives three answers: none without a hub, true while its frames count down, then false. With
  // hubSetUpFrames at 3 it turns false after the hub's third Update.
  AppHooks::hub.MotherIsSettingUp = []() -> std::optional<bool> {
    if (!StandInHub::current) return std::nullopt;
    return StandInHub::current->framesLeft > 0;
  };
}

void AppWorld::WatchEvents() {
  Loader::OnLoadingStart.Add([this] { Write("loading start"); });
  Loader::OnLoadingComplete.Add([this] { Write("loading complete"); });
  Loader::OnLoadingScreenOpened.Add([this] { Write("screen opened"); });
  Loader::OnLoadingScreenClosed.Add([this] { Write("screen closed"); });
  Loader::OnPollNetworkStart.Add([this] { Write("poll start"); });
  Loader::OnPollNetworkComplete.Add([this] { Write("poll complete"); });
  Loader::OnSceneRequested.Add([this](Engine::Scene* scene) { Write("scene " + scene->name()); });
  Loader::OnSceneTypeUpdated.Add([this](Loader::SceneType type) { Write("type " + NameOf(type)); });
  Engine::SceneManager::sceneLoaded().Add([this](Engine::Scene* scene, Engine::LoadSceneMode mode) {
    // Writes, for example, "loaded GameUI_Poker additive @12".
    Write(Engine::Str("loaded ", scene->name(), mode == Engine::LoadSceneMode::Additive ? " additive" : "", " @",
                      Engine::Time::frameCount()));
  });
}

void AppWorld::LoadLoaderOnly() {
  engine.LoadScene("Start", [](Engine::Scene& scene) { FoundationScenes::BuildLoader(scene); });
  engine.Step();  // the loader's first frame finds its loading screen
  // Cleared last, so that what the set-up wrote does not match a test's searches.
  journal.clear();
}

void AppWorld::RegisterRootScene(const std::string& address) {
  Engine::Addressables::RegisterScene(address, [address](Engine::Scene& scene) { scene.CreateRoot(address); });
}

Common::Mother::Redesign::App::GameConfig AppWorld::MakeConfig(const std::string& rootScene, bool spin, bool wilds) {
  // A deque does not move its elements when it grows at the end, so the pointer given to an
  // earlier configuration stays valid. The configuration must not outlive this world.
  Common::Core::GameInformation& record = records_.emplace_back(4, "Halvory", "Halvory Poker", "halvory");
  record.rootSceneName = rootScene;
  record.useSpinCards = spin;
  record.useWildsCards = wilds;
  Common::Mother::Redesign::App::GameConfig config;
  config.game = Common::Core::Game::Halvory3510;
  config.SetGameInformation(&record);
  return config;
}

// The whole journal is searched, so an entry written before the call satisfies the wait too.
bool AppWorld::StepUntilJournal(const std::string& entry, int maxFrames) {
  return engine.StepUntil([&] { return Has(entry); }, maxFrames);
}

// Finds the first entry equal to the text or followed by a frame number: "loaded Hub" matches
// "loaded Hub @12", but neither "loaded Hub additive @12" nor "loaded Hub2 @12". Gives -1 if there
// is none.
int AppWorld::IndexOf(const std::string& entry) const {
  for (size_t i = 0; i < journal.size(); ++i)
    if (journal[i] == entry || journal[i].rfind(entry + " @", 0) == 0) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> AppWorld::Entries(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& entry : journal)
    if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
  return out;
}

std::vector<std::string> AppWorld::Plain() const {
  std::vector<std::string> out;
  // Without " @", find gives npos and substr keeps the whole entry.
  for (const std::string& entry : journal) out.push_back(entry.substr(0, entry.find(" @")));
  return out;
}

}  // namespace FoundationTesting
