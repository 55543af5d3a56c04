// Start-up: the boot of the app frame by frame to the hub through the flush scene, the settings file that holds
// the enciphered store's secret, launch deep links, and the small start-up components (memory check, orientation,
// permissions, forced outcomes).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/io/Addressables.h"
#include "engine/io/EncryptedPrefs.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Device.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Input.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/AppOrientation.h"
#include "foundation/startup/AppSettingsFile.h"
#include "foundation/startup/DoNotDestroy.h"
#include "foundation/startup/FoundationScenes.h"
#include "foundation/startup/FullGameResponder.h"
#include "foundation/startup/GaffChecker.h"
#include "foundation/startup/MemoryCheck.h"
#include "foundation/startup/PermissionManager.h"
#include "tests/foundation/support/AppWorld.h"

using namespace Common::Core;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::Loader;
using FoundationTesting::AppWorld;
using ::testing::ElementsAre;

namespace {

// The tests run the app's start-up in a simulated engine and judge it mainly by a journal, the
// ordered list of entries that hooks and scene events write. Boot loads the scene of build index 0
// and waits until it is active; after that, tests step frames until an entry such as "loading
// complete" appears. Hooks, launch links and settings files must be in place before Boot, because
// start-up uses them in its first frames. The remaining tests load small scenes with one component
// each, or call the settings file directly.
class StartupTest : public ::testing::Test, public AppWorld {
 protected:
  // The app as it starts: the scene of build index 0, loaded like the first scene.
  void Boot() {
    Engine::SceneManager::LoadScene(0);
    // The active scene may be null while the load runs, hence the check before its name is read.
    // ASSERT_TRUE returns from this function only, so the calling test goes on after a failed
    // boot.
    ASSERT_TRUE(engine.StepUntil([] {
      const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
      return active && active->name() == FoundationScenes::kStartupSceneName;
    }, 5));
  }
  // Adds the frame number to the entry, as in "ads initialised @7", in the form that FrameOf reads
  // back.
  void WriteAtFrame(const std::string& entry) { Write(Engine::Str(entry, " @", Engine::Time::frameCount())); }
  // Takes the number after " @", so "ads initialised @7" gives 7. The index is used unchecked, so
  // ask only for entries that are already in the journal and carry a frame.
  int FrameOf(const std::string& entry) const {
    const std::string& line = journal[static_cast<size_t>(IndexOf(entry))];
    return std::stoi(line.substr(line.find(" @") + 2));
  }
};

TEST_F(StartupTest, TheAppBootsStepByStepToTheHubThroughTheFlushScene) {
  AppHooks::backend.Initialise = [this] { WriteAtFrame("backend initialised"); };
  AppHooks::ads.Initialise = [this] { WriteAtFrame("ads initialised"); };
  bool addressablesReadyWhenHubAsked = false;
  Loader::OnLoadingStart.Add([&] {
    // Taken at the moment the hub is asked for; a check at the end of the test could not tell
    // whether the asset system was ready in time.
    addressablesReadyWhenHubAsked = Engine::Addressables::IsInitialized();
    WriteAtFrame("hub asked");
  });

  Boot();
  EXPECT_TRUE(Engine::EncryptedPrefs::IsInitialised());
  EXPECT_TRUE(Engine::Files::Exists(AppSettingsFile::Path()));
  EXPECT_FALSE(Engine::Input::multiTouchEnabled());
  ASSERT_TRUE(StepUntilJournal("loading complete", 60));

  // The whole journal is compared in order, so an extra, missing or swapped entry fails. The flush
  // scene has to come between the start-up scene and the hub.
  EXPECT_THAT(Plain(), ElementsAre("loaded Init_Universal", "type Game", "scene Init_Universal",
                                   "backend initialised", "ads initialised", "loading start", "hub asked",
                                   "screen opened", "atlases unloaded", "loaded MemoryUnload", "type MemoryFlush",
                                   "scene MemoryUnload",
                                   "loaded Mother_Universal", "type Mother", "scene Mother_Universal",
                                   "analytics Mother_Universal", "screen closed", "loading complete"));
  // One step a frame: the backend at the first frame, the ads at the next, then the asset system, two frames,
  // and the hub.
  const int started = FrameOf("loaded Init_Universal");
  EXPECT_EQ(FrameOf("backend initialised"), started + 1);
  EXPECT_EQ(FrameOf("ads initialised"), started + 2);
  EXPECT_TRUE(addressablesReadyWhenHubAsked);
  // If the start-up scene loads at frame 10, the backend starts at 11, the ads at 12 and the hub
  // is asked for at 16.
  EXPECT_EQ(FrameOf("hub asked"), FrameOf("ads initialised") + 4);
  EXPECT_LT(FrameOf("hub asked"), FrameOf("loaded MemoryUnload"));

  EXPECT_EQ(Loader::ActiveScene()->name(), "Mother_Universal");
  EXPECT_EQ(Loader::CurrentSceneType(), Loader::SceneType::Mother);
  EXPECT_TRUE(Common::Init::FullGameResponder::IsFullGame());
  EXPECT_NE(engine.Find("AppStartup"), nullptr);
  EXPECT_NE(engine.Find("Loader"), nullptr);
  EXPECT_FALSE(engine.Find("Loader/LoadingPanel")->activeSelf());
  EXPECT_FALSE(Loader::Instance()->IsLoadSlotTaken());
  // Start-up asks for the hub once.
  engine.Step(30);
  EXPECT_EQ(Entries("loaded Mother_Universal").size(), 1u);
  EXPECT_FALSE(engine.log().Contains("Already loading"));
}

TEST_F(StartupTest, ALaunchLinkForThePhotoPickerStartsTheHubInTheFirstStep) {
  // Set before Boot, since start-up reads the launch address in its first step.
  ASSERT_TRUE(Engine::DeepLinks::SetLaunchAddress("quendral://open?web_redirect=photo"));
  AppHooks::backend.Initialise = [this] { Write("backend initialised"); };
  Boot();
  engine.Step();
  // The link leaves a mark in the preferences under the query text itself, with the value 1.
  EXPECT_EQ(Engine::Prefs::GetInt("web_redirect=photo"), 1);
  // The link's request for the hub goes ahead of the backend, the reverse of the order in a plain
  // boot.
  EXPECT_LT(IndexOf("loading start"), IndexOf("backend initialised"));
  ASSERT_TRUE(StepUntilJournal("loading complete", 60));
  engine.Step(30);
  // Start-up's own request for the hub found it loading or already there.
  EXPECT_EQ(Entries("loaded Mother_Universal").size(), 1u);

  // In the hub, a photo link opens the picker; a sign-up link opens the form once the hub is there.
  int pickers = 0, forms = 0;
  AppHooks::hub.OpenProfilePhotoPicker = [&] { ++pickers; };
  AppHooks::hub.OpenSignUpForm = [&] { ++forms; };
  Engine::DeepLinks::Activate("quendral://open?web_redirect=photo");
  EXPECT_EQ(pickers, 1);
  // When a link carries both requests, sign-up wins: the form opens and the picker count stays at
  // 1.
  Engine::DeepLinks::Activate("quendral://open?web_redirect=signup&web_redirect=photo");
  EXPECT_EQ(forms, 1);
  EXPECT_EQ(pickers, 1);
  Engine::DeepLinks::Activate("quendral://open?somewhere=else");
  // An unknown query opens nothing, so the sum stays at one picker and one form.
  EXPECT_EQ(forms + pickers, 2);
}

TEST_F(StartupTest, TheSettingsSecretIsMadeOnceAndKeepsStoredValuesReadable) {
  const auto first = AppSettingsFile::LoadOrCreate();
  ASSERT_TRUE(first);
  EXPECT_TRUE(AppSettingsFile::IsLettersAndDigits(first->password, 12));
  EXPECT_TRUE(AppSettingsFile::IsLettersAndDigits(first->salt, 17));
  const auto perms = std::filesystem::status(AppSettingsFile::Path()).permissions();
  // The mask keeps only the group and other bits, which must all be clear: 0600 passes, while 0640
  // would leave the group's read bit.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  ASSERT_TRUE(Engine::EncryptedPrefs::Init(first->password, first->salt));
  ASSERT_TRUE(Engine::EncryptedPrefs::SetString("logincredentials", "{\"username\":\"ann\"}"));
  // Saved before the reset below, which stands for the end of the process: only what is on disk
  // reaches the next run.
  ASSERT_TRUE(Engine::Prefs::Save());

  // The next run of the app: a fresh world over the same data folder.
  Engine::Statics::ResetAll();
  const auto second = AppSettingsFile::LoadOrCreate();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->password, first->password);
  EXPECT_EQ(second->salt, first->salt);
  ASSERT_TRUE(Engine::EncryptedPrefs::Init(second->password, second->salt));
  // The value can be read only if both password and salt came back unchanged, so this proves more
  // than the two comparisons above.
  EXPECT_EQ(Engine::EncryptedPrefs::GetString("logincredentials"), "{\"username\":\"ann\"}");

  // Two installations do not share a secret.
  EXPECT_NE(AppSettingsFile::RandomLettersAndDigits(12), first->password);
}

TEST_F(StartupTest, ANewSecretThatReplacesALostOneIsLoggedAsSuch) {
  const auto first = AppSettingsFile::LoadOrCreate();
  ASSERT_TRUE(first);
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 0) << "a first run with nothing enciphered is quiet";
  ASSERT_TRUE(Engine::EncryptedPrefs::Init(first->password, first->salt));
  ASSERT_TRUE(Engine::EncryptedPrefs::SetString("logincredentials", "{}"));
  ASSERT_TRUE(Engine::Prefs::Save());

  Engine::Statics::ResetAll();
  // The file with the secret goes, but the enciphered value stays in the saved preferences. That
  // leftover is what tells a lost secret from a first run, which logs no error.
  ASSERT_TRUE(Engine::Files::Delete(AppSettingsFile::Path()));
  const auto second = AppSettingsFile::LoadOrCreate();
  ASSERT_TRUE(second);
  EXPECT_NE(second->password, first->password);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "a new secret replaces the lost one"));
}

// Forks six processes that call LoadOrCreate at the same moment with no file present, and collects
// the secret each one reports. All six must report the secret that ends up on disk; a process that
// returned its own unsaved secret would encipher values that no later run could read. Ten rounds
// give a race more chances to show.
TEST_F(StartupTest, FirstRunsAtOnceAllUseTheOneSecretThatWasWritten) {
  constexpr int kRuns = 6;
  for (int round = 0; round < 10; ++round) {
    Engine::Files::Delete(AppSettingsFile::Path());
    // Nothing is written to this pipe. The children block reading it, and closing the last write
    // end gives them all end of file together.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<std::pair<pid_t, int>> runs;
    for (int r = 0; r < kRuns; ++r) {
      // Each child answers through its own pipe, so answers cannot mix.
      int out[2];
      ASSERT_EQ(pipe(out), 0);
      const pid_t child = fork();
      if (child == 0) {
        // The child inherits a copy of the write end. If it stayed open, the child's own read
        // would not see end of file and would wait for ever.
        close(gate[1]);
        char ignored;
        (void)!read(gate[0], &ignored, 1);  // every run starts when the gate closes
        const auto cipher = AppSettingsFile::LoadOrCreate();
        // A secret is 12 + 17 = 29 characters, which fits the pipe and the parent's 64-byte
        // buffer, so the write does not wait for the reader. "none" can't be taken for a secret.
        const std::string said = cipher ? cipher->password + cipher->salt : "none";
        (void)!write(out[1], said.data(), said.size());
        // Leaves without exit handlers or flushing copied output buffers, and keeps the child from
        // running the rest of the tests.
        _exit(0);
      }
      // With the parent's write end closed, reading from a child that died without an answer gives
      // end of file instead of blocking.
      close(out[1]);
      runs.emplace_back(child, out[0]);
    }
    close(gate[0]);
    // This closes the last write end and releases the children; it must come after the loop has
    // forked them all.
    close(gate[1]);
    std::set<std::string> secrets;
    for (const auto& [child, out] : runs) {
      char buffer[64] = {};
      const ssize_t n = read(out, buffer, sizeof buffer);
      close(out);
      waitpid(child, nullptr, 0);
      // A failed read gives -1, which is raised to 0 and becomes an empty string. That differs
      // from the stored secret, so the comparison below fails. Equal answers collapse in the set,
      // leaving one element when all agree.
      secrets.insert(std::string(buffer, static_cast<size_t>(std::max<ssize_t>(n, 0))));
    }
    const auto stored = AppSettingsFile::LoadOrCreate();
    ASSERT_TRUE(stored);
    EXPECT_EQ(secrets, std::set<std::string>{stored->password + stored->salt}) << "round " << round;
  }
}

TEST_F(StartupTest, AnUnusableSettingsFileIsReportedAndLeftAsItIs) {
  // In order: text that is not JSON, JSON that is not an object, a password of 5 characters, one
  // of 12 characters with a "!" in it, and a file without a salt.
  const std::string damaged[] = {
      "not json at all",
      "[1, 2]",
      R"({"settingsPassword": "short", "settingsSalt": "abcdefghijklmnopq"})",
      R"({"settingsPassword": "abcdefghijk!", "settingsSalt": "abcdefghijklmnopq"})",
      R"({"settingsPassword": "abcdefghijkl"})",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(Engine::Files::WriteAtomic(AppSettingsFile::Path(), text));
    // Cleared for each text, so that the count of 1 below belongs to this text alone.
    engine.log().Clear();
    EXPECT_FALSE(AppSettingsFile::LoadOrCreate());
    EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 1);
    // The file must not be overwritten, because a new secret could not read values enciphered with
    // the old one.
    EXPECT_EQ(Engine::Files::ReadText(AppSettingsFile::Path()), text);
  }

  // Start-up goes on to the hub with the enciphered store closed.
  Boot();
  // The last damaged text is still on disk during this boot, which is why the store stays closed.
  EXPECT_FALSE(Engine::EncryptedPrefs::IsInitialised());
  EXPECT_TRUE(StepUntilJournal("loading complete", 60));
  EXPECT_EQ(Loader::ActiveScene()->name(), "Mother_Universal");
}

TEST_F(StartupTest, TheMemoryCheckWarnsBelow512Megabytes) {
  // 512 is the lowest size that passes. 511 comes last so that its alert is still open for the
  // checks after the loop.
  for (int megabytes : {512, 4096, 511}) {
    Engine::Device::SetSystemMemorySize(megabytes);
    // Closes what an earlier pass may have opened, so IsOpen speaks for this size only.
    UserAlert::ForceClose();
    engine.LoadScene(Engine::Str("Check", megabytes), [](Engine::Scene& scene) {
      scene.CreateRoot("Check")->AddComponent<Common::Init::MemoryCheck>();
    });
    engine.Step();
    EXPECT_EQ(UserAlert::IsOpen(), megabytes < 512) << megabytes;
  }
  const UserAlert::Shown* alert = UserAlert::Current();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->heading, "Warning");
  EXPECT_EQ(alert->message, "Sorry, your system memory is too low to use this app.");
  // The alert has neither button, so it offers the player no way past it.
  EXPECT_FALSE(alert->showConfirm);
  EXPECT_FALSE(alert->showCancel);
  EXPECT_TRUE(engine.log().Contains("System memory too low: 511"));
  EXPECT_FALSE(engine.log().Contains("System memory too low: 512"));
}

TEST_F(StartupTest, TheOrientationFollowsTheScenes) {
  using Engine::ScreenOrientation;
  // The scene is loaded with build index 0, as the start-up scene is. DoNotDestroy keeps the root,
  // and with it the orientation component, through the Single loads below.
  engine.LoadScene("Start", [](Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateRoot("Orientation");
    root->AddComponent<Common::Init::DoNotDestroy>();
    root->AddComponent<AppOrientation>();
  }, 0);
  Engine::SceneManager::Register("Extra", -1, [](Engine::Scene&) {});
  Engine::SceneManager::Register("Dohven_3H", -1, [](Engine::Scene&) {});
  // Loads by name and steps until the load is done, so the orientation can be read straight after
  // the call. Before each load the test sets an orientation that differs from the one a wrong rule
  // would give.
  auto load = [&](const char* name, Engine::LoadSceneMode mode) {
    auto op = Engine::SceneManager::LoadSceneAsync(name, mode);
    ASSERT_TRUE(engine.StepUntil([op] { return op->isDone(); }, 10));
  };

  // An additive load while the start-up scene is active turns the screen to portrait.
  Engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  load("Extra", Engine::LoadSceneMode::Additive);
  EXPECT_EQ(Engine::Screen::orientation(), ScreenOrientation::Portrait);
  // The hub keeps what it has.
  Engine::Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  load("Mother_Universal", Engine::LoadSceneMode::Single);
  EXPECT_EQ(Engine::Screen::orientation(), ScreenOrientation::LandscapeRight);
  // Any other scene is landscape.
  Engine::Screen::SetOrientation(ScreenOrientation::Portrait);
  load("Dohven_3H", Engine::LoadSceneMode::Single);
  EXPECT_EQ(Engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
  // So is a connection poll.
  Engine::Screen::SetOrientation(ScreenOrientation::Portrait);
  Loader::OnPollNetworkStart.Raise();
  EXPECT_EQ(Engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);

  // Only while enabled.
  AppOrientation::Instance()->SetEnabled(false);
  // Portrait is set again because both the load and the poll could turn the screen to landscape;
  // if it stays, neither was heard.
  Engine::Screen::SetOrientation(ScreenOrientation::Portrait);
  load("Extra", Engine::LoadSceneMode::Additive);
  Loader::OnPollNetworkStart.Raise();
  EXPECT_EQ(Engine::Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(StartupTest, APermissionRequestsCallbackRunsOnTheNextResume) {
  using Common::Core::Android::PermissionManager;
  engine.LoadScene("Permissions",
                   [](Engine::Scene& scene) { scene.CreateRoot("Permissions")->AddComponent<PermissionManager>(); });
  PermissionManager* permissions = PermissionManager::Instance();
  ASSERT_NE(permissions, nullptr);
  int calls = 0;
  // The name is requested twice, once as given and once with the "android.permission." prefix.
  permissions->RequestPermissions({"CAMERA"}, [&] { ++calls; });
  EXPECT_THAT(Engine::Permissions::Requested(), ElementsAre("CAMERA", "android.permission.CAMERA"));
  EXPECT_EQ(calls, 0);
  // A callback waits for the resume, the second notice here, because the system's permission
  // dialog pauses the app while it is open.
  auto pauseAndResume = [] {
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
  };
  pauseAndResume();
  EXPECT_EQ(calls, 1);
  pauseAndResume();
  EXPECT_EQ(calls, 1);  // no request outstanding
  // An empty callback does not replace the stored one, so the request still has something to run
  // at the resume.
  permissions->RequestPermissions({"CAMERA"}, {});
  pauseAndResume();
  EXPECT_EQ(calls, 2);  // the earlier callback again

  Engine::Permissions::SetGranted("CAMERA", false);
  EXPECT_FALSE(permissions->PermissionGranted("CAMERA"));
  Engine::Permissions::SetGranted("CAMERA", true);
  EXPECT_TRUE(permissions->PermissionGranted("CAMERA"));

  permissions->CreateAlertDialog("Camera", "Allow the camera?", "Allow", {}, {});
  ASSERT_NE(UserAlert::Current(), nullptr);
  EXPECT_EQ(UserAlert::Current()->heading, "Camera");
  EXPECT_EQ(UserAlert::Current()->confirmLabel, "Allow");
  // The test passes a label for the confirm button only; "Cancel" is supplied by the dialog
  // itself, and the button shows although both callbacks are empty.
  EXPECT_EQ(UserAlert::Current()->cancelLabel, "Cancel");
  EXPECT_TRUE(UserAlert::Current()->showCancel);
}

TEST_F(StartupTest, ForcedOutcomesAreAllowedOutsideTheFullAppAndInTrainingMode) {
  EXPECT_TRUE(GaffChecker::CanGaff());  // a game scene run by itself
  // Loading a FullGameResponder is what marks the app as full, and from then on forced outcomes
  // depend on training mode.
  engine.LoadScene("Full", [](Engine::Scene& scene) {
    scene.CreateRoot("Full")->AddComponent<Common::Init::FullGameResponder>();
  });
  EXPECT_TRUE(Common::Init::FullGameResponder::IsFullGame());
  EXPECT_FALSE(GaffChecker::CanGaff());
  bool training = false;
  // The hook captures the flag by reference, so changing it below changes the answer without
  // setting the hook again. CanGaff has to ask each time and not keep an earlier answer.
  AppHooks::shell.IsTrainingMode = [&] { return training; };
  EXPECT_FALSE(GaffChecker::CanGaff());
  training = true;
  EXPECT_TRUE(GaffChecker::CanGaff());
}

}  // namespace
