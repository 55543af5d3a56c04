/*
 * Runs the cover's flip as a routine, from Play through the narrowing to the report that the
 * manager receives.
 */
#include "poker/games/tirwell/TirwellCoverCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "poker/games/tirwell/TirwellManager.h"

namespace Poker::Tirwell {

void TirwellCoverCard::Awake() { revealed_ = false; }

void TirwellCoverCard::Play() {
  // Set at the start of the flip, so a cover still in motion already counts as revealed.
  revealed_ = true;
  isPlaying_ = true;
  StartRoutine(Flip());
}

Engine::Routine TirwellCoverCard::Flip() {
  const float width = gameObject()->transform.localScale.x;
  float elapsed = 0;
  while (elapsed < kFlipSeconds) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    // Scales from the starting width; the clamp stops a late frame from turning it negative.
    gameObject()->transform.localScale.x = width * std::max(0.0f, 1 - elapsed / kFlipSeconds);
  }
  OnAnimationComplete();
}

void TirwellCoverCard::OnAnimationComplete() {
  isPlaying_ = false;
  gameObject()->SetActive(false);
  if (TirwellManager* owner = manager.Get()) owner->RevealCardComplete(HandIndex, CardIndex);
}

}  // namespace Poker::Tirwell
