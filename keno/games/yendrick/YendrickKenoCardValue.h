#pragma once
// YendrickKenoCardValue: one number of a several-card keno card, a button. It has a child "Badge" (an image,
// shown while the number is marked) and a child "Label" (the printed number, shown while it is not). A press acts
// on the card manager's shown card: it unmarks a marked number, and marks an unmarked one while that card holds
// fewer than KenoGame::maximumPicks marks; nothing while the card does not take marks. The background takes
// hitColor while the number is drawn in the current round. The many-card game subclasses it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Keno::Yendrick {

class YendrickKenoCardValue : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int Value = 0;                 // 1..80
  std::string defaultBadge;      // the mark badge while the badge image has no sprite yet
  Engine::Color defaultColor = Engine::Color::white();
  Engine::Color hitColor = Engine::Color::FromBytes(245, 0, 2);

  bool Picked = false;
  bool Drawn = false;

  // The background in hitColor.
  virtual void Draw();
  // Back to defaultColor when drawn.
  virtual void ClearDraw();
  // Sets the mark and shows the badge or the label; unless silent, the shown card's OnPicked and the pick sound.
  virtual void Toggle(bool picked, bool silent);

  // The button's press.
  void Pick();
  void PickSilent() { Toggle(true, true); }
  // Unmarks silently when marked.
  void ClearPick();

  Engine::Image* Background() const;
  Engine::Image* BadgeImage() const;
  Engine::GameObject* Label() const { return label_.Get(); }

 protected:
  void Awake() override;

  Engine::Ref<Engine::Image> background_, badge_;
  Engine::Ref<Engine::GameObject> label_;
};

}  // namespace Keno::Yendrick
