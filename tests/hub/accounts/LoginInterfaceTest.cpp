// The account forms' checks: the e-mail pattern's cases, and the login and registration rules in their order and
// at their bounds, with what is sent when every rule passes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "backend/ServerPing.h"
#include "engine/platform/Device.h"
#include "engine/testing/Harness.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/LoginInterface.h"

using Common::Mother::AccountServices;
using Common::Mother::HubServices;
using Common::Mother::Redesign::App::LoginInterface;

namespace {

TEST(EmailCheckTest, AcceptsAndRefusesWhatTheServersPatternDoes) {
  struct Case {
    const char* email;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"a@bc.com", true},            // one-letter local part, two-letter host label
      {"a@b.com", false},            // a one-character host label
      {"1@bc.com", false},           // a one-character local part that is a digit
      {"12@bc.com", true},           // two word characters are enough
      {"ann@bc.museum", false},      // a top-level label of five letters
      {"ann@bc.info", true},
      {"an n@bc.com", false},        // a space anywhere
      {"ann@localhost", false},      // a host without a dot
      {"ann@10.0.255.255", true},    // a dotted quad
      {"ann@10.0.256.1", false},     // ... of numbers up to 255 only
      {"ann@001.2.3.4", true},       // leading zeros within three digits
      {"ann@1.2.3", false},
      {"", false},
      {"first.last@mail.example.org", true},
      {"first..last@mail.org", false},  // an empty group
      {".ann@mail.org", false},
      {"ann.@mail.org", false},
      {"ann@9mail.org", false},      // a label must start with a letter
      {"ann@ma_il-x.org", true},     // word characters and hyphens after its first letter
      {"ann@mail.c0m", false},       // the top-level label is letters only
      {"ann@@mail.org", false},
      {"ANN@MAIL.ORG", true},
      {"a-b_c@mail.org", true},
  };
  const std::regex pattern(std::string(LoginInterface::MatchEmailPattern));
  for (const Case& c : cases) {
    EXPECT_EQ(!LoginInterface::IsEmailInvalid(c.email), c.valid) << c.email;
    // The independent oracle: the pattern itself (ECMAScript's \w is the ASCII word class).
    EXPECT_EQ(std::regex_match(c.email, pattern), c.valid) << c.email << " (pattern)";
  }
  EXPECT_EQ(LoginInterface::MatchEmailPattern.size(), 245u);
  // The cap: an address over 254 bytes is refused without being scanned, whatever its shape.
  const std::string longLocal(250, 'a');
  EXPECT_TRUE(LoginInterface::IsEmailInvalid(longLocal + "@bc.com"));
  EXPECT_FALSE(LoginInterface::IsEmailInvalid(std::string(240, 'a') + "@bc.com"));
}

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HubServices::PostNewLogin = [this](const std::string& u, const std::string& p) { sent.push_back(u + "/" + p); };
    AccountServices::PostRegistrationRequest = [this](const std::string& f, const std::string&, const std::string& e,
                                                      const std::string& n, const std::string& p, bool fb, bool apple,
                                                      int referral) {
      sent.push_back(f + "/" + e + "/" + n + "/" + p + "/" + (fb ? "fb" : "") + (apple ? "apple" : "") + "/" +
                     std::to_string(referral));
    };
    Connect(true);
  }
  static void Connect(bool connected) {
    Engine::Device::SetInternetReachability(connected ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : Engine::NetworkReachability::NotReachable);
    Common::Core::API::ServerPing::lastPingState = connected;
  }
  std::string message;
  std::vector<std::string> sent;
  LoginInterface::FailureCallback fail = [this](const std::string& m) { message = m; };
  Engine::Testing::Harness engine;
};

TEST_F(RulesTest, TheLoginRulesInTheirOrder) {
  struct Case {
    const char* email;
    const char* password;
    bool connected;
    const char* message;  // "" when the login is sent
  };
  const std::vector<Case> cases = {
      {"", "", false, "Enter a valid email"},
      {"ann", "", false, "Enter a valid password"},  // the form of the address is not checked here
      {"ann", "pw", false, "Please check your Internet connection and try again."},
      {"ann", "pw", true, ""},
  };
  for (const Case& c : cases) {
    message.clear();
    sent.clear();
    Connect(c.connected);
    LoginInterface::Login(c.email, c.password, fail);
    EXPECT_EQ(message, c.message) << c.email << "/" << c.password;
    EXPECT_EQ(sent.empty(), *c.message != '\0');
  }
  EXPECT_EQ(sent, std::vector<std::string>{"ann/pw"});
}

TEST_F(RulesTest, TheRegistrationRulesInTheirOrderAndAtTheirBounds) {
  struct Case {
    std::string first, last, email, nick, password, confirm;
    bool terms;
    const char* message;
  };
  const std::string p20(20, 'p');
  const std::vector<Case> cases = {
      {"A", "", "", "", "", "", false, "Enter a valid first name"},
      {"Al", "B", "", "", "", "", false, "Enter a valid last name"},
      {"Al", "Bo", "al@bo", "", "", "", false, "Enter a valid email"},
      {"Al", "Bo", "al@bo.com", std::string(16, 'n'), "", "", false, "Nicknames must be no more than 15 characters"},
      {"Al", "Bo", "al@bo.com", std::string(15, 'n'), p20 + "p", "", false,
       "Passwords must be no more than 20 characters"},
      {"Al", "Bo", "al@bo.com", "", "", "", false, "Enter a valid password"},  // an e-mail account needs one
      {"Al", "Bo", "al@bo.com", "", p20, "other", false, "Password fields do not match"},
      {"Al", "Bo", "al@bo.com", "", p20, p20, false, "Please read and accept the terms and conditions"},
      {"Al", "Bo", "al@bo.com", "", p20, p20, true, ""},
      // Sixteen units counted as UTF-16 does: "é" is one, a character outside the basic plane two.
      {"Al", "Bo", "al@bo.com", "\xC3\xA9\xF0\x9F\x82\xA1" + std::string(12, 'n'), "pw", "pw", true, ""},
      {"Al", "Bo", "al@bo.com", "\xF0\x9F\x82\xA1\xF0\x9F\x82\xA1" + std::string(12, 'n'), "pw", "pw", true,
       "Nicknames must be no more than 15 characters"},
  };
  for (const Case& c : cases) {
    message.clear();
    sent.clear();
    LoginInterface::SignUp(c.first, c.last, c.email, c.nick, c.password, c.confirm, c.terms, fail, false, false, 7);
    EXPECT_EQ(message, c.message) << c.first << "/" << c.nick << "/" << c.password;
    EXPECT_EQ(sent.empty(), *c.message != '\0') << c.message;
  }
  // A registration is sent without a connection, and a social one without a password.
  Connect(false);
  sent.clear();
  LoginInterface::SignUp("Al", "Bo", "al@bo.com", "", "", "", true, fail, true, false, 0);
  EXPECT_EQ(sent, std::vector<std::string>{"Al/al@bo.com///fb/0"});
}

}  // namespace
