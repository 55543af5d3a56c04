#pragma once
// UserDetailsResponse: the user record that the whole app reads. Only the members the poker round engine reads are
// here so far; the backend client's records bring the rest of the reply's fields.
#include <string>

namespace Common::Core::API {

struct UserDetailsResponse {
  int qvid = 0;              // user id; 0 means no user
  std::string accountLevel;  // account level code: "b", "s" and "g" are registered accounts
  bool dev = false;          // a developer account
  std::string formattedName{};  // the display name
  std::string avatarURL{};      // the address of the player's picture

  // An anonymous device account, or no account at all: every level other than the registered ones (so an empty
  // record is anonymous).
  bool IsAnon() const { return accountLevel != "b" && accountLevel != "s" && accountLevel != "g"; }
};

}  // namespace Common::Core::API
