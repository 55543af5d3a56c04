// The frames of a run off real time (headless, screenshots) against work that ends on the wall clock: a click
// waits, its frames uncounted, for an object that comes in later, each fixed step first finishes the machine's
// own queued file work, and a stop asked while a screenshot run waits on a click ends it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/AppHost.h"
#include "app/AppOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/io/WorldEpoch.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
  AppHost::RunHeadless(20, [] { return false; }, {AppOptions::Step::Click("Canvas/Later")});
  EXPECT_EQ(presses, 1);
  // The frames it waited are not counted: the run's end keeps its distance from the press.
  EXPECT_GE(clock->frames - framesAtPress, 20 - 5 - 2);
}

// A run's steps fill a form as a player at a keyboard does: a click into the first field, typing, Tab to the next
// one, typing, Return to send.
TEST(AppHostTest, TypingAndKeysFillAFormFieldByFieldAndReturnSends) {
  Engine::Testing::Harness engine;
  Engine::InputField* email = nullptr;
  Engine::InputField* password = nullptr;
  int sent = 0;
  engine.LoadScene("Form", [&](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    email = Engine::UI::NewInputField(canvas, "E-mail", Engine::UI::At(0, 100, 400, 50), "E-mail",
                                      Engine::InputField::ContentType::EmailAddress);
    password = Engine::UI::NewInputField(canvas, "Password", Engine::UI::At(0, 0, 400, 50), "Password",
                                         Engine::InputField::ContentType::Password);
    Engine::Button* send = Engine::UI::NewButton(canvas, "Send", "ui_button_blue", "SEND", Engine::UI::At(0, -100, 200, 80),
                                                 [&sent] { ++sent; });
    Engine::UI::MakeForm(canvas, {email, password}, send);
  });
  using Kind = AppOptions::Step::Kind;
  const std::vector<AppOptions::Step> steps = {AppOptions::Step::Click("Canvas/E-mail"), {Kind::Type, "hanna@example.com"},
                                               *AppOptions::KeyStep("Tab"), {Kind::Type, "Secret 123!"},
                                               *AppOptions::KeyStep("Return")};
  AppHost::RunHeadless(5 + 60 * 5 + 2, [] { return false; }, steps);
  EXPECT_EQ(email->text(), "hanna@example.com");
  EXPECT_EQ(password->text(), "Secret 123!");
  EXPECT_EQ(engine.TextOf("Canvas/Password/Text"), "***********");
  EXPECT_EQ(sent, 1);
}

// The paths --list-clicks prints are those a click can press: not a hidden, greyed-out, covered or off-screen one.
TEST(AppHostTest, TheListedClicksAreTheControlsAClickReaches) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Table", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::UI::NewButton(canvas, "Deal", "ui_button_blue", "DEAL", Engine::UI::At(-300, 0, 200, 80));
    Engine::UI::NewButton(canvas, "Hidden", "ui_button_blue", "HIDDEN", Engine::UI::At(0, 200, 200, 80))->gameObject()->SetActive(false);
    Engine::UI::NewButton(canvas, "Greyed", "ui_button_blue", "GREYED", Engine::UI::At(0, -200, 200, 80))->interactable = false;
    Engine::UI::NewButton(canvas, "Away", "ui_button_blue", "AWAY", Engine::UI::At(2000, 0, 200, 80));
    Engine::UI::NewButton(canvas, "Covered", "ui_button_blue", "COVERED", Engine::UI::At(300, 0, 200, 80));
    Engine::UI::NewImage(canvas, "Cover", "ui_white", Engine::UI::At(300, 0, 400, 200));
  });
  testing::internal::CaptureStdout();
  AppHost::PrintClickables();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Canvas/Deal\n");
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
  options.steps = {AppOptions::Step::Click("Canvas/NeverShown")};
  int asked = 0;
  // The stop comes in the click's wait, a few of its fixed steps after the run began.
  EXPECT_EQ(AppHost::RunScreenshot(options, [&asked] { return ++asked > 12; }), 1);
  EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}
#endif

}  // namespace
