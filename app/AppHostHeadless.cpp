// A build without SDL: no window and no pictures, only headless runs.
#include <cstdio>

#include "app/AppHost.h"

std::optional<int> AppHost::RunWindow(const AppOptions&, const std::function<bool()>&, std::string& why) {
  why = "this build has no window (built without SDL)";
  return std::nullopt;
}

int AppHost::RunScreenshot(const AppOptions&, const std::function<bool()>&) {
  std::fputs("quendral: this build cannot render (built without SDL); --screenshot is not available\n", stderr);
  return 1;
}
