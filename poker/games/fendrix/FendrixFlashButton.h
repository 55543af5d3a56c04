#pragma once
// FendrixFlashButton: the blinking of a hand's spin button together with its partner, the play bar's spin button.
// Every flashTime seconds the two swap looks: one phase the grey own button, the hidden partner and the dimmed
// press-to-spin prompt, the other the resting look (white own button, visible partner, full prompt); each swap
// plays the blink sound. The prompt shows from StartBlinking to StopBlinking; after a stop the routine wakes once
// more, puts the resting look back and ends.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Poker::Fendrix {

class FendrixFlashButton : public Engine::Behaviour {
 public:
  static constexpr Engine::Color kGrey{122.0f / 255.0f, 122.0f / 255.0f, 122.0f / 255.0f, 1};

  // ---- set in the scene
  float flashTime = 1;
  Engine::AudioClip blinkSound;  // optional

  // ---- state
  Engine::Ref<Engine::Button> thisButton;  // the button on this object
  bool Blinking = true;                    // the phase of the next swap
  bool BlinkEnabled = false;
  Engine::Ref<Engine::Button> SpinButton;  // the partner

  // ---- virtual operations, in slot order
  virtual void StartBlinking(Engine::Button* partner);
  virtual void StopBlinking();

  void swapImages();

 protected:
  void Start() override;

 private:
  Engine::Routine Blink();
};

}  // namespace Poker::Fendrix
