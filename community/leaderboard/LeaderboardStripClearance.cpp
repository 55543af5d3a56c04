/*
 * Each late update tests the drawn graphics of the dealer's first hand against the strip's screen
 * rectangle, and the answer switches the strip's canvas group: alpha, raycasts and interactability
 * change together. The object itself is never deactivated here.
 */
#include "community/leaderboard/LeaderboardStripClearance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"

namespace Common::Core::AppUI::Leaderboard {

void LeaderboardStripClearance::Awake() {
  group_ = GetComponent<Engine::CanvasGroup>();
  if (!group_) group_ = gameObject()->AddComponent<Engine::CanvasGroup>();
}

bool LeaderboardStripClearance::MainHandUnderStrip() const {
  const Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
  // Without a dealer or a first hand nothing can be covered, so the strip stays visible.
  if (dealer == nullptr || dealer->Hands.empty() || !dealer->Hands.front()) return false;
  const Engine::Rect strip = Engine::RectTransform::On(*gameObject()).ScreenRect();
  for (const Engine::Graphic* part : dealer->Hands.front()->gameObject()->GetComponentsInChildren<Engine::Graphic>()) {
    // Disabled or fully transparent graphics do not count, so a hidden part of the hand cannot
    // hold the strip back.
    if (!part->isActiveAndEnabled() || part->color.a <= 0) continue;
    if (part->rectTransform()->ScreenRect().Overlaps(strip)) return true;
  }
  return false;
}

void LeaderboardStripClearance::LateUpdate() {
  givingWay_ = MainHandUnderStrip();
  if (!group_) return;
  group_->alpha = givingWay_ ? 0.0f : 1.0f;
  group_->blocksRaycasts = !givingWay_;
  group_->interactable = !givingWay_;
}

}  // namespace Common::Core::AppUI::Leaderboard
