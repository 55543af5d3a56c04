// The app-wide facts: edition, whole scenes, free game, wide screens, version and store address.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/Harness.h"
#include "foundation/startup/App.h"
#include "foundation/startup/AppConstants.h"
#include "foundation/startup/AppRating.h"

using namespace Common::Core;
using ::testing::ElementsAre;

namespace {

// These tests pin down fixed facts of the app: its edition, scene names and indices, the
// wide-screen limit, and the store address. The edition is checked with static_assert, so a wrong
// one stops the build before a test runs. Checks that touch the screen, the identifier or opened
// links create a Harness first, while the others are plain calls.
TEST(AppTest, TheEditionIsThePokerApp) {
  static_assert(App::CurrentAppType == App::AppType::Quendral);
  static_assert(App::IsQuendral() && App::IsQV() && !App::IsVarnello() && !App::IsOrvix());
  static_assert(App::FreeGame == Game::Halvory3510 && static_cast<int>(App::FreeGame) == 15);
  EXPECT_EQ(AppConstants::BundleIdentifier(), "com.quendral.poker");
  EXPECT_STREQ(AppConstants::Version, "2.7.1");
  EXPECT_STREQ(AppConstants::AppName, "Quendral");
}

TEST(AppTest, WholeScenesHaveNamesAndBuildIndices) {
  EXPECT_EQ(App::GetScene(App::Scenes::Mother), "Mother_Universal");
  EXPECT_EQ(App::GetScene(App::Scenes::MemoryFlush), "MemoryUnload");
  // Init and a value outside the enumeration both give an empty name, and below both give index 0,
  // so index 0 alone does not prove that a scene is known.
  EXPECT_EQ(App::GetScene(App::Scenes::Init), "");
  EXPECT_EQ(App::GetScene(static_cast<App::Scenes>(2)), "");
  EXPECT_EQ(App::MotherScene(), "Mother_Universal");
  EXPECT_EQ(App::GetSceneIndex(App::Scenes::Mother), 1);
  EXPECT_EQ(App::GetSceneIndex(App::Scenes::MemoryFlush), 3);
  EXPECT_EQ(App::GetSceneIndex(App::Scenes::Init), 0);
  EXPECT_EQ(App::GetSceneIndex(static_cast<App::Scenes>(7)), 0);
  EXPECT_TRUE(App::IsMotherScene(3));
  EXPECT_FALSE(App::IsMotherScene(4));
}

TEST(AppTest, AScreenIsWideWhenItsRatioExceeds151) {
  struct Case {
    int width, height;
    bool wide;
  };
  // The limit itself is not wide: 1510/1000 is exactly 1.51 and fails, while 1511/1000 is 1.511
  // and passes. A portrait 1000x1600 gives 0.625, so width is divided by height whichever is
  // longer.
  for (const Case& c : {Case{1510, 1000, false}, Case{1511, 1000, true}, Case{1000, 1600, false},
                        Case{1280, 720, true}, Case{1024, 768, false}, Case{1000, 1000, false}}) {
    EXPECT_EQ(App::IsWidescreen(c.width, c.height), c.wide) << c.width << "x" << c.height;
  }
  Engine::Testing::Harness engine;
  Engine::Screen::SetSize(1024, 768);
  EXPECT_FALSE(App::IsWidescreen());
  Engine::Screen::SetSize(2400, 1080);
  EXPECT_TRUE(App::IsWidescreen());
}

TEST(AppTest, TheReviewPageIsTheAppsStorePage) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(AppConstants::AppStoreUrl(), "market://details?id=com.quendral.poker");
  // The address is built when it is asked for, so the link opened below carries the identifier set
  // here.
  Engine::Application::SetIdentifier("com.example.other");
  Common::Init::AppRating::OpenStoreReviewPage();
  EXPECT_THAT(Engine::UrlOpener::Requests(), ElementsAre("market://details?id=com.example.other"));
}

}  // namespace
