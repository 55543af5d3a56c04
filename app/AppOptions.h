#pragma once
// The command line of the desktop app.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Input.h"

struct AppOptions {
  // One step of a run's input, one a second in the order given: a press of an object by path (--click), text typed
  // into the field that has the focus (--type) or a key, with Shift or Ctrl held or not (--key).
  struct Step {
    enum class Kind { Click, Type, Key };
    Kind kind = Kind::Click;
    std::string value;   // the path, the text or the key's name as given
    Engine::KeyCode key = Engine::KeyCode::None;
    Engine::KeyCode modifier = Engine::KeyCode::None;
    static Step Click(std::string path) { return {Kind::Click, std::move(path)}; }
  };

  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr int kMinSide = 240;    // smaller than any phone: layouts would fold into themselves
  static constexpr int kMaxSide = 8192;   // an offscreen picture of this size is already 256 MB

  bool help = false;
  std::optional<int> frames;      // run this many frames after loading, then quit
  bool fromStart = false;         // count --frames and the clicks from the very first frame instead
  bool phone = false;             // run as a phone (the handheld device): games open in the phone frame
  std::optional<int> seed;        // seeds the shared random generator, so a screenshot run plays the same draws
  std::string scene;              // open this scene instead of the start-up scene
  std::string screenshot;         // render offscreen to this PNG and quit
  std::string dataDir;            // the app's data folder (default: XDG data home)
  std::string backendUrl;         // the backend's website root (else backend.json in the data folder; none: offline)
  std::string link;               // the deep link the app is launched with
  std::vector<Step> steps;        // clicks, typing and keys, in order, one a second (screenshots of play)
  bool listClicks = false;        // after the run, print the path of every control a click can press
  std::string gallery;            // the picture file the gallery stand-in hands to the photo panel
  int width = kDefaultWidth;      // the window's or the picture's size (--size WxH), e.g. 2340x1080 for a phone
  int height = kDefaultHeight;
  std::vector<std::string> errors;

  static AppOptions Parse(int argc, char** argv);
  // Seeds the shared generator from --seed (nothing without one). The seed is spread first, so --seed 2 plays
  // a game as unrelated to --seed 1 as any fresh start would.
  void SeedRandom() const;
  static const char* Usage();

  // The values that parsed but can't be used, each with why: a screenshot path that is not a regular file or
  // lies in a folder that does not exist, a backend address of the wrong form, a refused link. Outside text in
  // these messages is quoted safely for a terminal.
  std::vector<std::string> Check() const;
  // The key a --key names ("Tab", "Return", "Shift+Tab", "Ctrl+A"); nullopt when it names none.
  static std::optional<Step> KeyStep(std::string_view name);
  // The error for a --scene that names no scene, with the names the app knows.
  static std::string UnknownScene(const std::string& name, const std::vector<std::string>& known);
};
