#pragma once
// LoginInterface: the checks and the sending that the sign-in and registration forms share.
//
// Login rules, first failure wins: e-mail empty, password empty, backend unreachable. Registration rules, first
// failure wins: first name and last name of at least 2, a valid e-mail, a nickname of at most 15, a password of
// at most 20, and (for an e-mail registration, which has no other secret) not empty, the confirmation equal, the
// terms accepted. Lengths count UTF-16 units, as the server does. A failure sends nothing and hands its message
// to the failure callback.
//
// The e-mail check: `MatchEmailPattern` is the pattern the server's form uses; IsEmailInvalid decides it with a
// bounded scan of the address (at most 254 bytes, one pass per part, no backtracking) that accepts exactly what
// the pattern accepts:
//   local part: dot-separated groups of [A-Za-z0-9_-] with no empty group, or one letter, or two or more of
//               [A-Za-z0-9_-];
//   "@";
//   domain:     four dot-separated numbers of one to three digits, each at most 255; or dot-separated labels of
//               at least two [A-Za-z0-9_-] starting with a letter, ending in a label of two to four letters.
#include <functional>
#include <string>
#include <string_view>

namespace Common::Mother::Redesign::App {

class LoginInterface {
 public:
  using FailureCallback = std::function<void(const std::string&)>;

  static constexpr std::string_view MatchEmailPattern =
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";
  static constexpr size_t kMaxEmailLength = 254;
  static constexpr int kMinNameLength = 2;
  static constexpr int kMaxNicknameLength = 15;
  static constexpr int kMaxPasswordLength = 20;
  // The referral a form passes for a code that does not read as a player's id: refused by the last rule, so a
  // mistyped code is named instead of the registration going out without it.
  static constexpr int kUnreadableReferral = -1;

  static void Login(const std::string& email, const std::string& password, const FailureCallback& onFailure);
  static void SignUp(const std::string& firstName, const std::string& lastName, const std::string& email,
                     const std::string& nickname, const std::string& password, const std::string& confirmPassword,
                     bool termsAccepted, const FailureCallback& onFailure, bool facebookRegistration,
                     bool appleRegistration, int referral);
  static bool IsEmailInvalid(std::string_view email);
  // The number of UTF-16 units of a UTF-8 text.
  static int Utf16Length(std::string_view text);
};

}  // namespace Common::Mother::Redesign::App
