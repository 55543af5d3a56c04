#pragma once
// A world for the support tools: the account world (engine, fake backend, stores), a loopback stand-in of the
// chat workspace's three webhooks (their addresses set as the installation's settings), the start-up scene with
// the loader, the pop-up loader (the support form and the review pop-up registered) and the support manager, a
// device of known model and system, and the stored user record of the player.
#include <string>
#include <vector>

#include "tests/support/AccountWorld.h"
#include "tests/support/FakeBackend.h"

namespace Common::Support::Testing {

class SupportWorld {
 public:
  static constexpr const char* kReviewPath = "services/T01/B01/review-secret";
  static constexpr const char* kSupportPath = "services/T01/B02/support-secret";
  static constexpr const char* kTestDataPath = "services/T01/B03/testdata-secret";

  explicit SupportWorld(bool withManager = true);
  ~SupportWorld();

  void SetUser(int qvid, const std::string& formattedName);
  // The posts the webhooks received at that path, waiting (real time) until there are at least `count`.
  std::vector<Common::Core::API::Testing::RecordedRequest> PostsTo(const char* path, size_t count = 1);

  Common::Core::API::Testing::AccountWorld account;
  Engine::Testing::Harness& engine = account.engine;
  Common::Core::API::Testing::FakeBackend hooks{false};
};

}  // namespace Common::Support::Testing
