// The lobby chat as a player meets it in the app: the chat server named in the data folder's chat.json, the game
// frame of a game launched as the hub launches it (with the app's own wiring), the frame's CHAT button, and a
// message typed, sent to the Socket.IO test server and shown back in the frame's chat window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/SceneRegistry.h"
#include "community/chat/ChatConfig.h"
#include "community/chat/ChatController.h"
#include "community/chat/ChatInterface.h"
#include "community/chat/ChatMessage.h"
#include "community/chat/TabletChatInterface.h"
#include "engine/io/Paths.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/shell/ShellWorld.h"
#include "tests/support/SocketIOServer.h"

namespace {

using Common::Mother::Universal::Game::Chat::ChatConfig;
using Common::Mother::Universal::Game::Chat::ChatController;

constexpr const char* kChat = "GameFrame/Chat";
// The CHAT button stands among the column's option rows.
constexpr const char* kChatButton = "GameFrame/Footer/Closed/Open";
constexpr const char* kWindow = "GameFrame/Chat/ChatWindow/Window";

// The chat's lines as a player reads them ("name|message"), the escaping's zero-width marks left out.
std::string LastLine(const ChatInterface& screen) {
  if (screen.messages.empty() || !screen.messages.back()) return {};
  std::string line = Engine::RichText::Strip(screen.messages.back()->usernameTxt->text) + "|" +
                     Engine::RichText::Strip(screen.messages.back()->messageTxt->text);
  for (size_t at; (at = line.find("\u200B")) != std::string::npos;) line.erase(at, 3);
  return line;
}

class AppChatTest : public ::testing::Test {
 protected:
  AppChatTest() : server("chat-server.js") {
    SceneRegistry::RegisterAll();
    std::ofstream(Engine::Paths::DataFolder() / std::string(ChatConfig::kFileName))
        << R"({")" << ChatConfig::kServerKey << R"(": ")" << server.url() << R"("})";
    ChatConfig::Load();
  }
  ~AppChatTest() override { ChatController::url.clear(); }

  ShellTesting::ShellWorld shell;
  Engine::Testing::SocketIOServer server;
};

TEST_F(AppChatTest, ARegisteredPlayerChatsFromTheGameFrameWithTheConfiguredServer) {
  ASSERT_EQ(ChatController::url, server.url());
  shell.SetUser("b");
  shell.SetConnected(true);
  ASSERT_TRUE(shell.Launch());
  Engine::Testing::Harness& engine = shell.engine;

  ASSERT_TRUE(engine.Click(kChatButton));
  ASSERT_TRUE(shell.world.StepUntilReal([] {
    const ChatController* chat = ChatController::Instance();
    return chat && chat->State == ChatController::ClientState::Connected;
  }, 20));
  // The session may have connected while the game loaded, before the click: the window still slides up from
  // nothing, on game time.
  engine.Step(static_cast<int>(TabletChatInterface::kSlideSeconds * 60) + 5);
  ASSERT_TRUE(engine.IsDrawn(kWindow));

  ASSERT_TRUE(engine.Click(std::string(kWindow) + "/Input"));
  engine.Type("Held <b>KQJ</b> and drew the royal!");
  ASSERT_TRUE(engine.Click(std::string(kWindow) + "/Send"));
  const ChatInterface& screen = *ChatController::Instance()->chatInterface;
  ASSERT_TRUE(shell.world.StepUntilReal([&] { return !LastLine(screen).empty(); }, 20));
  EXPECT_EQ(server.EventsNamed("send").size(), 1u);
  EXPECT_EQ(LastLine(screen), "Ann|Held <b>KQJ</b> and drew the royal!");  // as typed, its tags shown as text

  // Closed again, the table's column is the player's once more.
  ASSERT_TRUE(engine.Click(std::string(kWindow) + "/Close"));
  engine.Step(30);
  EXPECT_FALSE(engine.IsDrawn(kWindow));
  EXPECT_TRUE(engine.IsDrawn(kChatButton));
}

TEST_F(AppChatTest, OfflineTheFrameChatSaysWhyItHasNoSession) {
  shell.SetUser("b");
  shell.SetConnected(false);
  ASSERT_TRUE(shell.Launch());
  ASSERT_TRUE(shell.engine.Click(kChatButton));
  shell.engine.Step(30);
  EXPECT_EQ(shell.engine.TextOf(std::string(kWindow) + "/Info"), ChatController::kOfflineText);
  EXPECT_TRUE(server.EventsNamed("joinserver").empty());
}

// On a phone the chat is a window of the folded options: CHAT there opens the chat itself, its lines in sight, and
// the chat's own close (when it has one) ends the window.
TEST_F(AppChatTest, OnAPhoneTheOptionsChatWindowOpensTheChat) {
  Engine::Device::SetDeviceType(Engine::Device::kHandheld);
  Engine::Screen::SetSize(2340, 1080);
  shell.SetUser("b");
  shell.SetConnected(false);
  ASSERT_TRUE(shell.Launch());
  constexpr const char* kPanel = "GameFrame/Options/Windows/";
  ASSERT_TRUE(shell.engine.Click(std::string(kPanel) + "Buttons/Options"));
  ASSERT_TRUE(shell.engine.Click(std::string(kPanel) + "Buttons/List/Chat"));
  shell.engine.Step(30);
  const std::string window = std::string(kPanel) + "ChatWindow/Slot/ChatWindow/Window";
  ASSERT_TRUE(shell.engine.IsDrawn(window));
  EXPECT_EQ(shell.engine.TextOf(window + "/Info"), ChatController::kOfflineText);
  EXPECT_FALSE(shell.engine.IsDrawn(std::string(kPanel) + "ChatWindow/Slot/Closed/Open"));
  // The list's CHAT closes it again.
  ASSERT_TRUE(shell.engine.Click(std::string(kPanel) + "Buttons/List/Chat"));
  EXPECT_FALSE(shell.engine.IsDrawn(window));
}

}  // namespace
