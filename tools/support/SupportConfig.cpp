/*
 * Keeps the webhook addresses in process-wide storage with one slot per Hook. Load empties the
 * slots and refills them from the settings file, passing each value through SetWebhook, which
 * checks it before storing it. Senders read a slot through Webhook and have to expect an empty
 * string.
 */
#include "tools/support/SupportConfig.h"

#include <array>

#include "backend/BackendConfig.h"
#include "community/ConfigFile.h"
#include "engine/core/Log.h"

namespace Common::Support {

namespace {

// A local static is built on first use, so the slots exist even if another static's initialisation
// asks for them. The Hook value is the index, so a new Hook needs a larger array here and an entry
// in kKeys.
std::array<std::string, 3>& Hooks() {
  static std::array<std::string, 3> hooks;
  return hooks;
}

constexpr std::array<std::pair<const char*, SupportConfig::Hook>, 3> kKeys = {{
    {"URL_REVIEW", SupportConfig::Hook::Review},
    {"URL_SUPPORT", SupportConfig::Hook::Support},
    {"URL_TEST_DATA", SupportConfig::Hook::TestData},
}};

}  // namespace

std::optional<std::string> SupportConfig::SetWebhook(Hook hook, std::string_view url) {
  std::string& slot = Hooks()[static_cast<size_t>(hook)];
  if (url.empty()) {
    slot.clear();
    return std::nullopt;
  }
  // The same rules as the backend's address (https, a real host, no credentials, query or blanks); the
  // address is kept as given, without the final "/" that rule adds.
  std::string problem = Common::Core::API::BackendConfig::NormalizeBaseUrl(url).error;
  if (!problem.empty()) {
    // Rewords the borrowed check's message for this use: "backend address" becomes "webhook
    // address".
    if (const size_t at = problem.find("backend address"); at != std::string::npos)
      problem.replace(at, std::string_view("backend").size(), "webhook");
    return problem;
  }
  // Reached only after the check passes, so a refused address leaves the slot's earlier value in
  // place. During Load that value is already empty.
  slot = std::string(url);
  return std::nullopt;
}

const std::string& SupportConfig::Webhook(Hook hook) { return Hooks()[static_cast<size_t>(hook)]; }

void SupportConfig::Reset() {
  for (std::string& hook : Hooks()) hook.clear();
}

void SupportConfig::Load() {
  // Clearing first means that a missing file or key leaves no address from an earlier load.
  Reset();
  const auto values = Common::Community::ConfigFile::Read(kFileName);
  if (!values) return;
  for (const auto& [key, hook] : kKeys) {
    const auto found = values->find(key);
    if (found == values->end()) continue;
    if (const std::optional<std::string> problem = SetWebhook(hook, found->second))
      Engine::Log::Warning("SupportConfig: ", kFileName, " ", key, ": ", *problem);
  }
}

}  // namespace Common::Support
