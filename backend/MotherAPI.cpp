/*
 * Asks the backend for site-wide data, sends it privacy choices and support messages, and spreads
 * the replies through the app. A request goes out through NetworkRequest, which hands the reply
 * text, or "FAIL", to a static handler in a later frame. The handlers for versions, top scores,
 * the big hit, heroes and contests parse the text into a record, stop if it reports no success,
 * and store it in Persistence before anyone is told. Results then travel by Messenger broadcasts,
 * the static events, or AppHooks into the hub and community code. The only state kept here is the
 * listeners of those events.
 */
#include "backend/MotherAPI.h"

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "backend/BackendHooks.h"
#include "backend/ContestResponse.h"
#include "backend/HubRecords.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "backend/VersionDetailsResponse.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/platform/Application.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Core::API {

MotherAPI::BigHitAvailableHandler MotherAPI::onBigHitDownloaded;
MotherAPI::TopScoresAvailableHandler MotherAPI::onTopScoresResponse;
MotherAPI::HeroesAvailableHandler MotherAPI::onHeroesDownloaded;

namespace {

// Runs on a statics reset, so listeners added before the reset aren't called for replies that come
// after it.
const bool registered = Engine::Statics::Register([] {
  MotherAPI::onBigHitDownloaded.Clear();
  MotherAPI::onTopScoresResponse.Clear();
  MotherAPI::onHeroesDownloaded.Clear();
});

bool Debug() { return Engine::Application::isDebugBuild(); }

// The in-memory login's pairs when a user is signed in.
std::string UrlWithOptionalLogin(Endpoint endpoint) {
  // Signed out, the address has no login pairs and the request is still sent. Signed in, it
  // carries the session token, so this address must stay out of the log, unlike the version
  // address below.
  if (!APIInterface::IsUserLoggedIn()) return APIEndpoints::GetUrl(endpoint);
  const LoginResponse& login = Persistence::Login();
  return APIEndpoints::GetUrl(endpoint, {{"qvid", login.qvid}, {"token", login.token}});
}

}  // namespace

// With installed "1.9.0", latest "2.0.0" and the text "Get it now.", a critical update reads
// "Update required: You are using v1.9.0. You need to update to v2.0.0. Get it now."; otherwise
// the middle becomes "v2.0.0 is available."
std::string MotherAPI::UpdateMessage(bool critical, const std::string& installed, const std::string& latest,
                                     const std::string& upgradeStr) {
  return critical ? Engine::Str("Update required: You are using v", installed, ". You need to update to v", latest,
                                ". ", upgradeStr)
                  : Engine::Str("Update required: You are using v", installed, ". v", latest, " is available. ",
                                upgradeStr);
}

// ---- version

void MotherAPI::RequestVersionDetails() {
  const std::string url = APIEndpoints::GetUrl(Endpoint::Version, {{"v", AppConstants::Version}});
  if (Debug()) Engine::Log::Info("Request Version Details: ", url);
  NetworkRequest::SendGetRequest(url, &OnVersionDetailsResponse);
}

void MotherAPI::OnVersionDetailsResponse(const std::string& response) {
  if (Debug()) Engine::Log::Info("Version Response: a reply of ", response.size(), " bytes");
  const auto details = APIResponse::Build<VersionDetailsResponse>(response);
  // A failed check leaves the held details as they were, so an earlier critical verdict still
  // stands for CheckIfCurrentVersionCritical.
  if (!details.success) return;
  Persistence::SetVersionDetails(details);
  // Being out of date isn't enough: the reply must also ask for a prompt.
  if (!details.isCurrent && details.prompt)
    APIInterface::ShowUserAlert_UpdateAppVersion(
        UpdateMessage(details.isCritical, VersionDetailsResponse::InstalledAppVersion(), details.latestAppVersion(),
                      details.upgradeStr),
        details.upgradeUrl, details.isCritical);
  // Runs for every successful reply, whether or not a prompt was shown.
  AppHooks::Call(BackendHooks::hub.SetHiddenGames, details.HiddenGameIds());
}

// Works from the held details without a request. While the installed version is behind a critical
// one, the record is kept, so each call shows the alert again.
void MotherAPI::CheckIfCurrentVersionCritical() {
  const std::optional<VersionDetailsResponse> details = Persistence::VersionDetails();
  if (!details || !details->isCritical) return;
  if (!details->IsUpToDate()) {
    APIInterface::ShowUserAlert_UpdateAppVersion(UpdateMessage(true, VersionDetailsResponse::InstalledAppVersion(),
                                                               details->latestAppVersion(), details->upgradeStr),
                                                 details->upgradeUrl, true);
    return;
  }
  // The app has been updated since the critical verdict was held; dropping the record makes later
  // calls return at the first test.
  Persistence::SetVersionDetails(std::nullopt);
}

// ---- settings

void MotherAPI::RequestSettings() { NetworkRequest::SendGetRequest(UrlWithOptionalLogin(Endpoint::Settings), &OnSettingsResponse); }

void MotherAPI::OnSettingsResponse(const std::string& response) {
  const auto settings = APIResponse::Build<SettingsResponse>(response);
  // An empty chat field is the test for failure here, not a success flag: such a reply is dropped
  // whole and the current settings stay.
  if (settings.chat.empty()) {
    Engine::Log::Info("Settings Response failed (a reply of ", response.size(), " bytes)");
    return;
  }
  PlayerPointsAPI::playerPointsUpdateCount = settings.playerPointsUpdate;
  AppHooks::Call(BackendHooks::community.SetInterstitialFrequency, settings.iadStart, settings.iadFreq);
  // Works one way only: a false burgerMenu makes no call, so it doesn't hide links already shown.
  if (settings.burgerMenu) AppHooks::Call(BackendHooks::hub.ShowExternalLinks);
}

// ---- top scores, big hit, heroes

void MotherAPI::RequestTopScores() {
  NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(Endpoint::TopScores), &OnTopScoresResponse);
}

void MotherAPI::OnTopScoresResponse(const std::string& response) {
  const auto reply = APIResponse::Build<TopScoresResponse>(response);
  if (!reply.success) return;
  // Held before both announcements, so a listener that reads Persistence finds this reply.
  Persistence::SetTopScores(reply);
  MessengerMessage<MessengerMessageType::TopScoresRetrieved>::Broadcast(true);
  onTopScoresResponse.Raise(reply.topscores);
}

void MotherAPI::RequestBigHit() {
  NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(Endpoint::BigHit), &OnBigHitResponse);
}

void MotherAPI::OnBigHitResponse(const std::string& response) {
  auto reply = APIResponse::Build<BigHitResponse>(response);
  if (!reply.success) return;
  reply.TimeString();  // the site's wording, once, in the held record too
  Persistence::SetBigHit(reply);
  MessengerMessage<MessengerMessageType::BigHitRetrieved>::Broadcast(true);
  onBigHitDownloaded.Raise(reply);
}

void MotherAPI::RequestHeroes() { NetworkRequest::SendGetRequest(UrlWithOptionalLogin(Endpoint::Heroes), &OnHeroesResponse); }

void MotherAPI::OnHeroesResponse(const std::string& response) {
  const auto reply = APIResponse::Build<HeroesResponse>(response);
  if (!reply.success) return;
  Persistence::SetHeroes(reply);
  MessengerMessage<MessengerMessageType::HeroesRetrieved>::Broadcast(true);
  onHeroesDownloaded.Raise(reply.heroes);
}

// ---- contests

void MotherAPI::RequestContests() {
  NetworkRequest::SendGetRequest(APIEndpoints::GetUrl(Endpoint::Contests), &OnContestsResponse);
}

void MotherAPI::OnContestsResponse(const std::string& response) {
  auto reply = APIResponse::Build<ContestResponse>(response);
  if (!reply.success) return;
  // Done before the reply is stored, so the held contests have their types from the start.
  reply.SetContestTypes();
  Persistence::SetContests(reply);
  // After holding: each arriving picture is filled into the held reply.
  Persistence::Contests().DownloadContestImages();
}

// ---- country

void MotherAPI::RequestGeoData(std::function<void(const GeoDataResponse&)> callback) {
  // Serves both paths below. There is no success test: a failed lookup is also stored and
  // delivered, and an empty callback still leaves the record stored.
  const auto deliver = [callback = std::move(callback)](const std::string& response) {
    const auto data = APIResponse::Build<GeoDataResponse>(response);
    Persistence::SetGeoData(data);
    if (callback) callback(data);
  };
  // On this path the callback runs before RequestGeoData returns, while the network path answers
  // in a later frame; callers must cope with both.
  if (BackendConfig::GeoDataUrl().empty()) {
    deliver(std::string(NetworkRequest::kFail));
    return;
  }
  NetworkRequest::SendGetRequest(BackendConfig::GeoDataUrl(), deliver);
}

// ---- privacy and support

void MotherAPI::PostPrivacyOptionUpdate(bool allowPersonalised) {
  PrivacyUpdateRequest request;
  request.qvid = APIInterface::IsUserLoggedIn() ? APIInterface::GetUser().qvid : 0;
  // The sense is reversed on the wire: allowing personalised content sends optout 0, refusing it
  // sends 1.
  request.optout = allowPersonalised ? 0 : 1;
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(Endpoint::PrivacyUpdate), request, &OnPrivacyOptionResponse);
}

void MotherAPI::OnPrivacyOptionResponse(const std::string& response) {
  Engine::Log::Info("Privacy Response: ",
                    APIResponse::Build<SuccessValidationResponse>(response).success ? "success" : "failed");
  // This request and the hook below run whatever the verdict, which is only logged.
  UserAPI::PostUserDetailsRequest();
  AppHooks::Call(BackendHooks::community.OnUserUpdatedPrivacySetting);
}

void MotherAPI::PostSupportRequest(const std::string& category, const std::string& message) {
  // For a user marked dev nothing is sent, and the caller isn't told.
  if (APIInterface::GetUser().dev) return;
  const LoginResponse& login = Persistence::Login();
  SupportRequest request;
  // Without a successful login the message still goes out, with qvid 0 and an empty token.
  request.qvid = login.success ? login.qvid : 0;
  request.token = login.success ? login.token : "";
  request.category = category;
  // The player's text comes first, then the marker, then the support details: "Help" with details
  // "abc" is sent as "Help-qvbreak-abc".
  request.message = message + "-qvbreak-" + AppHooks::Call(BackendHooks::community.GetSupportInfo, std::string());
  if (Debug()) Engine::Log::Info("Message ", Engine::Log::Quote(request.message));
  NetworkRequest::SendPostRequest(APIEndpoints::GetUrl(Endpoint::Support), request, &OnSupportResponse);
}

// The reply is neither parsed nor passed on; only its size is logged, in debug builds.
void MotherAPI::OnSupportResponse(const std::string& response) {
  if (Debug()) Engine::Log::Info("Support response: a reply of ", response.size(), " bytes");
}

}  // namespace Common::Core::API
