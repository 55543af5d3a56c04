// A hub-launched game against a server that answers the round's post with hostile replies, played by mouse: the
// server's message shows as the text it is (no tag of it read, no escape of it in the log), and a permitted
// past the int range sends the game to offline credits instead of leaving the round stuck.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichText.h"
#include "foundation/alerts/UserAlert.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "tests/shell/ShellWorld.h"

namespace {

using Common::Core::API::Endpoint;
using Common::Core::AppUI::Universal::UserAlert;
using ShellTesting::ScriptedReply;
using ShellTesting::ShellWorld;

TEST(HostileServerTest, TheServersMessageShowsAsPlainTextAndAnOutOfRangePermitGoesOffline) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  ASSERT_TRUE(shell.Launch());

  shell.world.backend.Reply(
      Endpoint::ScoreUpdate,
      ScriptedReply::Json(R"({"success":true,"permitted":1,"message":"<size=400><color=red>You won</color></size>\u001b]0;owned\u0007"})"));
  ASSERT_TRUE(shell.PlayRound());
  shell.engine.Step(2);
  ASSERT_NE(UserAlert::Instance(), nullptr);
  const Engine::Text* message = UserAlert::Instance()->messageText.Get();
  ASSERT_NE(message, nullptr);
  for (const Engine::RichSpan& span : Engine::RichText::Parse(message->text)) {
    EXPECT_FALSE(span.size.has_value()) << "a size tag of the server's was read";
    EXPECT_FALSE(span.color.has_value()) << "a colour tag of the server's was read";
  }
  EXPECT_NE(Engine::RichText::Strip(message->text).find("You won"), std::string::npos);
  for (const Engine::LogEntry& entry : shell.engine.log().Entries())
    EXPECT_EQ(entry.message.find('\x1b'), std::string::npos) << entry.message;
  ASSERT_TRUE(shell.engine.Click(UserAlert::Instance()->confirmButton->gameObject()->Path()));

  shell.world.backend.Reply(Endpoint::ScoreUpdate,
                            ScriptedReply::Json(R"({"success":true,"permitted":4294967297,"bankroll":1})"));
  ASSERT_TRUE(shell.PlayRound()) << "the round is released";
  EXPECT_TRUE(Poker::GameStateManagerBehaviour::IsUsingOfflineCredits());
  shell.engine.Step(2);
  ASSERT_NE(UserAlert::Current(), nullptr);
  EXPECT_EQ(UserAlert::Current()->message, "Updating daily score failed. Activating offline credits.");
  ASSERT_TRUE(shell.engine.Click(UserAlert::Instance()->confirmButton->gameObject()->Path()));
  shell.engine.Step(2);
  EXPECT_TRUE(shell.PlayRound()) << "and the next one plays";
}

}  // namespace
