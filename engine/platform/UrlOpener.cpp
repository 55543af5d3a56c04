/*
 * Records each requested address, maps it to an https address or to nothing, and starts the
 * system's opener only when that is enabled. The mapping has no side effects and can be asked on
 * its own.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

extern char** environ;

namespace Engine {

namespace {

struct State {
  std::vector<std::string> requests;
  bool systemOpen = false;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] { S() = State{}; });

constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";

bool HasNoControls(std::string_view url) {
  // The cast matters: iscntrl is undefined for negative values, which a plain char can hold for
  // non-ASCII bytes.
  return std::none_of(url.begin(), url.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

void LaunchBrowser(const std::string& address) {
  std::string program = "xdg-open";
  // The spawn call wants mutable pointers and a null at the end of the list.
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("UrlOpener: xdg-open could not be started");
    return;
  }
  // Reap the child off the main thread; the browser outlives it.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

std::optional<std::string> UrlOpener::DesktopAddressFor(std::string_view url) {
  if (!HasNoControls(url) || url.find(' ') != std::string_view::npos) return std::nullopt;
  if (url.starts_with("https://") && url.size() > 8) return std::string(url);
  if (url.starts_with(kMarketPrefix) && url.size() > kMarketPrefix.size())
    return std::string(kStorePage) + std::string(url.substr(kMarketPrefix.size()));
  return std::nullopt;
}

void UrlOpener::Open(std::string_view url) {
  // Recorded before the checks, so refused addresses show up in Requests too.
  S().requests.emplace_back(url);
  const auto address = DesktopAddressFor(url);
  if (!address) {
    Log::Warning("UrlOpener: not opened on the desktop (only https and store addresses are)");
    return;
  }
  if (S().systemOpen) LaunchBrowser(*address);
}

const std::vector<std::string>& UrlOpener::Requests() { return S().requests; }
void UrlOpener::SetSystemOpenEnabled(bool enabled) { S().systemOpen = enabled; }

}  // namespace Engine
