#pragma once
// A backend world with stores: BackendWorld (fresh engine, fake backend, the facade in the start-up scene), a
// fresh data folder for the stored settings, the enciphered store opened with this test's own secret, and the
// request transport built on the facade. Tests of the account, session and points services start here.
//
//   AccountWorld world;
//   world.backend.Reply(Endpoint::Login, ScriptedReply::Json(R"({"success":true,"token":"t","qvid":7})"));
//   UserAPI::PostNewLogin("a@b.c", "pw");
//   ASSERT_TRUE(world.WaitForRequests(Endpoint::UserDetails, 1));
#include <cstddef>
#include <string>

#include "engine/io/ScopedDataFolder.h"
#include "tests/support/BackendWorld.h"

namespace Common::Core::API::Testing {

class AccountWorld : public BackendWorld {
 public:
  // The enciphered store's secret of the tests (the app's comes from its settings file).
  static constexpr const char* kPassword = "TestPassw0rd";
  static constexpr const char* kSalt = "TestSaltTestSalt1";

  AccountWorld();

  // Steps frames (waiting a little real time each) until the fake backend has seen count requests to the
  // endpoint, then settles.
  bool WaitForRequests(Endpoint endpoint, size_t count, double wallSeconds = 5);
  // Steps until every request sent so far, and every one its handler sent, has been answered and handled.
  void Settle();

  // A login reply of the fake backend: success, a token, the user id and a login stamp.
  static std::string LoginReply(int qvid, const std::string& token = "tok-1", int loginStamp = 99);
  // A user-record reply with success, the id and an account level; emailConfirmed 1 unless said otherwise.
  static std::string UserReply(int qvid, const std::string& accountLevel = "b", int emailConfirmed = 1);

  Engine::ScopedDataFolder data;
};

}  // namespace Common::Core::API::Testing
