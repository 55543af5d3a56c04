// The desktop app as its help says to run it: a screenshot with the default frames shows the hub (its frames count
// from the first frame after loading), a game opened by itself finds its way back to the hub through GAMES and
// HOME and through the older frame's LOBBY, and the in-game frames opened by name come over a table without an
// error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/ScopedDataFolder.h"
#include "engine/io/Texture2D.h"
#include "foundation/theme/ThemeManager.h"
#include "foundation/theme/ThemedSurface.h"
#include "tests/app/AppRun.h"

#ifdef QUENDRAL_APP

namespace {

using AppTesting::AppRun;

// The app with these arguments, in a data folder of its own, writing a screenshot.
AppRun App(const Engine::ScopedDataFolder& folder, const std::string& name, const std::string& arguments) {
  return AppTesting::RunApp(folder.path() / name, folder.path(), name, arguments);
}

// The hub: its header's band in the default theme (the theme's red under the surfaces' shade) over the hub's own
// background (a table's top bar, the loading screen and the frames have neither).
bool ShowsTheHub(const Engine::Texture2D& picture) {
  auto near = [](Engine::Color c, int r, int g, int b) {
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(byte(c.r) - r) <= 4 && std::abs(byte(c.g) - g) <= 4 && std::abs(byte(c.b) - b) <= 4;
  };
  const Engine::Color red = Common::Theme::ThemeManager::DefaultTheme().PaintColour();
  const float through = 1 - Common::Theme::kSurfaceShade;
  const auto band = [&](Engine::Color c) {
    return near(c, static_cast<int>(red.r * through * 255 + 0.5f), static_cast<int>(red.g * through * 255 + 0.5f),
                static_cast<int>(red.b * through * 255 + 0.5f));
  };
  return band(picture.GetPixel(640, 40)) && band(picture.GetPixel(1100, 75)) && near(picture.GetPixel(640, 104), 11, 19, 36);
}

TEST(StartAndWayBackTest, TheDefaultScreenshotShowsTheHub) {
  Engine::ScopedDataFolder folder;
  const AppRun run = App(folder, "hub", "");
  ASSERT_EQ(run.status, 0) << run.log;
  ASSERT_TRUE(run.picture);
  EXPECT_TRUE(ShowsTheHub(*run.picture));
}

TEST(StartAndWayBackTest, AGameOpenedByItselfGoesBackToTheHub) {
  Engine::ScopedDataFolder folder;
  struct Case {
    const char* name;
    const char* arguments;
  };
  const std::vector<Case> cases = {
      {"games-home", "--scene Glendor_ROOT --click Table/Top/Games --click GameMenu/Panel/Home --frames 240"},
      {"lobby", "--scene InGameUI_Glendor --click InGameUI/Frame/Header/Logo --frames 180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AppRun run = App(folder, c.name, c.arguments);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("nothing to click"), std::string::npos) << run.log;
    ASSERT_TRUE(run.picture);
    EXPECT_TRUE(ShowsTheHub(*run.picture));
  }
}

TEST(StartAndWayBackTest, TheFramesOpenedByNameComeOverATableWithoutAnError) {
  Engine::ScopedDataFolder folder;
  for (const char* frame : {"GameUI_Poker", "InGameUI_Poker", "InGameUI_PokerPhone", "InGameUI_GlendorPhone"}) {
    SCOPED_TRACE(frame);
    const AppRun run = App(folder, frame, std::string("--scene ") + frame + " --frames 30");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    ASSERT_TRUE(run.picture);
    EXPECT_FALSE(ShowsTheHub(*run.picture));
    // The table's felt around its cards, under the frame (the phone form fits the table left of its right column,
    // so there the felt is looked at between the pays panel and the cards).
    const bool phone = std::string(frame).find("Phone") != std::string::npos;
    const Engine::Color felt = phone ? run.picture->GetPixel(440, 250) : run.picture->GetPixel(1240, 300);
    EXPECT_GT(felt.g, felt.r + 0.1f) << "the table under the frame";
  }
}

}  // namespace

#endif
