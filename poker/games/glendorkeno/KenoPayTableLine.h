#pragma once
// KenoPayTableLine: one line of a keno pay column: hits, pay and multiplier ("3x"), each with a blinking highlight
// (a KenoHighlightFlash on each highlight image; any may be absent).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::GlendorKeno {

class KenoHighlightFlash;

class KenoPayTableLine : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> textHits, textPay, textMultiplier;
  Engine::Ref<Engine::Image> hitHighlight, payHighlight, multiplierHighlight;

  // ---- state
  Engine::Ref<KenoHighlightFlash> hitFlash, payFlash, multFlash;

  void SetLine(int hits, int pay, int multiplier);
  void Show();
  void Hide();
  // The hits and pay highlights blink, and the multiplier's too when asked.
  void Highlight(bool multiplier);
  void HighlightClear();
  bool Shown() const;

 protected:
  void Awake() override;
};

}  // namespace Poker::GlendorKeno
