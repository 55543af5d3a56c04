/*
 * Checks the machine facts and the screen model, both static state that a test can override.
 * Device answers with the host's own values until a setter replaces them. Screen starts in
 * landscape at 1280 by 720, and its listeners record which changes of size and orientation are
 * announced.
 */
#include <gtest/gtest.h>

#include "engine/io/Guid.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

TEST(DeviceTest, FactsComeFromTheMachineUnlessATestSetsThem) {
  Testing::Harness engine;
  ScopedDataFolder folder;
  EXPECT_GT(Device::systemMemorySize(), 0);
  EXPECT_FALSE(Device::deviceModel().empty());
  EXPECT_EQ(Device::deviceType(), "Desktop");
  // Read twice, since the identifier has to stay the same between calls.
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

  Device::SetSystemMemorySize(511);
  Device::SetDeviceModel("Pixel 3");
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Device::systemMemorySize(), 511);
  EXPECT_EQ(Device::deviceModel(), "Pixel 3");
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  // Clearing the override brings the host's own figure back. The check below relies on the machine
  // running the test having more than the 511 set above.
  Device::SetSystemMemorySize(std::nullopt);
  EXPECT_GT(Device::systemMemorySize(), 511);
}

TEST(ScreenTest, TurningBetweenPortraitAndLandscapeSwapsTheSize) {
  Testing::Harness engine;
  std::vector<std::pair<int, int>> sizes;
  Screen::sizeChanged().Add([&](int w, int h) { sizes.emplace_back(w, h); });
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1280);

  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);  // still tall: no change of size
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // Three requests leave two entries: 1280x720 turns to 720x1280, stays so while upside down, then
  // turns back.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{720, 1280}, {1280, 720}}));

  // A host that can't turn keeps its size, whatever the app asks for; the request is still heard.
  std::vector<ScreenOrientation> heard;
  Screen::orientationChanged().Add([&](ScreenOrientation o) { heard.push_back(o); });
  Screen::SetTurnsWithOrientation(false);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // This listener was added after the earlier turns, so it holds just the two requests made while
  // turning is off.
  EXPECT_EQ(heard, (std::vector{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}));
  // Still the two entries from before, as a request that doesn't turn the screen raises no size
  // event.
  EXPECT_EQ(sizes.size(), 2u);
  Screen::SetTurnsWithOrientation(true);

  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1280, 720}));
  Screen::SetSafeArea(ScreenRect{40, 0, 1200, 720});
  EXPECT_EQ(Screen::safeArea().x, 40);
  // A size is raised to at least one pixel, so a width of 0 becomes 1.
  Screen::SetSize(0, -5);
  EXPECT_EQ(Screen::width(), 1);
}

}  // namespace
}  // namespace Engine
