/*
 * Opens web pages and social pages, asking the user first when App::IsQV() holds. An attempt
 * stores its address in one shared waiting slot, and the alert's confirm or cancel callback picks
 * it up from there, as the callbacks take no arguments. Confirming a web page adds the session
 * parameters if the address lies on the game's own website, then opens it when there is a
 * connection. Social pages take a parallel path without those parameters and raise
 * OnSocialURLOpened at the end.
 */
#include "community/links/OpenURLHandler.h"

#include <optional>

#include "backend/APIInterface.h"
#include "backend/PublicConstants.h"
#include "backend/UserAPI.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/App.h"

namespace Common::Mother {

using Common::Core::App;
using Common::Core::API::APIInterface;
using Common::Core::API::PublicConstants;
using Common::Core::API::UserAPI;
using Common::Core::AppUI::Universal::UserAlert;

namespace {

// There is one slot, so a second attempt made before the first is answered replaces it.
struct Waiting {
  std::string url;
  bool ignoreSuffix = false;
  OpenURLHandler::SocialType socialType = OpenURLHandler::SocialType::None;
};
Waiting waiting;

const bool registered = Engine::Statics::Register([] {
  waiting = {};
  OpenURLHandler::facebookUrl = std::string(OpenURLHandler::kDefaultFacebookUrl);
  OpenURLHandler::twitterUrl = std::string(OpenURLHandler::kDefaultTwitterUrl);
  OpenURLHandler::OnSocialURLOpened.Clear();
});

// Writes in debug builds only. AttemptOpenURL logs the address before the session suffix is added,
// so the suffix is not in that line.
void DebugLog(std::string_view text, std::string_view url = {}) {
  if (Engine::Application::isDebugBuild()) Engine::Log::Info(text, Engine::Log::Quote(url));
}

// The parts of an absolute address that decide where it goes.
struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
  std::string path;  // up to the query or fragment
};

// Changes ASCII letters only, independent of locale; scheme and host are compared without regard
// to case, while the path keeps its case.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Splits an absolute address, or gives nothing if it has no scheme or host. Scheme "HTTPS", host
// "Site", no port, path "/qv" and query "x=1" come out as "https", "site", "443" and "/qv".
std::optional<Origin> ParseOrigin(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  Origin origin;
  origin.scheme = Lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  // The authority is cut off first, so an "@" or ":" later in the path or query is not mistaken
  // for part of it.
  const size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  // Credentials before "@" would let "https://site@evil/" pass for the site.
  if (authority.find('@') != std::string_view::npos || authority.empty()) return std::nullopt;
  const size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos) {
    origin.port = std::string(authority.substr(colon + 1));
    authority = authority.substr(0, colon);
  }
  // Filling in the default port makes an address that spells out 443 equal to one that leaves it
  // out.
  if (origin.port.empty()) origin.port = origin.scheme == "https" ? "443" : origin.scheme == "http" ? "80" : "";
  origin.host = Lower(authority);
  if (origin.host.empty()) return std::nullopt;
  if (authorityEnd != std::string_view::npos) {
    std::string_view tail = rest.substr(authorityEnd);
    origin.path = std::string(tail.substr(0, tail.find_first_of("?#")));
  }
  // A bare host counts as "/", so a root without a path covers every path on that host.
  if (origin.path.empty()) origin.path = "/";
  return origin;
}

}  // namespace

std::string OpenURLHandler::facebookUrl(kDefaultFacebookUrl);
std::string OpenURLHandler::twitterUrl(kDefaultTwitterUrl);
Engine::Event<OpenURLHandler::SocialType> OpenURLHandler::OnSocialURLOpened;

const std::string& OpenURLHandler::CurrentURL() { return waiting.url; }
OpenURLHandler::SocialType OpenURLHandler::LastSocialType() { return waiting.socialType; }

bool OpenURLHandler::IsOnWebsite(std::string_view url, std::string_view root) {
  const std::optional<Origin> site = ParseOrigin(root);
  const std::optional<Origin> target = ParseOrigin(url);
  if (!site || !target) return false;
  if (site->scheme != target->scheme || site->host != target->host || site->port != target->port) return false;
  const std::string& base = site->path;
  // A target path shorter than the root's already fails here, which keeps the index in the return
  // below within the string.
  if (target->path.compare(0, base.size(), base) != 0) return false;
  // "/qv" must not admit "/qvevil": the path goes on at a "/" (or ends) after the root's.
  return base.back() == '/' || target->path.size() == base.size() || target->path[base.size()] == '/';
}

// Puts the suffix into the query, ahead of any fragment, which has to stay last. With "&a=1",
// "page#top" becomes "page?a=1#top", "page?" becomes "page?a=1", and "page?b=2" becomes
// "page?b=2&a=1". The suffix should bring its own "&", since the last case adds none.
std::string OpenURLHandler::AppendQuery(std::string url, std::string_view suffix) {
  if (suffix.empty()) return url;
  const size_t hash = url.find('#');
  std::string fragment;
  if (hash != std::string::npos) {
    fragment = url.substr(hash);
    url.erase(hash);
  }
  const size_t query = url.find('?');
  if (query == std::string::npos) {
    url.push_back('?');
    url.append(suffix.front() == '&' ? suffix.substr(1) : suffix);
  } else if (query + 1 == url.size() || url.back() == '&') {
    url.append(suffix.front() == '&' ? suffix.substr(1) : suffix);
  } else {
    url.append(suffix);
  }
  return url + fragment;
}

std::string OpenURLHandler::SessionSuffix() {
  // A named, logged-in user gets the id and token of the login; in all other cases the id is 0 and
  // the vkey stands in.
  if (App::IsQV() && APIInterface::IsUserLoggedIn() && !APIInterface::GetUser().IsAnon()) {
    const auto login = UserAPI::GetLoginResponse();
    return "&qvid=" + std::to_string(login.qvid) + "&token=" + login.token;
  }
  return "&qvid=0&vkey=" + UserAPI::GetVkey();
}

void OpenURLHandler::AttemptOpenURL(const std::string& url, bool pauseGame, bool externalUrl, bool noSuffix) {
  (void)pauseGame;
  waiting.url = url;
  waiting.ignoreSuffix = noSuffix;
  DebugLog("Attempt open URL - ", url);
  if (!App::IsQV()) {
    UserConfirmedOpenURL();
    return;
  }
  UserAlert::Show(externalUrl ? UserAlert::AlertType::RedirectToExternalWebsite
                              : UserAlert::AlertType::RedirectToQuendralWebsite,
                  &UserConfirmedOpenURL, &UserCancelledOpenURL);
}

void OpenURLHandler::UserConfirmedOpenURL() {
  // The slot is emptied before anything is opened, so a repeated confirm finds no address and
  // returns.
  std::string url = std::move(waiting.url);
  waiting.url.clear();
  const bool ignoreSuffix = waiting.ignoreSuffix;
  waiting.ignoreSuffix = false;
  if (url.empty()) return;
  // The suffix can carry the login token, so it is added only for addresses under the server's own
  // root.
  if (!ignoreSuffix && IsOnWebsite(url, PublicConstants::BaseServerUrl())) url = AppendQuery(url, SessionSuffix());
  if (APIInterface::IsConnected()) {
    Engine::UrlOpener::Open(url);
  } else {
    UserAlert::Show(UserAlert::AlertType::NetworkIssue);
    DebugLog("OpenURLHandler: Cannot open URL, no connection");
  }
}

void OpenURLHandler::UserCancelledOpenURL() {
  waiting.url.clear();
  waiting.ignoreSuffix = false;
}

void OpenURLHandler::AttemptOpenSocialURL(SocialType socialType, bool pauseGame) {
  (void)pauseGame;
  // The social confirm never reads this flag; clearing it stops a value from an earlier web
  // attempt lingering.
  waiting.ignoreSuffix = false;
  waiting.socialType = socialType;
  waiting.url = socialType == SocialType::Twitter    ? twitterUrl
                : socialType == SocialType::Facebook ? facebookUrl
                                                     : std::string();
  DebugLog("Attempt open URL - ", waiting.url);
  if (!App::IsQV()) {
    UserConfirmedOpenSocialURL();
    return;
  }
  const char* name = socialType == SocialType::Twitter ? "Twitter" : "Facebook";
  UserAlert::Show(UserAlert::LabelType::Default, std::string("You are about to be redirected to ") + name + ".", true,
                  true, &UserConfirmedOpenSocialURL, &UserCancelledOpenSocialURL, "Confirm", "Cancel");
}

void OpenURLHandler::UserConfirmedOpenSocialURL() {
  const std::string url = std::move(waiting.url);
  waiting.url.clear();
  if (APIInterface::IsConnected()) {
    if (!url.empty()) Engine::UrlOpener::Open(url);
  } else {
    UserAlert::Show(UserAlert::AlertType::NetworkIssue);
  }
  // socialType is left in the slot after this, so LastSocialType still answers once the address is
  // gone.
  OnSocialURLOpened(waiting.socialType);
}

void OpenURLHandler::UserCancelledOpenSocialURL() { waiting.url.clear(); }

}  // namespace Common::Mother
