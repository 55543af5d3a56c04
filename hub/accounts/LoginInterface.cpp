/*
 * Checks the login and registration fields in a fixed order, reports the first failure through
 * onFailure and stops there; input that passes goes to a service hook, and an unset hook means
 * nothing is sent. E-mail addresses are matched by hand: the text is cut at its single @, and the
 * local part and domain are tested by separate rules. Names, nicknames and passwords are measured
 * in UTF-16 units, e-mail addresses in bytes.
 */
#include "hub/accounts/LoginInterface.h"

#include <optional>
#include <vector>

#include "backend/Connection.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"

namespace Common::Mother::Redesign::App {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordOrHyphen(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; }

// Keeps empty parts, which is how doubled or outer dots get caught: "a..b" gives "a", "" and "b".
// Empty text gives one empty part. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool AllWordOrHyphen(std::string_view text) {
  for (char c : text)
    if (!IsWordOrHyphen(c)) return false;
  return true;
}

bool LocalPartMatches(std::string_view local) {
  // Dotted local parts only need non-empty groups, so "1.b" passes. Without a dot a single
  // character must be a letter: "a" passes, "7" fails, "77" passes.
  if (local.find('.') != std::string_view::npos) {
    for (std::string_view group : Split(local, '.'))
      if (group.empty() || !AllWordOrHyphen(group)) return false;
    return true;
  }
  if (local.size() == 1) return IsLetter(local[0]);
  return local.size() >= 2 && AllWordOrHyphen(local);
}

// One number of a dotted quad: [0-1]?[0-9]{1,2} | 25[0-5] | 2[0-4][0-9].
bool OctetMatches(std::string_view octet) {
  if (octet.empty() || octet.size() > 3) return false;
  for (char c : octet)
    if (!IsDigit(c)) return false;
  // One or two digits pass whatever they are, as do three starting with 0 or 1, such as "099".
  if (octet.size() < 3 || octet[0] == '0' || octet[0] == '1') return true;
  if (octet[0] != '2') return false;
  // "249" passes on its middle digit and "255" on its last, while "256" and "260" fail.
  return octet[1] < '5' || (octet[1] == '5' && octet[2] <= '5');
}

bool DomainMatches(std::string_view domain) {
  const std::vector<std::string_view> labels = Split(domain, '.');
  if (labels.size() < 2) return false;
  // Four labels that are not all octets fall through to the name rules, so "mail.shop.example.com"
  // can still pass.
  if (labels.size() == 4) {
    bool quad = true;
    for (std::string_view label : labels) quad = quad && OctetMatches(label);
    if (quad) return true;
  }
  const std::string_view top = labels.back();
  // The last label must be two to four letters: "info" passes, a five-letter ending does not.
  if (top.size() < 2 || top.size() > 4) return false;
  for (char c : top)
    if (!IsLetter(c)) return false;
  for (size_t i = 0; i + 1 < labels.size(); ++i) {
    const std::string_view label = labels[i];
    // Labels before the last need two characters or more and a letter first, so "a.com" and
    // "1st.com" are refused.
    if (label.size() < 2 || !IsLetter(label[0]) || !AllWordOrHyphen(label)) return false;
  }
  return true;
}

void Fail(const LoginInterface::FailureCallback& onFailure, const std::string& message) {
  if (onFailure) onFailure(message);
}

}  // namespace

// A two-byte accented letter counts 1 and a four-byte emoji counts 2. The bytes are not checked
// for being valid UTF-8.
int LoginInterface::Utf16Length(std::string_view text) {
  int units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte belongs to the character before it
    units += byte >= 0xF0 ? 2 : 1;        // four-byte characters lie outside the basic plane: a surrogate pair
  }
  return units;
}

bool LoginInterface::IsEmailInvalid(std::string_view email) {
  if (email.empty() || email.size() > kMaxEmailLength) return true;
  const size_t at = email.find('@');
  // Exactly one @ is allowed, so the cut below is unambiguous.
  if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return true;
  return !(LocalPartMatches(email.substr(0, at)) && DomainMatches(email.substr(at + 1)));
}

void LoginInterface::Login(const std::string& email, const std::string& password, const FailureCallback& onFailure) {
  // Login only asks that the address is not empty; the pattern check is applied in SignUp.
  if (email.empty()) return Fail(onFailure, "Enter a valid email");
  if (password.empty()) return Fail(onFailure, "Enter a valid password");
  // Tested after the fields, so an empty field is reported first even when offline.
  if (!Common::Core::API::Connection::IsConnected())
    return Fail(onFailure, "Please check your Internet connection and try again.");
  if (HubServices::PostNewLogin) HubServices::PostNewLogin(email, password);
}

void LoginInterface::SignUp(const std::string& firstName, const std::string& lastName, const std::string& email,
                            const std::string& nickname, const std::string& password,
                            const std::string& confirmPassword, bool termsAccepted, const FailureCallback& onFailure,
                            bool facebookRegistration, bool appleRegistration, int referral) {
  if (Utf16Length(firstName) < kMinNameLength) return Fail(onFailure, "Enter a valid first name");
  if (Utf16Length(lastName) < kMinNameLength) return Fail(onFailure, "Enter a valid last name");
  if (IsEmailInvalid(email)) return Fail(onFailure, "Enter a valid email");
  if (Utf16Length(nickname) > kMaxNicknameLength)
    return Fail(onFailure, "Nicknames must be no more than 15 characters");
  if (Utf16Length(password) > kMaxPasswordLength)
    return Fail(onFailure, "Passwords must be no more than 20 characters");
  // A social registration signs in with its own id; an e-mail registration has only its password.
  if (password.empty() && !facebookRegistration && !appleRegistration)
    return Fail(onFailure, "Enter a valid password");
  // A social registration may leave both fields empty, which match here; once one is filled in,
  // the other must equal it.
  if (password != confirmPassword) return Fail(onFailure, "Password fields do not match");
  if (!termsAccepted) return Fail(onFailure, "Please read and accept the terms and conditions");
  // Zero counts as valid; only a negative number marks a code as unusable.
  if (referral < 0) return Fail(onFailure, "Enter a valid referral code");
  if (AccountServices::PostRegistrationRequest)
    AccountServices::PostRegistrationRequest(firstName, lastName, email, nickname, password, facebookRegistration,
                                             appleRegistration, referral);
}

}  // namespace Common::Mother::Redesign::App
