#pragma once
// SwipeableObject: turns one finger gesture over a row of card buttons into one click per card. A tap toggles the
// card under the finger when the finger lifts; a drag toggles each card it crosses once (a card crossed again in
// the same gesture is left alone). Hits are walked front to back through the app's own raycast: a hit on layer 2
// (the layer that ignores raycasts) ends the walk, a card whose button is not interactable is passed over.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Poker {

class SwipeableObject : public Engine::Behaviour {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;

  // ---- virtual operations, in slot order
  virtual void Click(int zone) = 0;
  // (the wake handler: nothing in the base)
  // Takes the swipe zones and makes one cleared flag per zone.
  virtual void OnStart();
  virtual void GetSwipeZones() = 0;

  // Steps the gesture: true while a finger is moving over the zones (see the top of this file).
  bool Swiping();
  void CheckCardRay();
  void ClearSwipes();
  // Swiping, then CheckCardRay while it answers true: for rows that need no state test (the pick screens).
  void UpdateSwipes();

  std::vector<Engine::Ref<Engine::GameObject>> swipeZones;
  std::vector<bool> cardSwiping;
  bool swiping = false;
};

}  // namespace Poker
