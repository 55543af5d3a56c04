#pragma once
// Easing curves: progress t in [0, 1] to eased progress (0 at t = 0 and 1 at t = 1; Back and Elastic overshoot,
// Punch goes out and back to 0). The values follow the tween library the games were written for, whose ease
// types are numbered in this order (Linear is 21), and the names it uses ("easeOutQuad", "linear", ...).
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
  InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
  InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, Linear, Spring,
  InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, Punch
};

class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;
  static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
  // "easeOutQuad", "OutQuad", "linear", "spring", "punch" ...; nothing for an unknown name.
  static std::optional<Ease> FromName(std::string_view name);
  static std::string_view Name(Ease ease);
};

}  // namespace Engine
