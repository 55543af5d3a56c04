/*
 * Turns the first touch into clicks on zones. UpdateSwipes steps the gesture through Swiping and,
 * while that answers true, calls CheckCardRay, which finds the zone under the point and passes it
 * to Click. The flags in cardSwiping last for one gesture and keep a zone from being clicked
 * twice.
 */
#include "poker/core/views/SwipeableObject.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

void SwipeableObject::OnStart() {
  GetSwipeZones();
  cardSwiping.assign(swipeZones.size(), false);
}

bool SwipeableObject::Swiping() {
  if (Engine::Input::touchCount() == 0) return false;
  const Engine::Touch touch = Engine::Input::GetTouch(0);
  switch (touch.phase) {
    case Engine::TouchPhase::Ended:
      // The lift is tested before the flags are cleared: a plain tap gets its click here, while
      // the card a drag ends on still has its flag set and is not clicked again.
      CheckCardRay();
      swiping = false;
      ClearSwipes();
      return false;
    case Engine::TouchPhase::Moved:
      if (!swiping) swiping = true;
      return true;
    case Engine::TouchPhase::Began:
      return false;
    default:
      return swiping;
  }
}

void SwipeableObject::ClearSwipes() { cardSwiping.assign(swipeZones.size(), false); }

void SwipeableObject::UpdateSwipes() {
  if (Swiping()) CheckCardRay();
}

namespace {
// The zone the hit object is, or lies inside; -1 for none.
int ZoneOf(const std::vector<Engine::Ref<Engine::GameObject>>& zones, const Engine::GameObject* hit) {
  // Climbing the parents lets a hit on a card's child picture count for the card; the nearest
  // enclosing zone wins.
  for (const Engine::GameObject* at = hit; at != nullptr; at = at->parent()) {
    for (size_t i = 0; i < zones.size(); ++i) {
      if (zones[i].Get() == at) return static_cast<int>(i);
    }
  }
  return -1;
}
}  // namespace

void SwipeableObject::CheckCardRay() {
  if (RoundServices::Get().IgnoreRaycasts()) return;
  const Engine::Vector2 point =
      Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).position : Engine::Input::mousePosition();
  // The flags are indexed by zone below, so their count must match if swipeZones was refilled
  // since OnStart.
  if (cardSwiping.size() != swipeZones.size()) ClearSwipes();
  for (const Engine::RaycastResult& hit : Engine::EventSystem::RaycastAll(point)) {
    const Engine::GameObject* object = hit.gameObject.Get();
    if (object == nullptr) continue;
    if (object->layer() == kIgnoreRaycastLayer) return;
    const int zone = ZoneOf(swipeZones, object);
    if (zone < 0 || cardSwiping[static_cast<size_t>(zone)]) continue;
    const Engine::Button* button = swipeZones[static_cast<size_t>(zone)]->GetComponent<Engine::Button>();
    if (button != nullptr && !button->interactable) continue;
    cardSwiping[static_cast<size_t>(zone)] = true;
    Click(zone);
    return;
  }
}

}  // namespace Poker
