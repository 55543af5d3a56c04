// The older alert panel of the game scenes: plain notices with pause and resume, handlers raised once per opening,
// the sign-up-required notice and its way to the hub, the locked update notice, and the e-mail confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "tests/foundation/support/AppWorld.h"

namespace {

using Common::Core::AppHooks;
using Common::Core::PublicCallback;
using Common::Core::PublicMessenger;
using Common::Core::PublicMessengerMessageType;
using Common::Core::AppUI::AlertPanel;
using Common::Core::Loading::New::Loader;

// Hooks and bus listeners write to one shared journal, so its order shows how pausing, ads,
// account calls and hub forms follow one another, although they reach the test by different
// routes.
class AlertPanelTest : public ::testing::Test, public FoundationTesting::AppWorld {
 protected:
  // Set by the scene builder in SetUp. The sign-up test, which moves on to another scene, works
  // through the static calls and leaves this pointer alone.
  AlertPanel* panel = nullptr;
  // The backend hook hands out this event's address, so the test can raise a login itself and
  // count who is still subscribed.
  Engine::Event<> onLogin;
  // The hook reads this on each call, so changing it in mid-test changes the next answer.
  bool confirmedEmail = false;

  void SetUp() override {
    LoadLoaderOnly();
    engine.LoadScene("Halvory_3H", [this](Engine::Scene& scene) { panel = AlertPanel::Build(scene); });
    engine.Step();
    AppHooks::round.Pause = [this] { Write("pause"); };
    AppHooks::round.Unpause = [this] { Write("unpause"); };
    // Scene() is evaluated when the hook runs, so the entry records where the form was opened, not
    // where the notice was shown.
    AppHooks::hub.OpenSignUpForm = [this] { Write("sign-up form in " + Scene()); };
    AppHooks::hub.OpenSignInSelection = [this] { Write("sign-in selection in " + Scene()); };
    AppHooks::hub.OpenLoginForm = [this] { Write("login form"); };
    AppHooks::hub.OpenUpdateEmailForm = [this] { Write("update email form"); };
    AppHooks::backend.OnLoginEvent = [this] { return &onLogin; };
    AppHooks::backend.PostUserDetailsRequest = [this] { Write("user details requested"); };
    AppHooks::backend.LogOut = [this] { Write("log out"); };
    AppHooks::backend.UserConfirmedEmail = [this] { return confirmedEmail; };
    for (auto type : {PublicMessengerMessageType::SollarinHideAds, PublicMessengerMessageType::SollarinShowAds})
      PublicMessenger<int>::AddListener(type, PublicCallback<int>(this, [this, type](int) {
                                          // The type is captured by copy, since the loop variable
                                          // is gone by the time a message arrives.
                                          Write(type == PublicMessengerMessageType::SollarinHideAds ? "hide ads"
                                                                                                     : "show ads");
                                        }));
    // Some tests compare the whole journal, so anything written during the set-up has to go first.
    journal.clear();
  }
  static std::string Scene() { return Loader::ActiveScene()->name(); }
  std::string Text(const std::string& path) const { return engine.TextOf("AlertPanel/Panel/Frame/" + path); }
  bool Drawn(const std::string& path) const { return engine.IsDrawn("AlertPanel/Panel/Frame/" + path); }
  bool Click(const std::string& button) { return engine.Click("AlertPanel/Panel/Frame/" + button); }
};

TEST_F(AlertPanelTest, APausingNoticeResumesAtTheFrameEndAndItsHandlersRunOnce) {
  EXPECT_FALSE(AlertPanel::Open());
  int confirmed = 0;
  AlertPanel::OnAlertConfirmed.Add([&] { ++confirmed; });
  AlertPanel::ShowAlert("Paused for a moment", true, true);
  EXPECT_TRUE(AlertPanel::Open());
  engine.Step();
  EXPECT_EQ(Text("Header"), "Alert");
  EXPECT_EQ(Text("Status"), "Paused for a moment");
  EXPECT_EQ(Text("Confirm"), "Confirm");
  EXPECT_TRUE(Drawn("Cancel"));
  EXPECT_FALSE(Drawn("Close"));
  ASSERT_TRUE(Click("Confirm"));
  EXPECT_EQ(confirmed, 1);
  // Comparing the whole journal checks the order, with the ads back before the game resumes, and
  // also that each of the four steps happened exactly once.
  EXPECT_EQ(journal, (std::vector<std::string>{"pause", "hide ads", "show ads", "unpause"}));

  // The next notice's confirm does not run the first opener's handler again.
  AlertPanel::ShowAlertWithOverrides("Second", false, "Notice", "Okay", "", false);
  engine.Step();
  EXPECT_EQ(Text("Header"), "Notice");
  EXPECT_FALSE(Drawn("Cancel"));
  ASSERT_TRUE(Click("Confirm"));
  // The test never removes its handler, so a count that stays at 1 means the panel dropped it
  // after the first notice.
  EXPECT_EQ(confirmed, 1);
  engine.Advance(0.2);
  EXPECT_FALSE(AlertPanel::Open());
}

TEST_F(AlertPanelTest, SignUpRequiredInAGameSendsSignInToTheHubAndTheCloseButtonToNothing) {
  int prompts = 0;
  AlertPanel::onPromptSignup.Add([&] { ++prompts; });
  AlertPanel::NotifySignInRequired(false);
  engine.Step();
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(Text("Header"), "Sign up required");
  // The number of games comes from the catalogue, so the expected text follows when games are
  // added.
  EXPECT_EQ(Text("Status"), Engine::Str("Please sign up for a free Quendral account to play this game.\nSigning up "
                                        "gets you access to ",
                                        Common::Core::GameData::CountGames(),
                                        " official video poker games with unlimited credits and hands at no cost."));
  EXPECT_FALSE(Drawn("Confirm"));
  EXPECT_EQ(Text("GetStarted"), "GET STARTED");
  // On this notice the Cancel button carries the sign-in choice and GetStarted is shown instead of
  // Confirm. Pressing "Cancel" is therefore a real step, and leaving without one takes the Close
  // button.
  EXPECT_EQ(Text("Cancel"), "Sign In");
  EXPECT_TRUE(Drawn("Close"));
  ASSERT_TRUE(Click("Cancel"));
  // The scene name in the entry proves that the selection opened after the hub had become active,
  // not while Halvory_3H was still showing. The change takes a number of frames, hence the wait.
  ASSERT_TRUE(StepUntilJournal("sign-in selection in Mother_Universal"));

  // Closing instead drops both steps.
  journal.clear();
  AlertPanel::NotifySignInRequired(true);
  engine.Step();
  EXPECT_EQ(Text("Header"), "Please sign up");
  ASSERT_TRUE(Click("Close"));
  // Five frames leave room for a late sign-up or sign-in step to reach the journal before its
  // absence is checked.
  engine.Step(5);
  EXPECT_TRUE(Entries("sign").empty());
  // Both events must end up empty, or the handlers of this notice would run on the next one's
  // buttons.
  EXPECT_TRUE(AlertPanel::OnAlertConfirmed.Empty() && AlertPanel::OnAlertCancelled.Empty());
}

TEST_F(AlertPanelTest, TheLockedUpdateNoticeReopensOnEveryCloseAndOpensOnlyAStoreAddress) {
  panel->OpenUpdateAppVersionAlert("Please update", "market://details?id=com.quendral.app", true);
  engine.Step();
  EXPECT_EQ(Text("Confirm"), "Go to Google Play Store");
  EXPECT_FALSE(Drawn("Cancel"));
  panel->CloseAlert();
  engine.Advance(0.5);
  EXPECT_TRUE(AlertPanel::Open());
  EXPECT_EQ(Text("Status"), "Please update");
  ASSERT_TRUE(Click("Confirm"));
  // The second press succeeds because the forced notice is still up after the first, and each
  // press sends its own request.
  ASSERT_TRUE(Click("Confirm"));
  EXPECT_EQ(Engine::UrlOpener::Requests(), (std::vector<std::string>{"market://details?id=com.quendral.app",
                                                                      "market://details?id=com.quendral.app"}));
  EXPECT_TRUE(AlertPanel::Open());

  // An address of another kind is never opened.
  panel->OpenUpdateAppVersionAlert("Please update", "file:///etc/passwd", true);
  ASSERT_TRUE(Click("Confirm"));
  // The click itself succeeded, so a count still at 2 means the address was turned down, not that
  // the button was out of reach.
  EXPECT_EQ(Engine::UrlOpener::Requests().size(), 2u);

  // An unforced notice lifts the lock: its confirm closes it as any notice.
  panel->OpenUpdateAppVersionAlert("A new version is out", "https://quendral.example/app", false);
  ASSERT_TRUE(Click("Confirm"));
  engine.Advance(0.2);
  EXPECT_FALSE(AlertPanel::Open());
  // This address was not requested either: confirming an unforced notice closes it and sends
  // nothing to the opener.
  EXPECT_EQ(Engine::UrlOpener::Requests().size(), 2u);
}

TEST_F(AlertPanelTest, TheEmailConfirmationWaitsForAConfirmedAddress) {
  int confirmations = 0;
  panel->OnEmailConfirmed.Add([&] { ++confirmations; });
  panel->OpenEmailConfirmation("ann@example.com");
  engine.Step();
  EXPECT_EQ(Text("Status"), "An email has been sent to ann@example.com. Please click the confirmation link contained "
                            "in that email to confirm your account and begin playing.");
  EXPECT_EQ(Text("Cancel"), "My email address is incorrect");
  ASSERT_TRUE(Click("Confirm"));
  engine.Step();
  EXPECT_EQ(Text("Status"), "Verifying email confirmation...");
  // While the check runs the notice offers neither button, so the player cannot confirm twice or
  // leave for the address form.
  EXPECT_FALSE(Drawn("Confirm"));
  EXPECT_FALSE(Drawn("Cancel"));
  EXPECT_TRUE(Has("user details requested"));

  onLogin.Raise();  // not confirmed yet: the wait goes on
  engine.Advance(0.2);
  EXPECT_TRUE(AlertPanel::Open());
  EXPECT_EQ(confirmations, 0);

  // Starts the wait a second time before the login that succeeds. One confirmation and no
  // remaining subscriber at the end show that the repeat leaves no second subscription behind.
  panel->WaitForEmailConfirmation();
  confirmedEmail = true;
  onLogin.Raise();
  engine.Advance(0.2);
  EXPECT_FALSE(AlertPanel::Open());
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(onLogin.Count(), 0u);

  // Already in use: "Update email" opens the hub's form.
  panel->EmailAlreadyInUse();
  ASSERT_TRUE(Click("Cancel"));
  EXPECT_TRUE(Has("update email form"));
  panel->EmailAlreadyInUse();
  ASSERT_TRUE(Click("Confirm"));
  // Logging out has to come before the login form, so the form opens with the old session already
  // ended.
  EXPECT_LT(IndexOf("log out"), IndexOf("login form"));
}

TEST_F(AlertPanelTest, ASecondPanelDestroysItself) {
  Engine::Scene* active = Loader::ActiveScene();
  AlertPanel* second = AlertPanel::Build(*active);
  // The reference turns false once its object is destroyed, so the outcome can be checked without
  // touching the raw pointer, which dangles after the step.
  Engine::Ref<AlertPanel> ref(second);
  engine.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(AlertPanel::Instance(), panel);
}

}  // namespace
