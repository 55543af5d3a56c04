// The theme chooser as a player whose login is stored meets it: the app's own registry and start-up, the hub
// replaying the stored login as it opens, the chooser reached by mouse through MORE -> THEME and through MORE ->
// SETTINGS -> THEME, a colour applied, and the hub's frame, the hub's own settings pop-up and a launched game's
// frame wearing it; then the same after the hub is loaded again, which raises no login event. The player is
// online (a stand-in backend answers the connection check): offline the side menu offers only its reconnect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "backend/Connection.h"
#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"
#include "foundation/theme/Theme.h"
#include "foundation/theme/ThemeManager.h"
#include "foundation/theme/ThemedSurface.h"
#include "hub/panels/SettingsInterface.h"
#include "hub/panels/ThemeInterface.h"
#include "hub/universal/Mother.h"
#include "tests/app/AppRun.h"
#include "tests/app/AppWorld.h"
#include "shell/frame/GameUIController.h"

namespace {

using Common::Core::AppUI::SettingsInterface;
using Common::Core::AppUI::ThemeInterface;
using Common::Core::Loading::New::Loader;

constexpr const char* kMore = "SideBar/SideMenuBtn";
constexpr const char* kEntries = "SideBar/Menu/OnlineContent/Scroll/Viewport/Content";
constexpr const char* kSettingsRows = "SideBar/Settings/Container/Backdrop/Panel/Entries";
constexpr const char* kChooser = "PopupLoader/Content/Theme/Backdrop/Panel";

class ThemeChooserTest : public ::testing::Test, public AppTesting::AppWorld {
 protected:
  ThemeChooserTest() {
    StoreSealedPlayer();
    applied_ = ThemeInterface::OnThemeApplied().Add([this](const Common::Theme::Theme& theme) { applied = theme; });
  }

  bool ChooserOpen() {
    return engine.StepUntil([] { return ThemeInterface::Instance() != nullptr && ThemeInterface::IsOpen(); }, 120) &&
           (engine.Step(2), true);
  }
  bool MenuShows(const std::string& entry) {
    const Engine::GameObject* object = engine.Find(std::string(kEntries) + "/" + entry);
    return object != nullptr && object->activeInHierarchy();
  }
  // MORE, then an entry of the side menu once it has slid in.
  bool MenuEntry(const std::string& entry) {
    if (!engine.Click(kMore)) return false;
    engine.Step(30);
    return MenuShows(entry) && engine.Click(std::string(kEntries) + "/" + entry);
  }
  bool ThroughMoreTheme() { return MenuEntry("ThemeBtn") && ChooserOpen(); }
  bool ThroughSettingsTheme() {
    if (!MenuEntry("SettingsBtn")) return false;
    engine.Step(30);
    const Engine::GameObject* row = engine.Find(std::string(kSettingsRows) + "/ThemeBtnRow");
    return row != nullptr && row->activeInHierarchy() && engine.Click(std::string(kSettingsRows) + "/ThemeBtnRow/ThemeBtn") &&
           ChooserOpen() && !SettingsInterface::IsOpen();
  }
  // A swatch and APPLY; the colour the chooser applied.
  Engine::Color Apply(int swatch) {
    applied.reset();
    EXPECT_TRUE(engine.Click(std::string(kChooser) + "/Swatches/Swatch" + std::to_string(swatch)));
    EXPECT_TRUE(engine.Click(std::string(kChooser) + "/ApplyBtn"));
    engine.Step(5);
    EXPECT_TRUE(applied.has_value());
    EXPECT_EQ(ThemeInterface::Instance(), nullptr);
    return applied ? applied->PaintColour() : Engine::Color{};
  }
  Engine::Color ColourOf(const std::string& path) {
    const Engine::GameObject* object = engine.Find(path);
    const auto* image = object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    return image != nullptr ? image->color : Engine::Color{};
  }
  // The hub's frame and the side menu's surfaces, and the hub's own settings pop-up (MENU -> SETTINGS) opened now.
  void ExpectTheHubWears(Engine::Color colour) {
    for (const char* surface : {"Mother/MobileHeader", "SideBar/Menu/TitleBar",
                                "SideBar/Settings/Container/Backdrop/Panel/HeadingBar"})
      EXPECT_EQ(ColourOf(surface), colour) << surface;
    engine.Step(30);  // the side menu slides out of the way
    ASSERT_TRUE(engine.Click("Mother/MobileHeader/MenuBtn"));
    engine.Step(30);
    ASSERT_TRUE(engine.Click("Mother/BurgerMenu/MenuPanel/Rows/SETTINGS"));
    ASSERT_TRUE(engine.StepUntil([this] { return engine.Find("PopupLoader/Content/Settings/Backdrop/Panel") != nullptr; }, 120));
    engine.Step(5);
    EXPECT_EQ(ColourOf("PopupLoader/Content/Settings/Backdrop/Panel/HeadingBar"), colour);
    ASSERT_TRUE(engine.Click("PopupLoader/Content/Settings/Backdrop/Panel/CloseBtn"));
    engine.Step(10);
  }
  // Glendor Draw Poker as the hub launches it, in its frame.
  void ExpectALaunchedGamesFrameWears(Engine::Color colour) {
    Common::Mother::Redesign::App::GameConfig config;
    config.game = Common::Core::Game::QVGlendorDraw;
    config.SetGameInformation(Common::Core::GameData::Find(config.game));
    Loader::LoadGame(config);
    using Common::Mother::Universal::Game::GameUIController;
    ASSERT_TRUE(engine.StepUntilReal([] {
      const Loader* loader = Loader::Instance();
      return GameUIController::Instance() != nullptr && GameUIController::Instance()->Enabled() && loader != nullptr &&
             !loader->IsLoadSlotTaken() && !Loader::IsActive();
    }, 60));
    engine.Step(5);
    EXPECT_EQ(ColourOf("GameFrame/Header/Profile"), colour);
    EXPECT_EQ(ColourOf("SideBar/Menu/TitleBar"), colour);
  }

  std::optional<Common::Theme::Theme> applied;
  Engine::EventHandle applied_;
};

TEST_F(ThemeChooserTest, AStoredLoginReachesTheChooserByBothWaysAndTheFramesWearItsColour) {
  Engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(HubReady());
  EXPECT_EQ(ColourOf("Mother/MobileHeader"), Common::Theme::ThemeManager::DefaultTheme().PaintColour());

  ASSERT_TRUE(ThroughMoreTheme());
  const Engine::Color blue = Apply(5);
  ExpectTheHubWears(blue);
  ASSERT_TRUE(ThroughSettingsTheme());
  const Engine::Color teal = Apply(4);
  ASSERT_NE(teal, blue);
  ExpectTheHubWears(teal);
  ExpectALaunchedGamesFrameWears(teal);

  // Back in the hub, loaded again: no login event, and both ways still lead to the chooser.
  Loader::LoadMotherScene(Common::Core::App::Scenes::Mother, false);
  ASSERT_TRUE(HubReady());
  ExpectTheHubWears(teal);
  ASSERT_TRUE(ThroughSettingsTheme());
  const Engine::Color violet = Apply(6);
  ExpectTheHubWears(violet);
  ASSERT_TRUE(ThroughMoreTheme());
  const Engine::Color gold = Apply(2);
  ExpectTheHubWears(gold);
  ExpectALaunchedGamesFrameWears(gold);
}

#ifdef QUENDRAL_APP

// The desktop app itself over a data folder with the stored login: the chooser opened by mouse, a swatch
// applied, and the hub's header band and, in the next run, a hub-launched game's frame in the colour (under the
// surfaces' shade), where they were the default red before.
class ThemeChooserAppTest : public ThemeChooserTest {
 protected:
  std::optional<Engine::Texture2D> Picture(const std::string& name, const std::string& arguments) {
    AppTesting::AppRun run = AppTesting::RunApp(data.path(), data.path(), name, "--backend " + backend.BaseUrl() + " " + arguments);
    lastLog = run.log;
    EXPECT_EQ(run.status, 0) << name << "\n" << lastLog;
    // A click that found nothing shown is a run that did not do what the test asks of it.
    EXPECT_EQ(lastLog.find("nothing to click"), std::string::npos) << name << "\n" << lastLog;
    return std::move(run.picture);
  }
  std::string lastLog;
  // Glendor Draw Poker in the signed-in hub's list of games.
  static constexpr const char* kGlendor = "Mother/GamesPanel/MemberContent/YourGames/Glendor Draw Poker 3";
  // The game frame's band of the player's name and score, beside the pays table, between the play mode's word (one
  // line or two: "ROUNDS NOT SAVED" while no session is held) and the name.
  static Engine::Color Band(const Engine::Texture2D& picture) { return picture.GetPixel(164, 372); }
  // A slow server: the connection check is answered that many seconds after it is asked.
  void AnswerTheConnectionCheckAfter(double seconds) {
    backend.Reply(Common::Core::API::Endpoint::ConnectionTest, ConnectionOk().After(seconds));
  }
  // The colour as a themed surface shows it: through its shade.
  static bool Shows(Engine::Color pixel, Engine::Color theme) {
    const float through = 1 - Common::Theme::kSurfaceShade;
    const auto near = [](float a, float b) { return std::abs(a - b) <= 4.0f / 255; };
    return near(pixel.r, theme.r * through) && near(pixel.g, theme.g * through) && near(pixel.b, theme.b * through);
  }
};

TEST_F(ThemeChooserAppTest, TheChooserOpensByMouseAndTheHubAndAGameFrameTakeTheColour) {
  const std::string more = std::string("--click ") + kMore + " --click " + kEntries + "/ThemeBtn";
  const std::string glendor = std::string("--click '") + kGlendor + "' --frames 240";
  const Engine::Color red = Common::Theme::ThemeManager::DefaultTheme().PaintColour();
  const Engine::Color blue = ThemeInterface::SwatchColour(5);

  const auto hub = Picture("hub-before", "--frames 120");
  ASSERT_TRUE(hub);
  EXPECT_TRUE(Shows(hub->GetPixel(640, 40), red)) << lastLog;
  const auto frameBefore = Picture("frame-before", glendor);
  ASSERT_TRUE(frameBefore);
  EXPECT_TRUE(Shows(Band(*frameBefore), red)) << lastLog;
  const auto chooser = Picture("chooser", more + " --frames 150");
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser->GetPixel(766, 240), blue) << lastLog;  // the swatch, on the chooser over the hub

  const auto applied = Picture("hub-after", more + " --click " + kChooser + "/Swatches/Swatch5 --click " + kChooser +
                                                "/ApplyBtn --frames 270");
  ASSERT_TRUE(applied);
  EXPECT_TRUE(Shows(applied->GetPixel(640, 40), blue)) << lastLog;
  // The next run: the stored theme, and a game launched from the hub in it.
  const auto frameAfter = Picture("frame-after", glendor);
  ASSERT_TRUE(frameAfter);
  EXPECT_TRUE(Shows(Band(*frameAfter), blue)) << lastLog;
}

// A slow server: the connection check is answered two seconds after it is asked, long after the frame at which
// the side menu's THEME was due (a run's frames are fixed steps, the server answers on the wall clock). The
// click waits until the menu shows its online entries, and the chooser opens.
TEST_F(ThemeChooserAppTest, AClickWaitsForTheEntryASlowServerBringsIn) {
  AnswerTheConnectionCheckAfter(2.0);
  const auto chooser = Picture("chooser-slow", std::string("--click ") + kMore + " --click " + kEntries +
                                                   "/ThemeBtn --frames 150");
  ASSERT_TRUE(chooser);
  EXPECT_EQ(chooser->GetPixel(766, 240), ThemeInterface::SwatchColour(5)) << lastLog;
  EXPECT_NE(lastLog.find("ThemeBtn was shown after"), std::string::npos) << lastLog;
}

// A game launched from the hub checks the connection behind its loading screen; with a server that answers a
// second and a half late the load holds the run's count, and the picture, its frames counted after the load, shows
// the game in its frame.
TEST_F(ThemeChooserAppTest, AGameLaunchedAgainstASlowServerIsShownOnceItsLoadEnds) {
  AnswerTheConnectionCheckAfter(1.5);
  const auto frame = Picture("frame-slow", std::string("--click '") + kGlendor + "' --frames 120");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Shows(Band(*frame), Common::Theme::ThemeManager::DefaultTheme().PaintColour())) << lastLog;
}

#endif

}  // namespace
