#pragma once
// The wheel-fill game's three small blinking displays:
//   KordessaFlashingImage   the sign that blinks, one swap a second, from a deal that wrote into the wheel to the
//                           end of the draw (its all-segments face when every empty segment was filled).
//   KordessaSpinButtonFlash the spin button's light, on and off every flashTime while the button is shown.
//   KordessaBetMaxPrompt    the reminder to bet the wheel bonus, 1 s on and 1 s off while waiting for a deal
//                           without it.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker::Kordessa {

class KordessaSplitBettingSystem;

class KordessaFlashingImage : public Engine::Behaviour {
 public:
  Engine::AudioClip flashClip;  // optional
  Engine::Ref<Engine::Image> thisImage;
  Engine::Sprite blinkStateSprite, blinkOffStateSprite, blinkAllStateSprite;
  float flashTime = 1;
  bool blinking = false;
  bool blinkEnabled = false;
  bool allMode = false;
  int blinkCoroutineStates = 0;

  void StartBlinking(bool isVisible, bool allMode);
  void StopBlinking();
  void swapImages();

 protected:
  void Awake() override;

 private:
  Engine::Routine Blink();
};

class KordessaSpinButtonFlash : public Engine::Behaviour {
 public:
  Engine::AudioClip beepSound;
  Engine::Sprite onSprite, offSprite;
  Engine::Ref<Engine::Image> spriteRenderer;
  float flashTime = 1;
  float lastTime = 0;
  bool isBlinking = false;

  void SwapImages();

 protected:
  void Awake() override;
  void Update() override;
};

class KordessaBetMaxPrompt : public Engine::Behaviour {
 public:
  float startTime = 0;
  GameStateType currentState = GameStateType::None;
  float blinkLength = 1;
  GameStateType BlinkState = GameStateType::WaitingForDeal;
  Engine::Ref<KordessaSplitBettingSystem> betSystem;
  Engine::Ref<Engine::Image> image;
  // The prompt's words, drawn over its picture: they blink with it (alone on the felt they read at 2:1).
  Engine::Ref<Engine::Text> label;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(bool shown);
};

}  // namespace Poker::Kordessa
