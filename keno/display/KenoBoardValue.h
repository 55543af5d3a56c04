#pragma once
// KenoBoardValue: one numbered cell of the keno board. On creation it takes its image (for the hit colour), its
// first child (the printed number) and its button (wired to OnButtonPressed). A marked cell shows its pickBadge
// in place of the number. Card and multi-board games subclass it.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Keno {

class KenoBoardValue : public Engine::Behaviour {
 public:
  // 245, 0 and 2 of 255.
  static constexpr Engine::Color kHitColor = Engine::Color(0.9607843f, 0.0f, 0.007843138f, 1.0f);

  // ---- set in the scene
  int number = 0;
  Engine::Ref<Engine::GameObject> pickBadge;
  Engine::Color pickStateBackgroundColor = Engine::Color::white();
  Engine::Color hitColor = kHitColor;

  bool isHit = false;
  bool isPicked = false;

  // Marks an unmarked cell when the board accepts one more, unmarks a marked one while picking is enabled; after
  // a change the board's OnPickPressed.
  virtual void OnButtonPressed();
  // Sets the mark, shows the badge or the number; on a change the pick sound (unless silent) and the board's
  // OnPicked.
  virtual void Pick(bool doPick, bool silent);
  virtual void ClearPick();
  virtual void SetHit(bool hit);
  void EnablePicking();
  void DisablePicking();

  Engine::Button* PickButton() const;
  Engine::Image* ButtonImage() const;

 protected:
  // The end of every spot's Pick once its mark changed: the pick sound (unless silent), then the board is told.
  void AnnouncePick(bool silent);
  void Awake() override;

  Engine::Color normalColor_ = Engine::Color::white();
  Engine::Ref<Engine::Image> buttonImage_;
  Engine::Ref<Engine::GameObject> numberObject_;
  Engine::Ref<Engine::Button> pickButton_;
};

}  // namespace Keno
