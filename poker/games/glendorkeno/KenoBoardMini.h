#pragma once
// KenoBoardMini: the small 80-spot board of the keno panel: the marks, and the last round's balls (a hit overlay on
// a marked spot, the drawn marker on another). A tap on it while the round waits for the deal, with the poker bet
// at its maximum, opens the keno screen.
//
// Scene layout: the spots are the board's children with an image and the spot's number in their names (each image
// is that spot's drawn marker, hidden until its ball is drawn); overlays become children of the spots.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::GlendorKeno {

class KenoPanelInterface;

class KenoBoardMini : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Prefab markedObject, hitObject;
  Engine::Ref<KenoPanelInterface> kenoPanelInterface;

  // ---- state
  std::vector<Engine::Ref<Engine::Image>> kenoDrawnSpots;  // spot 1 first

  void SetMarked(int spot, bool on);
  void SetDrawn(int spot);
  void SetHit(int spot);
  void ClearDrawnHit();
  void Show();
  void Hide();
  // The board's tap (its button).
  void BoardTapped();
  // The overlay on a spot (1-80), or nullptr.
  Engine::GameObject* OverlayOn(int spot) const;
  bool DrawnShown(int spot) const;

 protected:
  void Awake() override;

 private:
  Engine::Image* Spot(int spot) const;

  std::vector<Engine::Ref<Engine::GameObject>> _overlayObjects;
  std::vector<int> _drawnHitList;  // 0-based
  std::vector<bool> marked_;
};

}  // namespace Poker::GlendorKeno
