// The advert manager: the delay timer in unpaused game time, the round boundaries of both editions, the mended
// show rule, the rewarded-video offer after five interstitials, the settings precedence, the consent handed to
// the SDK and the SDK's events handled on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "backend/FirebaseConfig.h"
#include "community/ads/AdsConfig.h"
#include "community/ads/KenoAdManager.h"
#include "community/club/PlayersClubManager.h"
#include "engine/core/Dispatcher.h"
#include "foundation/loading/PopupLoader.h"
#include "backend/UserAPI.h"
#include "engine/platform/Application.h"
#include "keno/core/KenoGameStateManager.h"
#include "shell/menu/GameMenu.h"
#include "tests/community/AdWorld.h"

namespace Common::Core::Advertising {
namespace {

using Common::Community::Testing::AdWorld;
using Common::PlayersClub::Universal::PlayersClubManager;

bool PromptOpen() {
  const auto* loader = Common::Core::Loading::New::PopupLoader::Instance();
  return loader && loader->OpenPopupOf(Common::Core::Loading::New::PopupLoader::AdditiveSceneType::WatchRewardedAdPrompt);
}

// Plays the advert manager against a scripted SDK, world.ads, which counts loads and shows. A test
// usually enters a game scene, initialises, lets the delay run out and then raises a round
// boundary. An interstitial needs all of these: one loaded, the delay gone and the boundary
// reached.
class AdManagerTest : public ::testing::Test {
 protected:
  void StartInGame() {
    world.EnterScene(AdWorld::kGameScene);
    AdManager::Initialise();
    world.engine.Step(2);  // the first interstitial loads
  }
  // The delay runs out in the game scene; the manager then has an interstitial ready.
  void RunOutDelay() { world.Play(15.2); }

  AdWorld world;
};

TEST_F(AdManagerTest, InitialisesTheSdkWithTheKeyOfTheSettingsAndBothUnits) {
  StartInGame();
  EXPECT_EQ(world.ads.initKey, "0a1b2c3d");
  EXPECT_EQ(world.ads.initUnits, (std::vector<Engine::AdUnit>{Engine::AdUnit::RewardedVideo, Engine::AdUnit::Interstitial}));
  EXPECT_TRUE(world.ads.trackNetworkState);
  EXPECT_EQ(world.ads.validations, 1);
  EXPECT_EQ(world.ads.interstitialLoads, 1);
  EXPECT_TRUE(world.manager()->interstitialReady);
}

TEST_F(AdManagerTest, WithoutAnApplicationKeyTheSdkStaysOffAndNothingIsRequested) {
  // The key is cleared before StartInGame, because the SDK is started from there. After that even
  // a full delay and a boundary lead to no load and no show.
  AdsConfig::SetAppKey("");
  StartInGame();
  RunOutDelay();
  world.WaitingForDealBegins();
  world.engine.Step(2);
  EXPECT_FALSE(world.ads.initKey.has_value());
  EXPECT_EQ(world.ads.interstitialLoads, 0);
  EXPECT_EQ(world.ads.interstitialShows, 0);
  EXPECT_TRUE(world.engine.log().Contains("no ads application key"));
}

TEST_F(AdManagerTest, TheApplicationKeyMustBeEightLowerCaseHexDigits) {
  // Each bad key breaks one rule: upper-case letters, 7 digits, 9 digits, and a g that is no hex
  // digit. A returned value means that the key was refused, and the key in place stays.
  for (const char* bad : {"0A1B2C3D", "0a1b2c3", "0a1b2c3d4", "0a1b2c3g"}) {
    EXPECT_TRUE(AdsConfig::SetAppKey(bad).has_value()) << bad;
    EXPECT_EQ(AdsConfig::AppKey(), "0a1b2c3d") << bad << " replaced the key in place";
  }
}

TEST_F(AdManagerTest, TheTimerCountsOnlyInAGameSceneWithTheMenuClosed) {
  StartInGame();
  AdManager* manager = world.manager();
  // The delay is 15 seconds. The 14.5 played here and the 0.7 after the menu closes make 15.2, so
  // the count continues where it stopped; had the 10 seconds with the menu open counted, it would
  // have run out long before.
  world.Play(14.5);
  EXPECT_FALSE(manager->InterstitialTimerElapsed);

  // The open game menu holds the count: ten seconds with it open add nothing.
  Common::Core::UI::GameMenu::onGameMenuStateChanged.Raise(true);
  world.Play(10);
  EXPECT_FALSE(manager->InterstitialTimerElapsed);
  Common::Core::UI::GameMenu::onGameMenuStateChanged.Raise(false);
  world.Play(0.7);
  EXPECT_TRUE(manager->InterstitialTimerElapsed);
}

TEST_F(AdManagerTest, TheTimerIsPausedOutsideGameScenes) {
  struct Case {
    const char* scene;
    bool paused;
  };
  const Case cases[] = {
      {"Mother_Universal", true}, {"Store", true},       {"MemoryUnload", true},
      {"GlendorDraw_ROOT", true}, {"GameUI_Poker", false}, {AdWorld::kGameScene, false},
  };
  AdManager::Initialise();
  for (const Case& c : cases) {
    world.EnterScene(c.scene);
    EXPECT_EQ(world.manager()->InterstitialTimerPaused, c.paused) << c.scene;
    // Restarting clears the outcome of the previous scene; otherwise a delay that ran out in one
    // case could still read as elapsed in the next. The 16 seconds then exceed the delay, so what
    // decides is whether the scene pauses the timer.
    world.manager()->RestartTimer();
    world.Play(16);
    EXPECT_EQ(world.manager()->InterstitialTimerElapsed, !c.paused) << c.scene;
  }
  // The start-up scene (build index 0) counts as no game scene.
  world.engine.LoadScene("Init_Universal", [](Engine::Scene&) {}, 0);
  world.engine.Step();
  EXPECT_EQ(world.manager()->currentSceneType, AdManager::SceneType::Init);
  EXPECT_TRUE(world.manager()->InterstitialTimerPaused);
  // An additive scene does not change the type of the scene beneath it.
  world.EnterScene("Mother_Universal");
  world.EnterScene("Popup_ADDITIVE");
  EXPECT_EQ(world.manager()->currentSceneType, AdManager::SceneType::Mother);
}

TEST_F(AdManagerTest, AnInterstitialAppearsOnlyAtAWaitingForDealBoundaryOnceTheDelayRanOut) {
  StartInGame();
  // A boundary that comes while the delay still runs shows nothing and isn't remembered: once the
  // delay is out, the show needs a boundary of its own.
  world.WaitingForDealBegins();
  world.engine.Step(2);
  EXPECT_EQ(world.ads.interstitialShows, 0) << "before the delay ran out";

  RunOutDelay();
  world.DealingBegins();
  world.engine.Step(2);
  EXPECT_EQ(world.ads.interstitialShows, 0) << "not a round boundary";

  world.WaitingForDealBegins();
  // The show starts inside the raised event, before any step. interstitialActive stays set until
  // the advert is closed, which happens in the steps below.
  EXPECT_EQ(world.ads.interstitialShows, 1);
  EXPECT_TRUE(world.manager()->interstitialActive);
  world.engine.Step(3);  // the SDK shows it and the player closes it
  EXPECT_FALSE(world.manager()->interstitialActive);
  EXPECT_EQ(AdManager::interstitialsSinceRewardedPrompt, 1);
  EXPECT_TRUE(world.manager()->interstitialRequested || world.manager()->interstitialReady)
      << "the next one is asked for at once";
  // Without a poker machine the state is not waiting-for-deal, so the timer started again at once.
  EXPECT_FALSE(world.manager()->InterstitialTimerElapsed);
  world.WaitingForDealBegins();
  EXPECT_EQ(world.ads.interstitialShows, 1);
}

TEST_F(AdManagerTest, OneStillLoadingIsNotShownAndAFailedShowLetsTheNextOneThrough) {
  world.ads.interstitialFills = false;  // the first load fails
  StartInGame();
  RunOutDelay();
  AdManager* manager = world.manager();
  EXPECT_FALSE(manager->interstitialReady);
  world.WaitingForDealBegins();
  EXPECT_EQ(world.ads.interstitialShows, 0);
  EXPECT_TRUE(manager->interstitialRequested) << "the boundary asks for one";
  world.WaitingForDealBegins();
  EXPECT_EQ(world.ads.interstitialShows, 0) << "one still loading is waited for, not shown";
  // Two loads: the one at the start that failed and the one the first boundary asked for. The
  // second boundary found a request under way and added none.
  EXPECT_EQ(world.ads.interstitialLoads, 2);

  // The manager believes one is loaded, but the SDK has none: the show fails, and the next boundary can show again.
  world.engine.Step(2);
  world.ads.interstitialFills = true;
  // Setting the flag by hand makes the manager disagree with the SDK, which leads into the failed
  // show. The single show counted at the end is this failed attempt.
  manager->interstitialReady = true;
  manager->ShowInterstitial();
  world.engine.Step(3);
  EXPECT_FALSE(manager->interstitialActive);
  EXPECT_TRUE(manager->interstitialReady) << "the failed show asked for the next one";
  EXPECT_EQ(world.ads.interstitialShows, 1);
}

TEST_F(AdManagerTest, TheSixthBoundaryOffersTheRewardedVideoInsteadAndKeepsTheInterstitial) {
  world.ads.SetRewardedAvailable(true);
  StartInGame();
  for (int shown = 1; shown <= 5; ++shown) {
    // The delay starts again after a shown interstitial, so each of the five rounds has to run it
    // out before its boundary.
    RunOutDelay();
    world.WaitingForDealBegins();
    world.engine.Step(3);
    ASSERT_EQ(world.ads.interstitialShows, shown);
  }
  EXPECT_EQ(AdManager::interstitialsSinceRewardedPrompt, 5);
  RunOutDelay();
  world.WaitingForDealBegins();
  // The count of 5 has reached the prompt limit, so this boundary opens the offer in place of an
  // interstitial and sets the count back to 0.
  EXPECT_TRUE(world.engine.StepUntil(PromptOpen, 20));
  EXPECT_EQ(world.ads.interstitialShows, 5);
  EXPECT_EQ(AdManager::interstitialsSinceRewardedPrompt, 0);
  EXPECT_TRUE(world.manager()->interstitialReady) << "the loaded interstitial stays for the next boundary";
}

TEST_F(AdManagerTest, TheOfferNeedsAVideoTheConnectionAndVideosLeftToday) {
  struct Case {
    const char* name;
    bool available;
    bool connected;
    bool maxed;
  };
  // Each case breaks one condition and leaves the other two met: the last one has a video and a
  // connection but 5 of 5 videos watched. When the offer can't be made, the boundary falls back to
  // the interstitial.
  const Case cases[] = {
      {"no video", false, true, false}, {"offline", true, false, false}, {"videos used up", true, true, true}};
  StartInGame();
  for (const Case& c : cases) {
    world.ads.SetRewardedAvailable(c.available);
    world.club.player.connected = c.connected;
    auto& data = *PlayersClubManager::ClubData;
    // Both success flags are needed, since AdsMaxed is false while either record is missing and
    // the third case would then not count as used up.
    data.UserData.success = data.EarnData.success = true;
    data.UserData.videos = c.maxed ? 5 : 0;
    data.EarnData.videoMax = 5;
    // Set directly instead of showing five interstitials, and again in every pass, because the
    // interstitial shown in a pass changes the count.
    AdManager::interstitialsSinceRewardedPrompt = 5;
    RunOutDelay();
    const int shows = world.ads.interstitialShows;
    world.WaitingForDealBegins();
    world.engine.Step(3);
    EXPECT_EQ(world.ads.interstitialShows, shows + 1) << c.name << ": the interstitial shows as usual";
    EXPECT_FALSE(PromptOpen()) << c.name;
  }
}

TEST_F(AdManagerTest, RemoteConfigurationWinsOverLaterBackendSettingsAndItsDelayWaitsForTheNextRestart) {
  StartInGame();
  AdManager::SetInterstitialFrequency(100, 20);
  EXPECT_EQ(AdManager::InterstitialStart, 100);
  EXPECT_EQ(AdManager::InterstitialFrequency, 20);

  Common::Firebase::FirebaseConfig::OnAdConfigFetched.Raise({300, 40, 3, 1, 30});
  EXPECT_EQ(AdManager::InterstitialStart, 300);
  EXPECT_EQ(AdManager::RewardedAdPromptDelta, 3);
  // The last two values, 1 and 30, are read as minutes and seconds: 60 + 30 = 90.
  EXPECT_EQ(AdManager::InterstitialTimeDelay, std::chrono::seconds(90));
  AdManager::SetInterstitialFrequency(1, 2);
  EXPECT_EQ(AdManager::InterstitialStart, 300) << "a backend answer after the remote configuration is ignored";

  // The running timer keeps its 15 seconds; the next restart counts 90.
  world.Play(15.2);
  EXPECT_TRUE(world.manager()->InterstitialTimerElapsed);
  world.manager()->RestartTimer();
  // 60 seconds are below the new delay of 90 although far above the old 15; with the 30.2 after
  // them the total is 90.2 and the delay runs out.
  world.Play(60);
  EXPECT_FALSE(world.manager()->InterstitialTimerElapsed);
  world.Play(30.2);
  EXPECT_TRUE(world.manager()->InterstitialTimerElapsed);

  const AdManager::AdConfig published = AdManager::GetDefaultConfig();
  EXPECT_EQ(published, (AdManager::AdConfig{300, 40, 3, 1, 30}));
}

TEST_F(AdManagerTest, ForcedTestingValuesHoldAgainstTheBackendUntilTheNextLogout) {
  StartInGame();
  AdManager::ForceSetInterstitialFrequency(7, 8, 2);
  // The testing values block this backend answer, so the start stays at 7. After the logout clears
  // the flag, the same call gets through and sets 100.
  AdManager::SetInterstitialFrequency(100, 20);
  EXPECT_EQ(AdManager::InterstitialStart, 7);
  EXPECT_EQ(AdManager::RewardedAdPromptDelta, 2);
  world.club.SignOut();
  Common::Core::API::UserAPI::onLogout.Raise();
  EXPECT_FALSE(AdManager::useTestingInterstitialValues);
  AdManager::SetInterstitialFrequency(100, 20);
  EXPECT_EQ(AdManager::InterstitialStart, 100);
}

TEST_F(AdManagerTest, TheConsentAndDoNotSellFollowTheUserRecordWhenSignedIn) {
  struct Case {
    const char* name;
    int qvid;
    int doNotSell;
    bool consent;
    const char* doNotSellFlag;
  };
  // For a signed-in user the consent is the opposite of doNotSell. In the last case the user
  // record says 1, but qvid 0 means nobody is signed in, so that value is passed over and the
  // consent record decides.
  const Case cases[] = {{"signed in, allows", 41, 0, true, "false"},
                        {"signed in, opted out", 41, 1, false, "true"},
                        {"signed out: the consent record (accepted by default)", 0, 1, true, "false"}};
  for (const Case& c : cases) {
    world.club.player.qvid = c.qvid;
    world.club.player.doNotSell = c.doNotSell;
    AdManager::OnUserUpdatedPrivacySetting();
    EXPECT_EQ(world.ads.consent, c.consent) << c.name;
    EXPECT_EQ(world.ads.metaData["do_not_sell"], c.doNotSellFlag) << c.name;
  }
}

TEST_F(AdManagerTest, SdkEventsRaisedOnItsOwnThreadAreHandledOnTheMainThread) {
  world.ads.raiseOffMainThread = true;
  world.EnterScene(AdWorld::kGameScene);
  const std::thread::id mainThread = std::this_thread::get_id();
  // Atomic, because the listener writes them on the SDK's thread and this test reads them on the
  // main thread. flagSetWhenRaised starts as true, so the later check for false also fails if the
  // listener never ran.
  std::atomic<bool> raisedElsewhere = false;
  std::atomic<bool> flagSetWhenRaised = true;
  AdManager* manager = world.manager();
  world.ads.interstitialReady.Add([&] {
    raisedElsewhere = std::this_thread::get_id() != mainThread;
    flagSetWhenRaised = manager->interstitialReady;  // the main thread is waiting for the SDK here
  });
  bool readyOnMain = false;
  world.ads.rewardedVideoAvailabilityChanged.Add([](bool) {});
  AdManager::rewardedAdAvailable.Add([&](bool) { readyOnMain = std::this_thread::get_id() == mainThread; });

  AdManager::Initialise();
  // The load's event arrives on the SDK's thread during this step, but the manager's part is
  // posted to the main thread and runs in the next one. Hence the manager's flag is expected after
  // the second step.
  world.engine.Step();  // the SDK loads the interstitial on its thread; the manager's step is posted
  EXPECT_TRUE(raisedElsewhere);
  EXPECT_FALSE(flagSetWhenRaised) << "the handler did not touch the manager on the SDK's thread";
  world.engine.Step();
  EXPECT_TRUE(manager->interstitialReady);

  std::thread sdk([&] { world.ads.rewardedVideoAvailabilityChanged.Raise(true); });
  // After the join the event has been raised completely, so a still unset readyOnMain means that
  // the handling waits for the next main-thread step.
  sdk.join();
  EXPECT_FALSE(readyOnMain);
  world.engine.Step();
  EXPECT_TRUE(readyOnMain);
}

TEST_F(AdManagerTest, TheAppsPauseAndResumeReachTheSdk) {
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(world.ads.pauses, (std::vector<bool>{true, false}));
}

class KenoAdManagerTest : public ::testing::Test {
 protected:
  void Raise(Keno::GameState state) { Keno::KenoGameStateManager::OnGameStateBegins.Raise(state); }

  AdWorld world{AdWorld::Edition::Keno};
};

TEST_F(KenoAdManagerTest, TheBoundaryIsTheServerStepBackToPickAndARepeatedStateIsHeardOnce) {
  using Keno::GameState;
  world.EnterScene("OstrelKeno");
  AdManager::Initialise();
  world.engine.Step(2);
  world.Play(15.2);
  auto* keno = dynamic_cast<KenoAdManager*>(world.manager());
  ASSERT_NE(keno, nullptr);

  Raise(GameState::Draw);
  Raise(GameState::Pick);  // from Draw: no boundary
  EXPECT_EQ(world.ads.interstitialShows, 0);
  Raise(GameState::ServerConnection);
  Raise(GameState::ServerConnection);  // a repeat, ignored: the prior state stays the server step
  EXPECT_EQ(keno->priorState, GameState::ServerConnection);
  Raise(GameState::Pick);
  EXPECT_EQ(world.ads.interstitialShows, 1);

  // A Pick that begins again right away is no new round, even with an interstitial ready and the delay out.
  ASSERT_TRUE(world.engine.StepUntil([keno] { return keno->interstitialReady; }, 10));
  // With the delay marked as run out and an interstitial ready, the prior state is the one
  // condition left to stop a show: Pick now follows Pick, not the server step.
  keno->InterstitialTimerElapsed = true;
  Raise(GameState::Pick);
  EXPECT_EQ(world.ads.interstitialShows, 1);
}

}  // namespace
}  // namespace Common::Core::Advertising
