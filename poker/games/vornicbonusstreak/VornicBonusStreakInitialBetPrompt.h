#pragma once
// VornicBonusStreakInitialBetPrompt: the panel that asks the player to bet the bonus. It goes at the first press
// anywhere (at once), or through Close (it flies to the corner and shrinks away over 0.5 s).
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakInitialBetPrompt : public Engine::Behaviour {
 public:
  static constexpr float kCloseSeconds = 0.5f;
  void Close();

 protected:
  void Update() override;

 private:
  void Kill();
  Engine::Vector3 targetPosition{600, 300, 20};
  bool closing_ = false;
};

}  // namespace Poker::VornicBonusStreak
