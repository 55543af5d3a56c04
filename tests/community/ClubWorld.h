#pragma once
// A world for the players-club tests: the account world (harness, fake backend, fresh data folder, the facade's
// object with the transport on it), a player who is signed in or not, and the web image cache filled with a
// stand-in that records what was asked of it.
#include <optional>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "community/CommunityHooks.h"
#include "tests/support/AccountWorld.h"

namespace Common::Community::Testing {

// The facade's services as far as the community reads them.
struct PlayerBackend : Core::API::APIInterface::Backend {
  int qvid = 0;
  bool dev = false;
  int doNotSell = 0;
  bool connected = true;
  std::string accountLevel;  // empty: an anonymous device account
  std::string formattedName;

  Core::API::UserDetailsResponse GetUser() override {
    Core::API::UserDetailsResponse user;
    user.qvid = qvid;
    user.dev = dev;
    user.doNotSell = doNotSell;
    user.accountLevel = accountLevel;
    user.formattedName = formattedName;
    return user;
  }
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return connected; }
  void PostDrawDetails() override {}
};

class ClubWorld {
 public:
  static constexpr const char* kClubDataKey = "PlayersClub_Data";

  ClubWorld();
  ~ClubWorld();

  // The user record and the in-memory login both name the player.
  void SignIn(int qvid, const std::string& token = "tok");
  // Only the in-memory login (a user id without a token is no login).
  void SetLogin(int qvid, const std::string& token);
  void SignOut();

  // Steps frames, waiting a little real time each (for "nothing more happens meanwhile").
  void Frames(int frames);
  // The same, then until every request sent has been answered and handled.
  void Settle(int frames = 10);
  // The targets (path and query, as sent) of every request so far, in arrival order.
  std::vector<std::string> Targets() const;
  // The stored players-club JSON; nullopt when the key is not stored.
  static std::optional<std::string> StoredClubData();

  Core::API::Testing::AccountWorld world;
  PlayerBackend player;
  // The web image cache: a result per address, failing for the addresses listed here.
  std::vector<std::string> failingImages;
  std::vector<std::vector<std::string>> imageRequests;
};

}  // namespace Common::Community::Testing
