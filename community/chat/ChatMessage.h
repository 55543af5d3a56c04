#pragma once
// ChatMessage: the view of one chat line (made from the screen's template). A history line shows its text
// background and no picture; a live one its sender's picture and no background. Name and message are outside
// text and go into the labels escaped: a player can't style (or hide) text with rich-text tags.
//
// A full list hands its oldest view a new line (Initialise again): the view then shows another sender, so a
// sender's late picture goes only to the views that still show that sender (Shows), and the new line starts from
// the template's placeholder picture.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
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
  // Whether the line shown is one of this sender's (a view not given a line yet is whoever's takes it).
  bool Shows(const std::string& username) const { return shownUser_.empty() || username == shownUser_; }

  void OnCloned(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  std::string shownUser_;
  Engine::Sprite placeholder_;
  Engine::Color placeholderColor_;
};

}  // namespace UpdatedChat
