// The hub's account forms played through the engine's input against a stand-in backend: sign-in success,
// refusal, network failure and a lost outcome; registration with its duplicate answers; the e-mail change; and
// the sign-up prompt's texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "backend/FacebookLoginSystem.h"
#include "backend/UserAPI.h"
#include "engine/platform/FakeSocialLogin.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/SignUpPrompt.h"
#include "hub/accounts/UserLoginInterface.h"
#include "hub/accounts/UserSignUpInterface.h"
#include "hub/app/AppConfig.h"
#include "hub/rewrite/GameLoader.h"
#include "hub/rewrite/Mother.h"
#include "hub/universal/Mother.h"
#include "tests/hub/HubWorld.h"

using namespace Common::Mother;
using Common::Core::App;
using Common::Core::AppUI::Universal::UserAlert;
using Rewrite::Login::UserLoginInterface;
using HubTesting::HubWorld;

namespace {

// Drives the account forms with clicks and keys, then checks what they show and what they send.
// SetUp puts recorders into the service slots, so a request ends as one line of text in journal,
// and a test plays the backend's answer itself by raising a UserAPI event or calling SignIn. The
// usual path is Open, TypeInto, a click on the send button, then a comparison of Status and
// journal. Since journal keeps growing, a test that compares it whole clears it before the press.
// The sign-up prompt's wording is checked without an engine world.
class AccountFormsTest : public ::testing::Test, public HubWorld {
 protected:
  // The recorders capture this and write to the fixture's journal, so they may run only while the
  // fixture lives. They are in place before Boot, so that anything the hub sends from its first
  // frame on already reaches them.
  void SetUp() override {
    HubServices::PostNewLogin = [this](const std::string& u, const std::string& p) { journal.push_back("login " + u + " " + p); };
    // Fields are joined by single spaces without quoting, so an empty one shows as two spaces in a
    // row. The two unnamed flags are left out of the line, which means no comparison of journal
    // can notice a change in them.
    AccountServices::PostRegistrationRequest = [this](const std::string& f, const std::string& l, const std::string& e,
                                                      const std::string& n, const std::string& p, bool, bool, int ref) {
      journal.push_back("register " + f + " " + l + " " + e + " " + n + " " + p + " " + std::to_string(ref));
    };
    AccountServices::UpdateUserEmail = [this](const std::string& e) { journal.push_back("update " + e); };
    AccountServices::StoreLoginUserName = [this](const std::string& e) { journal.push_back("stored " + e); };
    Boot();
  }
  // The step after opening gives the form one frame before a test reads or clicks it.
  void Open(Rewrite::Mother::LoginInterfaceType type) {
    Rewrite::Mother::Instance()->OpenLoginInterface(type);
    engine.Step();
  }
  // ASSERT_TRUE leaves only this helper, not the calling test: after a failed click the text is
  // not typed, the failure is recorded with its path, and the caller carries on.
  void TypeInto(const std::string& path, const std::string& text) {
    ASSERT_TRUE(engine.Click(path)) << path;
    engine.Type(text);
  }
  // The form is given by its object name under Mother, so "LoginInterface" reads
  // Mother/LoginInterface/Card/Status.
  std::string Status(const char* form) const { return engine.TextOf(std::string("Mother/") + form + "/Card/Status"); }
  bool Usable(const char* form, const char* button) const {
    return engine.IsInteractable(std::string("Mother/") + form + "/Card/" + button);
  }
  // These are plain character pointers, so callers wrap them in std::string before appending a
  // child's name; adding a literal to a pointer would not compile.
  static constexpr const char* kLogin = "Mother/LoginInterface/Card/";
  static constexpr const char* kSignUp = "Mother/SignUpInterface/Card/";
};

TEST_F(AccountFormsTest, ASuccessfulSignInStoresTheAddressAndClosesTheForms) {
  Open(Rewrite::Mother::LoginInterfaceType::Login);
  TypeInto(std::string(kLogin) + "E-mail", "ann@example.com");
  TypeInto(std::string(kLogin) + "Password", "secret");
  ASSERT_TRUE(engine.Click(std::string(kLogin) + "LoginBtn"));
  // Status is read with no step after the click, so the form has to change its text within the
  // click itself and not a frame later.
  EXPECT_EQ(Status("LoginInterface"), "Attempting to log in...");
  // The button stays locked while the outcome is open, so a second press cannot send the same
  // login twice.
  EXPECT_FALSE(Usable("LoginInterface", "LoginBtn"));
  EXPECT_EQ(journal.back(), "login ann@example.com secret");
  // SignIn plays the good outcome here. The form's closing and the kept address are both checked
  // after it, not after the request.
  SignIn();
  EXPECT_FALSE(engine.Find("Mother/LoginInterface")->activeSelf());
  EXPECT_EQ(UserLoginInterface::LastLoginUsername(), "ann@example.com");
  // Opening the form again offers the address.
  Open(Rewrite::Mother::LoginInterfaceType::Login);
  // The address comes from the last successful login, while the status line of that earlier
  // attempt must not return.
  EXPECT_EQ(engine.TextOf(std::string(kLogin) + "E-mail/Text"), "ann@example.com");
  EXPECT_EQ(Status("LoginInterface"), "");
}

TEST_F(AccountFormsTest, ARefusedOrLostSignInTellsWhyAndGivesTheFormBack) {
  struct Case {
    const char* why;        // what the backend said; nullptr: nothing ever comes
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"Incorrect password", "Log in failed: Incorrect password"},
      {"", "Log in failed"},  // a request that failed on the network has no message
      {nullptr, "Log in failed"},  // the user record after a good reply never came
  };
  // Each round closes the form at its end and opens it afresh, so typing starts in an empty field.
  // Were the address still there, the second round would read it twice in a row and fail the check
  // on the kept text.
  for (const Case& c : cases) {
    Open(Rewrite::Mother::LoginInterfaceType::Login);
    TypeInto(std::string(kLogin) + "E-mail", "ann@example.com");
    TypeInto(std::string(kLogin) + "Password", "pw");
    ASSERT_TRUE(engine.Click(std::string(kLogin) + "LoginBtn"));
    // This tests the pointer, not the text: the empty message is a real answer and takes the event
    // branch, and only nullptr leaves the form waiting.
    if (c.why) {
      Common::Core::API::UserAPI::onLoginFailed.Raise(c.why);
    } else {
      // Half a second beyond the form's own limit, so that its timer ends the attempt with no
      // event raised.
      engine.Advance(UserLoginInterface::kOutcomeTimeout + 0.5);
    }
    EXPECT_EQ(Status("LoginInterface"), c.shown);
    EXPECT_TRUE(Usable("LoginInterface", "LoginBtn"));
    EXPECT_EQ(engine.TextOf(std::string(kLogin) + "E-mail/Text"), "ann@example.com");  // the fields keep their texts
    // Only a login that succeeded may leave an address for the next opening.
    EXPECT_EQ(UserLoginInterface::LastLoginUsername(), "");
    Rewrite::Mother::Instance()->CloseLoginInterfaces();
  }
  // A later login elsewhere no longer touches the form.
  Common::Core::API::UserAPI::onLoginFailed.Raise("late");
  Open(Rewrite::Mother::LoginInterfaceType::Login);
  EXPECT_EQ(Status("LoginInterface"), "");
  EXPECT_EQ(engine.TextOf(std::string(kLogin) + "E-mail/Text"), "");  // a failed login left no address
  // Offline, the connection message and nothing sent.
  SetConnected(false);
  // Cleared after the earlier attempts, so the empty journal below speaks for the offline press
  // alone.
  journal.clear();
  TypeInto(std::string(kLogin) + "E-mail", "ann@example.com");
  TypeInto(std::string(kLogin) + "Password", "pw");
  ASSERT_TRUE(engine.Click(std::string(kLogin) + "LoginBtn"));
  EXPECT_EQ(Status("LoginInterface"), "Log in failed: Please check your Internet connection and try again.");
  EXPECT_TRUE(journal.empty());
}

TEST_F(AccountFormsTest, ARegistrationIsSentAndItsDuplicatesAreNamed) {
  Open(Rewrite::Mother::LoginInterfaceType::SignUp);
  // Pressed with every field empty: the first name is the one reported, and the button must remain
  // usable since nothing was sent.
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "SignUpBtn"));
  EXPECT_EQ(Status("SignUpInterface"), "Sign up failed: Enter a valid first name");
  EXPECT_TRUE(Usable("SignUpInterface", "SignUpBtn"));

  // The fields' labels are also their object names, so one loop can fill the form by path. Both
  // passwords are the same text, as the later rounds need a form that passes its checks.
  for (auto [path, text] : std::vector<std::pair<const char*, const char*>>{
           {"First name", "Ann"}, {"Last name", "Lee"}, {"E-mail", "ann@example.com"}, {"Nickname", "annie"},
           {"Password", "pw"}, {"Confirm password", "pw"}, {"Referral code (optional)", "31"}})
    TypeInto(std::string(kSignUp) + path, text);
  // The toggle starts off, so a single click accepts the terms.
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "TermsToggle"));
  struct Case {
    const char* dup;
    const char* shown;
  };
  // The backend names the duplicate field and the form turns it into a sentence. An unnamed
  // refusal keeps the prefix with its colon and trailing space, unlike the login form, which drops
  // both when there is no message.
  for (const Case& c : std::vector<Case>{{"email", "This email has already been registered"},
                                         {"nickname", "This nickname is already in use"},
                                         {"", "Sign up failed: "}}) {
    // Without this the second round would find two register lines where one is expected.
    journal.clear();
    ASSERT_TRUE(engine.Click(std::string(kSignUp) + "SignUpBtn"));
    EXPECT_EQ(Status("SignUpInterface"), "Registering with Quendral...");
    EXPECT_EQ(journal, std::vector<std::string>{"register Ann Lee ann@example.com annie pw 31"});
    Common::Core::API::UserAPI::onRegistrationFailed.Raise(c.dup);
    EXPECT_EQ(Status("SignUpInterface"), c.shown);
    EXPECT_TRUE(Usable("SignUpInterface", "SignUpBtn"));
  }
  // Nothing is typed again: the fields and the terms have kept their values through three
  // refusals.
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "SignUpBtn"));
  Common::Core::API::UserAPI::onRegistrationSuccess.Raise();
  // Success does not end the form's work; it moves on to waiting for the profile.
  EXPECT_EQ(Status("SignUpInterface"), "Fetching profile data...");
  // Zero stands for no referral. Text that is only partly a number also gives zero, so "12x" is
  // not read as 12.
  EXPECT_EQ(Rewrite::Login::UserSignUpInterface::ReferralOf(""), 0);
  EXPECT_EQ(Rewrite::Login::UserSignUpInterface::ReferralOf("12x"), 0);
  // Opening the form again starts it empty, terms off.
  Rewrite::Mother::Instance()->CloseLoginInterfaces();
  Open(Rewrite::Mother::LoginInterfaceType::SignUp);
  EXPECT_EQ(engine.TextOf(std::string(kSignUp) + "First name/Text"), "");
  EXPECT_FALSE(engine.Find(std::string(kSignUp) + "TermsToggle")->GetComponent<Engine::Toggle>()->isOn());
}

// A referral code is the referring player's id: one that does not read as such (a lone minus, a negative or zero
// id, more digits than an id has) is named, instead of registering without it and losing the friend's points.
TEST_F(AccountFormsTest, AReferralCodeThatDoesNotReadIsNamedAndNothingIsSent) {
  Open(Rewrite::Mother::LoginInterfaceType::SignUp);
  for (auto [path, text] : std::vector<std::pair<const char*, const char*>>{
           {"First name", "Ann"}, {"Last name", "Lee"}, {"E-mail", "ann@example.com"}, {"Nickname", "annie"},
           {"Password", "pw"}, {"Confirm password", "pw"}})
    TypeInto(std::string(kSignUp) + path, text);
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "TermsToggle"));
  // The form stays open through all the rounds, so one pointer to the field serves them all.
  auto* referral = engine.Find(std::string(kSignUp) + "Referral code (optional)")->GetComponent<Engine::InputField>();
  struct Case {
    const char* code;
    const char* sent;  // nullptr: refused
  };
  // An empty field and a typed "0" part ways here: the first is a skipped optional field and sends
  // 0, the second is refused. The eleven nines exceed 2147483647, the largest 32-bit int, and must
  // be refused rather than wrapped into some other id.
  for (const Case& c : std::vector<Case>{{"-", nullptr},
                                         {"-4", nullptr},
                                         {"0", nullptr},
                                         {"99999999999", nullptr},
                                         {"", "register Ann Lee ann@example.com annie pw 0"},
                                         {"31", "register Ann Lee ann@example.com annie pw 31"}}) {
    SCOPED_TRACE(c.code);
    // Replaces the whole text, whereas typing would add to the code of the round before.
    referral->SetTextWithoutNotify(c.code);
    journal.clear();
    ASSERT_TRUE(engine.Click(std::string(kSignUp) + "SignUpBtn"));
    if (c.sent) {
      EXPECT_EQ(journal, std::vector<std::string>{c.sent});
      Common::Core::API::UserAPI::onRegistrationFailed.Raise("");  // hands the form back for the next case
    } else {
      EXPECT_TRUE(journal.empty());
      EXPECT_EQ(Status("SignUpInterface"), "Sign up failed: Enter a valid referral code");
      EXPECT_TRUE(Usable("SignUpInterface", "SignUpBtn"));
    }
  }
}

TEST_F(AccountFormsTest, TheEmailChangeSendsOnlyANewValidAddress) {
  const std::string form = "Mother/UpdateEmailInterface/Card/";
  Open(Rewrite::Mother::LoginInterfaceType::UpdateEmail);
  EXPECT_EQ(engine.TextOf(form + "CurrentEmail"), "ann@example.com");
  struct Case {
    const char* address;
    const char* status;  // "" when sent
  };
  for (const Case& c : std::vector<Case>{{"", "Please enter a valid email address."},
                                         {"ann@", "Please enter a valid email address."},
                                         {"ann@example.com", "Please enter a different email address."},
                                         {"ANN@example.com", "Communicating with Quendral..."}}) {
    auto* field = engine.Find(form + "New e-mail")->GetComponent<Engine::InputField>();
    field->SetTextWithoutNotify(c.address);
    journal.clear();
    ASSERT_TRUE(engine.Click(form + "ConfirmBtn"));
    EXPECT_EQ(engine.TextOf(form + "Status"), c.status) << c.address;
  }
  // With journal cleared before each press, what remains is the last round's request.
  EXPECT_EQ(journal, std::vector<std::string>{"update ANN@example.com"});
  EXPECT_FALSE(engine.IsInteractable(form + "ConfirmBtn"));
  // The event carries only a yes or no, so the address stored afterwards has to be the one the
  // form remembers from the press.
  Common::Core::API::UserAPI::onEmailChanged.Raise(true);
  EXPECT_EQ(journal.back(), "stored ANN@example.com");
  EXPECT_EQ(UserLoginInterface::LastLoginUsername(), "ANN@example.com");
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->message, "Your email has been updated successfully.");
  journal.clear();
  // Runs the alert's confirm callback directly. It asks for a fresh user record, and the form is
  // expected to be closed by then.
  UserAlert::Current()->onConfirm();
  EXPECT_EQ(journal, std::vector<std::string>{"user details"});
  EXPECT_FALSE(engine.Find("Mother/UpdateEmailInterface")->activeSelf());

  // A refusal: the address-in-use alert, and the form closes.
  UserAlert::ForceClose();
  // A closed alert needs a few frames to go; without them the next check could be looking at the
  // old one.
  engine.Step(2);
  Open(Rewrite::Mother::LoginInterfaceType::UpdateEmail);
  engine.Find(form + "New e-mail")->GetComponent<Engine::InputField>()->SetTextWithoutNotify("bo@example.com");
  ASSERT_TRUE(engine.Click(form + "ConfirmBtn"));
  Common::Core::API::UserAPI::onEmailChanged.Raise(false);
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->confirmLabel, "Sign In");
  EXPECT_FALSE(engine.Find("Mother/UpdateEmailInterface")->activeSelf());
}

TEST_F(AccountFormsTest, AFacebookRegistrationFillsTheFormFromTheProfileWithoutPasswords) {
  Common::Core::API::FacebookUser user;
  user.firstName = "Ann";
  user.lastName = "Lee";
  user.email = "ann@example.com";
  Universal::App::Mother::Instance()->RegisterFacebookAccount(user);
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(UserAlert::Current()->heading, "Account");
  EXPECT_TRUE(engine.IsDrawn("Mother/SignUpInterface"));
  EXPECT_EQ(engine.TextOf(std::string(kSignUp) + "Last name/Text"), "Lee");
  // With the password field hidden, the form must accept a registration that has none.
  EXPECT_FALSE(engine.Find(std::string(kSignUp) + "Password")->activeSelf());
  UserAlert::ForceClose();
  engine.Step(2);
  // The profile brings names and address but no nickname, so that and the terms are left to the
  // player.
  TypeInto(std::string(kSignUp) + "Nickname", "annie");
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "TermsToggle"));
  journal.clear();
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "SignUpBtn"));
  // The two spaces after the nickname enclose the empty password, and the 0 is the untouched
  // referral field.
  EXPECT_EQ(journal, std::vector<std::string>{"register Ann Lee ann@example.com annie  0"});
  // Offline, a Facebook sign-in from the hub stops at the network alert.
  UserAlert::ForceClose();
  engine.Step(2);
  SetConnected(false);
  Universal::App::Mother::Instance()->LoginWithFacebook();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->message, "It appears your network connection could be causing a problem, please try again later.");
}

TEST_F(AccountFormsTest, AFacebookSignInFromTheHubHoldsTheBlockerUntilItEnds) {
  auto& facebook = Engine::FakeSocialLogin::Use();
  // The fake is set up before the login component exists, so the component's start already meets
  // an SDK that works.
  facebook.initSucceeds = true;
  facebook.loginOutcome = Engine::FakeSocialLogin::Outcome::Cancelled;
  Engine::GameObject* object = Engine::GameObject::Create("Facebook");
  object->AddComponent<Common::Core::API::FacebookLoginSystem>();
  engine.Step(3);
  Universal::App::Mother::Instance()->LoginWithFacebook();
  ASSERT_EQ(facebook.loginRequests.size(), 1u);
  // The inner parentheses keep the comma of the braced list from splitting the macro's arguments.
  EXPECT_EQ(facebook.loginRequests[0], (std::vector<std::string>{"public_profile", "email"}));
  // A cancelled sign-in ends the attempt: the blocker goes and the hub is usable again.
  EXPECT_TRUE(engine.StepUntil([this] { return !engine.Find("Mother/RaycastBlockPanel")->activeSelf(); }, 30));
  // A listener left behind by this attempt would be called again when a later sign-in completes.
  EXPECT_EQ(Common::Core::API::FacebookLoginSystem::instance()->loginComplete.Count(), 0u);
}

// The forms by keyboard as on a desktop: one click into the first field, then Tab between the fields and Return
// to send. A Tab that stayed in its field would put the password after the address, in clear.
TEST_F(AccountFormsTest, KeysFillEachFieldInTurnAndReturnSends) {
  Open(Rewrite::Mother::LoginInterfaceType::Login);
  journal.clear();
  TypeInto(std::string(kLogin) + "E-mail", "hanna@example.com");
  engine.PressKey(Engine::KeyCode::Tab);
  engine.Type("Secret 123!");
  EXPECT_EQ(engine.TextOf(std::string(kLogin) + "E-mail/Text"), "hanna@example.com");
  // Eleven characters, the space included, give eleven stars: the whole password went into the
  // second field.
  EXPECT_EQ(engine.TextOf(std::string(kLogin) + "Password/Text"), "***********");
  EXPECT_TRUE(journal.empty());
  engine.PressKey(Engine::KeyCode::Return);
  EXPECT_EQ(journal, std::vector<std::string>{"login hanna@example.com Secret 123!"});
  EXPECT_EQ(Status("LoginInterface"), "Attempting to log in...");

  Rewrite::Mother::Instance()->CloseLoginInterfaces();
  Open(Rewrite::Mother::LoginInterfaceType::SignUp);
  // The terms are clicked first, so that no click interrupts the run of keys from the first name
  // to Return.
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "TermsToggle"));
  journal.clear();
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "First name"));
  bool first = true;
  for (const char* text : {"Ann", "Lee", "ann@example.com", "annie", "pw", "pw", "31"}) {
    // exchange hands back the old value, so Tab is skipped once, before "Ann", whose field already
    // has the focus. Seven texts therefore take six Tabs.
    if (!std::exchange(first, false)) engine.PressKey(Engine::KeyCode::Tab);
    engine.Type(text);
  }
  EXPECT_EQ(engine.TextOf(std::string(kSignUp) + "Confirm password/Text"), "**");
  engine.PressKey(Engine::KeyCode::Return);
  EXPECT_EQ(journal, std::vector<std::string>{"register Ann Lee ann@example.com annie pw 31"});
  EXPECT_EQ(Status("SignUpInterface"), "Registering with Quendral...");
}

// Where the platform has no social sign-in (the desktop's stand-in SDK never starts), a press says so in the app's
// alert and gives the buttons back, instead of answering nothing.
TEST_F(AccountFormsTest, AStandInSocialSignInSaysItIsNotInThisBuild) {
  auto& facebook = Engine::FakeSocialLogin::Use();   // initSucceeds stays false, as on the desktop
  Engine::GameObject::Create("Facebook")->AddComponent<Common::Core::API::FacebookLoginSystem>();
  engine.Step(3);
  Open(Rewrite::Mother::LoginInterfaceType::SignUp);
  ASSERT_TRUE(engine.Click(std::string(kSignUp) + "FacebookBtn"));
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->message, "Facebook sign-in is not available in this build.");
  EXPECT_EQ(Alert()->heading, "Account");
  // The refusal has to come before any login request reaches the SDK.
  EXPECT_TRUE(facebook.loginRequests.empty());
  EXPECT_TRUE(Usable("SignUpInterface", "SignUpBtn"));
  EXPECT_TRUE(Usable("SignUpInterface", "FacebookBtn"));
  UserAlert::ForceClose();
  engine.Step(2);
  Rewrite::Mother::Instance()->CloseLoginInterfaces();
  engine.Step();
  // From the hub's own button, the blocker goes again with the alert up.
  Universal::App::Mother::Instance()->LoginWithFacebook();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->message, "Facebook sign-in is not available in this build.");
  // Checked without a step, so the blocker must be gone by the time the alert is up.
  EXPECT_FALSE(engine.Find("Mother/RaycastBlockPanel")->activeSelf());
  UserAlert::ForceClose();
  engine.Step(2);
  Universal::App::Mother::Instance()->LoginWithApple();
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(Alert()->message, "Sign in with Apple is not available in this build.");
}

TEST(SignUpPromptTest, TheTextsFollowTheEditionAndTheGameCount) {
  struct Case {
    bool maxHands;
    App::AppType type;
    const char* message;
  };
  // The last edition has neither a name nor a wording of its own, so its text keeps the gaps,
  // double spaces included, and the count of 66 does not appear.
  const std::vector<Case> cases = {
      {false, App::AppType::Quendral,
       "Please sign up for a free Quendral account to play this game.\nSigning up gets you access to 66 official "
       "video poker games with unlimited credits and hands at no cost."},
      {false, App::AppType::Varnello,
       "Please sign up for a free Varnello account to play this game.\nSigning up gets you access to 66 official "
       "keno games with unlimited credits and games at no cost."},
      {true, App::AppType::Quendral,
       "Please sign up for a free Quendral account.\nSigning up gives you access to unlimited credits for 66 games "
       "at no cost."},
      {true, App::AppType::Varnello,
       "Please sign up for a free Varnello account.\nSigning up gives you access to unlimited credits for 66 "
       "different keno games at no cost."},
      {true, App::AppType::OrvixSales,
       "Please sign up for a free  account.\nSigning up gives you access to unlimited credits for  at no cost."},
  };
  for (const Case& c : cases) EXPECT_EQ(SignUpPrompt::Message(c.maxHands, c.type, 66), c.message);
  EXPECT_EQ(SignUpPrompt::Heading(false), "SIGN UP REQUIRED");
  EXPECT_EQ(SignUpPrompt::Heading(true), "PLEASE SIGN UP");
}

TEST_F(AccountFormsTest, ThePromptsButtonsOpenTheHubsForms) {
  SignIn(false, false, 5);  // an anonymous device account
  // Called for its side effect, with the result dropped: refusing this account the game is what
  // brings up the prompt.
  Rewrite::GameLoader::IsPlayValid(*Redesign::App::AppConfig::FindGame(Common::Core::Game::Kaldry));
  // The prompt arrives some frames after the refusal, so the test waits for it, up to 30 steps.
  ASSERT_TRUE(engine.StepUntil([] { return SignUpPrompt::Instance() != nullptr; }, 30));
  engine.Step();
  // The path is taken from the prompt's own button, so the test does not depend on where the
  // prompt sits in the scene.
  ASSERT_TRUE(engine.Click(SignUpPrompt::Instance()->signUpBtn->gameObject()->Path()));
  engine.Step(2);
  EXPECT_EQ(SignUpPrompt::Instance(), nullptr);
  EXPECT_TRUE(engine.IsDrawn("Mother/SignUpInterface"));
}

}  // namespace
