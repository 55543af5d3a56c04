// The theme chooser: a swatch or the sliders set the colour, applying announces it (and the theme keeper paints
// the themed objects and keeps a copy), discarding leaves everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "backend/UserAPI.h"
#include "engine/io/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/theme/ThemeManager.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/panels/ThemeInterface.h"
#include "tests/hub/HubWorld.h"
#ifdef QUENDRAL_OFFSCREEN
#include "engine/render/OffscreenRenderer.h"
#endif

namespace {

using Common::Core::AppUI::SettingsInterface;
using Common::Core::AppUI::ThemeInterface;

constexpr const char* kChooser = "PopupLoader/Content/Theme/Backdrop/Panel";

class ThemeTest : public ::testing::Test {
 protected:
  ThemeTest() {
    // The theme keeper hears the account's login and logout as the app wires it.
    Common::Core::AppHooks::backend.OnLoginEvent = [] { return &Common::Core::API::UserAPI::onLogin; };
    Common::Core::AppHooks::backend.OnLogoutEvent = [] { return &Common::Core::API::UserAPI::onLogout; };
    world.Boot();
    world.SignIn();
    applied_ = ThemeInterface::OnThemeApplied().Add([this](const Common::Theme::Theme& theme) { applied = theme; });
  }

  // Opens the chooser the player's way: the side bar's settings panel, then its theme entry.
  ThemeInterface& Open() {
    SettingsInterface::Instance()->SetActive(true);
    EXPECT_TRUE(world.engine.Click("SideBar/Settings/Container/Backdrop/Panel/Entries/ThemeBtnRow/ThemeBtn"));
    world.engine.StepUntil([] { return ThemeInterface::Instance() != nullptr; }, 30);
    world.engine.Step(2);
    return *ThemeInterface::Instance();
  }
  std::string Path(const std::string& below) const { return std::string(kChooser) + "/" + below; }

  HubTesting::HubWorld world;
  std::optional<Common::Theme::Theme> applied;
  Engine::EventHandle applied_;
};

TEST_F(ThemeTest, ASwatchAppliedRightAwayKeepsItsIndexAndPaintsTheThemedObjects) {
  Engine::GameObject* themed = Engine::UI::NewImage(world.engine.Find("Mother"), "Themed", "ui_white",
                                                    Engine::UI::At(0, 0, 10, 10))->gameObject();
  themed->SetTag(Common::Theme::ThemeManager::kThemedTag);
  ThemeInterface& chooser = Open();
  EXPECT_FALSE(SettingsInterface::IsOpen());  // the settings closed once the chooser was open
  ASSERT_TRUE(world.engine.Click(Path("Swatches/Swatch5")));
  EXPECT_EQ(chooser.configuredPreset, 5);
  EXPECT_TRUE(world.engine.Find(Path("Swatches/Highlight"))->activeSelf());
  EXPECT_EQ(chooser.configuredColor, ThemeInterface::Color32::From(chooser.availableColors[5]));
  EXPECT_EQ(world.engine.TextOf(Path("BValue")), std::to_string(chooser.configuredColor.b));
  const auto blue = chooser.configuredColor.b;  // read now: applying closes the chooser and frees it
  ASSERT_TRUE(world.engine.Click(Path("ApplyBtn")));
  ASSERT_TRUE(applied.has_value());
  EXPECT_EQ(applied->presetIndex, 5);
  EXPECT_EQ(applied->backgroundIndex, 0);
  EXPECT_EQ(applied->colorB, blue);
  world.engine.Step(2);
  EXPECT_EQ(ThemeInterface::Instance(), nullptr);  // applied and gone
  EXPECT_EQ(themed->GetComponent<Engine::Image>()->color, applied->PaintColour());
  EXPECT_TRUE(Engine::Prefs::HasKey(Common::Theme::ThemeManager::StorageKey()));
}

#ifdef QUENDRAL_OFFSCREEN
struct Rgb {
  long r, g, b;
  bool operator==(const Rgb&) const = default;
};
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
Rgb RgbOf(Engine::Color c) { return {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)}; }

// The hub's own themed surface, the header's rule, as the screen shows it: red by default, the swatch's colour once
// applied.
TEST_F(ThemeTest, ApplyingASwatchRepaintsTheHubsHeaderRuleOnScreen) {
  Engine::OffscreenRenderer view;
  if (!view.ready()) GTEST_SKIP() << "no offscreen renderer";
  view.DrawEachFrame();
  Engine::GameObject* rule = world.engine.Find("Mother/MobileHeader/GoldRule");
  ASSERT_NE(rule, nullptr);
  ASSERT_EQ(rule->tag(), Common::Theme::ThemeManager::kThemedTag);
  const auto onScreen = [&] {
    world.engine.Step();
    const Engine::Vector2 centre = Engine::RectTransform::On(*rule).ScreenCenter();
    const Engine::Texture2D picture = view.target().Capture();
    return RgbOf(picture.GetPixel(static_cast<int>(centre.x), picture.height() - 1 - static_cast<int>(centre.y)));
  };
  EXPECT_EQ(onScreen(), RgbOf(Common::Theme::ThemeManager::DefaultTheme().PaintColour()));

  Open();
  ASSERT_TRUE(world.engine.Click(Path("Swatches/Swatch4")));
  ASSERT_TRUE(world.engine.Click(Path("ApplyBtn")));
  world.engine.Step(2);
  ASSERT_TRUE(applied.has_value());
  EXPECT_EQ(onScreen(), RgbOf(applied->PaintColour()));
}
#endif

// Every image tagged for the theme in the loaded scenes, by path, active or not.
std::vector<std::pair<std::string, const Engine::Image*>> ThemedImages() {
  std::vector<std::pair<std::string, const Engine::Image*>> images;
  for (Engine::GameObject* root : Engine::GameObject::LiveRoots())
    root->Walk(
        [&](Engine::GameObject& object) {
          if (!object.CompareTag(Common::Theme::ThemeManager::kThemedTag)) return;
          if (const auto* image = object.GetComponent<Engine::Image>()) images.emplace_back(object.Path(), image);
        },
        true);
  return images;
}

// The frames' own surfaces wear the applied theme, the hub's and a launched game's frame alike, at full alpha;
// a scene load keeps it on them and on the new scene's, and a logout returns them all to the default red.
TEST_F(ThemeTest, TheFramesSurfacesWearTheAppliedThemeUntilLogout) {
  const auto expectAll = [](Engine::Color colour, std::initializer_list<const char*> surfaces) {
    const auto images = ThemedImages();
    for (const char* surface : surfaces)
      EXPECT_TRUE(std::any_of(images.begin(), images.end(), [&](const auto& i) { return i.first == surface; })) << surface;
    for (const auto& [path, image] : images) EXPECT_EQ(image->color, colour) << path;
  };
  const std::initializer_list<const char*> hub = {"Mother/MobileHeader", "Mother/MobileHeader/GoldRule",
                                                  "Mother/TabletHeader", "SideBar/Menu/TitleBar", "SideBar/Menu/Edge",
                                                  "SideBar/Settings/Container/Backdrop/Panel/HeadingBar"};
  Open();
  ASSERT_TRUE(world.engine.Click(Path("Swatches/Swatch4")));
  ASSERT_TRUE(world.engine.Click(Path("ApplyBtn")));
  world.engine.Step(2);
  ASSERT_TRUE(applied.has_value());
  const Engine::Color colour = applied->PaintColour();
  ASSERT_EQ(colour.a, 1);
  expectAll(colour, hub);

  // A game from the hub, its frame added over it.
  world.OpenTableWithFrame();
  expectAll(colour, {"SideBar/Menu/TitleBar", "GameFrame/Header/Profile"});
  // The table keeps its own colours: its felt and cards are no frame.
  for (const auto& [path, image] : ThemedImages()) EXPECT_EQ(path.rfind("Table/", 0), std::string::npos) << path;

  world.SignOut();
  world.engine.Step(2);
  expectAll(Common::Theme::ThemeManager::DefaultTheme().PaintColour(), {"GameFrame/Header/Profile", "SideBar/Menu/Edge"});
  EXPECT_EQ(Common::Theme::ThemeManager::DefaultTheme().PaintColour(), Engine::Color(1, 0, 0, 1));
}

TEST_F(ThemeTest, SlidersTruncateTheChannelShowItRoundedAndClearThePreset) {
  ThemeInterface& chooser = Open();
  ASSERT_TRUE(world.engine.Click(Path("Swatches/Swatch2")));
  chooser.valueGSlider->SetValue(127.9f);
  EXPECT_EQ(chooser.configuredColor.g, 127);
  EXPECT_EQ(world.engine.TextOf(Path("GValue")), "128");
  EXPECT_EQ(chooser.configuredPreset, -1);
  EXPECT_FALSE(world.engine.Find(Path("Swatches/Highlight"))->activeSelf());
  EXPECT_EQ(chooser.applyButton->GetComponent<Engine::Image>()->color, chooser.configuredColor.ToColor());
  ASSERT_TRUE(world.engine.Click(Path("ApplyBtn")));
  ASSERT_TRUE(applied.has_value());
  EXPECT_EQ(applied->presetIndex, -1);
  EXPECT_EQ(applied->colorG, 127);
}

TEST_F(ThemeTest, ASwatchBeyondTheColoursMovesOnlyTheFrame) {
  ThemeInterface& chooser = Open();
  ASSERT_TRUE(world.engine.Click(Path("Swatches/Swatch1")));
  const ThemeInterface::Color32 before = chooser.configuredColor;
  chooser.availableColors.resize(7);  // the eighth button has no colour now
  chooser.OnColorClicked(7);
  EXPECT_EQ(chooser.configuredColor, before);
  EXPECT_EQ(chooser.configuredPreset, 1);
  EXPECT_EQ(Engine::RectTransform::On(*world.engine.Find(Path("Swatches/Highlight"))).anchoredPosition(),
            Engine::RectTransform::On(*world.engine.Find(Path("Swatches/Swatch7"))).anchoredPosition());
}

TEST_F(ThemeTest, DiscardingStoresAndAnnouncesNothing) {
  ThemeInterface& chooser = Open();
  ASSERT_TRUE(world.engine.Click(Path("Swatches/Swatch3")));
  (void)chooser;
  ASSERT_TRUE(world.engine.Click(Path("DiscardBtn")));
  world.engine.Step(2);
  EXPECT_FALSE(applied.has_value());
  EXPECT_EQ(ThemeInterface::Instance(), nullptr);
  EXPECT_FALSE(Engine::Prefs::HasKey(Common::Theme::ThemeManager::StorageKey()));
}

}  // namespace
