#include "community/chat/ChatMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace UpdatedChat {

void ChatMessage::Awake() {
  if (userImage) {
    placeholder_ = userImage->sprite;
    placeholderColor_ = userImage->color;
  }
}

void ChatMessage::Initialise(const std::string& username, const std::string& message) {
  if (!shownUser_.empty() && userImage) {
    // A view taken over from an older line: the new sender's picture comes, or not, from the new sender.
    userImage->sprite = placeholder_;
    userImage->color = placeholderColor_;
  }
  shownUser_ = username;
  if (usernameTxt) usernameTxt->text = Engine::RichText::Escape(username);
  if (messageTxt) messageTxt->text = Engine::RichText::Escape(message);
}

void ChatMessage::SetUserImage(const Engine::Sprite& sprite) {
  if (!userImage || !sprite) return;
  userImage->sprite = sprite;
  userImage->color = Engine::Color::white();  // the placeholder's tint is not the picture's
}

void ChatMessage::SetHistoryMessage(bool isHistory) {
  if (imageGrp) imageGrp->SetActive(!isHistory);
  if (textBg) textBg->SetActive(isHistory);
}

void ChatMessage::OnCloned(const Engine::CloneMap& map) {
  map.Remap(usernameTxt);
  map.Remap(messageTxt);
  map.Remap(userImage);
  map.Remap(imageGrp);
  map.Remap(textBg);
}

}  // namespace UpdatedChat
