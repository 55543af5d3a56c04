/*
 * Turns a number into its decimal text and shows one digit sprite per character. SetDigits does
 * all the drawing, while RunDigitCounter feeds it from a tween whose handle, count_, is held so
 * that a new count or the object's destruction can stop the old one.
 */
#include "poker/games/ossiric/DigitCounter.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Poker::Ossiric {

void DigitCounter::Hide() {
  for (const Engine::Ref<Engine::Image>& place : numberInstances) {
    if (place) place->gameObject()->SetActive(false);
  }
}

void DigitCounter::SetDigits(int number) {
  const std::string text = std::to_string(number);
  if (static_cast<int>(text.size()) > MaxLength()) {
    Engine::Log::Error("DigitCounter: Number ", number, " is longer than the max length of ", MaxLength());
    return;
  }
  // With five places, 120 shows places 0 to 2 and hides 3 and 4. An empty place is skipped but
  // still uses up its index.
  for (size_t i = 0; i < numberInstances.size(); ++i) {
    Engine::Image* place = numberInstances[i].Get();
    if (place == nullptr) continue;
    const bool shown = i < text.size();
    if (place->gameObject()->activeSelf() != shown) place->gameObject()->SetActive(shown);
    if (shown && text[i] >= '0' && text[i] <= '9') place->SetSprite(GetSpriteForNumber(text[i] - '0'));
  }
}

void DigitCounter::RunDigitCounter(int startValue, int endValue, float duration, std::function<void()> callback) {
  // An earlier count still running would keep writing its own values over the new ones.
  count_.Kill();
  SetDigits(startValue);
  Engine::Ref<DigitCounter> self(this);
  count_ = Engine::Tweens::Value(
               static_cast<float>(startValue), static_cast<float>(endValue), duration,
               [self](float value) {
                 if (DigitCounter* counter = self.Get()) counter->SetDigits(static_cast<int>(std::lround(value)));
               },
               this)
               .OnComplete([self, endValue, callback = std::move(callback)] {
                 // The exact integer is written at the end because a float cannot hold every large
                 // int: 16777217 becomes 16777216.
                 if (DigitCounter* counter = self.Get()) counter->SetDigits(endValue);
                 if (callback) callback();
               });
}

std::string DigitCounter::GetSpriteForNumber(int digit) const {
  return digit >= 0 && digit < static_cast<int>(numberSprites.size()) ? numberSprites[static_cast<size_t>(digit)] : std::string();
}

void DigitCounter::OnDestroy() { count_.Kill(); }

}  // namespace Poker::Ossiric
