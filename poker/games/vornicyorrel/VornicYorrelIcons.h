#pragma once
// The small display pieces of the reel multiplier game: the next-multiplier icon (lit at the full bet, grey
// otherwise), the current-multiplier icon with its explosion and flames, the big-win picture and the animation
// played when the bonus bet comes on.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::VornicYorrel {

class VornicYorrelGreyToggle : public Engine::Behaviour {
 public:
  std::string betMaxSprite, greySprite;
  Engine::Ref<Engine::Image> image;  // its own image when unset
  bool lit = false;

  void SetSprite(bool betMax);

 private:
  static constexpr Engine::Color kGreyTint{0.5f, 0.5f, 0.5f, 1};
  Engine::Color litColor_ = Engine::Color::white();
  bool captured_ = false;
};

class VornicYorrelCurrentMultiplier : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> number, explosion, flames;

 protected:
  // The number waits for the explosion; the flames for the line's win.
  void Awake() override;
  void Start() override;
};

// The explosion on a current icon: it shows the number halfway and ends by hiding itself.
class VornicYorrelExplosion : public Engine::Behaviour {
 public:
  Engine::Ref<VornicYorrelCurrentMultiplier> currentMultiplier;
  float numberAt = 0.15f, length = 0.35f;  // seconds into the animation

  void OnNumberAppear();
  void OnComplete();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Play();
  Engine::RoutineHandle play_{};
  bool playing_ = false;
};

class VornicYorrelBigWin : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> spriteX;  // not read
  Engine::Ref<Engine::Image> spriteBigWin, spriteFlames;

  void DisplayBigWin();

 protected:
  void OnEnable() override;
};

// Shown when the bonus bet comes on: it restarts its pulse each time it is shown and hides itself at the end
// (unless it is a lasting sign).
class VornicYorrelBonusAnimation : public Engine::Behaviour {
 public:
  float length = 1.2f;
  bool hidesAtEnd = true;  // false: a lasting sign that only pulses when shown
  void OnAnimationComplete();

 protected:
  void OnEnable() override;

 private:
  Engine::Routine Play();
};

}  // namespace Poker::VornicYorrel
