// The frames of a run off real time (headless, screenshots) against work that ends on the wall clock: a click
// waits, its frames uncounted, for an object that comes in later, each fixed step first finishes the machine's
// own queued file work, and a stop asked while a screenshot run waits on a click ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AppHost.h"
#include "app/AppOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/io/WorldEpoch.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shows its object's child on the wall clock, as an answer from a server would, and counts the frames.
class ShownLater : public Engine::Behaviour {
 public:
  Engine::GameObject* later = nullptr;
  Clock::time_point at;
  int frames = 0;

 protected:
  void Update() override {
    ++frames;
    if (later != nullptr && !later->activeSelf() && Clock::now() >= at) later->SetActive(true);
  }
};

TEST(AppHostTest, AClickWaitsUncountedForAnObjectTheWallClockBringsIn) {
  Engine::Testing::Harness engine;
  ShownLater* clock = nullptr;
  Engine::Button* button = nullptr;
  engine.LoadScene("Table", [&](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    button = Engine::UI::NewButton(canvas, "Later", "ui_button_blue", "LATER", Engine::UI::At(0, 0, 200, 80));
    button->gameObject()->SetActive(false);
    clock = canvas->AddComponent<ShownLater>();
    clock->later = button->gameObject();
    clock->at = Clock::now() + std::chrono::milliseconds(300);
  });
  int presses = 0, framesAtPress = 0;
  button->onClick.AddListener([&] {
    ++presses;
    framesAtPress = clock->frames;
  });

  // Twenty fast frames pass long before 300 ms: the click, due at frame 5, waits for the button and presses it.
  AppHost::RunHeadless(20, [] { return false; }, {"Canvas/Later"});
  EXPECT_EQ(presses, 1);
  // The frames it waited are not counted: the run's end keeps its distance from the press.
  EXPECT_GE(clock->frames - framesAtPress, 20 - 5 - 2);
}

TEST(AppHostTest, EachStepFinishesTheQueuedFileWorkFirst) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Table", [](Engine::Scene& scene) { Engine::UI::NewCanvas(scene, "Canvas"); });
  bool done = false;
  const uint64_t epoch = Engine::WorldEpoch::Current();
  // A slow read on the background queue, reporting back to the main thread.
  Engine::BackgroundQueue::Run([&done, epoch] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Engine::WorldEpoch::PostToMain(epoch, [&done] { done = true; });
  });
  AppHost::RunHeadless(2, [] { return false; });
  EXPECT_TRUE(done);
}

#ifdef QUENDRAL_APP
// A --screenshot run waiting on a click for something never shown ignored SIGTERM and Ctrl-C: its stop test was
// always false, so it sat out the click's wait and wrote its picture after all. A stop asked meanwhile ends the run,
// with no picture and status 1.
TEST(AppHostTest, AStopAskedWhileAScreenshotWaitsOnAClickEndsTheRunWithoutAPicture) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  engine.LoadScene("Table", [](Engine::Scene& scene) { Engine::UI::NewCanvas(scene, "Canvas"); });
  AppOptions options;
  options.screenshot = (folder.path() / "stopped.png").string();
  options.frames = 20;
  options.clicks = {"Canvas/NeverShown"};
  int asked = 0;
  // The stop comes in the click's wait, a few of its fixed steps after the run began.
  EXPECT_EQ(AppHost::RunScreenshot(options, [&asked] { return ++asked > 12; }), 1);
  EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}
#endif

}  // namespace
