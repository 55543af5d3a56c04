#pragma once
// DelvoniHighBonusInfo: one information box of the bonus panel: an optional number, a look for aces games and
// one for deuces games, and optionally two looks that alternate every loopTime seconds while the box is shown.
//
// Pictures are named sprites. Where a box names its trigger card in words, `caption` takes acesCaption or
// deucesCaption with the look (a box whose words do not change leaves both empty).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Poker::DelvoniHigh {

class DelvoniHighBonusInfo : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> valueText;
  std::string acesVariant, deucesVariant;  // sprite names; empty: none
  bool loop = false;
  float loopTime = 0.5f;
  std::string loopSprite;
  Engine::Ref<Engine::Text> caption;
  std::string acesCaption, deucesCaption;

  // ---- state
  std::string initialLoopSprite;
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Image> img;

  virtual void Activate();
  void Activate(int value);
  void SetValue(int value);
  void Deactivate();
  void SetDeuces();
  void SetAces();
  void Loop();

 protected:
  void Awake() override;

 private:
  Engine::GameObject& Box();
  void TakeVariant(const std::string& sprite, const std::string& words);
};

}  // namespace Poker::DelvoniHigh
