// The chat's records and texts, without a server: unescaping, argument encoding, persons, rooms and pictures.
#include <gtest/gtest.h>

#include "backend/BackendConfig.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "community/chat/ChatMessage.h"
#include "community/chat/ChatText.h"
#include "community/chat/ChatUser.h"
#include "community/chat/ChatWrapper.h"
#include "community/chat/JoinChatServer.h"
#include "community/chat/SocketIOExtension.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "tests/support/BackendWorld.h"

namespace UpdatedChat {
namespace {

using Engine::JsonValue;

TEST(ChatText, UnescapesTheServersSequences) {
  struct Case {
    const char* escaped;
    std::string plain;
  };
  const Case cases[] = {
      {R"(line\nnext\ttab\r)", "line\nnext\ttab\r"},
      {R"(say \"hi\" it\'s a \\ backslash)", "say \"hi\" it's a \\ backslash"},
      {R"(caf\u00e9 \u4e2d)", "caf\u00e9 \u4e2d"},
      {R"(\ud83c\udccf joker)", "\U0001F0CF joker"},     // a surrogate pair is one character
      {R"(\x41\101\0end)", std::string("AA\0end", 6)},
      {R"(odds\: 1:40)", "odds: 1:40"},                   // any other escaped character stands for itself
      // Sequences that can't be decoded are kept as written.
      {R"(trailing \)", "trailing \\"},
      {R"(\u12 short)", "\\u12 short"},
      {R"(\xZZ)", "\\xZZ"},
      {R"(\ud83c lone)", "\\ud83c lone"},
      {R"(\udccf lone)", "\\udccf lone"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatText::Unescape(c.escaped), c.plain) << c.escaped;
}

TEST(SocketIOExtension, WritesEachArgumentAsJsonInOrder) {
  JoinChatServer record;
  record.uid = 42;
  record.pic = "https://pics.example/a \"b\".png";
  EXPECT_EQ(SocketIOExtension::JoinArguments({"Ann \"the\" \\ one", "mobile", record.ToOrderedJson()}),
            R"("Ann \"the\" \\ one","mobile",{"uid":42,"pic":"https://pics.example/a \"b\".png"})");
  EXPECT_EQ(SocketIOExtension::JoinArguments({1766870000000.5, "x"}), R"(1766870000000.5,"x")");
  EXPECT_EQ(SocketIOExtension::JoinArguments({7, 2.5f, -3.25}), "7,2.5,-3.25");
  EXPECT_EQ(SocketIOExtension::JoinArguments({}), "");
  // Bytes that are not UTF-8 can't break the packet.
  EXPECT_EQ(SocketIOExtension::JoinArguments({std::string("a\xff")}), "\"a\xEF\xBF\xBD\"");
}

TEST(ChatWrapperRooms, IdsBothWays) {
  EXPECT_EQ(ChatWrapper::RoomId(ChatWrapper::Room::Chat), "0");
  EXPECT_EQ(ChatWrapper::RoomId(ChatWrapper::Room::OpenTopics), "1");
  EXPECT_EQ(ChatWrapper::RoomId(ChatWrapper::Room::None), "");
  for (auto [id, room] : {std::pair{"0", ChatWrapper::Room::Chat}, {"1", ChatWrapper::Room::OpenTopics},
                          {"2", ChatWrapper::Room::None}, {"", ChatWrapper::Room::None}, {"00", ChatWrapper::Room::None}})
    EXPECT_EQ(ChatWrapper::RoomOf(id), room) << id;
}

TEST(ChatUserRecord, FromPersonKeepsPicturesOnTheWebsite) {
  Common::Core::API::Testing::BackendWorld world;  // the website root is the fake backend's
  const std::string root = world.backend.BaseUrl().substr(0, world.backend.BaseUrl().size() - 1);
  struct Case {
    const char* person;
    const char* name;  // nullptr: no user
    const char* uid;
    std::string pic;
  };
  const Case cases[] = {
      {R"({"name": "Ann", "customParams": {"uid": "42", "pic": "/pics/ann.png"}})", "Ann", "42", root + "/pics/ann.png"},
      {R"({"name": "Bob"})", "Bob", "", ""},
      {R"({"name": "Cy", "customParams": {"uid": "", "pic": ""}})", "Cy", "", ""},
      // A path without its slash can't turn into another host ("@evil.example/x" would).
      {R"({"name": "Dee", "customParams": {"pic": "@evil.example/x.png"}})", "Dee", "", root + "/@evil.example/x.png"},
      {R"({"name": 7})", nullptr, "", ""},
      {R"({"customParams": {"uid": "1"}})", nullptr, "", ""},
      {R"("Ann")", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    auto user = ChatUser::FromPerson(JsonValue::parse(c.person));
    ASSERT_EQ(user != nullptr, c.name != nullptr);
    if (!user) continue;
    EXPECT_EQ(user->username, c.name);
    EXPECT_EQ(user->uid, c.uid);
    EXPECT_EQ(user->pic, c.pic);
  }
}

// A message view as the screen's template makes it.
ChatMessage* NewView(Engine::GameObject* parent, const std::string& name) {
  Engine::GameObject* row = parent->CreateChild(name);
  auto* view = row->AddComponent<ChatMessage>();
  view->userImage = row->CreateChild("Picture")->AddComponent<Engine::Image>();
  view->userImage->SetSprite("ui_circle");
  return view;
}

TEST(ChatUserRecord, FetchesItsPictureOnceForEveryView) {
  Common::Core::API::Testing::BackendWorld world;
  Common::Core::API::NetworkRequest::Build();
  world.backend.ReplyAt("pics/ann.png", Common::Core::API::Testing::ScriptedReply::Content(
                                            [] {
                                              auto png = Engine::Texture2D(6, 4, Engine::Color::white()).EncodePng();
                                              return std::string(png.begin(), png.end());
                                            }(),
                                            "image/png"));
  world.backend.ReplyAt("pics/none.png", Common::Core::API::Testing::ScriptedReply::Status(404));
  Engine::GameObject* list = world.engine.LoadScene("List", [](Engine::Scene& s) { s.CreateRoot("List"); }).Find("List");

  auto ann = ChatUser::FromPerson(JsonValue::parse(R"({"name": "Ann", "customParams": {"pic": "/pics/ann.png"}})"));
  ChatMessage* first = NewView(list, "One");
  ChatMessage* gone = NewView(list, "Gone");
  ann->AddMessage(first);
  ann->AddMessage(gone);  // while the first fetch runs: no second download
  Engine::Destroy(gone->gameObject());
  ASSERT_TRUE(world.StepUntilReal([&] { return !ann->fetching; }));
  EXPECT_EQ(world.backend.Requests().size(), 1u);
  ASSERT_TRUE(ann->userImg);
  EXPECT_EQ(ann->userImg.size, (Engine::Vector2{6, 4}));
  ASSERT_TRUE(Engine::SpriteCatalog::PictureOf(ann->userImg.name));  // what the renderer draws
  EXPECT_EQ(Engine::SpriteCatalog::PictureOf(ann->userImg.name)->width(), 6);
  EXPECT_EQ(first->userImage->sprite, ann->userImg);

  // A later view gets the picture at once. Rows go as the list scrolls: the views destroyed during the fetch (its
  // removal due at the end of the frame, which the picture's arrival may come before) and after it are not held
  // once the next view joins.
  Engine::Destroy(first->gameObject());
  world.engine.Step();
  ChatMessage* later = NewView(list, "Later");
  ann->AddMessage(later);
  EXPECT_EQ(later->userImage->sprite, ann->userImg);
  EXPECT_EQ(world.backend.Requests().size(), 1u);
  EXPECT_EQ(ann->messages.size(), 1u);

  // A failed download changes nothing: the placeholder stays.
  auto bob = ChatUser::FromPerson(JsonValue::parse(R"({"name": "Bob", "customParams": {"pic": "/pics/none.png"}})"));
  ChatMessage* bobs = NewView(list, "Bob");
  bob->AddMessage(bobs);
  ASSERT_TRUE(world.StepUntilReal([&] { return !bob->fetching; }));
  EXPECT_FALSE(bob->userImg);
  EXPECT_EQ(bobs->userImage->sprite.name, "ui_circle");

  // The player's own stored picture is used without a download.
  Common::Core::API::Persistence::SetUserImage(Engine::Texture2D(3, 3, Engine::Color::white()));
  auto self = ChatUser::FromPerson(JsonValue::parse(R"({"name": "", "customParams": {"pic": "/pics/self.png"}})"));
  self->AddMessage(NewView(list, "Self"));  // the empty record's name is ""
  EXPECT_TRUE(self->userImg);
  EXPECT_FALSE(self->fetching);
  EXPECT_EQ(world.backend.Requests().size(), 2u);
}

}  // namespace
}  // namespace UpdatedChat
