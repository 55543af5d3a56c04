// The link opener: the confirmation alert, the session suffix only for our own website, and the social pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/Persistence.h"
#include "community/hubpanels/HubPanels.h"
#include "community/links/OpenURLHandler.h"
#include "engine/ui/UIBuild.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/startup/FoundationScenes.h"
#include "tests/community/ClubWorld.h"

namespace Common::Mother {
namespace {

using Common::Community::Testing::ClubWorld;
using Common::Core::API::BackendConfig;
using Common::Core::API::Persistence;
using Common::Core::AppUI::Universal::UserAlert;

// The alert opens first and is filled a few frames later.
bool AlertFilled() { return UserAlert::Current() != nullptr && !UserAlert::Current()->message.empty(); }

// Asks OpenURLHandler to open an address, steps the engine until the alert is filled, and calls
// the alert's confirm or cancel callback directly instead of clicking a button. What came of it is
// read from Engine::UrlOpener::Requests(), the record of addresses handed to the browser.
class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::Core::FoundationScenes::Register();
    club.world.engine.LoadScene(
        "Init_Universal",
        [](Engine::Scene& scene) {
          Common::Core::FoundationScenes::BuildLoader(scene);
          Common::Core::FoundationScenes::BuildPopupLoader(scene);
        },
        0);
    club.world.engine.Step(2);
    site = BackendConfig::BaseServerUrl();
  }

  // Asks to open url and answers the alert; what the browser was handed (empty: nothing).
  std::string Open(const std::string& url, bool confirm, bool noSuffix = false) {
    // The record keeps the addresses of earlier calls, so its last entry alone can't tell a new
    // open from an old one. With 3 entries before and 3 after, nothing opened and the result is
    // empty; with 4, the last entry belongs to this call.
    const size_t before = Engine::UrlOpener::Requests().size();
    OpenURLHandler::AttemptOpenURL(url, false, false, noSuffix);
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and can't stand in
    // a function that returns a string. The null check on the next line ends the call when no
    // alert came.
    EXPECT_TRUE(club.world.engine.StepUntil(AlertFilled, 20));
    if (UserAlert::Current() == nullptr) return {};
    // The callback is copied out before ForceClose, so answering doesn't depend on the alert that
    // has just been closed. The copy may be empty, hence the test before the call.
    const auto answer = confirm ? UserAlert::Current()->onConfirm : UserAlert::Current()->onCancel;
    UserAlert::ForceClose();
    if (answer) answer();
    if (Engine::UrlOpener::Requests().size() == before) return {};
    return Engine::UrlOpener::Requests().back();
  }

  ClubWorld club;
  std::string site;  // "http://127.0.0.1:<port>/"
};

TEST_F(LinkOpenerTest, TheSessionGoesOnlyToAddressesOfOurOwnWebsite) {
  const std::string vkey = Persistence::VKey();
  const std::string host = site.substr(0, site.size() - 1);  // without the final "/"
  const std::string port = host.substr(host.rfind(':') + 1);
  struct Case {
    const char* name;
    std::string level;  // the account level; "" is an anonymous device account
    bool signedIn;
    std::string url;
    std::string opened;
  };
  const std::string registered = "&qvid=41&token=tok-41";
  // The suffix joins with & when the address already has a query and with ? when it has none. An
  // empty account level is treated like being signed out, even with id 41: it gets qvid=0 and the
  // vkey, no token. In the credentials case the part before the @ is user information, so the host
  // is evil.example. In the last case, dropping the first 4 characters of host removes "http", so
  // the address differs from our site in the scheme alone.
  const Case cases[] = {
      {"registered, page with a query", "b", true, site + "qvmobileapp/site/visit/?platform=android&dest=home",
       site + "qvmobileapp/site/visit/?platform=android&dest=home" + registered},
      {"registered, page without a query", "g", true, site + "contests", site + "contests?qvid=41&token=tok-41"},
      {"anonymous account", "", true, site + "contests?a=1", site + "contests?a=1&qvid=0&vkey=" + vkey},
      {"signed out", "b", false, site + "contests?a=1", site + "contests?a=1&qvid=0&vkey=" + vkey},
      {"another host", "b", true, "https://elsewhere.example/page?x=1", "https://elsewhere.example/page?x=1"},
      {"a look-alike host", "b", true, host + ".evil.example/page", host + ".evil.example/page"},
      {"credentials before the host", "b", true, "http://127.0.0.1:" + port + "@evil.example/",
       "http://127.0.0.1:" + port + "@evil.example/"},
      {"another port", "b", true, "http://127.0.0.1:1/page", "http://127.0.0.1:1/page"},
      {"another scheme", "b", true, "https" + host.substr(4) + "/page", "https" + host.substr(4) + "/page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    club.player.accountLevel = c.level;
    if (c.signedIn)
      club.SignIn(41, "tok-41");
    else
      club.SignOut();
    EXPECT_EQ(Open(c.url, true), c.opened);
  }
  // Asked for without the suffix, our own page opens as given.
  club.player.accountLevel = "b";
  // Signed in at a registered level, this address would get ?qvid=41&token=tok-41, as the second
  // case above shows, so the bare address can come from the third argument alone.
  club.SignIn(41, "tok-41");
  EXPECT_EQ(Open(site + "contests", true, true), site + "contests");
}

TEST_F(LinkOpenerTest, TheSessionNeedsTheRootPathAtABoundary) {
  struct Case {
    const char* url;
    const char* root;
    bool onSite;
  };
  // A matching prefix isn't enough: "/qvevil/page" begins with "/qv", but the next character is a
  // letter instead of a slash or the end. Letter case in the host and the default https port 443
  // don't make a different site, and an address without a scheme is refused.
  const Case cases[] = {
      {"https://site.example/qv/page", "https://site.example/qv", true},
      {"https://site.example/qv", "https://site.example/qv", true},
      {"https://site.example/qvevil/page", "https://site.example/qv", false},
      {"https://SITE.example:443/qv/", "https://site.example/qv/", true},
      {"https://site.example.evil/qv/", "https://site.example/", false},
      {"site.example/qv", "https://site.example/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(OpenURLHandler::IsOnWebsite(c.url, c.root), c.onSite);
  }
}

TEST_F(LinkOpenerTest, CancellingOrBeingOfflineOpensNothing) {
  club.player.accountLevel = "b";
  club.SignIn(41, "tok-41");
  EXPECT_EQ(Open(site + "contests", false), "");
  EXPECT_EQ(OpenURLHandler::CurrentURL(), "");

  club.player.connected = false;
  EXPECT_EQ(Open(site + "contests", true), "");
  // Open has already closed the confirmation alert, so the alert awaited here is the one that
  // follows the confirmed answer.
  ASSERT_TRUE(club.world.engine.StepUntil(AlertFilled, 20));
  EXPECT_EQ(UserAlert::Current()->message,
            UserAlert::GetAlertDataForType(UserAlert::AlertType::NetworkIssue)->message);
}

TEST_F(LinkOpenerTest, SocialPagesAskByNameOpenWithoutTheSessionAndAreAnnounced) {
  club.player.accountLevel = "b";
  club.SignIn(41, "tok-41");
  std::vector<OpenURLHandler::SocialType> announced;
  OpenURLHandler::OnSocialURLOpened.Add([&](OpenURLHandler::SocialType type) { announced.push_back(type); });
  // The page lies on our own website, where an ordinary open would add the session, so the bare
  // address opened below shows that social pages leave it out.
  OpenURLHandler::facebookUrl = site + "social/fb";

  OpenURLHandler::AttemptOpenSocialURL(OpenURLHandler::SocialType::Facebook);
  ASSERT_TRUE(club.world.engine.StepUntil(AlertFilled, 20));
  EXPECT_EQ(UserAlert::Current()->message, "You are about to be redirected to Facebook.");
  auto confirm = UserAlert::Current()->onConfirm;
  UserAlert::ForceClose();
  confirm();
  EXPECT_EQ(Engine::UrlOpener::Requests().back(), site + "social/fb");

  OpenURLHandler::AttemptOpenSocialURL(OpenURLHandler::SocialType::Twitter);
  ASSERT_TRUE(club.world.engine.StepUntil(AlertFilled, 20));
  EXPECT_EQ(UserAlert::Current()->message, "You are about to be redirected to Twitter.");
  auto cancel = UserAlert::Current()->onCancel;
  UserAlert::ForceClose();
  cancel();
  // Cancelling adds no entry, so the last address is still the Facebook page. The announcement
  // likewise follows the confirmed open: Twitter was asked for but isn't in the list.
  EXPECT_EQ(Engine::UrlOpener::Requests().back(), site + "social/fb");
  EXPECT_EQ(announced, std::vector<OpenURLHandler::SocialType>{OpenURLHandler::SocialType::Facebook});
}

TEST_F(LinkOpenerTest, TheHubsSocialButtonsAskForTheirPages) {
  club.world.engine.LoadScene("Hub", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    auto* social = canvas->AddComponent<SocialMotherInterface>();
    social->facebookButton = Engine::UI::NewButton(canvas, "Facebook", "ui_button_blue", "FACEBOOK", Engine::UI::At(-200, 0, 180, 60));
    social->twitterButton = Engine::UI::NewButton(canvas, "Twitter", "ui_button_teal", "TWITTER", Engine::UI::At(200, 0, 180, 60));
  });
  club.world.engine.Step(2);
  const std::pair<const char*, const char*> buttons[] = {{"Canvas/Facebook", "Facebook"}, {"Canvas/Twitter", "Twitter"}};
  for (const auto& [path, page] : buttons) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(club.world.engine.Click(path));
    ASSERT_TRUE(club.world.engine.StepUntil(AlertFilled, 20));
    EXPECT_EQ(UserAlert::Current()->message, std::string("You are about to be redirected to ") + page + ".");
    // The alert is closed unanswered, so that the next pass can't take this filled alert for the
    // one its own click should open.
    UserAlert::ForceClose();
    club.world.engine.Step(2);
  }
}

}  // namespace
}  // namespace Common::Mother
