// The training light: one colour at a time through SetColor, several through the single setters.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "poker/trainer/ui/TrainingTrafficLightController.h"

using Common::Stoplight::TrainingTrafficLightController;
using Color = TrainingTrafficLightController::Color;

namespace {

TEST(TrainingTrafficLightControllerTest, ShowsTheLightsItIsAskedFor) {
  Engine::Testing::Harness engine;
  TrainingTrafficLightController* light = nullptr;
  engine.LoadScene("Training", [&](Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateRoot("Light");
    light = root->AddComponent<TrainingTrafficLightController>();
    light->red = root->CreateChild("Red");
    light->yellow = root->CreateChild("Yellow");
    light->green = root->CreateChild("Green");
  });
  // Reads the three objects anew on each call, in the order red, yellow, green. It dereferences
  // all of them, so it can't be used once one is destroyed.
  const auto shown = [&] {
    return std::array<bool, 3>{light->red->activeSelf(), light->yellow->activeSelf(), light->green->activeSelf()};
  };
  EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false}));  // enabling hid them

  light->SetColor(Color::Green);
  EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, true}));
  light->SetColor(Color::Red);
  EXPECT_EQ(shown(), (std::array<bool, 3>{true, false, false}));
  // The single setter adds to what is lit: red stays on from the SetColor before it.
  light->SetYellow();
  EXPECT_EQ(shown(), (std::array<bool, 3>{true, true, false}));
  // A value of 3 lights nothing, and still clears the red and yellow left on above.
  light->SetColor(static_cast<Color>(3));
  EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false}));

  // Green is lit first so that switching off and on again has a light to hide.
  light->SetGreen();
  light->SetEnabled(false);
  light->SetEnabled(true);
  EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false}));

  // A light that is gone is left out.
  Engine::Destroy(light->yellow.Get());
  engine.Step();
  // Asking for the missing colour only has to return; the red after it shows the remaining lights
  // still answer.
  light->SetColor(Color::Yellow);
  light->SetColor(Color::Red);
  EXPECT_TRUE(light->red->activeSelf());
}

}  // namespace
