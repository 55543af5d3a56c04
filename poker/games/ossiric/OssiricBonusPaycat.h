#pragma once
// OssiricBonusPaycat: one eights category on the panel beside the hands: its pay with the bonus bet, "BET UP"
// (and dimmed) without it, and a blink (its button's interactable state toggled every second) after a round in
// which it was won, until StopFlash.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Ossiric {

class OssiricBonusPaycat : public Engine::Behaviour {
 public:
  static constexpr float kFlashSeconds = 1.0f;

  // ---- set in the scene
  HandResultType eval = HandResultType::Nothing;
  Engine::Ref<Engine::Text> valueText;
  Engine::Ref<Engine::GameObject> dimHighlight;
  // ---- state
  Engine::Ref<Engine::Button> button;
  bool flash = false;

  void SetValue(int val);
  void HideValue();
  void FlashIfWin();
  void Flash();
  void StopFlash();
  void PrepForFlash() { flash = true; }
  void Dim(bool doDim);
  bool IsFlashing() const { return flashing_; }

 protected:
  void Awake() override;

 private:
  bool flashing_ = false;
};

}  // namespace Poker::Ossiric
