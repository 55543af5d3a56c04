/*
 * Reads the tracker settings from a JSON file and decides whether an address may receive the
 * login. Load turns the file into a config and passes its root through CheckRoot, so a config it
 * returns has an accepted address. CheckRoot reports a reason for refusal, and an empty result
 * means acceptance; the ticket manager calls it again before each request.
 */
#include "tools/ticket/TicketTrackerConfig.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace Unfuddle {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Cuts at the path first, so an @ or colon further on can't count. Then it drops user info, so
// "localhost@other" is judged as "other", and last the port: "host:8080/api" gives "host".
std::string_view HostOf(std::string_view afterScheme) {
  std::string_view host = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  if (const size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
  // An IPv6 host contains colons, so it ends at its bracket instead: "[::1]:8080" gives "[::1]".
  // With no closing bracket, find returns npos, adding 1 wraps to 0, and the host comes out empty.
  if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
  return host.substr(0, host.rfind(':') == std::string_view::npos ? host.size() : host.rfind(':'));
}

}  // namespace

std::optional<std::string> TicketTrackerConfig::CheckRoot(std::string_view apiRoot) {
  if (apiRoot.empty()) return "The ticket tracker's address is not set.";
  for (const char c : apiRoot)
    if (static_cast<unsigned char>(c) <= 0x20) return "The ticket tracker's address holds a blank or control character.";
  // The scheme is compared case-sensitively, and 8 is the length of its prefix.
  if (StartsWith(apiRoot, "https://") && !HostOf(apiRoot.substr(8)).empty()) return std::nullopt;
  if (StartsWith(apiRoot, "http://") && Engine::Http::IsLoopbackHost(HostOf(apiRoot.substr(7)))) return std::nullopt;
  return "The ticket tracker's address must be https.";
}

std::optional<TicketTrackerConfig> TicketTrackerConfig::Load() {
  const auto text = Engine::Files::ReadText(Engine::Paths::DataFolder() / std::string(kFileName));
  // A file that can't be read ends here without a warning from this function; unusable content
  // below does log one.
  if (!text) return std::nullopt;
  const auto value = Engine::Json::Parse(*text);
  if (!value || !value->is_object()) {
    Engine::Log::Warning("TicketTrackerConfig: ", kFileName, " is not a JSON object");
    return std::nullopt;
  }
  TicketTrackerConfig config;
  config.apiRoot = Engine::Json::GetString(*value, "apiRoot");
  // A number past int would wrap into another project's address: refuse the file instead.
  for (auto [key, field] : {std::pair{"projectID", &config.projectID}, std::pair{"messageID", &config.messageID}}) {
    const Engine::JsonValue* member = Engine::Json::Find(*value, key);
    // An absent number is allowed and leaves the field at 0. One that is present but unfit, such
    // as 3000000000 against a 32-bit int, refuses the whole file.
    if (member == nullptr) continue;
    const std::optional<int> number = Engine::Json::Number<int>(*member);
    if (!number) {
      Engine::Log::Warning("TicketTrackerConfig: ", kFileName, " holds ", key, " as no whole number of the right size");
      return std::nullopt;
    }
    *field = *number;
  }
  if (auto why = CheckRoot(config.apiRoot)) {
    Engine::Log::Warning("TicketTrackerConfig: ", *why);
    return std::nullopt;
  }
  return config;
}

}  // namespace Unfuddle
