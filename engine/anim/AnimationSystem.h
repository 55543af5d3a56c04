#pragma once
// Steps animators and sprite animations in the frame's animation phase (installed by the first one enabled).
namespace Engine {

class AnimationSystem {
 public:
  static void EnsureInstalled();
};

}  // namespace Engine
