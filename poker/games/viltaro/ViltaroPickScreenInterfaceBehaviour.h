#pragma once
// ViltaroPickScreenInterfaceBehaviour: the split-card game's pick screen. Beside the engine's picks it has three
// staff-only buttons that force the next bonus deal to split: on or off ("Use Viltaro: True"), the attached card's
// value offset -1, 0, +1 ("Viltaro Offset: 1") and the position of the splitting card, counted from 1 on its label
// ("Viltaro: 5"). Each press pushes the three values into ViltaroBonus (as SetViltaroGaff), whose next bonus deal
// uses them; collecting a round's winnings (ResetPickedCards) clears the screen's own values without pushing.
//
// The buttons show only while the account carries the staff flag, as the server answered it at the last login
// (never a stored copy), tested when the screen is created and at every login; for other users the card area moves
// 45 units down into their place.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Viltaro {

class ViltaroPickScreenInterfaceBehaviour : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr float kOtherUsersDrop = -45;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> placementArea;
  Engine::Ref<Engine::Button> useViltaroButton, viltaroValueButton, viltaroIndexButton;

  // ---- state
  Engine::Ref<Engine::Text> useViltaroText, viltaroValueText, viltaroIndexText;
  bool useViltaro = false;
  int viltaroValue = 0;
  int viltaroIndex = 0;

  // ---- overrides, in slot order
  void Reset(float ignored) override;

  // ---- own operations
  void DisplayUseViltaro();
  void DisplayViltaroValue();
  void DisplayViltaroIndex();
  void OnLogin();
  void UseViltaroButtonPressed();
  void ViltaroValueButtonPressed();
  void ViltaroIndexButtonPressed();
  // Whether the staff buttons are shown.
  bool StaffControlsShown() const { return staff_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Push();
  int SlotCount() const;
  Engine::EventHandle login_;
  bool staff_ = false;
};

}  // namespace Poker::Viltaro
