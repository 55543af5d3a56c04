// The reward, redeem and referral pop-ups played by mouse, and the share composer's link choice and results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PublicConstants.h"
#include "backend/UserAPI.h"
#include "community/club/RedeemInterface.h"
#include "community/club/ReferralInterface.h"
#include "community/club/RewardInterface.h"
#include "community/share/SocialManager.h"
#include "engine/platform/Clipboard.h"
#include "foundation/PublicMessenger.h"
#include "foundation/loading/Loader.h"
#include "tests/community/AdWorld.h"

namespace Common::Core::AppUI {
namespace {

using Common::Community::Testing::AdWorld;
using Common::Mother::Gamification::SocialManager;
using Loader = Common::Core::Loading::New::Loader;
using Result = SocialManager::ResultType;
using Outcome = Engine::FakeSocialLogin::Outcome;

// Each prefix ends in a slash, so Path only has to append an item name such as Share or
// CodeBand/Code to reach a node below that pop-up's panel.
constexpr const char* kReferral = "PopupLoader/Content/PlayersClubReferralPopup/Panel/";
constexpr const char* kReward = "PopupLoader/Content/PlayersClubRewardPopup/Panel/";
constexpr const char* kRedeem = "PopupLoader/Content/PlayersClubRedeemPopup/Panel/";

// GoogleTest builds a new fixture for each test, so every test starts with its own AdWorld, and
// the shared links recorded there begin empty.
class RewardPopupsTest : public ::testing::Test {
 protected:
  // Loading is not immediate, so this steps the engine until the pop-up's Instance appears and
  // then two more times before reading Instance again. It returns null if the pop-up did not show
  // up within the limit, so callers that use the pointer assert it first.
  template <class Popup>
  Popup* Open(Loader::AdditiveSceneType type) {
    Loader::LoadAdditiveScene(type, false, {});
    world.engine.StepUntil([] { return Popup::Instance() != nullptr; }, 30);
    world.engine.Step(2);
    return Popup::Instance();
  }
  std::string Path(const char* popup, const char* item) const { return std::string(popup) + item; }

  AdWorld world;
};

// The image address wins whenever it holds something, then the share address, then the store page.
// The fourth row shows the order: both are given and the image is chosen.
TEST_F(RewardPopupsTest, TheShareComposerPicksTheImageOverTheShareAddressOverTheStorePage) {
  const std::string store = Common::Core::API::PublicConstants::StoreURL();
  struct Case {
    const char* share;
    const char* image;
    std::string link;
  };
  const Case cases[] = {{"", "", store},
                        {"  ", " ", store},  // blank counts as none
                        {"https://site.example/hit", "", "https://site.example/hit"},
                        {"https://site.example/hit", "https://img.example/a.png", "https://img.example/a.png"},
                        {"", "https://img.example/a.png", "https://img.example/a.png"}};
  for (const Case& c : cases) EXPECT_EQ(SocialManager::LinkFor(c.share, c.image), c.link) << c.share << "|" << c.image;
}

TEST_F(RewardPopupsTest, ACancelledOrFailedShareIsReportedAsFailedAndNotCounted) {
  struct Case {
    Outcome outcome;
    Result result;
    int completions;
  };
  // It lives outside the loop because the listener below captures it by reference and is added
  // only once. Adding the listener per case would count the single success three times by the last
  // round.
  int completions = 0;
  SocialManager::OnShareComplete.Add([&](SocialManager::SocialType type) {
    EXPECT_EQ(type, SocialManager::SocialType::Facebook);
    ++completions;
  });
  for (const Case& c : {Case{Outcome::Cancelled, Result::Failed, 0}, Case{Outcome::Error, Result::Failed, 0},
                        Case{Outcome::Success, Result::Completed, 1}}) {
    world.social.shareOutcome = c.outcome;
    completions = 0;
    // Collecting results in a list, not a flag, lets the comparison below also catch a callback
    // that ran twice.
    std::vector<Result> results;
    SocialManager::ShareFacebook("https://site.example/hit", "", [&](Result r) { results.push_back(r); });
    ASSERT_TRUE(world.engine.StepUntil([&] { return !results.empty(); }, 20));
    EXPECT_EQ(results, std::vector<Result>{c.result});
    EXPECT_EQ(completions, c.completions);
  }
  // No image was passed, so the link handed over is the share address itself.
  EXPECT_EQ(world.social.sharedLinks.back(), "https://site.example/hit");
}

TEST_F(RewardPopupsTest, WithoutAComposerAShareCompletesAtOnceAndTheTwitterShareCompletesWithoutPosting) {
  std::vector<Result> results;
  SocialManager::ShareTwitter("msg", "#tag", "", [&](Result r) { results.push_back(r); });
  ASSERT_TRUE(world.engine.StepUntil([&] { return !results.empty(); }, 5));
  // The callback has already reported by now, yet no link reached the social login: the Twitter
  // path ends without posting.
  EXPECT_TRUE(world.social.sharedLinks.empty());
  // The composer is destroyed and one step is run, so that the next share finds no composer to
  // open.
  Engine::Destroy(SocialManager::Instance()->gameObject());
  world.engine.Step();
  SocialManager::ShareFacebook("", "", [&](Result r) { results.push_back(r); });
  // There is no stepping between the Facebook call and this check, so its callback must have run
  // before ShareFacebook returned. The first entry is still the Twitter result, since the list is
  // not cleared.
  EXPECT_EQ(results, (std::vector<Result>{Result::Completed, Result::Completed}));
}

TEST_F(RewardPopupsTest, TheReferralCodeAndLinkAppearAtLoginAndAreCopied) {
  // The pop-up is opened before anyone signs in, so the same instance shows the signed-out texts
  // first and must then refresh itself.
  ReferralInterface* popup = Open<ReferralInterface>(Loader::AdditiveSceneType::PlayersClubReferral);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(world.engine.TextOf(Path(kReferral, "CodeBand/Code")), "-") << "no code without a login";
  EXPECT_EQ(world.engine.TextOf(Path(kReferral, "LinkBand/Link")), "Sign in to get your link");

  world.club.SignIn(123);
  // The test raises the login event itself after changing the signed-in player. The open pop-up is
  // expected to rewrite both lines in response, with no step in between.
  Common::Core::API::UserAPI::onLogin.Raise();
  const std::string link = Common::Core::API::PublicConstants::BaseServerUrl() + "?u=123";
  EXPECT_EQ(world.engine.TextOf(Path(kReferral, "CodeBand/Code")), "123");
  EXPECT_EQ(world.engine.TextOf(Path(kReferral, "LinkBand/Link")), link);

  // Both buttons write to the same clipboard, so each text is read right after its own click.
  ASSERT_TRUE(world.engine.Click(Path(kReferral, "CodeBand/CopyCode")));
  EXPECT_EQ(Engine::Clipboard::GetText(), "123");
  ASSERT_TRUE(world.engine.Click(Path(kReferral, "LinkBand/CopyLink")));
  EXPECT_EQ(Engine::Clipboard::GetText(), link);

  // Signing in as someone else gives that player's own link.
  world.club.SignIn(77);
  // No logout comes between the two logins, so the handler must replace 123 with 77 and not keep
  // the first player's link.
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_EQ(popup->referURL, Common::Core::API::PublicConstants::BaseServerUrl() + "?u=77");
  world.club.SignOut();
  Common::Core::API::UserAPI::onLogout.Raise();
  // Logging out empties the stored id, so the previous player's code does not linger.
  EXPECT_EQ(popup->referID, "");
}

TEST_F(RewardPopupsTest, SharingTheReferralLinkClosesThePopUpEvenWhenCancelled) {
  world.club.SignIn(123);
  Open<ReferralInterface>(Loader::AdditiveSceneType::PlayersClubReferral);
  ReferralInterface::Show();
  world.social.shareOutcome = Outcome::Cancelled;
  ASSERT_TRUE(world.engine.Click(Path(kReferral, "Share")));
  // The click only starts the share, so the pop-up must still exist here with its close button
  // locked. It goes later, once the cancelled result has come back.
  ASSERT_NE(ReferralInterface::Instance(), nullptr);
  EXPECT_FALSE(ReferralInterface::Instance()->closeButton->GetButton()->IsInteractable()) << "locked while the share runs";
  ASSERT_TRUE(world.engine.StepUntil([] { return ReferralInterface::Instance() == nullptr; }, 20));
  // The login records a link even when the share is cancelled, which is why the address can still
  // be checked.
  EXPECT_EQ(world.social.sharedLinks.back(), ReferralInterface::LinkFor(123));
}

TEST_F(RewardPopupsTest, TheRewardShowsItsLinesAndItsShareEndsWithThePopUpClosed) {
  std::vector<int> adverts;  // 98 hide, 99 show
  // Both listeners are in place before the pop-up opens, so a message sent while it loads would be
  // recorded too. Each handler captures its own type and ignores the payload, which leaves the
  // list in order of arrival.
  for (auto type : {PublicMessengerMessageType::SollarinHideAds, PublicMessengerMessageType::SollarinShowAds})
    PublicMessenger<int>::AddListener(type, PublicCallback<int>(this, [&adverts, type](int) {
                                        adverts.push_back(static_cast<int>(type));
                                      }));
  RewardInterface* popup = Open<RewardInterface>(Loader::AdditiveSceneType::PlayersClubReward);
  ASSERT_NE(popup, nullptr);
  // The reason is left empty on purpose, and the image given here is the link that the share is
  // later expected to carry.
  popup->Show("1,000 points", "", "https://img.example/gold.png");
  EXPECT_EQ(world.engine.TextOf(Path(kReward, "Reward")), "1,000 points");
  EXPECT_EQ(world.engine.TextOf(Path(kReward, "Reason")), "") << "an empty reason leaves the line empty";

  world.social.shareOutcome = Outcome::Cancelled;
  ASSERT_TRUE(world.engine.Click(Path(kReward, "Share")));
  ASSERT_TRUE(world.engine.StepUntil([] { return RewardInterface::Instance() == nullptr; }, 20));
  EXPECT_EQ(world.social.sharedLinks.back(), "https://img.example/gold.png");
  // Exact equality demands one hide followed by one show. A cancelled share must therefore still
  // bring the adverts back.
  EXPECT_EQ(adverts, (std::vector<int>{98, 99}));
}

TEST_F(RewardPopupsTest, TheRedeemCallbackLearnsTheChoiceExactlyOnce) {
  struct Case {
    const char* button;
    bool answer;
  };
  // Both choices run in one world, so the first pop-up has to be gone before the second is opened.
  // The last check in the loop body guarantees that.
  for (const Case& c : {Case{"Close", false}, Case{"Confirm", true}}) {
    RedeemInterface* popup = Open<RedeemInterface>(Loader::AdditiveSceneType::PlayersClubRedeem);
    ASSERT_NE(popup, nullptr) << c.button;
    std::vector<bool> answers;
    // The callback appends its answer, so a repeated call would leave two entries. The points are
    // passed as 5000 and shown with a separator as 5,000.
    popup->Show("Big Credits", 5000, [&](bool confirmed) { answers.push_back(confirmed); });
    EXPECT_EQ(world.engine.TextOf(Path(kRedeem, "Points")), "You are about to redeem 5,000 points for");
    EXPECT_EQ(world.engine.TextOf(Path(kRedeem, "Product")), "Big Credits");
    ASSERT_TRUE(world.engine.Click(Path(kRedeem, c.button)));
    // The pointer is fetched again because the click may already have removed the pop-up. The old
    // one must not be used for the second press.
    popup = RedeemInterface::Instance();
    if (popup) c.answer ? popup->OnConfirmClicked() : popup->OnCloseClicked();  // a second press before it goes
    world.engine.Step(2);
    // The list must hold one answer despite the second press, and two steps must be enough for the
    // pop-up to disappear.
    EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.button;
    EXPECT_EQ(RedeemInterface::Instance(), nullptr) << c.button;
  }
}

}  // namespace
}  // namespace Common::Core::AppUI
