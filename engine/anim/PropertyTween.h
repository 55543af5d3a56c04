#pragma once
// PropertyTween<T>: a tween of one value read and written through two functions (float, Vector2, Vector3,
// Color). The factories in Tweens.h make these for positions, scales, colours and the rest.
#include <functional>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {

namespace TweenMath {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Scale(float a, float k) { return a * k; }
inline Vector2 Scale(Vector2 a, float k) { return a * k; }
inline Vector3 Scale(Vector3 a, float k) { return a * k; }
inline Color Scale(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
}  // namespace TweenMath

template <class T>
class PropertyTween : public Tween {
 public:
  PropertyTween(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void From() override {
    // Play from the given value to the one the target has now, showing the given one at once.
    fromValue_ = end_;
    end_ = get_();
    from_ = true;
    set_(relative ? TweenMath::Add(end_, fromValue_) : fromValue_);
  }

 protected:
  void Capture() override {
    if (from_) {
      start_ = relative ? TweenMath::Add(end_, fromValue_) : fromValue_;
      finish_ = end_;
    } else {
      start_ = get_();
      finish_ = relative ? TweenMath::Add(start_, end_) : end_;
    }
  }
  void Apply(float eased, int loop) override {
    const T change = TweenMath::Sub(finish_, start_);
    const T base = loop > 0 ? TweenMath::Add(start_, TweenMath::Scale(change, static_cast<float>(loop))) : start_;
    set_(TweenMath::Lerp(base, TweenMath::Add(base, change), eased));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_;
  T fromValue_{};
  bool from_ = false;
  T start_{};
  T finish_{};
};

}  // namespace Engine
