// A backend that answers every call with outside text of any size full of terminal escapes: whatever the
// handlers write to the log of it is one short line of printable text, and no reply body is ever logged. The
// debug build's lines are on, since they are the ones that used to print bodies.
#include <gtest/gtest.h>

#include <string>

#include "backend/GameAPI.h"
#include "backend/MotherAPI.h"
#include "backend/UserAPI.h"
#include "engine/platform/Application.h"
#include "foundation/alerts/UserAlert.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core::API;
using namespace Common::Core::API::Testing;

namespace {

// Every text field a reply handler shows or logs, each holding `filler`; "chat" empty, so the settings reply
// counts as failed (the case that logged its body).
std::string HostileReply(const std::string& filler) {
  const std::string text = "\"" + filler + "\"";
  return "{\"success\":true,\"permitted\":0,\"message\":" + text + ",\"msg\":" + text + ",\"chat\":\"\"" +
         ",\"isCurrent\":false,\"prompt\":true,\"isCritical\":true,\"upgradeStr\":" + text +
         ",\"upgradeUrl\":" + text + ",\"latestVersion\":99.5,\"shareUrl\":" + text + ",\"desc\":" + text +
         ",\"user\":" + text + ",\"timeString\":" + text + ",\"training\":1}";
}

// Escapes as JSON writes them, so that the parsed texts hold the raw control bytes.
std::string Filler(size_t bytes) {
  const std::string unit = "\\u001b]0;owned\\u0007\\u001b[2J\\r\\n";
  std::string filler;
  while (filler.size() < bytes) filler += unit;
  return filler;
}

class HostileRepliesTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { Engine::Application::SetDebugBuild(true); }
  void TearDown() override { Engine::Application::SetDebugBuild(false); }

  void ExpectCleanLog() {
    ASSERT_FALSE(world.engine.log().Entries().empty());
    for (const Engine::LogEntry& entry : world.engine.log().Entries()) {
      EXPECT_LE(entry.message.size(), 400u) << entry.message.substr(0, 200);
      // Line breaks of our own messages are fine ("Error Loading image from cache.\nurl: ..."); nothing else is.
      for (const char c : entry.message)
        ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << "control byte in: " << entry.message;
      // Quoted pieces of outside text may show; the reply itself never does.
      EXPECT_EQ(entry.message.find("\"upgradeStr\""), std::string::npos) << entry.message.substr(0, 200);
    }
  }

  AccountWorld world;
};

TEST_P(HostileRepliesTest, LogLinesStayShortAndPrintable) {
  // Ten fields share the reply's size.
  const std::string reply = HostileReply(Filler(GetParam() / 10));
  MotherAPI::OnVersionDetailsResponse(reply);
  MotherAPI::OnSettingsResponse(reply);
  MotherAPI::OnSupportResponse(reply);
  MotherAPI::OnBigHitResponse(reply);
  GameAPI::OnBigHitUploadResponse(reply);
  GameAPI::OnScoreUpdateResponse(reply);  // permitted 0: the server's message in the hub-return alert
  UserAPI::OnLoginResponse(reply);
  MotherAPI::PostSupportRequest("bug", Filler(GetParam()));
  for (Endpoint endpoint : {Endpoint::Stoplight, Endpoint::GameInfo, Endpoint::Leaderboard})
    world.backend.Reply(endpoint, ScriptedReply::Json(reply));
  GameAPI::RequestStoplightStatus(42);
  GameAPI::RequestGameInfo(42);
  GameAPI::RequestLeaderboard(42);
  world.Settle();
  world.engine.Step(3);
  ExpectCleanLog();
}

// Replies of a few lines, a megabyte, and just under the 4 MiB cap of a text reply.
INSTANTIATE_TEST_SUITE_P(Sizes, HostileRepliesTest,
                         ::testing::Values(size_t{600}, size_t{1} << 20, (size_t{4} << 20) - 4096));

}  // namespace
