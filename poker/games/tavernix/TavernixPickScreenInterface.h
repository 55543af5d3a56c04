#pragma once
// TavernixPickScreenInterface: the pick screen of the ladder game, with one more button: a forced ladder start.
// While it is lit (alpha 1, dim at 0.7) every hand without a rung wins its x2 at the next bonus deal; the next
// wait for a deal clears it, so a forced start serves one deal. It does nothing where forcing is not allowed.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Tavernix {

class TavernixPickScreenInterface : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr float kDimAlpha = 0.7f;

  Engine::Ref<Engine::Button> activateBonusButton;  // set in the scene
  bool isBonusGaffed = false;

  static TavernixPickScreenInterface* Instance();

  void ActivateBonusClicked();
  void SetActivateBonusButtonColour(bool lit);
  void ResetGaff();
  void ConfigureButtons() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Tavernix
