#pragma once
// Where the app's frames go: a desktop window (real time, until it closes), an offscreen picture written as a
// PNG (fixed 60 Hz steps, no display needed), or nowhere (fixed steps, for runs without a display).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"

class AppHost {
 public:
  static constexpr int kScreenshotFrames = 5;   // enough for a scene to load, start and lay itself out
  static constexpr double kFixedStep = 1.0 / 60.0;   // the frame of runs off real time (headless, screenshots)

  // Runs the window until it closes, stop() holds, the app asks to quit or --frames have run. Nothing when no
  // window can be opened, with the reason in `why`.
  static std::optional<int> RunWindow(const AppOptions& options, const std::function<bool()>& stop, std::string& why);
  // Runs --frames (or kScreenshotFrames; at least 2) offscreen and writes the last frame to options.screenshot.
  static int RunScreenshot(const AppOptions& options);
  // Runs that many frames with nothing drawn, pressing the objects at `clicks` (paths from a scene root) one a
  // second from frame 5 on; a path that finds nothing is logged and skipped.
  static int RunHeadless(int frames, const std::function<bool()>& stop, const std::vector<std::string>& clicks = {});
  // Folders that may hold the app's pictures ("sprites") or sounds ("audio"), most specific first.
  static std::vector<std::string> AssetFolders(std::string_view kind);
};
