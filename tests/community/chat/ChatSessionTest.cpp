// The lobby chat end to end: the chat screen and controller against the chat test server, driven as the
// player does (clicks and typing) and as the app does (connection, login, pause).
#include <gtest/gtest.h>

#include "backend/UserAPI.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "tests/community/chat/ChatWorld.h"

namespace Common::Mother::Universal::Game::Chat::Testing {
namespace {

using Engine::JsonValue;

constexpr const char* kWindow = "Chat/ChatWindow";

std::string WelcomeOf(const ChatInterface& screen, Room room) {
  return Engine::RichText::Strip(screen.roomInfoMessages.at(room));
}

// History lines as the server keeps them: escaped, a name, a colon, the message.
const JsonValue kHistory = JsonValue::parse(R"({
  "0": ["Marlow:Royal on \\\"Deuces\\\" tonight?", "Tess:line one\\nline two", "Cy:odds: 1:40,000", "no name here"],
  "1": ["Dee:Open topics it is"]
})");

TEST(ChatSession, WalksFromSocketToRoomAndShowsTheRoomsHistory) {
  ChatWorld world({}, false);
  world.server.Command({{"history", kHistory}});
  world.Load();
  EXPECT_EQ(world.controller->State, State::OpeningSocket);
  ASSERT_TRUE(world.UntilState(State::Connected));

  // Registered as the player, with the picture address and the user id as a number.
  ASSERT_TRUE(world.UntilServerGot("joinRoom"));  // the server's reports come on their own pipe
  const auto joins = world.server.EventsNamed("joinserver");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0], JsonValue::parse(R"(["Ann", "mobile", {"uid": 42, "pic": "/pics/ann.png"}])"));
  EXPECT_EQ(world.server.EventsNamed("joinRoom"), std::vector<JsonValue>{JsonValue::array({"0"})});
  EXPECT_EQ(ChatWrapper::CurrentRoom(), Room::Chat);
  EXPECT_TRUE(ChatWrapper::ChatReady());

  ASSERT_TRUE(world.Until([&] { return world.Lines().size() == 4; }));
  EXPECT_EQ(world.Lines(), (std::vector<std::string>{"Marlow|Royal on \"Deuces\" tonight?", "Tess|line one\nline two",
                                                     "Cy|odds: 1:40,000", "|no name here"}));
  // History lines show their background and no picture.
  const auto& first = world.screen->messages[0];
  EXPECT_TRUE(first->textBg->activeSelf());
  EXPECT_FALSE(first->imageGrp->activeSelf());
  EXPECT_EQ(first->gameObject()->name(), "Message Marlow");

  // The player is the one person present; the room's welcome shows for five seconds of game time.
  ASSERT_EQ(world.controller->users.size(), 1u);
  EXPECT_EQ(world.controller->users[0]->uid, "42");
  EXPECT_EQ(world.RoomLabel(), WelcomeOf(*world.screen, Room::Chat));
  world.engine.Advance(5.2);
  EXPECT_EQ(world.RoomLabel(), "");

  // The other room: its own history, the old lines gone, its welcome; the button colours follow.
  ASSERT_TRUE(world.engine.Click(std::string(kWindow) + "/Rooms/OpenTopics"));
  ASSERT_TRUE(world.Until([&] { return ChatWrapper::CurrentRoom() == Room::OpenTopics && world.Lines().size() == 1; }));
  EXPECT_EQ(world.Lines(), std::vector<std::string>{"Dee|Open topics it is"});
  EXPECT_EQ(world.RoomLabel(), WelcomeOf(*world.screen, Room::OpenTopics));
  EXPECT_EQ(world.screen->openTopicsButton->colors.normalColor, world.screen->selectedRoomButtonColor);
  EXPECT_EQ(world.screen->chatRoomButton->colors.normalColor, world.screen->deselectedRoomButtonColor);
  EXPECT_EQ(world.controller->State, State::Connected);

  // Pressing the room already current sends nothing.
  ASSERT_TRUE(world.engine.Click(std::string(kWindow) + "/Rooms/OpenTopics"));
  world.server.Command({{"emit", "chat"}, {"args", {1, {{"name", "Zed"}}, "marker"}}});
  ASSERT_TRUE(world.Until([&] { return world.Lines().size() == 2; }));
  ASSERT_TRUE(world.UntilServerGot("joinRoom", 2));
  EXPECT_EQ(world.server.EventsNamed("joinRoom").size(), 2u);
}

TEST(ChatSession, SendsTextUnchangedAndLocksTheInputUntilItsEcho) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  const std::string input = std::string(kWindow) + "/Input", send = std::string(kWindow) + "/Send";
  EXPECT_FALSE(world.engine.IsInteractable(send));

  const std::string text = R"(He said "hi" \ C:\new\tab 'q' <b>not bold</b> é)";
  ASSERT_TRUE(world.engine.Click(input));
  world.engine.Type(text);
  EXPECT_TRUE(world.engine.IsInteractable(send));
  // The echo is still on its way: the input is locked meanwhile.
  ASSERT_TRUE(world.engine.Click(send));
  EXPECT_FALSE(world.engine.IsInteractable(input));
  EXPECT_FALSE(world.engine.IsInteractable(send));

  ASSERT_TRUE(world.UntilServerGot("send"));
  const JsonValue sent = world.server.EventsNamed("send")[0];
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].is_number_float());       // the time stamp, milliseconds and a half
  EXPECT_EQ(sent[1], text);                     // one argument, every quote and backslash as typed

  ASSERT_TRUE(world.Until([&] { return !world.Lines().empty(); }));
  EXPECT_EQ(world.Lines().back(), "Ann|" + text);  // the echo, decoded; its tags shown as written
  const auto spans = Engine::RichText::Parse(world.screen->messages.back()->messageTxt->text);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_FALSE(spans[0].bold);
  EXPECT_TRUE(world.engine.IsInteractable(input));
  EXPECT_EQ(world.screen->chatInput->text(), "");
  EXPECT_FALSE(world.engine.IsInteractable(send));  // nothing typed yet
}

TEST(ChatSession, ShowsOthersAndIgnoresMalformedEvents) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  auto emit = [&](const char* name, JsonValue args) { world.server.Command({{"emit", name}, {"args", std::move(args)}}); };

  emit("chat", JsonValue::parse(R"([1, {"name": "Zed"}, "caf\\u00e9 \\\"ok\\\""])"));
  emit("chat", JsonValue::parse(R"([1, {"name": "Zed"}])"));                  // too few arguments
  emit("chat", JsonValue::parse(R"([1, {}, "who?"])"));                        // no name: shown without one
  emit("add-person", JsonValue::parse(R"([{"user": {"name": "Zed", "customParams": {"uid": "7", "pic": ""}}}])"));
  emit("add-person", JsonValue::parse(R"([{}])"));                            // no person
  emit("remove-person", JsonValue::parse(R"([{}])"));
  emit("update-people", JsonValue::parse(R"([{"people": [{"name": "X"}, {"name": "Y"}, {"name": "Z"}]}])"));
  emit("sendRoomID", JsonValue::parse(R"([{}])"));                             // no id
  emit("chat", JsonValue::parse(R"([1, {"name": "Zed"}, "last"])"));
  ASSERT_TRUE(world.Until([&] { return world.Lines().size() == 3; }));

  EXPECT_EQ(world.Lines(), (std::vector<std::string>{"Zed|caf\u00e9 \"ok\"", "|who?", "Zed|last"}));
  // Live lines show the picture group, not the history background.
  EXPECT_TRUE(world.screen->messages[0]->imageGrp->activeSelf());
  EXPECT_FALSE(world.screen->messages[0]->textBg->activeSelf());
  // The second member list of the connection was ignored; the newcomer joined the first.
  ASSERT_EQ(world.controller->users.size(), 2u);
  EXPECT_EQ(world.controller->GetUser("Zed")->uid, "7");
  EXPECT_EQ(ChatWrapper::CurrentRoom(), Room::Chat);

  // A busy room: the list follows the newest line while the player reads at the bottom.
  for (int i = 0; i < 12; ++i) emit("chat", JsonValue::array({1, {{"name", "Zed"}}, "line " + std::to_string(i)}));
  ASSERT_TRUE(world.Until([&] { return world.Lines().size() == 15; }));
  world.engine.Step();
  auto* list = world.engine.Find(std::string(kWindow) + "/Messages")->GetComponent<Engine::ScrollRect>();
  ASSERT_GT(list->content->rect().height, list->viewport->rect().height);  // more lines than the view holds
  EXPECT_LE(list->verticalNormalizedPosition(), 0.01f);                    // showing the bottom

  emit("remove-person", JsonValue::parse(R"([{"name": "Zed"}])"));
  ASSERT_TRUE(world.Until([&] { return world.controller->users.size() == 1; }));
  EXPECT_EQ(world.controller->GetUser("Zed"), nullptr);

  // A room id the client doesn't know: no room, but a room was joined.
  emit("sendRoomID", JsonValue::parse(R"([{"id": "7"}])"));
  ASSERT_TRUE(world.Until([&] { return ChatWrapper::CurrentRoom() == Room::None; }));
  EXPECT_TRUE(ChatWrapper::RoomJoined());
  EXPECT_EQ(world.controller->State, State::Connected);
  EXPECT_TRUE(world.Lines().empty());
}

TEST(ChatSession, RefusesToSendBeforeARoomIsJoined) {
  EXPECT_FALSE(ChatWrapper::SendChatMessage("nobody is listening"));
  ChatWorld world({"--hold-rooms"});
  ASSERT_TRUE(world.UntilState(State::JoiningRoom));
  ASSERT_TRUE(world.UntilServerGot("joinRoom"));
  EXPECT_TRUE(ChatWrapper::Opened());
  EXPECT_FALSE(ChatWrapper::ChatReady());
  EXPECT_FALSE(ChatWrapper::SendChatMessage("too early"));
  EXPECT_FALSE(world.controller->SendChatMessage("too early"));
  world.server.Command({{"emit", "sendRoomID"}, {"args", {{{"id", "0"}}}}});
  ASSERT_TRUE(world.UntilState(State::Connected));
  EXPECT_TRUE(ChatWrapper::SendChatMessage("now"));
  ASSERT_TRUE(world.UntilServerGot("send"));
  ASSERT_EQ(world.server.EventsNamed("send").size(), 1u);
  EXPECT_EQ(world.server.EventsNamed("send")[0][1], "now");
}

TEST(ChatSession, PauseClosesTheSessionAndResumeOpensItAgain) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  Engine::Application::NotifyPause(true);
  EXPECT_EQ(world.controller->State, State::Disconnected);
  EXPECT_FALSE(ChatWrapper::Opened());
  EXPECT_EQ(world.Info(), ChatInterface::kDisconnectedText);
  ASSERT_TRUE(world.Until([&] { return world.server.Saw([](const auto& r) { return r.contains("disconnected"); }); }));

  Engine::Application::NotifyPause(false);
  ASSERT_TRUE(world.UntilState(State::Connected));
  EXPECT_TRUE(world.UntilServerGot("joinserver", 2));
  EXPECT_EQ(world.Info(), "");
}

TEST(ChatSession, SignedInElsewhereEndsTheSessionUntilTheNextLogin) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  world.server.Command({{"emit", "newconnect"}, {"args", JsonValue::array()}});
  ASSERT_TRUE(world.UntilState(State::Disconnected));
  EXPECT_EQ(world.Info(), ChatInterface::kSignedInElsewhereText);
  EXPECT_FALSE(ChatWrapper::Opened());
  EXPECT_TRUE(world.engine.log().Contains("SIGNED IN ELSEWHERE"));

  Common::Core::API::UserAPI::onLogin.Raise();
  ASSERT_TRUE(world.UntilState(State::Connected));
  EXPECT_TRUE(world.UntilServerGot("joinserver", 2));
}

TEST(ChatSession, ReportsALostServerAndRejoinsItsRoomWhenItReturns) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  world.server.Command({{"emit", "update-people"}, {"args", {{{"people", {{{"name", "X"}}}}}}}});  // ignored
  ASSERT_TRUE(world.engine.Click(std::string(kWindow) + "/Rooms/OpenTopics"));
  ASSERT_TRUE(world.UntilServerGot("joinRoom", 2));
  ASSERT_TRUE(world.Until([&] { return world.screen->currentRoom == Room::OpenTopics; }));  // confirmed
  EXPECT_EQ(world.controller->users.size(), 1u);

  world.server.Kill();
  ASSERT_TRUE(world.UntilState(State::OpeningSocket));
  EXPECT_EQ(world.Info(), ChatInterface::kDisconnectedText);
  EXPECT_TRUE(world.controller->users.empty());
  EXPECT_FALSE(ChatWrapper::ChatReady());
  EXPECT_FALSE(ChatWrapper::SendChatMessage("into the void"));

  world.server.Restart();  // a fresh server: it knows nobody
  ASSERT_TRUE(world.UntilState(State::Connected));
  ASSERT_TRUE(world.Until([&] { return ChatWrapper::CurrentRoom() == Room::OpenTopics; }));
  ASSERT_TRUE(world.UntilServerGot("joinRoom", 3));  // the first room, the player's change, the rejoin
  EXPECT_EQ(world.server.EventsNamed("joinRoom")[2], JsonValue::array({"1"}));
  // The new connection's member list counts again.
  ASSERT_EQ(world.controller->users.size(), 1u);
  EXPECT_EQ(world.controller->users[0]->username, "Ann");
  EXPECT_EQ(world.Info(), "");
}

TEST(ChatSession, NoSessionOfflineOrForAnAnonymousPlayer) {
  struct Case {
    const char* name;
    bool connected;
    const char* level;
    int qvid;
  };
  const Case cases[] = {{"offline", false, "g", 42}, {"anonymous", true, "", 42}, {"nobody", true, "g", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatWorld world({}, false);
    world.backend.connected = c.connected;
    world.backend.user.accountLevel = c.level;
    world.backend.user.qvid = c.qvid;
    world.Load();
    world.engine.Step(30);
    EXPECT_EQ(world.controller->State, State::Disconnected);
    EXPECT_FALSE(world.server.Saw([](const auto& r) { return r.contains("connected"); }));
    // No room, so no welcome: not an empty notice over the list either.
    EXPECT_FALSE(world.engine.IsDrawn("Chat/ChatWindow/RoomLabel"));
  }
}

// Without a session (offline here) a message cannot go out: the press says why instead of doing nothing, and the
// typed text stays for when the chat is back.
TEST(ChatSession, ASendThatCannotGoOutSaysWhyAndKeepsTheText) {
  ChatWorld world({}, false);
  world.backend.connected = false;
  world.Load();
  world.engine.Step(30);
  ASSERT_EQ(world.controller->State, State::Disconnected);
  const std::string input = std::string(kWindow) + "/Input", send = std::string(kWindow) + "/Send";
  ASSERT_TRUE(world.engine.Click(input));
  world.engine.Type("anyone there?");
  EXPECT_EQ(world.Info(), ChatController::kOfflineText);  // the panel said why from the start
  ASSERT_TRUE(world.engine.Click(send));
  EXPECT_EQ(world.Info(), ChatInterface::kDisconnectedText);
  EXPECT_EQ(world.screen->chatInput->text(), "anyone there?");
  EXPECT_TRUE(world.engine.IsInteractable(input));
  EXPECT_TRUE(world.engine.IsInteractable(send));
}

TEST(ChatSession, GoingOfflineClosesAndComingBackOpens) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  world.backend.connected = false;
  Common::Core::API::Connection::onNetworkStateChange.Raise(false);
  EXPECT_EQ(world.controller->State, State::Disconnected);
  world.backend.connected = true;
  Common::Core::API::Connection::onNetworkStateChange.Raise(true);
  ASSERT_TRUE(world.UntilState(State::Connected));
}

}  // namespace
}  // namespace Common::Mother::Universal::Game::Chat::Testing
