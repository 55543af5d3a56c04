/*
 * Builds on the base world, which already holds a running fake backend and the facade, by opening
 * the enciphered store and building the request transport. Tests then step frames until chosen
 * requests arrive and their answers are handled.
 */
#include "tests/support/AccountWorld.h"

#include "backend/NetworkRequest.h"
#include "engine/core/Str.h"
#include "engine/io/EncryptedPrefs.h"

namespace Common::Core::API::Testing {

AccountWorld::AccountWorld() {
  // The fresh data folder is a member, so it is already in place when the store opens here.
  Engine::EncryptedPrefs::Init(kPassword, kSalt);
  NetworkRequest::Build();
}

bool AccountWorld::WaitForRequests(Endpoint endpoint, size_t count, double wallSeconds) {
  const bool arrived =
      StepUntilReal([&] { return backend.RequestsTo(endpoint).size() >= count; }, wallSeconds);
  // Settling runs even after a timeout, and the result tells only whether the count was reached.
  Settle();
  return arrived;
}

void AccountWorld::Settle() {
  // A handler may send the next request from its callback, so the chain has ended only once nothing is pending.
  StepUntilReal([] { return NetworkRequest::PendingRequests() == 0; }, 10);
}

std::string AccountWorld::LoginReply(int qvid, const std::string& token, int loginStamp) {
  return Engine::Str(R"({"success":true,"msg":"ok","token":")", token, R"(","qvid":)", qvid, R"(,"loginStamp":)",
                     loginStamp, "}");
}

std::string AccountWorld::UserReply(int qvid, const std::string& accountLevel, int emailConfirmed) {
  return Engine::Str(R"({"success":true,"qvid":)", qvid, R"(,"accountLevel":")", accountLevel,
                     R"(","formattedName":"Player )", qvid, R"(","avatarURL":"avatars/)", qvid,
                     R"(.png","playersClubTotal":250,"emailConfirmed":)", emailConfirmed, "}");
}

}  // namespace Common::Core::API::Testing
