// Themes: the default after the first login, an applied theme painted at once and on later scenes, the theme
// kept across a restart, logout back to pure red with the stored theme reloaded at the next login, the low 8
// bits of a channel, and the theme button.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/theme/ThemeButton.h"
#include "foundation/theme/ThemeManager.h"

namespace {

using Common::Core::AppHooks;
using Common::Theme::Theme;
using Common::Theme::ThemeManager;

// One run of the app: its own engine world over a data folder that outlives it.
struct AppRun {
  // The events outlive the engine world: the world's shutdown disables the theme manager, which lets go of them.
  Engine::Event<> onLogin, onLogout;
  Engine::Event<const Theme&> themeApplied;
  Engine::Testing::Harness engine;
  ThemeManager* themes = nullptr;

  AppRun() {
    AppHooks::backend.OnLoginEvent = [this] { return &onLogin; };
    AppHooks::backend.OnLogoutEvent = [this] { return &onLogout; };
    AppHooks::backend.GetVkey = [] { return std::string("device-7"); };
    AppHooks::hub.OnThemeAppliedEvent = [this] { return &themeApplied; };
    engine.LoadScene("Init_Universal", [this](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Themes");
      Engine::DontDestroyOnLoad(root);
      themes = root->AddComponent<ThemeManager>();
    });
    LoadScene("Mother_Universal");
  }
  // A scene with a themed frame, an untagged one, and a themed object without an image.
  void LoadScene(const std::string& name) {
    engine.LoadScene(name, [](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::UI::NewImage(canvas, "Frame", "ui_frame", Engine::UI::Fill())->gameObject()->SetTag("Themed");
      Engine::UI::NewImage(canvas, "Plain", "ui_frame", Engine::UI::Fill());
      canvas->CreateChild("Bare")->SetTag("Themed");
      Engine::GameObject* hidden = Engine::UI::NewImage(canvas, "Hidden", "ui_frame", Engine::UI::Fill())->gameObject();
      hidden->SetTag("Themed");
      hidden->SetActive(false);
    });
  }
  Engine::Color Colour(const char* path) const {
    return engine.Find(std::string("Canvas/") + path)->GetComponent<Engine::Image>()->color;
  }
};

constexpr Engine::Color kRed{1, 0, 0, 1};

TEST(ThemeManagerTest, AnAppliedThemeIsPaintedKeptAcrossARestartAndResetOnLogout) {
  Engine::ScopedDataFolder data;
  const Theme teal{0, 3, 0, 128, 128};
  {
    AppRun run;
    EXPECT_EQ(run.Colour("Frame"), kRed);  // before any login the loaded scene takes the default
    run.onLogin.Raise();
    EXPECT_EQ(run.Colour("Frame"), kRed);  // nothing stored: the default
    EXPECT_EQ(run.Colour("Hidden"), kRed);
    EXPECT_EQ(run.Colour("Plain"), Engine::Color::white());

    run.themeApplied.Raise(teal);
    EXPECT_EQ(run.Colour("Frame"), teal.PaintColour());
    run.LoadScene("Halvory_3H");
    EXPECT_EQ(run.Colour("Frame"), teal.PaintColour());
    EXPECT_EQ(run.themes->activeTheme, teal);
  }
  AppRun restarted;
  restarted.onLogin.Raise();
  EXPECT_EQ(restarted.Colour("Frame"), teal.PaintColour());
  EXPECT_EQ(Engine::Prefs::GetString("BrellixTheme_device-7"),
            R"({"backgroundIndex":0,"presetIndex":3,"colorR":0,"colorG":128,"colorB":128})");

  restarted.onLogout.Raise();
  EXPECT_EQ(restarted.Colour("Frame"), kRed);
  EXPECT_EQ(restarted.themes->activeTheme, ThemeManager::DefaultTheme());
  restarted.LoadScene("Mother_Universal");
  EXPECT_EQ(restarted.Colour("Frame"), kRed);
  restarted.onLogin.Raise();
  EXPECT_EQ(restarted.Colour("Frame"), teal.PaintColour());  // the stored theme, not the default
  // A further login event while logged in changes nothing.
  restarted.themes->activeTheme = Theme{};
  restarted.onLogin.Raise();
  EXPECT_EQ(restarted.themes->activeTheme, Theme{});
}

TEST(ThemeManagerTest, AChannelPaintsItsLowEightBits) {
  const Theme odd{0, -1, 300, 256, 511};
  EXPECT_EQ(odd.PaintColour(), Engine::Color(44 / 255.0f, 0, 1, 1));
}

TEST(ThemeButtonTest, ItsActionIsReplacedItsLabelSetAndAnUnusableOneLooksUnusable) {
  Engine::Testing::Harness engine;
  Common::Theme::ThemeButton* themed = nullptr;
  engine.LoadScene("Hub", [&](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    themed = Engine::UI::NewButton(canvas, "Play", "ui_button_blue", "PLAY", Engine::UI::At(0, 0, 200, 80))
                 ->gameObject()
                 ->AddComponent<Common::Theme::ThemeButton>();
  });
  int first = 0, second = 0;
  themed->SetListener([&] { ++first; });
  ASSERT_TRUE(engine.Click("Canvas/Play"));
  themed->SetListener([&] { ++second; });
  ASSERT_TRUE(engine.Click("Canvas/Play"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  themed->SetLabel("PLAY NOW");
  EXPECT_EQ(engine.TextOf("Canvas/Play"), "PLAY NOW");
  themed->SetInteractable(false);
  engine.Click("Canvas/Play");
  EXPECT_EQ(second, 1);
  // Unusable, it looks it: the button's disabled tint, not the colour it had while usable.
  engine.Step();
  Engine::Button* button = themed->GetButton();
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.disabledColor);
  themed->SetInteractable(true);
  engine.Step();
  EXPECT_NE(button->targetGraphic->tint(), button->colors.disabledColor);
  ASSERT_TRUE(engine.Click("Canvas/Play"));
  EXPECT_EQ(second, 2);
}

}  // namespace
