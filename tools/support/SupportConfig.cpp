#include "tools/support/SupportConfig.h"

#include <array>
#include <cctype>

#include "community/ConfigFile.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"

namespace Common::Support {

namespace {

std::array<std::string, 3>& Hooks() {
  static std::array<std::string, 3> hooks;
  return hooks;
}

constexpr std::array<std::pair<const char*, SupportConfig::Hook>, 3> kKeys = {{
    {"URL_REVIEW", SupportConfig::Hook::Review},
    {"URL_SUPPORT", SupportConfig::Hook::Support},
    {"URL_TEST_DATA", SupportConfig::Hook::TestData},
}};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string_view HostOf(std::string_view url, size_t schemeLength) {
  std::string_view rest = url.substr(schemeLength);
  rest = rest.substr(0, rest.find('/'));
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

}  // namespace

std::optional<std::string> SupportConfig::SetWebhook(Hook hook, std::string_view url) {
  std::string& slot = Hooks()[static_cast<size_t>(hook)];
  if (url.empty()) {
    slot.clear();
    return std::nullopt;
  }
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return "the webhook address must not hold blanks or control characters";
  size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://"))
    schemeLength = 8;
  else if (StartsWithNoCase(url, "http://"))
    schemeLength = 7;
  else
    return "the webhook address must begin with https://";
  const std::string_view host = HostOf(url, schemeLength);
  if (host.empty() || host.find('@') != std::string_view::npos) return "the webhook address has no usable host";
  if (schemeLength == 7 && !Engine::Http::PlainHttpAllowed() && !Engine::Http::IsLoopbackHost(host))
    return "the webhook address must begin with https:// (plain http only for a loopback host)";
  slot = std::string(url);
  return std::nullopt;
}

const std::string& SupportConfig::Webhook(Hook hook) { return Hooks()[static_cast<size_t>(hook)]; }

void SupportConfig::Reset() {
  for (std::string& hook : Hooks()) hook.clear();
}

void SupportConfig::Load() {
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
