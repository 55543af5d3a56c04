// The idle time-out: which scene loads start it, the return to the hub 3,601 seconds later with its alert, a timer
// that keeps running in the hub, the keno edition's pick state, and the message's units.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/IdleManager.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/FoundationScenes.h"

namespace Poker {
class GameState {};  // only its address travels here
}  // namespace Poker

namespace {

using Common::Core::AppHooks;
using Common::Core::FoundationScenes;
using Common::Core::PublicMessenger;
using Common::Core::PublicMessengerMessageType;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::IdleManager;
using Common::Core::Loading::New::Loader;

// Runs the idle manager in a small world made of a boot scene that holds the loader, the pop-up
// loader and the manager itself. Tests feed it through scene loads, GameStateBegins broadcasts or
// direct calls, let simulated time pass, then read IsCounting, idleTimeoutCurrent, the active
// scene and the open alert.
class IdleManagerTest : public ::testing::Test {
 protected:
  // Quarter-second frames: the hour passes in 14,400 of them.
  Engine::Testing::Harness engine{0.25};
  // Set inside the boot scene's builder, so it is null until SetUp has loaded that scene. The game
  // object owns the component, and the tests keep using this pointer across later scene loads.
  IdleManager* idle = nullptr;
  Poker::GameState waitingForDeal, dealing;

  void SetUp() override {
    FoundationScenes::Register();
    // The time-out opens the hub by name, so the name has to be registered before a timer runs
    // out.
    Engine::SceneManager::Register("Mother_Universal", 1,
                                   [](Engine::Scene& scene) { scene.CreateRoot("Hub"); });
    engine.LoadScene("Init_Universal", [this](Engine::Scene& scene) {
      FoundationScenes::BuildLoader(scene);
      FoundationScenes::BuildPopupLoader(scene);
      idle = scene.CreateRoot("IdleManager")->AddComponent<IdleManager>();
    });
    AppHooks::round.HasGameStateManager = [] { return true; };
    // States are told apart by address: waitingForDeal is the one state that counts as idle, and
    // dealing stands for every other.
    AppHooks::round.IsWaitingForDeal = [this](Poker::GameState* state) { return state == &waitingForDeal; };
  }

  void Load(const std::string& name) {
    engine.LoadScene(name, [](Engine::Scene& scene) { scene.CreateRoot("Root"); });
  }
  // Goes through the messenger instead of calling the manager, so its subscription is tested along
  // with its reaction.
  void Begin(Poker::GameState* state) {
    PublicMessenger<Poker::GameState*>::Broadcast(PublicMessengerMessageType::GameStateBegins, state);
  }
  std::string Active() const { return Loader::ActiveScene()->name(); }
};

TEST_F(IdleManagerTest, ScenesStartTheTimerUnlessTheirNameHoldsAnExemptText) {
  struct Case {
    const char* scene;
    bool starts;
  };
  const Case cases[] = {
      {"Halvory_ROOT", false}, {"Halvory_3H", true},      {"MemoryUnload", false},
      {"Mother_Universal", false}, {"InitKenoMobile", false}, {"Settings", true},
  };
  for (const Case& c : cases) {
    // An exempt load doesn't stop a running timer. Without this reset the count started by
    // Halvory_3H would still be on in the MemoryUnload row and fail it.
    idle->CeaseTimer();
    Load(c.scene);
    EXPECT_EQ(idle->IsCounting(), c.starts) << c.scene;
  }
  // An exempt load leaves a running timer counting; the additive shell scene starts one.
  Load("Halvory_3H");
  engine.Advance(10);
  Load("Mother_Universal");
  EXPECT_TRUE(idle->IsCounting());
  // Ten seconds have passed since the load. The bound is 9, so the test doesn't depend on which
  // frame the first second is counted in.
  EXPECT_GE(idle->idleTimeoutCurrent, 9);
  idle->CeaseTimer();
  Engine::SceneManager::Register("GameUI_Poker", -1, [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneAsync("GameUI_Poker", Engine::LoadSceneMode::Additive);
  engine.Step(2);
  EXPECT_TRUE(idle->IsCounting());
}

TEST_F(IdleManagerTest, WaitingForTheDealAnHourReturnsToTheHubAndSaysWhy) {
  // A _ROOT scene is exempt, so the count checked below can only come from the broadcast.
  Load("Halvory_ROOT");
  Begin(&waitingForDeal);
  ASSERT_TRUE(idle->IsCounting());
  engine.Advance(3600);
  EXPECT_EQ(Active(), "Halvory_ROOT");  // 3,600 counted seconds, then the final one
  EXPECT_EQ(idle->idleTimeoutCurrent, 3600);
  // Forty frames are ten simulated seconds, enough for the one second still to go and for the hub
  // load.
  ASSERT_TRUE(engine.StepUntil([&] { return UserAlert::IsOpen(); }, 40));
  engine.Step(2);
  EXPECT_EQ(Active(), "Mother_Universal");
  EXPECT_FALSE(idle->IsCounting());
  const UserAlert::Shown* alert = UserAlert::Current();
  EXPECT_EQ(alert->heading, "Alert");
  EXPECT_EQ(alert->message, "You have been returned to the main menu as you were idle for more than 1 hour(s).");
  EXPECT_TRUE(alert->showConfirm && alert->showCancel);
  EXPECT_EQ(alert->confirmLabel, "Confirm");
  EXPECT_EQ(alert->cancelLabel, "Cancel");
}

TEST_F(IdleManagerTest, AnyOtherStateStopsTheCountAndWaitingAgainRestartsItFromZero) {
  Load("Halvory_ROOT");
  Begin(&waitingForDeal);
  engine.Advance(3000);
  Begin(&dealing);
  EXPECT_FALSE(idle->IsCounting());
  // 3,000 and 1,000 seconds make 4,000, past the 3,601 limit, so a count that had merely been
  // hidden would have returned to the hub by now.
  engine.Advance(1000);
  EXPECT_EQ(Active(), "Halvory_ROOT");
  Begin(&waitingForDeal);
  EXPECT_EQ(idle->idleTimeoutCurrent, 0);
  // Had the count resumed at 3,000, it would run out in this stretch. Starting again from zero, it
  // ends at 3,000 and the game stays open.
  engine.Advance(3000);
  EXPECT_EQ(Active(), "Halvory_ROOT");
  // Without a game-state machine no state starts it.
  AppHooks::round.HasGameStateManager = [] { return false; };
  // The count from the previous broadcast is still running here, so the check below also shows
  // that this broadcast stops it.
  Begin(&waitingForDeal);
  EXPECT_FALSE(idle->IsCounting());
}

TEST_F(IdleManagerTest, ATimerThatFiresInTheHubShowsTheAlertAndLoadsNothing) {
  Load("Halvory_3H");
  // The hub is exempt, so the timer started by Halvory_3H survives this load and can fire in the
  // hub.
  Engine::SceneManager::LoadScene("Mother_Universal");
  engine.Step(2);
  ASSERT_EQ(Active(), "Mother_Universal");
  ASSERT_TRUE(idle->IsCounting());
  int loads = 0;
  // Added after both set-up loads, so it counts only what the timer itself causes.
  Engine::SceneManager::sceneLoaded().Add([&](Engine::Scene*, Engine::LoadSceneMode) { ++loads; });
  engine.Advance(3602);
  EXPECT_TRUE(engine.StepUntil([] { return UserAlert::IsOpen(); }, 40));
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(Active(), "Mother_Universal");
}

TEST_F(IdleManagerTest, TheKenoPickStateStartsItUnlessExtraAndBonusRoundsRunTogether) {
  // The manager picks its listeners when it is activated. It is switched off while the edition
  // flag and the keno hooks change, then on again to subscribe through them.
  idle->gameObject()->SetActive(false);
  idle->buildIsPoker = false;
  Engine::Event<const AppHooks::Keno::StateBegins&> kenoStates;
  AppHooks::keno.AddGameStateListener = [&](std::function<void(const AppHooks::Keno::StateBegins&)> listener) {
    return kenoStates.Add(std::move(listener));
  };
  AppHooks::keno.RemoveGameStateListener = [&](Engine::EventHandle handle) { kenoStates.Remove(handle); };
  idle->gameObject()->SetActive(true);
  ASSERT_EQ(kenoStates.Count(), 1u);

  kenoStates.Raise({.machineExists = true, .isPick = true});
  EXPECT_TRUE(idle->IsCounting());
  kenoStates.Raise({.machineExists = true, .isPick = false});
  EXPECT_FALSE(idle->IsCounting());
  // The pick state alone would start the timer, but both round flags together make the manager
  // ignore the message. It is sent once with the timer off and once with it on, and neither
  // changes.
  kenoStates.Raise({.machineExists = true, .isPick = true, .playingAdditionalRounds = true, .playingBonusRound = true});
  EXPECT_FALSE(idle->IsCounting());  // neither starts nor stops
  idle->StartTimer();
  kenoStates.Raise({.machineExists = true, .isPick = true, .playingAdditionalRounds = true, .playingBonusRound = true});
  EXPECT_TRUE(idle->IsCounting());
  // Deactivating removes the listener. It also has to happen before the test ends, because the
  // hooks refer to the local kenoStates.
  idle->gameObject()->SetActive(false);
  EXPECT_EQ(kenoStates.Count(), 0u);
}

TEST(IdleMessageTest, TheLargestUnitThatFitsTheSpan) {
  // Whole units are counted and the rest is dropped: 7,199 / 3,600 gives 1 hour, and 3,599 is
  // short of an hour, so 3,599 / 60 gives 59 minutes. The pairs sit on both sides of each change
  // of unit.
  const std::pair<int, const char*> cases[] = {
      {3600, "1 hour(s)"}, {7199, "1 hour(s)"}, {7200, "2 hour(s)"},
      {3599, "59 minutes(s)"}, {60, "1 minutes(s)"}, {59, "59 second(s)"},
  };
  for (const auto& [seconds, tail] : cases)
    EXPECT_EQ(IdleManager::TimeoutMessage(seconds),
              std::string("You have been returned to the main menu as you were idle for more than ") + tail + ".");
}

}  // namespace
