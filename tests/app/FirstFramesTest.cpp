// The app's first frames, drawn offscreen as a player's window would show them: the loading screen is laid out
// for the whole landscape picture in every frame it shows, never for another shape (half of the picture, its
// title at the top) while the start-up orientation settles.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/ScopedDataFolder.h"
#include "engine/io/Texture2D.h"
#include "tests/app/AppRun.h"

#ifdef QUENDRAL_APP

namespace {

TEST(FirstFramesTest, EveryFrameOfTheLoadingScreenFillsTheWholePicture) {
  Engine::ScopedDataFolder folder;
  // The loading screen comes up in the seventh frame; the first ten cover it and the turn of the orientation.
  for (int frames = 2; frames <= 10; ++frames) {
    SCOPED_TRACE("frame " + std::to_string(frames));
    const AppTesting::AppRun run = AppTesting::RunApp(folder.path() / "data", folder.path(),
                                                      "frame" + std::to_string(frames),
                                                      "--from-start --frames " + std::to_string(frames));
    ASSERT_EQ(run.status, 0) << run.log;
    const auto& picture = run.picture;
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1280);
    // The loading screen is the same on its left and its right edge, whichever frame of it this is.
    for (int y : {30, 360, 690})
      EXPECT_EQ(picture->GetPixel(100, y), picture->GetPixel(1180, y)) << "row " << y;
  }
}

}  // namespace

#endif
