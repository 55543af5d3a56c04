#pragma once
// SuperGastrelBurn: the burn-or-hold control of the super peek game, on its button's own object. Each peek round
// it opens on burn; every press toggles the choice (the held or unheld sound plays) until the draw fixes it. At
// the draw a held card moves into the hands (its sound), a burned one shows the burning ("doPlay" on the burned
// animation) with the burn sound. A royal flush made with the peek card closes the control for the round.
//
// The display: the burn graphic exactly while the choice is burn, the held graphic while it is hold, neither once
// a top award was dealt; the burn graphic's animator runs exactly while the peek card would pay more than the
// dealt hand.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Poker::SuperGastrel {

class SuperGastrelBurn : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> burnButton;
  Engine::Ref<Engine::GameObject> burnGraphic;
  Engine::Ref<Engine::GameObject> heldGraphic;
  Engine::Ref<Engine::Animator> burnedAnimator;

  // ---- state
  bool topAwardDealt = false;
  bool burnCard = true;  // true: burn, false: hold

  static SuperGastrelBurn* Instance();
  bool BurnCard() const { return burnCard; }
  void SetBurnCard(bool burn);

  void UpdateBurnDisplay();
  void Hide();
  void OnBurnPressed();
  void EnableBurnButton();
  void Draw();
  void TopAwardDealt();
  void Reset() { topAwardDealt = false; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::SuperGastrel
