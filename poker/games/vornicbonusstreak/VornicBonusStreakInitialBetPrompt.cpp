/*
 * Takes the prompt down by one of two routes: a press seen in Update destroys its object without
 * animation, while Close moves and shrinks it together and destroys it when the scale tween ends.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakInitialBetPrompt.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

namespace Poker::VornicBonusStreak {

void VornicBonusStreakInitialBetPrompt::Update() {
  const bool touched = Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
  if (touched || Engine::Input::GetMouseButtonDown(0)) Kill();
}

void VornicBonusStreakInitialBetPrompt::Kill() { Engine::Destroy(gameObject()); }

void VornicBonusStreakInitialBetPrompt::Close() {
  // A repeated call must not start a second pair of tweens with its own Destroy on the same
  // object.
  if (closing_) return;
  closing_ = true;
  Engine::GameObject* object = gameObject();
  Engine::Tweens::LocalMove(object, targetPosition, kCloseSeconds);
  Engine::Tweens::Scale(object, 0.0f, kCloseSeconds).OnComplete([object] { Engine::Destroy(object); });
}

}  // namespace Poker::VornicBonusStreak
