// The small in-game effects on their own objects, driven by the engine's clock: the bet hint's show-and-hide
// cycle, the blinking label, the fixed win label and the frame animations with their chain.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "shell/effects/BetNagFlasher.h"
#include "shell/effects/FixedWinText.h"
#include "shell/effects/FrameAnimator.h"
#include "shell/effects/FrameAnimatorChain.h"
#include "shell/effects/ImageFlash.h"

namespace {

using namespace Common::Core::UI;
using Engine::GameObject;

// Holds a fresh engine with one canvas for each test. The members are initialised before the
// constructor's body runs, so the canvas set by the scene builder is not overwritten by its null
// default.
class SmallEffectsTest : public ::testing::Test {
 protected:
  SmallEffectsTest() {
    engine.LoadScene("Effects", [this](Engine::Scene& scene) { canvas = Engine::UI::NewCanvas(scene, "Canvas"); });
  }
  // An image with a label below it, under the canvas.
  GameObject* Picture(const char* name) {
    // The name ends the object's path, so Picture("Spark") is later read as "Canvas/Spark". The
    // label is there to show what happens to an image's children.
    Engine::Image* image = Engine::UI::NewImage(canvas, name, "ui_pill", Engine::UI::At(0, 0, 200, 60));
    Engine::UI::NewText(image->gameObject(), "Label", "BET MAX FOR THE BONUS", Engine::UI::Fill());
    return image->gameObject();
  }
  Engine::Testing::Harness engine;
  GameObject* canvas = nullptr;
};

TEST_F(SmallEffectsTest, TheBetHintShowsAfterItsDelayThenCyclesAndRestartsWhenEnabledAgain) {
  GameObject* hint = Picture("Hint");
  auto* flasher = hint->AddComponent<BetNagFlasher>();
  EXPECT_FALSE(flasher->IsShowing());
  EXPECT_FALSE(hint->Find("Label")->activeSelf());  // the children follow the image
  // The delay is bracketed, not hit exactly: hidden at 8.9 s and shown at 9.1 s. The hint is gone
  // again 2.1 s later, and after another 9.1 s it is back.
  engine.Advance(8.9);
  EXPECT_FALSE(flasher->IsShowing());
  engine.Advance(0.2);
  EXPECT_TRUE(flasher->IsShowing());
  EXPECT_TRUE(hint->Find("Label")->activeSelf());
  engine.Advance(2.1);
  EXPECT_FALSE(flasher->IsShowing());
  engine.Advance(9.1);
  EXPECT_TRUE(flasher->IsShowing());

  flasher->SetText("BET 5 COINS");
  EXPECT_EQ(flasher->text->text, "BET 5 COINS");
  // Switched off while the hint is showing, so coming back hidden proves that the cycle starts
  // over and does not resume.
  hint->SetActive(false);
  hint->SetActive(true);
  EXPECT_FALSE(flasher->IsShowing());
  engine.Advance(8.5);
  EXPECT_FALSE(flasher->IsShowing());  // the full delay again
  engine.Advance(0.6);
  EXPECT_TRUE(flasher->IsShowing());
}

TEST_F(SmallEffectsTest, ABlinkingLabelTogglesEveryIntervalWhileItMayFlash) {
  Engine::Text* label = Engine::UI::NewText(canvas, "Blink", "PRESS DEAL", Engine::UI::At(0, 0, 200, 40));
  auto* flash = label->gameObject()->AddComponent<ImageFlash>();
  // With no image assigned, the effect works on the label beside it.
  EXPECT_EQ(flash->image.Get(), nullptr);
  // The checks fall at 0.2, 0.3 and 0.55 s, on either side of the toggles: shown, hidden, shown
  // again. An interval of a quarter second, toggling at 0.25 and 0.5, fits all three.
  engine.Advance(0.2);
  EXPECT_TRUE(label->enabled());
  engine.Advance(0.1);
  EXPECT_FALSE(label->enabled());
  engine.Advance(0.25);
  EXPECT_TRUE(label->enabled());
  flash->doFlash = false;
  engine.Advance(1.0);
  EXPECT_TRUE(label->enabled());
}

TEST_F(SmallEffectsTest, TheFixedWinLabelClearsAtEachDealAndBetChangeAndShowsTheWin) {
  Engine::Text* label = Engine::UI::NewText(canvas, "Win", "", Engine::UI::At(0, 0, 200, 40));
  auto* win = label->gameObject()->AddComponent<FixedWinText>();
  EXPECT_EQ(FixedWinText::Instance(), win);
  // The label was built with no text, so the component itself puts the resting "WIN" there.
  EXPECT_EQ(label->text, "WIN");
  // Zero is a result to show, distinct from the cleared label.
  win->SetWin(0);
  EXPECT_EQ(label->text, "WIN 0");
  using Common::Core::MessengerMessage;
  using Common::Core::PublicMessengerMessage;
  PublicMessengerMessage<Common::Core::PublicMessengerMessageType::DealEvaluationsBegin>::Broadcast(true);
  EXPECT_EQ(label->text, "WIN");
  // A win is put back first, so that the bet change has something to clear.
  win->SetWin(25);
  MessengerMessage<Common::Core::MessengerMessageType::UpdateBetNumbers>::Broadcast(true);
  EXPECT_EQ(label->text, "WIN");
  // Without a dealing system the count-up's end leaves the label.
  MessengerMessage<Common::Core::MessengerMessageType::RollUpFinished>::Broadcast(0.0f);
  EXPECT_EQ(label->text, "WIN");
}

TEST_F(SmallEffectsTest, AFrameAnimationRunsByElapsedTimeAndEndsOnItsLastFrameUnlessItLoops) {
  GameObject* object = Picture("Spark");
  auto* animator = object->AddComponent<FrameAnimator>();
  for (int i = 0; i < 10; ++i) animator->Frames.push_back("spark_" + std::to_string(i));
  // Read before FrameTime is set below, so this length comes from the default picture time.
  EXPECT_FLOAT_EQ(animator->Length(), 0.41f);
  animator->FrameTime = 0.05f;  // three engine frames (1/60 s) per picture
  animator->SetInitialFrame();
  EXPECT_EQ(engine.SpriteOf("Canvas/Spark"), "spark_0");
  animator->Play();
  EXPECT_TRUE(animator->IsPlaying());
  // 0.26 s at 0.05 s a picture is 5.2 pictures, hence spark_5; stopping just past 0.25 keeps the
  // check off the boundary. The next 0.5 s goes beyond the ten pictures' 0.5 s in all, so the run
  // ends and spark_9 stays.
  engine.Advance(0.26);
  EXPECT_EQ(engine.SpriteOf("Canvas/Spark"), "spark_5");
  engine.Advance(0.5);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(engine.SpriteOf("Canvas/Spark"), "spark_9");

  // Pictures shorter than a frame are skipped, never waited for.
  animator->FrameTime = 0.005f;
  // One engine frame of about 0.0167 s spans three pictures of 0.005 s, so an animator that moved
  // one picture per frame would be caught showing spark_1.
  animator->Play();
  engine.Step(1);
  EXPECT_NE(engine.SpriteOf("Canvas/Spark"), "spark_1");

  animator->loop = true;
  animator->FrameTime = 0.05f;
  animator->Play();
  // Two seconds is four full runs of 0.5 s, so still playing means it has wrapped. Deactivating
  // the object is what stops it below.
  engine.Advance(2.0);
  EXPECT_TRUE(animator->IsPlaying());
  object->SetActive(false);
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(SmallEffectsTest, AChainPlaysItsStepsInOrderRepeatingALoopedStepItsTimes) {
  // Gives each step its own picture and animator under the canvas, at 0.05 s a picture, so a
  // step's length is its picture count times that.
  auto make = [this](const char* name, int frames) {
    auto* animator = Picture(name)->AddComponent<FrameAnimator>();
    for (int i = 0; i < frames; ++i) animator->Frames.push_back(std::string(name) + std::to_string(i));
    animator->FrameTime = 0.05f;
    return animator;
  };
  auto* chain = canvas->AddComponent<FrameAnimatorChain>();
  // Intro lasts 3 x 0.05 = 0.15 s and is not looped, so its count of 0 does not keep it from
  // playing once. Pulse lasts 0.1 s and plays twice.
  chain->animationSequence = {{make("Intro", 3), false, 0}, {make("Pulse", 2), true, 2}};
  // Starts the chain at its first step, so the sequence has to be filled in before.
  chain->ResetStep();
  EXPECT_EQ(chain->currentIndex, 0);
  engine.Advance(0.2);
  EXPECT_EQ(chain->currentIndex, 1);
  // At 0.32 s the first pass of Pulse, due to end near 0.25 s, is over and the second is under
  // way: same index, one loop counted.
  engine.Advance(0.12);
  EXPECT_EQ(chain->currentIndex, 1);
  EXPECT_EQ(chain->currentLoop, 1);  // the looped step plays twice
  engine.Advance(0.3);
  // An index equal to the number of steps marks the finished chain.
  EXPECT_EQ(chain->currentIndex, 2);
  EXPECT_FALSE(chain->IsRunning());
  EXPECT_TRUE(engine.log().Contains("Anim sequence complete"));
}

}  // namespace
