#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {
bool ParseInt(std::string_view text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}
}  // namespace

AppOptions AppOptions::Parse(int argc, char** argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        o.errors.push_back(std::string(arg) + " needs a value");
        return;
      }
      into = argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--frames") {
      std::string text;
      value(text);
      int n = 0;
      if (!text.empty() && ParseInt(text, n) && n >= 0)
        o.frames = n;
      else if (!text.empty())
        o.errors.push_back("--frames needs a whole number of frames, not '" + text + "'");
    } else if (arg == "--scene") {
      value(o.scene);
    } else if (arg == "--screenshot") {
      value(o.screenshot);
    } else if (arg == "--data") {
      value(o.dataDir);
    } else if (arg == "--backend") {
      value(o.backendUrl);
    } else if (arg == "--link") {
      value(o.link);
    } else if (arg == "--click") {
      std::string path;
      value(path);
      if (!path.empty()) o.clicks.push_back(path);
    } else {
      o.errors.push_back("unknown option '" + std::string(arg) + "'");
    }
  }
  return o;
}

const char* AppOptions::Usage() {
  return "Usage: quendral [options]\n"
         "  --help              show this help and exit\n"
         "  --scene NAME        open the named scene instead of the start-up scene\n"
         "  --frames N          run N frames, then quit (without a display: N frames headless)\n"
         "  --screenshot FILE   render offscreen (no display needed) and write the last frame to FILE\n"
         "                      as a PNG, then quit; with --frames N, after N frames (default 5, at least 2)\n"
         "  --data DIR          keep the app's data (settings, caches) in DIR\n"
         "  --backend URL       the backend's website root (else backend.json in the data folder; none: offline)\n"
         "  --link URL          start as if opened through this deep link\n"
         "  --click PATH        press the object at PATH (Canvas/PlayBar/Start); repeated, one a second from\n"
         "                      frame 5 on, in the order given (headless and screenshot runs)\n";
}
