#pragma once
// SkarnetPickScreenInterface: the developer pick screen of the random-jokers game with an activate-bonus toggle
// (alpha 1 while on, 0.7 while off). The toggle is a test switch that nothing in the game reads: it forces no
// jokers.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Skarnet {

class SkarnetPickScreenInterface : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr float kOffAlpha = 0.7f;

  // ---- set in the scene
  Engine::Ref<Engine::Button> activateBonusButton;

  // ---- state
  bool isBonusGaffed = false;

  static SkarnetPickScreenInterface* instance();

  void ConfigureButtons() override;
  void SetActivateBonusButtonColour(bool on);
  void ActivateBonusClicked();
  void ResetGaff();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Skarnet
