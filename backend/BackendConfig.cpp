/*
 * Holds the addresses and texts the backend client runs on in one shared record. The address and
 * digest setters check a value before storing it, so a refused one leaves the former value
 * standing; they return the reason as text, or nothing on success. Load feeds the settings file
 * through these setters first and the command-line address last, so the latter wins. Problems are
 * logged and collected rather than stopping the start.
 */
#include "backend/BackendConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace Common::Core::API {

namespace {

// An empty text means not configured. Only the store address starts with a value, so there is one
// to open even without a settings file.
struct Addresses {
  std::string baseServerUrl;
  std::string storeUrl = std::string(BackendConfig::kDefaultStoreUrl);
  std::string digestFirst;
  std::string digestSecond;
  std::string geoDataUrl;
  std::string cloudProfileUrl;
  std::string cloudProfileToken;
};

constexpr size_t kDigestFirstLength = 7;
constexpr size_t kDigestSecondLength = 3;

// Built on first use, so it is ready whichever caller comes first. The getters hand out references
// into this record, and a later setter or Reset changes what they show.
Addresses& Current() {
  static Addresses addresses;
  return addresses;
}

// The file's record: a key it lacks leaves that value as it is.
struct BackendFile {
  // Optional keeps a missing key apart from an empty text: an empty baseServerUrl clears the
  // address, a missing one leaves it alone.
  std::optional<std::string> baseServerUrl;
  std::optional<std::string> storeUrl;
  std::optional<std::string> digestFirst;
  std::optional<std::string> digestSecond;
  std::optional<std::string> geoDataUrl;
  std::optional<std::string> cloudProfileUrl;
  std::optional<std::string> cloudProfileToken;
};

// Reads all members before anything is applied, so one of the wrong type rejects the whole file: a
// storeUrl of 5 makes a good baseServerUrl beside it go unused too. A null counts as a missing
// key.
std::optional<BackendFile> ReadFile(const nlohmann::json& value) {
  BackendFile file;
  // Each pair holds a pointer into file, so writing through slot fills the record returned below.
  for (auto [key, slot] : {std::pair{"baseServerUrl", &file.baseServerUrl}, std::pair{"storeUrl", &file.storeUrl},
                           std::pair{"scoreDigestFirstText", &file.digestFirst},
                           std::pair{"scoreDigestSecondText", &file.digestSecond},
                           std::pair{"geoDataUrl", &file.geoDataUrl},
                           std::pair{"cloudProfileUrl", &file.cloudProfileUrl},
                           std::pair{"cloudProfileToken", &file.cloudProfileToken}}) {
    const Engine::JsonValue* member = Engine::Json::Find(value, key);
    if (!member || member->is_null()) continue;
    if (!member->is_string()) return std::nullopt;
    *slot = member->get<std::string>();
  }
  return file;
}

// Only the text is lowered, so the prefix must be given in lower case. The cast is needed because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool HoldsBlankOrControl(std::string_view text) {
  // Read as unsigned, the bytes of non-ASCII characters lie above 0x7f and pass; as signed values
  // they could be negative and count as controls.
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return true;
  return false;
}

// The host of an authority without its port: "127.0.0.1:8080" gives "127.0.0.1", "[::1]:80" gives "[::1]".
std::string_view HostName(std::string_view authority) {
  // Without a closing bracket, find gives npos and adding 1 wraps to 0, so the result is empty.
  // NormalizeBaseUrl has refused such an authority before it asks for the name.
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

bool IsHostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

// Empty when the authority is a host name, an IPv4 address or a bracketed IPv6 address, with at most a port of
// 1 to 65535 after it; else what is wrong with it. curl would take some such addresses apart differently (or not
// at all) and the app would only find out at its first request, in silence.
std::string AuthorityProblem(std::string_view authority) {
  std::string_view host = authority, port;
  bool hasPort = false;
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return "the backend address has a malformed host";
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    // "[::1]:80" arrives here as host "::1" and rest ":80". The host needs at least one colon, so
    // a bracketed name or plain IPv4 address is refused; dots are allowed for an IPv6 address with
    // an IPv4 tail.
    if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos ||
        host.find(':') == std::string_view::npos || (!after.empty() && !after.starts_with(':')))
      return "the backend address has a malformed host";
    hasPort = !after.empty();
    port = hasPort ? after.substr(1) : std::string_view();
  } else {
    // Splitting at the first colon also catches IPv6 addresses without brackets: "::1" leaves an
    // empty host, and "fe80::1" leaves ":1" as a port that is not a number.
    const size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      hasPort = true;
    }
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos ||
        !std::all_of(host.begin(), host.end(), IsHostCharacter))
      return "the backend address has a malformed host";
  }
  if (hasPort) {
    int number = 0;
    // The number must use up the whole port text: "80a" stops at the letter, "70000" is out of
    // range, and a host ending in a bare colon has an empty port. All three are refused.
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535 ||
        port.front() == '+')
      return "the backend address has a port that is not a number from 1 to 65535";
  }
  return {};
}

void Note(std::vector<std::string>& problems, std::string problem) {
  Engine::Log::Warning("Backend configuration: ", problem);
  problems.push_back(std::move(problem));
}

}  // namespace

// Returns either the address with a closing slash or an error with an empty address. The checks
// run from the whole text down to its parts, so the later ones can rely on a known scheme and a
// non-empty host.
BackendConfig::Checked BackendConfig::NormalizeBaseUrl(std::string_view url) {
  if (HoldsBlankOrControl(url)) return {{}, "the backend address must not hold blanks or control characters"};
  // Also remembers which scheme was found: 7 stands for plain http in the loopback check below.
  size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://"))
    schemeLength = 8;
  else if (StartsWithNoCase(url, "http://"))
    schemeLength = 7;
  else
    return {{}, "the backend address must begin with https:// (or http://)"};
  // A slash added behind a query or fragment would become part of it instead of closing the path.
  if (url.find_first_of("?#") != std::string_view::npos)
    return {{}, "the backend address must not hold a query or a fragment"};
  const std::string_view rest = url.substr(schemeLength);
  const std::string_view host = rest.substr(0, rest.find('/'));
  if (host.empty()) return {{}, "the backend address has no host"};
  // Looks only at the authority, so an @ in the path is accepted. Testing it before
  // AuthorityProblem gives a clearer message than a malformed host.
  if (host.find('@') != std::string_view::npos)
    return {{}, "the backend address must not hold a user name or password"};
  if (std::string problem = AuthorityProblem(host); !problem.empty()) return {{}, std::move(problem)};
  // The transport refuses plain http to any other host, so such an address could never be reached.
  if (schemeLength == 7 && !Engine::Http::PlainHttpAllowed() && !Engine::Http::IsLoopbackHost(HostName(host)))
    return {{}, "the backend address must begin with https:// (plain http only for a loopback host)"};
  std::string normal(url);
  // An address ending in "/api" comes back ending in "/api/", while one that already ends in a
  // slash is unchanged.
  if (normal.back() != '/') normal.push_back('/');
  return {normal, {}};
}

// An empty address is a valid choice that takes the app offline, not an error.
std::optional<std::string> BackendConfig::SetBaseServerUrl(std::string_view url) {
  if (url.empty()) {
    Current().baseServerUrl.clear();
    return std::nullopt;
  }
  Checked checked = NormalizeBaseUrl(url);
  if (!checked.error.empty()) return checked.error;
  Current().baseServerUrl = std::move(checked.url);
  return std::nullopt;
}

const std::string& BackendConfig::BaseServerUrl() { return Current().baseServerUrl; }

std::optional<std::string> BackendConfig::SetStoreUrl(std::string_view url) {
  // Unlike the other addresses, this one can't be cleared, since an empty text fails the prefix
  // test. Plain http is refused even for a loopback host, and the text is stored without an added
  // slash.
  if (!StartsWithNoCase(url, "https://")) return "the store address must begin with https://";
  if (HoldsBlankOrControl(url)) return "the store address must not hold blanks or control characters";
  Current().storeUrl = std::string(url);
  return std::nullopt;
}

const std::string& BackendConfig::StoreUrl() { return Current().storeUrl; }

std::optional<std::string> BackendConfig::SetScoreDigestTexts(std::string_view first, std::string_view second) {
  // The two texts are set or cleared together. Both are checked before either is stored, so a
  // refused pair leaves the former pair whole.
  if (first.empty() && second.empty()) {
    Current().digestFirst.clear();
    Current().digestSecond.clear();
    return std::nullopt;
  }
  if (first.size() != kDigestFirstLength || second.size() != kDigestSecondLength)
    return "the score digest texts must be of 7 and 3 characters";
  if (HoldsBlankOrControl(first) || HoldsBlankOrControl(second))
    return "the score digest texts must not hold blanks or control characters";
  Current().digestFirst = std::string(first);
  Current().digestSecond = std::string(second);
  return std::nullopt;
}

bool BackendConfig::HasScoreDigestTexts() { return !Current().digestFirst.empty() && !Current().digestSecond.empty(); }
const std::string& BackendConfig::ScoreDigestFirstText() { return Current().digestFirst; }
const std::string& BackendConfig::ScoreDigestSecondText() { return Current().digestSecond; }

namespace {
// An https address (plain http only to a loopback host), or empty to switch the service off.
std::optional<std::string> SetServiceUrl(std::string& slot, std::string_view url, bool folder) {
  if (url.empty()) {
    slot.clear();
    return std::nullopt;
  }
  BackendConfig::Checked checked = BackendConfig::NormalizeBaseUrl(url);
  if (!checked.error.empty()) return checked.error;
  // An address written as ending in "/geo" was normalised to "/geo/" and gets its added slash
  // removed here; one written with the slash keeps it.
  if (!folder && url.back() != '/') checked.url.pop_back();  // a service address is taken as written
  slot = std::move(checked.url);
  return std::nullopt;
}
}  // namespace

std::optional<std::string> BackendConfig::SetGeoDataUrl(std::string_view url) {
  return SetServiceUrl(Current().geoDataUrl, url, false);
}
const std::string& BackendConfig::GeoDataUrl() { return Current().geoDataUrl; }

std::optional<std::string> BackendConfig::SetCloudProfileUrl(std::string_view url) {
  // Treated as a folder, so the stored address ends in a slash like the base address.
  return SetServiceUrl(Current().cloudProfileUrl, url, true);
}
const std::string& BackendConfig::CloudProfileUrl() { return Current().cloudProfileUrl; }
void BackendConfig::SetCloudProfileToken(std::string_view token) { Current().cloudProfileToken = std::string(token); }
const std::string& BackendConfig::CloudProfileToken() { return Current().cloudProfileToken; }

// Assigning a fresh record brings the store address back to its default, while the other values
// become empty.
void BackendConfig::Reset() { Current() = {}; }

// A missing file is no problem, and each value is judged on its own, so a refused store address
// doesn't keep the later ones from being set.
std::vector<std::string> BackendConfig::Load(std::string_view commandLineBaseUrl) {
  std::vector<std::string> problems;
  const auto path = Engine::Paths::DataFolder() / kFileName;
  if (Engine::Files::Exists(path)) {
    const std::optional<std::string> text = Engine::Files::ReadText(path);
    // Unreadable text, broken JSON, a value that is no object and a member of the wrong type all
    // end as an empty file record, and so as one shared problem.
    const std::optional<Engine::JsonValue> value = text ? Engine::Json::Parse(*text) : std::nullopt;
    const std::optional<BackendFile> file =
        value && value->is_object() ? ReadFile(*value) : std::optional<BackendFile>{};
    if (!file) {
      Note(problems, std::string(kFileName) + " is not a JSON object of address texts; it is ignored");
    } else {
      if (file->baseServerUrl)
        if (auto error = SetBaseServerUrl(*file->baseServerUrl)) Note(problems, std::string(kFileName) + ": " + *error);
      if (file->storeUrl)
        if (auto error = SetStoreUrl(*file->storeUrl)) Note(problems, std::string(kFileName) + ": " + *error);
      // A missing half counts as empty, so a file with just one non-empty digest text fails the
      // length check and is reported instead of being half applied.
      if (file->digestFirst || file->digestSecond)
        if (auto error = SetScoreDigestTexts(file->digestFirst.value_or(""), file->digestSecond.value_or("")))
          Note(problems, std::string(kFileName) + ": " + *error);
      if (file->geoDataUrl)
        if (auto error = SetGeoDataUrl(*file->geoDataUrl)) Note(problems, std::string(kFileName) + ": " + *error);
      if (file->cloudProfileUrl)
        if (auto error = SetCloudProfileUrl(*file->cloudProfileUrl))
          Note(problems, std::string(kFileName) + ": " + *error);
      if (file->cloudProfileToken) SetCloudProfileToken(*file->cloudProfileToken);
    }
  }
  // Applied after the file so that it overrides the file's address. A refused one leaves that
  // address in use, and an empty one is skipped, so it can't clear it.
  if (!commandLineBaseUrl.empty())
    if (auto error = SetBaseServerUrl(commandLineBaseUrl)) Note(problems, "--backend: " + *error);

  if (BaseServerUrl().empty())
    Engine::Log::Info("No backend configured: the app runs offline.");
  else
    Engine::Log::Info("Backend: ", BaseServerUrl());
  return problems;
}

}  // namespace Common::Core::API
