#pragma once
// ChatUser: one person in the chat room, made from the server's person record, with the picture that the
// message views of this person show.
//
// Pictures. Adding a view records it; the view gets the picture at once when it is loaded, being fetched or
// when the person has none; otherwise the fetch starts. The logged-in player's own stored picture is used
// without a download; anyone else's comes from the address `pic`. On arrival every view of the person that
// still exists gets it (views gone meanwhile are dropped). A failed download changes nothing.
//
// The downloaded picture is kept as `picture` and drawn as `userImg`, a run-time picture of the sprite catalogue
// named after its address; the views are given that sprite.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace UpdatedChat {

class ChatMessage;

class ChatUser : public std::enable_shared_from_this<ChatUser> {
 public:
  std::string username;
  std::string uid;
  std::string pic;  // the full address of the picture; empty: none
  Engine::Sprite userImg;
  std::shared_ptr<const Engine::Texture2D> picture;
  bool fetching = false;
  std::vector<Engine::Ref<ChatMessage>> messages;

  // A person record: {"name": text, "customParams": {"uid": text, "pic": path}}. The picture's address is the
  // website root followed by the path (a path that doesn't start with "/" gets one, so no text from the server
  // can name another host). nullptr without a text "name".
  static std::shared_ptr<ChatUser> FromPerson(const Engine::JsonValue& person);

  void AddMessage(ChatMessage* view);
  void FetchUserImage(const std::string& url);
  void UserImageDownloaded(std::optional<Engine::Texture2D> texture);
  void SetUserImageForExistingMessages();
};

}  // namespace UpdatedChat
