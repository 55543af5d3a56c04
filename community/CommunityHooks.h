#pragma once
// CommunityHooks: what the community services need of the backend client, the foundation, the hub and the
// players-club pop-ups that is reached without naming them: services still being built beside this area, and
// pop-ups of the areas above. The app fills each hook when it is wired (app/); tests fill them with stand-ins.
// Every hook names the operation that fills it.
//
// An empty hook is a service that is not there: it does nothing and answers the neutral value given at the call
// (no login, nothing stored, the pop-up not open). The events carry what the backend raises: the wiring forwards
// PlayerPointsAPI::onPointsUpdated and UserAPI::onUserImageUploaded into them. A statics reset clears it all.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/DataSharingSettings.h"
#include "backend/GeoDataResponse.h"
#include "engine/core/Event.h"
#include "engine/io/Bytes.h"

namespace Common::Community {

class CommunityHooks {
 public:
  // The in-memory login reply's user id and token.
  struct Login {
    int qvid = 0;
    std::string token;
    // APIInterface::UserValid: a user id and a token.
    bool Valid() const { return qvid != 0 && !token.empty(); }
  };

  // One picture of WebImageCache::RequestManyAsync: the bytes of the file, empty when it could not be had.
  struct ImageResult {
    bool success = false;
    Engine::Bytes bytes;
  };
  using ImagesCallback = std::function<void(std::vector<ImageResult>)>;

  struct Backend {
    // Persistence::Login() (its qvid and token).
    std::function<Login()> GetLogin;
    // Persistence::ClubData / Persistence::SetClubData: the players club's JSON under "PlayersClub_Data"; none
    // deletes the key.
    std::function<std::string()> GetClubData;
    std::function<void(const std::optional<std::string>&)> SetClubData;
    // Persistence::DataConsent / Persistence::SetDataConsent ("dataconsent").
    std::function<Core::API::DataSharingSettings()> GetDataConsent;
    std::function<void(const std::optional<Core::API::DataSharingSettings>&)> SetDataConsent;
    // Persistence::GeoData: the stored country lookup.
    std::function<Core::API::GeoDataResponse()> GetGeoData;
    // MotherAPI::RequestGeoData: asks the geolocation service; the answer (stored by it) goes to the callback.
    std::function<void(std::function<void(Core::API::GeoDataResponse)>)> RequestGeoData;
    // MotherAPI::PostPrivacyOptionUpdate(allowPersonalised).
    std::function<void(bool)> PostPrivacyOptionUpdate;
    // FirebaseManager::OnUserUpdatedDataPrivacySetting.
    std::function<void()> OnUserUpdatedDataPrivacySetting;
    // APIInterface::GetUser().AllowPersonalisedAds() (the user record's doNotSell is 0).
    std::function<bool()> UserAllowsPersonalisedAds;
    // UserAPI::PostUserDetailsRequest.
    std::function<void()> PostUserDetailsRequest;
  };

  struct Foundation {
    // WebImageCache::RequestManyAsync: one result per address, in address order, on the main thread.
    std::function<void(std::vector<std::string> addresses, ImagesCallback done)> RequestManyImages;
    // AlertPanel::Instance->ShowAlert(text, pause, showCancel) in a game scene.
    std::function<void(const std::string& text)> ShowGameAlert;
  };

  struct Platform {
    // The engine analytics' personal-data page: the callback gets the address, or the error text.
    std::function<void(std::function<void(std::optional<std::string> url, std::string error)>)> FetchPrivacyUrl;
  };

  struct Ads {
    // AdManager::IsRewardedAdAvailable.
    std::function<bool()> IsRewardedAdAvailable;
  };

  struct Popups {
    // The players-club reward pop-up (RewardInterface::Show); false when it is not open.
    std::function<bool(const std::string& reward, const std::string& reason, const std::string& imageUrl)> ShowReward;
    // The redeem pop-up (RedeemInterface) asking to confirm a product: name, cost, then one of the two callbacks;
    // false when it is not open.
    std::function<bool(const std::string& name, int cost, std::function<void()> onConfirm,
                       std::function<void()> onCancel)>
        ShowRedeem;
    // Loader::LoadAdditiveScene(PlayersClubReferral) then ReferralInterface::Show.
    std::function<void()> ShowReferral;
    // ReviewInterface::Show, when the review form exists.
    std::function<void()> ShowReview;
    // Common::Mother::Rewrite::Mother::OpenGamesTab, when that hub root exists.
    std::function<void()> OpenGamesTab;
  };

  static Backend backend;
  static Foundation foundation;
  static Platform platform;
  static Ads ads;
  static Popups popups;

  // Forwarded from PlayerPointsAPI::onPointsUpdated (the player's current points).
  static Engine::Event<int> onPointsUpdated;
  // Forwarded from UserAPI::onUserImageUploaded (whether the upload succeeded).
  static Engine::Event<bool> onUserImageUploaded;
  // Forwarded from AdManager's rewarded-video availability event.
  static Engine::Event<bool> onRewardedAdAvailabilityChanged;

  // Runs a hook when it is filled; answers fallback otherwise.
  template <class R, class... Params, class... Args>
  static R Call(const std::function<R(Params...)>& hook, R fallback, Args&&... args) {
    return hook ? hook(std::forward<Args>(args)...) : fallback;
  }
  template <class... Params, class... Args>
  static void Call(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }

  static Login GetLogin() { return Call(backend.GetLogin, Login{}); }
};

}  // namespace Common::Community
