// The chat screen's own promises beside the session: it says why it has no session, its room notice covers no
// line, and a busy room keeps only the newest lines and people.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/community/chat/ChatWorld.h"

namespace Common::Mother::Universal::Game::Chat::Testing {
namespace {

constexpr const char* kWindow = "Chat/ChatWindow";

TEST(ChatScreen, SaysWhyThereIsNoSession) {
  struct Case {
    const char* name;
    bool serverSet;
    bool connected;
    const char* level;
    const char* says;
  };
  const Case cases[] = {
      {"no chat server set", false, true, "g", ChatController::kNoServerText},
      {"offline", true, false, "g", ChatController::kOfflineText},
      {"anonymous player", true, true, "", ChatController::kSignInText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatWorld world({}, false);
    if (!c.serverSet) ChatController::url.clear();
    world.backend.connected = c.connected;
    world.backend.user.accountLevel = c.level;
    world.Load();
    world.engine.Step(5);
    EXPECT_EQ(world.Info(), c.says);
  }
}

TEST(ChatScreen, TheRoomsWelcomeStandsAboveTheLinesNotOverThem) {
  ChatWorld world;
  ASSERT_TRUE(world.UntilState(State::Connected));
  ASSERT_FALSE(world.RoomLabel().empty());
  world.engine.Step();
  const Engine::Rect label = Engine::RectTransform::On(*world.engine.Find(std::string(kWindow) + "/RoomLabel")).ScreenRect();
  const Engine::Rect list = Engine::RectTransform::On(*world.engine.Find(std::string(kWindow) + "/Messages")).ScreenRect();
  EXPECT_FALSE(label.Overlaps(list));
  // Gone after its time, the list takes the room back.
  world.engine.Advance(world.screen->roomMessageTime + 0.5);
  const Engine::Rect wider = Engine::RectTransform::On(*world.engine.Find(std::string(kWindow) + "/Messages")).ScreenRect();
  EXPECT_GT(wider.height, list.height);
}

TEST(ChatScreen, KeepsTheNewestLinesAndPeople) {
  ChatWorld world({}, false);
  world.backend.connected = false;  // no session: the events are handed over as the socket would
  world.Load();
  const auto line = [](int i) { return UpdatedChat::ChatMessageData{"P" + std::to_string(i), "line " + std::to_string(i)}; };
  const size_t kept = world.screen->MaxMessages();

  std::vector<UpdatedChat::ChatMessageData> history;
  for (int i = 0; i < static_cast<int>(kept) + 100; ++i) history.push_back(line(i));
  UpdatedChat::ChatWrapper::onHistoryReceived.Raise(history);
  world.engine.Step();
  ASSERT_EQ(world.screen->messages.size(), kept);
  EXPECT_EQ(world.Lines().front(), "P100|line 100");  // the oldest hundred left out

  for (int i = 0; i < 50; ++i) UpdatedChat::ChatWrapper::chatMessageReceived.Raise(line(1000 + i));
  world.engine.Step(2);
  EXPECT_EQ(world.screen->messages.size(), kept);
  EXPECT_EQ(world.Lines().front(), "P150|line 150");
  EXPECT_EQ(world.Lines().back(), "P1049|line 1049");
  // The list holds exactly the lines kept (the older views are gone, not hidden).
  EXPECT_EQ(world.screen->messageParent->children().size(), kept);

  for (int i = 0; i < static_cast<int>(ChatController::kMaxUsers) + 20; ++i) {
    auto user = std::make_shared<UpdatedChat::ChatUser>();
    user->username = "U" + std::to_string(i);
    UpdatedChat::ChatWrapper::onUserJoined.Raise(user);
  }
  ASSERT_EQ(world.controller->users.size(), ChatController::kMaxUsers);
  EXPECT_EQ(world.controller->users.front()->username, "U20");
  EXPECT_NE(world.controller->GetUser("U519"), nullptr);
}

// Once the list is full its oldest view takes each new line: the old sender's picture leaves with the old line,
// and a picture of the old sender that arrives late goes to that sender's lines only.
TEST(ChatScreen, AViewTakenByANewLineShowsNothingOfItsOldSender) {
  ChatWorld world({}, false);
  world.backend.connected = false;
  world.Load();
  world.screen->maxMessages = 1;
  auto ann = std::make_shared<UpdatedChat::ChatUser>();
  ann->username = "Ann";
  ann->fetching = true;  // her picture is on its way
  UpdatedChat::ChatMessage* view = world.screen->CreateMessage({"Ann", "hi"}, false);
  ASSERT_NE(view, nullptr);
  ann->AddMessage(view);
  const Engine::Sprite placeholder = view->userImage->sprite;

  UpdatedChat::ChatMessage* taken = world.screen->CreateMessage({"Bob", "yo"}, false);
  ASSERT_EQ(taken, view);
  ann->UserImageDownloaded(Engine::Texture2D(4, 4, Engine::Color::FromBytes(200, 0, 0)));
  EXPECT_EQ(view->userImage->sprite, placeholder);
  EXPECT_EQ(world.Lines(), std::vector<std::string>{"Bob|yo"});

  // Her next line is given her picture, and when that view is taken in turn the placeholder comes back.
  UpdatedChat::ChatMessage* hers = world.screen->CreateMessage({"Ann", "back"}, false);
  ann->AddMessage(hers);
  EXPECT_EQ(hers->userImage->sprite, ann->userImg);
  world.screen->CreateMessage({"Bob", "welcome back"}, false);
  EXPECT_EQ(hers->userImage->sprite, placeholder);
}

}  // namespace
}  // namespace Common::Mother::Universal::Game::Chat::Testing
