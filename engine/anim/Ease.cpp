/*
 * Turns linear progress into eased progress and converts between curves and their names. Evaluate
 * pins the ends, then picks a formula by curve; the bounce, elastic and in-out helpers carry the
 * longer ones. Both name lookups rely on one table indexed by the enum's values.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The order must match the Ease enum, since FromName casts an index to Ease and Name indexes by
// its value.
constexpr std::array<std::string_view, 33> kNames = {
    "easeInQuad",   "easeOutQuad",   "easeInOutQuad",   "easeInCubic",   "easeOutCubic",   "easeInOutCubic",
    "easeInQuart",  "easeOutQuart",  "easeInOutQuart",  "easeInQuint",   "easeOutQuint",   "easeInOutQuint",
    "easeInSine",   "easeOutSine",   "easeInOutSine",   "easeInExpo",    "easeOutExpo",    "easeInOutExpo",
    "easeInCirc",   "easeOutCirc",   "easeInOutCirc",   "linear",        "spring",         "easeInBounce",
    "easeOutBounce", "easeInOutBounce", "easeInBack",   "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch"};

// Four parabolas that join at height 1; each shift centres an arc on its low point. At t = 1 /
// 2.75 the first formula gives 1, and the second gives 0.25 + 0.75, also 1.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // The shift s, a quarter of the period p, puts the sine's peak at t = 1, so the curve arrives at
  // 1.
  const float p = 0.3f, s = p / 4;
  t -= 1;
  return -(std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float p = 0.3f, s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

// In-out from an in curve: the first half eases in, the second mirrors it.
template <class In>
float InOut(In in, float t) {
  // With a square curve, t = 0.75 takes the mirrored half: 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

std::string Lower(std::string_view s) {
  std::string out;
  // tolower is undefined for negative values other than EOF, which a plain char can hold.
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float s) {
  // Punch must end at 0, not 1, so it and Spring handle their own ends. For the rest the clamp
  // gives exact ends where a formula only comes near, as InExpo's 2^-10 at t = 0, and keeps the
  // circle roots from going negative.
  if (ease != Ease::Punch && ease != Ease::Spring) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
  }
  auto power = [t](float n) { return std::pow(t, n); };
  auto outPower = [t](float n) { return 1 - std::pow(1 - t, n); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return power(2);
    case Ease::OutQuad: return outPower(2);
    case Ease::InOutQuad: return InOut([](float x) { return x * x; }, t);
    case Ease::InCubic: return power(3);
    case Ease::OutCubic: return outPower(3);
    case Ease::InOutCubic: return InOut([](float x) { return x * x * x; }, t);
    case Ease::InQuart: return power(4);
    case Ease::OutQuart: return outPower(4);
    case Ease::InOutQuart: return InOut([](float x) { return x * x * x * x; }, t);
    case Ease::InQuint: return power(5);
    case Ease::OutQuint: return outPower(5);
    case Ease::InOutQuint: return InOut([](float x) { return x * x * x * x * x; }, t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return InOut([](float x) { return std::pow(2.0f, 10 * (x - 1)); }, t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
    case Ease::Spring: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    // Negative until t reaches s / (s + 1), about 0.63 at the default overshoot, which gives the
    // pull back before the move.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: return InOut([s](float x) { return x * x * ((s + 1) * x - s); }, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::Punch:
      // A kick out and a fading shake back to 0.
      if (t <= 0 || t >= 1) return 0;
      // At t = 0.075, a quarter of the 0.3 period, this is 2^-0.75, about 0.59.
      return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / 0.3f);
  }
  // Reached only by a value outside the enum, which plays as linear.
  return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  const std::string wanted = Lower(name);
  for (size_t i = 0; i < kNames.size(); ++i) {
    const std::string full = Lower(kNames[i]);
    // Both sides are lowered, so OUTQUAD finds easeOutQuad at index 1.
    if (full == wanted || (full.starts_with("ease") && full.substr(4) == wanted)) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
  const auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace Engine
