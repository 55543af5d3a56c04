#pragma once
// OpenURLHandler: the one way the app opens a web page. It asks first (an alert naming our own website or an
// outside one), adds the player's session to links into our own website so that the site knows the player, and
// hands the address to the system browser. At most one address waits for its answer; a second request replaces
// it. Main thread only.
//
// The session suffix goes only to an address on the website root: same scheme, host and port, and a path that
// starts at one of the root path's boundaries. Comparing the text alone would hand the login token to
// "https://site.example.evil/" for a root of "https://site.example". The suffix starts the query with "?" when
// the address has none.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Common::Mother {

class OpenURLHandler {
 public:
  OpenURLHandler() = delete;

  enum class SocialType : int { Facebook = 0, Twitter = 1, None = 2 };

  // The product's social pages (settings; a statics reset puts these back).
  static constexpr std::string_view kDefaultFacebookUrl = "https://www.facebook.com/QuendralPoker";
  static constexpr std::string_view kDefaultTwitterUrl = "https://twitter.com/QuendralPoker";
  static std::string facebookUrl;
  static std::string twitterUrl;

  // Raised after a social page was confirmed (opened or not for want of a connection).
  static Engine::Event<SocialType> OnSocialURLOpened;

  // pauseGame is accepted for the callers' sake and has no effect.
  static void AttemptOpenURL(const std::string& url, bool pauseGame = false, bool externalUrl = false,
                             bool noSuffix = false);
  static void AttemptOpenSocialURL(SocialType socialType, bool pauseGame = false);

  static void UserConfirmedOpenURL();
  static void UserCancelledOpenURL();
  static void UserConfirmedOpenSocialURL();
  static void UserCancelledOpenSocialURL();

  // "&qvid={id}&token={token}" for a logged-in registered player, else "&qvid=0&vkey={device key}".
  static std::string SessionSuffix();
  // Whether url lies on the website root (scheme, host and port equal; path at a boundary of the root's).
  static bool IsOnWebsite(std::string_view url, std::string_view root);
  // url with the suffix's keys appended, "?" opening the query when there is none yet.
  static std::string AppendQuery(std::string url, std::string_view suffix);

  static const std::string& CurrentURL();
  static SocialType LastSocialType();
};

}  // namespace Common::Mother
