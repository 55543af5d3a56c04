#pragma once
// Addresses of the website's pages that the app hands to the browser: the base address, the app type's prefix,
// "site/visit/?platform=android", "&dest=" and the page's key. Backend API addresses are APIEndpoints'.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Common::Core::API {

// A parameterless button notification; the trainer's screens declare their buttons with it.
using ButtonClickDelegate = std::function<void()>;

class PublicConstants {
 public:
  PublicConstants() = delete;

  enum class URLType {
    Quendral = 0,
    CreateAccount = 1,
    Contests = 2,
    Account = 3,
    Stats = 4,
    Paytables = 5,
    TrevessaTourney = 6,
    Help = 7,
    FacebookLogin = 8,
    AppStore = 9,
    ForgotPassword = 10,
    TermsConditions = 11,
    FindInCasinos = 12,
  };

  // Page keys by URLType value; AppStore has none (it is the store's page). FindInCasinos ends open: the caller
  // appends the catalogue game id.
  static constexpr std::array<std::string_view, 13> kPageKeys = {
      "home", "join", "contests", "account", "stats", "paytables", "trevessa",
      "help", "fblogin", {}, "forgotpass", "terms", "find&gameid=",
  };

  static constexpr std::string_view UrlSuffix_VisitSite = "site/visit/?platform=android";
  static constexpr std::string_view ErrorPage = "error";

  // Whether the app type is the keno app. The start-up fills it from the app type the build fixes; empty, the
  // poker app (this build's type). A statics reset empties it.
  static std::function<bool()> isKenoApp;

  static const std::string& BaseServerUrl();
  // "kenomobileapp/" in the keno app, else "qvmobileapp/".
  static std::string_view AppTypeURLPrefix();

  // BaseServerUrl + AppTypeURLPrefix + suffix.
  static std::string GetUrl(std::string_view suffix);
  // The page's address; AppStore gives StoreURL, a number outside the table the website's error page.
  static std::string GetUrl(URLType type);
  // The app's page in the platform's store (a setting, BackendConfig).
  static const std::string& StoreURL();
};

}  // namespace Common::Core::API
