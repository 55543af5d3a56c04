#pragma once
// A signed-in player as an earlier run of the app left the stored records: the login and the user record that the
// start-up replays. Tests that open the app for a player who is already signed in store one before the first scene.
#include <string>

namespace Common::Core::API::Testing {

struct StoredPlayer {
  int qvid = 7;
  std::string token = "tok-1";
  int loginStamp = 99;
  std::string accountLevel = "b";
  bool dev = false;
  int emailConfirmed = 1;
  std::string name = "Ann";
};

// Stores the player's login and user record (in memory; the caller saves the store where a restart must see them).
void StorePlayer(const StoredPlayer& player = {});

}  // namespace Common::Core::API::Testing
