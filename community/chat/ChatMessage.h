#pragma once
// ChatMessage: the view of one chat line (made from the screen's template). A history line shows its text
// background and no picture; a live one its sender's picture and no background. Name and message are outside
// text and go into the labels escaped: a player can't style (or hide) text with rich-text tags.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace UpdatedChat {

class ChatMessage : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> usernameTxt;
  Engine::Ref<Engine::Text> messageTxt;
  Engine::Ref<Engine::Image> userImage;
  Engine::Ref<Engine::GameObject> imageGrp;
  Engine::Ref<Engine::GameObject> textBg;

  void Initialise(const std::string& username, const std::string& message);
  // The picture, drawn untinted; an empty sprite keeps the template's placeholder.
  void SetUserImage(const Engine::Sprite& sprite);
  void SetHistoryMessage(bool isHistory);

  void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace UpdatedChat
