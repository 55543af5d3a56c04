#pragma once
// KenoBoardBig: the keno screen's board of 80 spot buttons (ordered by the number in their names). A tap toggles
// the spot's mark while the round waits for the deal, up to the most spots (a marked spot can always be unmarked);
// the marks and the last round's balls show as overlays: the mark, the hit (tagged "Hit") and the drawn marker.
// Hidden, the spots are neither shown nor usable; the board keeps listening for the mark count meanwhile.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Poker::GlendorKeno {

class KenoBoardBig : public Engine::Behaviour {
 public:
  static constexpr const char* kHitTag = "Hit";

  // ---- set in the scene
  Engine::Prefab markedObject, hitObject, drawnObject;
  int maximumSpots = 10;

  // ---- state
  std::vector<Engine::Ref<Engine::Button>> kenoButtonSpots;  // spot 1 first
  std::vector<bool> marked;
  bool kenoScreenOpen = false;
  int spotsMarked = 0;

  // A spot's tap (1-80).
  void SelectSpots(int spot);
  void Mark(int spot, bool on);
  void SetDrawn(int spot);
  void SetHit(int spot);
  // Index 0-79: a hit goes back to the mark under it; any other overlay goes.
  void ClearSpot(int index);
  void Hide();
  void Show();
  Engine::GameObject* OverlayOn(int spot) const;

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  Engine::Button* Spot(int spot) const;
  void Place(int spot, const Engine::Prefab& overlay, bool hit);

  std::vector<Engine::Ref<Engine::GameObject>> _overlaySpots;
};

}  // namespace Poker::GlendorKeno
