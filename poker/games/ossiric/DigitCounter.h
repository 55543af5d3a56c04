#pragma once
// DigitCounter: a number drawn with digit sprites in a fixed row of places, left aligned: place i shows digit i of
// the decimal text and the places after the text are hidden. A number longer than the row is refused (logged as
// an error, the display left as it was) rather than cut. RunDigitCounter counts the shown number from one value
// to another over a duration with an integer value tween and calls back at the end.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Ossiric {

class DigitCounter : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<std::string> numberSprites;               // digits 0 .. 9
  std::vector<Engine::Ref<Engine::Image>> numberInstances;  // the places, left to right

  int MaxLength() const { return static_cast<int>(numberInstances.size()); }
  void Hide();
  void SetDigits(int number);
  void SetStaticCounter(int value) { SetDigits(value); }
  void RunDigitCounter(int startValue, int endValue, float duration, std::function<void()> callback = {});
  std::string GetSpriteForNumber(int digit) const;

 protected:
  void OnDestroy() override;

 private:
  Engine::TweenHandle count_;
};

}  // namespace Poker::Ossiric
