/*
 * Turns the command line into an AppOptions value in a single pass, adding each complaint to
 * errors instead of stopping, so one run can report several mistakes. Parse judges only the form
 * of a value. Check looks further at what parsed, asking the file system, the backend
 * configuration and the deep-link rules, and returns its findings without touching errors.
 * SeedRandom is a separate call, so parsing alone leaves the shared generator as it was.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "backend/BackendConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeepLinks.h"

namespace {

std::string Quoted(std::string_view text) { return "'" + Engine::Log::Quote(text) + "'"; }

// The picture is written beside the file and renamed over it: a device or folder of that name would be
// replaced, and a missing folder would be made, so both are refused before anything is drawn.
std::string ScreenshotProblem(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error_code passed in, these calls report failure there instead of throwing. It is not
  // read, because the status and the folder test already carry the answer.
  std::error_code ec;
  const fs::path file(path);
  // The status is that of a symbolic link's target, so a link to a regular file passes and a link
  // to a folder is refused. A path where nothing exists yet passes too.
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status))
    return "--screenshot: " + Quoted(path) + " exists and is not a regular file";
  // A bare name such as shot.png has an empty parent path, which would fail the folder test, so
  // the current folder stands in for it.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(folder, ec)) return "--screenshot: the folder " + Quoted(folder.string()) + " does not exist";
  return {};
}

// True only when the whole text is one decimal int. A minus sign is accepted; a plus sign, a
// leading space, an empty text and a number too large for int are not. The end-pointer test
// refuses 12x, but out already holds 12 by then, so callers must ignore out after a false.
bool ParseInt(std::string_view text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && ptr == text.data() + text.size();
}
// "WxH" (or "WXH"), each side a whole number within the limits.
bool ParseSize(std::string_view text, int& width, int& height) {
  // The split is at the first x: 1280x720 gives 1280 and 720, while 1x2x3 leaves 2x3 for the
  // height, which ParseInt refuses.
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  if (w < AppOptions::kMinSide || h < AppOptions::kMinSide || w > AppOptions::kMaxSide || h > AppOptions::kMaxSide)
    return false;
  // Written only once both sides have passed, so a refused size leaves the caller's earlier width
  // and height in place.
  width = w;
  height = h;
  return true;
}
}  // namespace

void AppOptions::SeedRandom() const {
  // Tests whether a seed was given, not its value: --seed 0 seeds the generator too.
  if (seed) Engine::Random::InitStateSpread(*seed);
}

AppOptions AppOptions::Parse(int argc, char** argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as it stands, even one that starts with a dash, which is what lets
    // --seed -3 through. Advancing i keeps the loop from reading the value again as an option.
    // With nothing left, the target is untouched and the error is recorded here.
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
      // A missing value leaves text empty and has been reported by now, so both branches below
      // require a non-empty text to avoid a second message.
      value(text);
      int n = 0;
      if (!text.empty() && ParseInt(text, n) && n >= 0)
        o.frames = n;
      else if (!text.empty())
        o.errors.push_back("--frames needs a whole number of frames, not " + Quoted(text));
    } else if (arg == "--from-start") {
      o.fromStart = true;
    } else if (arg == "--phone") {
      o.phone = true;
    } else if (arg == "--seed") {
      std::string text;
      value(text);
      int n = 0;
      if (!text.empty() && ParseInt(text, n))
        o.seed = n;
      else if (!text.empty())
        o.errors.push_back("--seed needs a whole number, not " + Quoted(text));
    } else if (arg == "--size") {
      std::string text;
      value(text);
      if (!text.empty() && !ParseSize(text, o.width, o.height))
        o.errors.push_back("--size needs WIDTHxHEIGHT, each side " + std::to_string(kMinSide) + " to " +
                           std::to_string(kMaxSide) + " pixels, not " + Quoted(text));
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
    } else if (arg == "--gallery") {
      value(o.gallery);
    } else if (arg == "--list-clicks") {
      o.listClicks = true;
    } else if (arg == "--click") {
      std::string path;
      value(path);
      // Steps from --click, --type and --key go into one list, so their order on the command line
      // is the order of the run. For single-valued options a later valid one replaces the earlier.
      if (!path.empty()) o.steps.push_back(Step::Click(path));
    } else if (arg == "--type") {
      std::string text;
      value(text);
      if (!text.empty()) o.steps.push_back({Step::Kind::Type, text});
    } else if (arg == "--key") {
      std::string name;
      value(name);
      // An empty name yields no key either; the test in the else branch keeps a missing value from
      // being reported twice.
      if (const std::optional<Step> key = KeyStep(name)) {
        o.steps.push_back(*key);
      } else if (!name.empty()) {
        o.errors.push_back("--key names no key it knows: " + Quoted(name) +
                           " (Tab, Return, Backspace, Delete, Escape, Space, A to Z; Shift+ or Ctrl+ before one)");
      }
    } else {
      // Parsing goes on after this, so a word following an unknown option is judged by itself and
      // usually reported as well.
      o.errors.push_back("unknown option " + Quoted(arg));
    }
  }
  return o;
}

std::vector<std::string> AppOptions::Check() const {
  std::vector<std::string> problems;
  // An empty string means the option was not given, so each check is skipped for it.
  if (!screenshot.empty())
    if (std::string problem = ScreenshotProblem(screenshot); !problem.empty()) problems.push_back(std::move(problem));
  // Only the error is used here; backendUrl keeps the text as typed.
  if (!backendUrl.empty())
    if (const auto checked = Common::Core::API::BackendConfig::NormalizeBaseUrl(backendUrl); !checked.error.empty())
      problems.push_back("--backend " + Quoted(backendUrl) + ": " + checked.error);
  if (!link.empty())
    if (const std::string why = Engine::DeepLinks::RefusalOf(link); !why.empty())
      problems.push_back("--link " + Quoted(link) + " is refused: " + why);
  return problems;
}

std::optional<AppOptions::Step> AppOptions::KeyStep(std::string_view name) {
  using Engine::KeyCode;
  // The name is copied before its prefix is cut off, so value still reads Shift+Tab when key is
  // Tab.
  Step step{Step::Kind::Key, std::string(name)};
  // At most one modifier is taken. Shift+Ctrl+A leaves Ctrl+A after the first cut, which matches
  // no key below, so the whole name is refused.
  for (auto [prefix, modifier] : {std::pair{"Shift+", KeyCode::LeftShift}, std::pair{"Ctrl+", KeyCode::LeftControl}}) {
    if (name.starts_with(prefix)) {
      step.modifier = modifier;
      name.remove_prefix(std::string_view(prefix).size());
      break;
    }
  }
  // Names match exactly, case included; Enter and Return give the same key.
  constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
      {"Tab", KeyCode::Tab},       {"Return", KeyCode::Return}, {"Enter", KeyCode::Return}, {"Backspace", KeyCode::Backspace},
      {"Delete", KeyCode::Delete}, {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}};
  for (const auto& [named, key] : kNamed)
    if (name == named) step.key = key;
  // Relies on the letter key codes being consecutive: C is A plus 2. Lower-case letters name no
  // key.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    step.key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  // Also reached by a prefix with nothing after it, such as Shift+ alone.
  if (step.key == KeyCode::None) return std::nullopt;
  return step;
}

std::string AppOptions::UnknownScene(const std::string& name, const std::vector<std::string>& known) {
  std::string text = "no scene named " + Quoted(name) + "; the scenes are:";
  for (const std::string& scene : known) text += " " + scene;
  return text;
}

const char* AppOptions::Usage() {
  // The defaults and limits quoted in this text are written by hand, so a change to kDefaultWidth,
  // kDefaultHeight or AppHost::kScreenshotFrames, or to the keys KeyStep knows, has to be repeated
  // here.
  return "Usage: quendral [options]\n"
         "  --help              show this help and exit\n"
         "  --scene NAME        open the named scene instead of the start-up scene\n"
         "  --frames N          run N frames after loading, then quit (without a display: headless)\n"
         "  --screenshot FILE   render offscreen (no display needed) and write the last frame to FILE\n"
         "                      as a PNG, then quit; with --frames N, after N frames (default 5, at least 2)\n"
         "  --from-start        count --frames and the clicks from the very first frame, loading included\n"
         "                      (frames and clicks otherwise count from the first frame after loading,\n"
         "                      and not while a later load, such as a game a click opens, is under way)\n"
         "  --size WxH          the window's or the screenshot's size in pixels (default 1280x720; the app\n"
         "                      plays landscape, so a phone is held on its side: 2340x1080)\n"
         "  --phone             run as a phone (with --size 2340x1080): a game opened from the hub gets the\n"
         "                      frame's phone form (a bar over the table with FULL SCREEN, which frames the whole\n"
         "                      table, and OPTIONS, whose list drops down: training, paytables, leaderboard,\n"
         "                      chat, sign-in), the side bar's MY SCORE and ABOUT, the advice light's\n"
         "                      mini-window and the keno frames' phone form; the older frame's phone form\n"
         "                      (--scene InGameUI_PokerPhone) runs as a phone by itself\n"
         "  --seed N            seed the random generator with N (the same clicks then play the same game)\n"
         "  --data DIR          keep the app's data (settings, caches) in DIR\n"
         "  --backend URL       the backend's website root (else backend.json in the data folder; none: offline)\n"
         "  --link URL          start as if opened through this deep link (web_redirect=signup: the sign-up\n"
         "                      form; web_redirect=photo: the profile photo panel; others do nothing, logged)\n"
         "  --gallery FILE      the picture the photo panel's gallery hands over (a desktop has no gallery)\n"
         "  --click PATH        press the object at PATH (Table/Bar/BetMax; --list-clicks names them); repeated,\n"
         "                      one a second from frame 5 after loading on, in the order given (headless and\n"
         "                      screenshot runs); a click whose object is not shown yet waits for it a while\n"
         "                      in real time, its frames not counted, as for a button a slow server brings in\n"
         "  --type TEXT         type TEXT into the field that has the focus (a --click on it gives it the focus),\n"
         "                      as a step among the clicks\n"
         "  --key NAME          press a key, as a step among the clicks: Tab, Return, Backspace, Delete, Escape,\n"
         "                      Space or a letter, with Shift+ or Ctrl+ before it held (Shift+Tab, Ctrl+A)\n"
         "  --list-clicks       after the run (--frames or --screenshot), print the path of every button, toggle\n"
         "                      and field that a --click could press then, one a line\n";
}
