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
  static constexpr int kScreenshotFrames = 5;   // after loading: enough for a scene to start and lay itself out
  static constexpr double kFixedStep = 1.0 / 60.0;   // the frame of runs off real time (headless, screenshots)
  // A run whose loading has not ended by then counts its frames from there, so that it still ends.
  static constexpr int kMaxLoadingFrames = 1800;

  // Loading is over: a scene of the app's own is active (neither the start-up scene nor the memory flush between
  // scenes), no load holds the loader and its loading screen is down.
  static bool Loaded();

  // Counts a run's frames (--frames, the clicks, the screenshot's frame) while no load is under way (the first
  // one's or one a click started), or every frame from the very first with --from-start.
  class FrameCount {
   public:
    explicit FrameCount(bool fromStart) : fromStart_(fromStart) {}
    // Before each step: the number of the frame this step makes (from 0), or nothing while loading.
    std::optional<int> Next();
    // The frame Next just numbered does not count: the next call numbers the same frame again.
    void Hold() { --counted_; }

   private:
    bool fromStart_;
    int loadingFrames_ = 0;
    int counted_ = 0;
  };

  // Runs the window until it closes, stop() holds, the app asks to quit or --frames have run. Nothing when no
  // window can be opened, with the reason in `why`.
  static std::optional<int> RunWindow(const AppOptions& options, const std::function<bool()>& stop, std::string& why);
  // Runs --frames (or kScreenshotFrames; at least 2) offscreen and writes the last frame to options.screenshot.
  // A stop asked meanwhile (a signal) ends the run at once, writing nothing, with status 1.
  static int RunScreenshot(const AppOptions& options, const std::function<bool()>& stop);
  // Runs that many frames (counted as FrameCount counts them; an uncounted loading frame with requests in flight
  // waits a frame's time on the wall clock) with nothing drawn, taking `steps` one a second from frame 5 on:
  // pressing the objects clicks name (paths from a scene root), typing and pressing keys. A click whose object is
  // not shown at its frame waits for it on the wall clock, its frames uncounted (the backend answers in real time,
  // the frames don't wait for it); one that is still not shown after a while is logged and skipped.
  static int RunHeadless(int frames, const std::function<bool()>& stop, const std::vector<AppOptions::Step>& steps = {},
                         bool fromStart = false);
  // Prints (stdout) the path of every control a --click can press now: each button, toggle, slider and text field
  // that is shown, can be pressed and is on the screen and uncovered at its centre, one a line, in the order they were enabled.
  static void PrintClickables();
  // Folders that may hold the app's pictures ("sprites") or sounds ("audio"), most specific first.
  static std::vector<std::string> AssetFolders(std::string_view kind);
};
