/*
 * Checks which links the app accepts from outside and which addresses it may open on a desktop.
 * DeepLinks keeps the last accepted link and raises an event when one is activated; a refused link
 * changes neither. UrlOpener records requests whatever their address, while DesktopAddressFor
 * decides what can be opened and returns nullopt for the rest.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeepLinks.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

TEST(DeepLinksTest, OnlyWellFormedLinksAreTakenAndRaised) {
  Testing::Harness engine;
  EXPECT_EQ(DeepLinks::absoluteURL(), "");
  EXPECT_TRUE(DeepLinks::SetLaunchAddress("quendral://open?web_redirect=photo"));
  EXPECT_EQ(DeepLinks::absoluteURL(), "quendral://open?web_redirect=photo");

  std::vector<std::string> raised;
  DeepLinks::deepLinkActivated().Add([&](const std::string& url) { raised.push_back(url); });
  EXPECT_TRUE(DeepLinks::Activate("https://quendral.example/app?web_redirect=signup"));
  // The last entry puts four bytes of scheme before kMaxLength letters, so it is four bytes over
  // the limit.
  for (const std::string& bad : {std::string(), std::string("no scheme"), std::string("1x://bad"),
                                 std::string("q://line\nbreak"), "q://" + std::string(DeepLinks::kMaxLength, 'a')})
    EXPECT_FALSE(DeepLinks::Activate(bad)) << bad;
  EXPECT_EQ(raised, std::vector<std::string>{"https://quendral.example/app?web_redirect=signup"});
  EXPECT_EQ(DeepLinks::absoluteURL(), "https://quendral.example/app?web_redirect=signup");
}

TEST(DeepLinksTest, ARefusedLinkSaysWhy) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "empty"},
      {"q://" + std::string(DeepLinks::kMaxLength, 'a'), "longer than 2048 bytes"},
      {"quendral://open\x1b[2J", "control characters"},
      {"q://line\nbreak", "control characters"},
      {"no scheme", "scheme"},
      {"1x://bad", "scheme"},
      {"://bad", "scheme"},
  };
  // Only a fragment of the reason is matched, so the wording around it can change freely.
  for (const auto& [url, why] : cases) EXPECT_NE(DeepLinks::RefusalOf(url).find(why), std::string::npos) << url;
  // An empty reason means the link is accepted.
  EXPECT_EQ(DeepLinks::RefusalOf("quendral://open?game=7"), "");
}

TEST(UrlOpenerTest, EveryRequestIsRecordedAndOnlyHttpsAndStorePagesOpen) {
  Testing::Harness engine;
  UrlOpener::Open("https://quendral.example/qvmobileapp/site/visit/?platform=android&dest=help");
  UrlOpener::Open("javascript:alert(1)");
  EXPECT_EQ(UrlOpener::Requests().size(), 2u);

  struct Case {
    std::string_view url;
    std::optional<std::string> opened;
  };
  // A market address becomes the store's web page for the same id, so an empty id has nothing to
  // open. A leading dash or a line break rules an address out even when it contains https.
  const Case kCases[] = {
      {"https://x.example/a?b=c", "https://x.example/a?b=c"},
      {"market://details?id=com.quendral.poker", "https://play.google.com/store/apps/details?id=com.quendral.poker"},
      {"http://x.example/", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"-https://x", std::nullopt},
      {"https://x.example/\nrm", std::nullopt},
      {"market://details?id=", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(UrlOpener::DesktopAddressFor(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace Engine
