#pragma once
// The Tazzeri table's play screen and its menu hider.
//
// TazzeriPlayScreenInterface: Jam is offered while the cards are dealt; a jam or a draw stops the listener's extra
// animations.
// TazzeriMenuHider: on a picture of the table; hides it while the pays, the points or the about view is open and
// gives it back its own enabled state when they close (a help close reveals too).
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "shell/layout/MenuHider.h"

namespace Poker::Tazzeri {

class TazzeriListener;

class TazzeriPlayScreenInterface : public PlayScreenInterfaceBehaviour {
 public:
  Engine::Ref<TazzeriListener> listener;

  void Deal() override;
  void EnableDrawButton(float f) override;
  void Jam() override;
  void Draw() override;
  void RollupAnimations();
  void SetShowGameOverFalse() { showGameOver = false; }
};

class TazzeriMenuHider : public Common::Core::UI::MenuHider {
 public:
  bool wasActive = false;
  Engine::Ref<Engine::Image> _image;

  void HideTable(float ignored);
  void RevealTable(float ignored);

 protected:
  void Awake() override {}
  void OnEnable() override { ListenTable(true); }
  void Update() override {}
  void OnDisable() override { ListenTable(false); }

 private:
  void ListenTable(bool add);
};

}  // namespace Poker::Tazzeri
