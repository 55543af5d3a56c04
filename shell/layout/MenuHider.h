#pragma once
// MenuHider: a menu object of a game scene that steps out of sight while an overlay view is open (paytables,
// players-club points, about this game, a general hide, the custom paytable chooser) and comes back when those
// close. Hidden, it sits ZOffset further back along z with its canvas (and, as asked, its child canvases and its
// image) switched off. With trackObject it follows moves made to it while it is shown.
//
// Lifecycle: wakes -> its canvas, the starting hidden state (checkInitialHideState), its shown place, the child
// canvases; enabled -> the hide and reveal listeners; every frame -> tracking; disabled -> listeners removed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"

namespace Common::Core::UI {

class MenuHider : public Engine::Behaviour {
 public:
  static constexpr float kTrackTolerance = 1e-10f;

  // ---- set in the scene
  float ZOffset = 200;
  bool showHands = false;
  bool trackObject = false;
  bool disableImage = false;
  bool hideChildCanvases = false;
  bool includeInactiveChildren = false;
  bool checkInitialHideState = false;

  Engine::Vector3 originalPos;
  bool isHidden = false;
  Engine::Ref<Engine::Canvas> attachedCanvas;
  std::vector<Engine::Ref<Engine::Canvas>> childCanvases;

  void Hide(float unused = 0);
  void Reveal(float unused = 0);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void SetCanvases(bool enabled);
  void SetImage(bool enabled);
};

}  // namespace Common::Core::UI
