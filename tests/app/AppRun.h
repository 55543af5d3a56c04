#pragma once
// The desktop app run as a user runs it, writing a screenshot: its exit status, everything it printed and the
// picture. Only where the app can draw (QUENDRAL_APP names it).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Texture2D.h"

#ifdef QUENDRAL_APP

namespace AppTesting {

struct AppRun {
  int status = -1;
  std::string log;
  std::optional<Engine::Texture2D> picture;
};

// The app with `arguments` over the data folder `data`, its screenshot and log written to `out` as
// `name`.png and `name`.log.
AppRun RunApp(const std::filesystem::path& data, const std::filesystem::path& out, const std::string& name,
              const std::string& arguments);

}  // namespace AppTesting

#endif
