#pragma once
// A world for the players-club tests: the backend world (harness, fake backend, the facade's object with the
// transport on it), a player who is signed in or not, and the community's hooks filled with small stand-ins
// that record what went to them: the login, the stored copies and the web image cache.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/NetworkRequest.h"
#include "community/CommunityHooks.h"
#include "tests/support/BackendWorld.h"

namespace Common::Community::Testing {

// The facade's services as far as the community reads them.
struct PlayerBackend : Core::API::APIInterface::Backend {
  int qvid = 0;
  bool dev = false;
  bool connected = true;

  Core::API::UserDetailsResponse GetUser() override {
    Core::API::UserDetailsResponse user;
    user.qvid = qvid;
    user.dev = dev;
    return user;
  }
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return connected; }
  void PostDrawDetails() override {}
};

class ClubWorld {
 public:
  ClubWorld();
  ~ClubWorld();

  // The user record and the in-memory login both name the player (a user id without a token is no login).
  void SignIn(int qvid, std::string token = "tok");
  void SignOut();

  // Steps until the backend has received `count` requests in all and their answers have been handled.
  bool StepUntilRequests(size_t count);
  // Steps a few frames of real time so that any answer under way has arrived.
  void Settle(int frames = 30);
  // The targets (path and query, as sent) of every request so far, in arrival order.
  std::vector<std::string> Targets() const;

  Core::API::Testing::BackendWorld world;
  PlayerBackend player;
  CommunityHooks::Login login;
  // The stored players-club JSON ("PlayersClub_Data"); nullopt once deleted.
  std::optional<std::string> storedClubData;
  int clubDataWrites = 0;
  // The web image cache: a result per address, failing for the addresses listed here.
  std::vector<std::string> failingImages;
  std::vector<std::vector<std::string>> imageRequests;
};

}  // namespace Common::Community::Testing
