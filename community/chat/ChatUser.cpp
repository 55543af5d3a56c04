#include "community/chat/ChatUser.h"

#include <algorithm>

#include "backend/APIEndpoints.h"
#include "backend/APIInterface.h"
#include "backend/NetworkRequest.h"
#include "backend/Persistence.h"
#include "community/chat/ChatMessage.h"
#include "engine/ui/SpriteCatalog.h"

namespace UpdatedChat {

namespace {
std::string TextOf(const Engine::JsonValue& object, const char* key) {
  const Engine::JsonValue* value = Engine::Json::Find(object, key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<ChatUser> ChatUser::FromPerson(const Engine::JsonValue& person) {
  const Engine::JsonValue* name = Engine::Json::Find(person, "name");
  if (!name || !name->is_string()) return nullptr;
  auto user = std::make_shared<ChatUser>();
  user->username = name->get<std::string>();
  if (const Engine::JsonValue* params = Engine::Json::Find(person, "customParams"); params && params->is_object()) {
    user->uid = TextOf(*params, "uid");
    if (std::string path = TextOf(*params, "pic"); !path.empty()) {
      std::string root = Common::Core::API::APIEndpoints::BaseServerUrl();
      while (!root.empty() && root.back() == '/') root.pop_back();
      if (path.front() != '/') path.insert(path.begin(), '/');
      user->pic = root + path;
    }
  }
  return user;
}

void ChatUser::AddMessage(ChatMessage* view) {
  if (!view) return;
  // Rows go as the list scrolls and closes: the views held are the live ones, whenever one joins as when the
  // picture arrives (a view destroyed during the fetch may still be there then, its removal due at the frame's end).
  std::erase_if(messages, [this](const Engine::Ref<ChatMessage>& held) { return !held || !held->Shows(username); });
  messages.emplace_back(view);
  if (userImg || fetching || pic.empty()) {
    view->SetUserImage(userImg);
    return;
  }
  FetchUserImage(pic);
}

void ChatUser::FetchUserImage(const std::string& url) {
  if (username == Common::Core::API::APIInterface::GetUser().formattedName) {
    if (auto own = Common::Core::API::Persistence::UserImage()) return UserImageDownloaded(std::move(own));
  }
  fetching = true;
  Common::Core::API::NetworkRequest::SendGetTextureRequest(
      url, [weak = weak_from_this()](std::optional<Engine::Texture2D> texture) {
        if (auto self = weak.lock()) self->UserImageDownloaded(std::move(texture));
      });
}

void ChatUser::UserImageDownloaded(std::optional<Engine::Texture2D> texture) {
  fetching = false;
  if (!texture || texture->empty()) return;
  picture = std::make_shared<const Engine::Texture2D>(std::move(*texture));
  const std::string name = "chat_user:" + (pic.empty() ? username : pic);
  Engine::SpriteCatalog::RegisterPicture(name, picture);
  userImg = Engine::Sprite::Named(name);
  std::erase_if(messages, [](const Engine::Ref<ChatMessage>& view) { return !view; });
  SetUserImageForExistingMessages();
}

void ChatUser::SetUserImageForExistingMessages() {
  // A view the list has since given to another sender's line keeps that sender's picture.
  std::erase_if(messages, [this](const Engine::Ref<ChatMessage>& view) { return !view || !view->Shows(username); });
  for (const auto& view : messages) view->SetUserImage(userImg);
}

}  // namespace UpdatedChat
