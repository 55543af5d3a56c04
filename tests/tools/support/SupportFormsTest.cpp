// The support form and the review pop-up played by mouse and keyboard: the submit lock and counter, the two
// posts of a support request, the review pages with their labels, the five-star trip to the store, and the
// review message with its stored flag.
#include <gtest/gtest.h>

#include <string>

#include "backend/APIEndpoints.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "tests/tools/SupportWorld.h"
#include "tools/support/ReviewInterface.h"
#include "tools/support/SupportInterface.h"
#include "tools/support/SupportManager.h"

namespace Common::Support {
namespace {

using Common::Core::API::Endpoint;
using Common::PlayersClub::ReviewInterface;
using Loader = Common::Core::Loading::New::Loader;
using Testing::SupportWorld;
using Common::Core::AppUI::Universal::UserAlert;

// Both prefixes end in a slash so that At can append an item name as it is: kForm with "Submit"
// gives PopupLoader/Content/SupportPopup/Panel/Submit.
constexpr const char* kForm = "PopupLoader/Content/SupportPopup/Panel/";
constexpr const char* kReview = "PopupLoader/Content/ReviewPopup/Panel/";

class SupportFormsTest : public ::testing::Test {
 protected:
  // Each test starts as player 41, which is what puts "Ann Lee (QVID: 41)" into the posted
  // headers; a test that needs another player calls SetUser again before it opens the pop-up.
  void SetUp() override { world.SetUser(41, "Ann Lee"); }
  // The caller passes the lookup function because the two pop-ups are found differently: the
  // review has its own Instance, the form goes through FormInstance. The return type must stay
  // void, since ASSERT_TRUE can only be used in a function that returns nothing.
  template <class Popup>
  void Open(Loader::AdditiveSceneType type, Popup* (*instance)()) {
    Loader::LoadAdditiveScene(type, false, {});
    ASSERT_TRUE(world.engine.StepUntil([instance] { return instance() != nullptr; }, 30));
    // Finding the instance only shows that the pop-up exists; it gets two more steps before a test
    // reads its labels or clicks on it.
    world.engine.Step(2);
  }
  // True only if the object is found, carries an enabled Button and can be interacted with. A
  // wrong path therefore also answers false, so an EXPECT_FALSE on it is worth most beside a check
  // that the same path can be usable, as with Submit in the first test.
  bool Usable(const std::string& path) const {
    const Engine::GameObject* object = world.engine.Find(path);
    const auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    return button && button->enabled() && world.engine.IsInteractable(path);
  }
  std::string At(const char* popup, const char* item) const { return std::string(popup) + item; }

  SupportWorld world;
};

// Searches the scenes anew on each call and keeps no pointer, so the same function serves to wait
// for the form to appear and, by its nullptr, to see that it has closed.
SupportInterface* FormInstance() {
  Engine::GameObject* form = Engine::GameObject::FindInScenes("SupportPopup");
  return form ? form->GetComponent<SupportInterface>() : nullptr;
}

TEST_F(SupportFormsTest, TypingEnablesSubmitAndCountsTheCharacters) {
  Open<SupportInterface>(Loader::AdditiveSceneType::Support, &FormInstance);
  EXPECT_FALSE(Usable(At(kForm, "Submit")));
  EXPECT_EQ(world.engine.TextOf(At(kForm, "Counter")), "0/1000");
  ASSERT_TRUE(world.engine.Click(At(kForm, "Message")));
  // One character but two bytes in UTF-8, so a counter that went by bytes would read 2/1000 here.
  world.engine.Type("é");
  EXPECT_EQ(world.engine.TextOf(At(kForm, "Counter")), "1/1000") << "characters, not bytes";
  EXPECT_TRUE(Usable(At(kForm, "Submit")));
  // A single Backspace has to take the whole two-byte character away, which brings the counter
  // back to 0 and locks Submit again.
  world.engine.PressKey(Engine::KeyCode::Backspace);
  world.engine.Step();
  EXPECT_EQ(world.engine.TextOf(At(kForm, "Counter")), "0/1000");
  EXPECT_FALSE(Usable(At(kForm, "Submit")));
}

TEST_F(SupportFormsTest, SubmitLocksTheFormSendsBothPostsAndClosesWhenTheChatPostReports) {
  Open<SupportInterface>(Loader::AdditiveSceneType::Support, &FormInstance);
  ASSERT_TRUE(world.engine.Click(At(kForm, "Topic")));
  // The list has to be opened by the click on Topic first. The label picked here comes back as the
  // bold start of the chat message checked below.
  ASSERT_TRUE(world.engine.Click(At(kForm, "Topic/List/Option3")));
  EXPECT_EQ(world.engine.TextOf(At(kForm, "Topic/Label")), "A game problem");
  ASSERT_TRUE(world.engine.Click(At(kForm, "Message")));
  world.engine.Type("It froze");
  ASSERT_TRUE(world.engine.Click(At(kForm, "Submit")));
  // Checked straight after the click, before the test waits for any answer. Usable asks for a
  // Button, so the message field is checked through IsInteractable instead.
  EXPECT_FALSE(Usable(At(kForm, "Close")));
  EXPECT_FALSE(world.engine.IsInteractable(At(kForm, "Message")));

  const auto posts = world.PostsTo(SupportWorld::kSupportPath);
  ASSERT_EQ(posts.size(), 1u);
  // In a raw string \n is a backslash and an n, just as the JSON body spells a line break. The
  // searched text stops after the build number without a closing quote because the device lines
  // follow it.
  EXPECT_NE(posts[0].body.find(R"("text":"*A game problem:* It froze\n\n v2.7.1b2712)"), std::string::npos) << posts[0].body;
  EXPECT_NE(posts[0].body.find("Ann Lee (QVID: 41) left the following support message via *Quendral*:"), std::string::npos);
  ASSERT_TRUE(world.engine.StepUntilReal([] { return FormInstance() == nullptr; }));
  // The form's closing says nothing about the backend post, so its arrival is awaited separately
  // before backend[0] is read.
  ASSERT_TRUE(world.account.WaitForRequests(Endpoint::Support, 1));
  const auto backend = world.account.backend.RequestsTo(Endpoint::Support);
  EXPECT_NE(backend[0].body.find("category=A"), std::string::npos) << backend[0].body;
  // Directly after "froze" the backend body carries -qvbreak- where the chat body carries an
  // escaped line break, so the two posts need different search texts.
  EXPECT_NE(backend[0].body.find("froze-qvbreak-"), std::string::npos) << backend[0].body;
}

TEST_F(SupportFormsTest, WithoutASupportManagerTheFormClosesInsteadOfStayingLocked) {
  Engine::Destroy(SupportManager::Instance()->gameObject());
  // The step lets the destruction take effect before the form opens. Unlike the offline test
  // below, this one leaves the network alone, and here the form has to close.
  world.engine.Step();
  Open<SupportInterface>(Loader::AdditiveSceneType::Support, &FormInstance);
  ASSERT_TRUE(world.engine.Click(At(kForm, "Message")));
  world.engine.Type("Help");
  ASSERT_TRUE(world.engine.Click(At(kForm, "Submit")));
  world.engine.Step(2);
  EXPECT_EQ(FormInstance(), nullptr);
}

// Offline neither post can go out: the form stays open with the player's text and says why, instead of closing
// as if the message had been sent.
TEST_F(SupportFormsTest, OfflineAFailedMessageKeepsTheFormAndItsTextAndSaysWhy) {
  Engine::Destroy(SupportManager::Instance()->gameObject());  // the chat post fails at once
  world.engine.Step();
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Open<SupportInterface>(Loader::AdditiveSceneType::Support, &FormInstance);
  ASSERT_TRUE(world.engine.Click(At(kForm, "Message")));
  world.engine.Type("Help");
  ASSERT_TRUE(world.engine.Click(At(kForm, "Submit")));
  // The null check must come first, and the wait also covers an alert that exists but has no
  // message yet; the next line compares that message.
  ASSERT_TRUE(world.engine.StepUntil([] { return UserAlert::Current() != nullptr && !UserAlert::Current()->message.empty(); }, 30));
  EXPECT_EQ(UserAlert::Current()->message, SupportInterface::kNotSentText);
  ASSERT_NE(FormInstance(), nullptr);
  EXPECT_EQ(FormInstance()->messageInputField->text(), "Help");
  // Both buttons must work again after the failure, so that the player can either send the kept
  // text once more or leave.
  EXPECT_TRUE(Usable(At(kForm, "Submit")));
  EXPECT_TRUE(Usable(At(kForm, "Close")));
}

TEST_F(SupportFormsTest, FourStarsNextThenBackKeepsTheStarsAndTheLabels) {
  Open<ReviewInterface>(Loader::AdditiveSceneType::Review, &ReviewInterface::Instance);
  // This pointer is used only while the pop-up is open; after the final Close the test asks
  // Instance() again.
  ReviewInterface* review = ReviewInterface::Instance();
  EXPECT_FALSE(Usable(At(kReview, "OptionA"))) << "no star chosen yet";
  ASSERT_TRUE(world.engine.Click(At(kReview, "StarPage/Star4")));
  EXPECT_EQ(review->starCount, 4);
  // OptionA and OptionB are the same two buttons on both pages, and only their labels change: Next
  // and Close on the star page, Submit and Back on the feedback page. The labels thus show which
  // page is up.
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionA")), "Next");
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionB")), "Close");
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionA")));
  EXPECT_TRUE(world.engine.IsDrawn(At(kReview, "FeedbackPage/Feedback")));
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionA")), "Submit");
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionB")), "Back");
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionB")));
  EXPECT_EQ(review->pageIndex, ReviewInterface::kStarPage);
  EXPECT_EQ(review->starCount, 4);
  // Star 4 filled and star 5 not filled pins the drawn row to exactly the stored count, after the
  // trip to the other page.
  EXPECT_TRUE(world.engine.IsDrawn(At(kReview, "StarPage/Star4/Filled")));
  EXPECT_FALSE(world.engine.IsDrawn(At(kReview, "StarPage/Star5/Filled")));
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionA")), "Next");
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionB")), "Close");

  // Close on the star page: nothing sent, and the player was not marked as asked.
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionB")));
  world.engine.Step(3);
  EXPECT_EQ(ReviewInterface::Instance(), nullptr);
  EXPECT_FALSE(ReviewInterface::HasPromptedForReview());
  EXPECT_TRUE(world.hooks.Requests().empty());
}

TEST_F(SupportFormsTest, AFeedbackReviewIsSentWithItsTextAndRemembered) {
  Open<ReviewInterface>(Loader::AdditiveSceneType::Review, &ReviewInterface::Instance);
  ASSERT_TRUE(world.engine.Click(At(kReview, "StarPage/Star2")));
  // This first press of OptionA means Next and the later one means Submit; only the second sends
  // the review.
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionA")));
  ASSERT_TRUE(world.engine.Click(At(kReview, "FeedbackPage/Feedback")));
  world.engine.Type("More keno");
  // "More keno" is nine characters with its space.
  EXPECT_EQ(world.engine.TextOf(At(kReview, "FeedbackPage/Counter")), "9/1000");
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionA")));
  const auto posts = world.PostsTo(SupportWorld::kReviewPath);
  ASSERT_EQ(posts.size(), 1u);
  // Two stars chosen gives two :qvstara: and three :qvstarb:, and the typed text follows after " -
  // ".
  EXPECT_NE(posts[0].body.find(R"("text":":qvstara::qvstara::qvstarb::qvstarb::qvstarb: - More keno")"), std::string::npos)
      << posts[0].body;
  EXPECT_TRUE(ReviewInterface::HasPromptedForReview());
  EXPECT_TRUE(world.engine.StepUntilReal([] { return ReviewInterface::Instance() == nullptr; }));
}

TEST_F(SupportFormsTest, FiveStarsOpenTheStoreAndTheReviewGoesOutOnTheReturn) {
  Open<ReviewInterface>(Loader::AdditiveSceneType::Review, &ReviewInterface::Instance);
  ASSERT_TRUE(world.engine.Click(At(kReview, "StarPage/Star5")));
  // With five stars the star page itself offers Submit, so there is no feedback page on this
  // route.
  EXPECT_EQ(world.engine.TextOf(At(kReview, "OptionA")), "Submit");
  // The opener's list may already hold entries, so the test compares with the count taken before
  // the click.
  const size_t opened = Engine::UrlOpener::Requests().size();
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionA")));
  world.engine.Step(2);
  ASSERT_EQ(Engine::UrlOpener::Requests().size(), opened + 1);
  EXPECT_TRUE(Engine::UrlOpener::Requests().back().starts_with("market://details?id="));
  EXPECT_TRUE(ReviewInterface::HasPromptedForReview());
  // Both buttons stay locked while the review is pending, so it can be neither submitted twice nor
  // closed before the return.
  EXPECT_FALSE(Usable(At(kReview, "OptionA")));
  EXPECT_FALSE(Usable(At(kReview, "OptionB")));
  world.engine.Step(5);
  EXPECT_TRUE(world.hooks.Requests().empty()) << "nothing is sent before the player comes back";

  // The pair plays the player leaving for the store and coming back; the review is posted only
  // after it.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  const auto posts = world.PostsTo(SupportWorld::kReviewPath);
  ASSERT_EQ(posts.size(), 1u);
  // The closing quote and brace right after the fifth star prove that no " - " and text were
  // added.
  EXPECT_NE(posts[0].body.find(R"("text":":qvstara::qvstara::qvstara::qvstara::qvstara:"})"), std::string::npos);
  EXPECT_TRUE(world.engine.StepUntilReal([] { return ReviewInterface::Instance() == nullptr; }));
}

TEST_F(SupportFormsTest, AnAnonymousPlayersReviewUsesTheAnonymousHeader) {
  world.SetUser(0, "");
  Open<ReviewInterface>(Loader::AdditiveSceneType::Review, &ReviewInterface::Instance);
  ASSERT_TRUE(world.engine.Click(At(kReview, "StarPage/Star1")));
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionA")));
  // The second press submits from the feedback page with nothing typed, so a low rating does not
  // require a text.
  ASSERT_TRUE(world.engine.Click(At(kReview, "OptionA")));
  const auto posts = world.PostsTo(SupportWorld::kReviewPath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].body.find("An anonymous user left the following feedback for *Quendral*"), std::string::npos);
}

}  // namespace
}  // namespace Common::Support
